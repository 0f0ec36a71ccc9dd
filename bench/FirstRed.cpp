// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and waits until its window shows the red of the board's red h-2 subtree on
// the X screen, as a user would see it: a window that is mapped but not yet painted does not
// count. Prints the time from the start to that moment in microseconds, and the program's peak
// resident memory until then in kilobytes; then ends the program.
//
// Usage: avl_first_red SCALE PROGRAM [ARGUMENT...]
//   SCALE: the device pixels per board pixel the window opens at (the program's QT_SCALE_FACTOR)

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "RedBlock.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often the window's pixels are read once it is mapped: often enough that the moment is
// known to half a millisecond, seldom enough that the X server, which paints the window too,
// hardly notices.
constexpr auto kPollInterval = std::chrono::microseconds(500);
constexpr auto kPatience = std::chrono::seconds(30);

int ignoreErrors(Display*, XErrorEvent*) {
  // The window may go or be unmapped between two requests: that read simply finds nothing.
  return 0;
}

// The pixel value of a colour in a true-colour visual.
unsigned long pixelOf(const Visual& visual, avl::platform::Rgb colour) {
  const auto channel = [](unsigned long mask, unsigned value) {
    const int bits = std::popcount(mask);
    const int shift = std::countr_zero(mask);
    return (static_cast<unsigned long>(value) >> (8 - bits)) << shift;
  };
  return channel(visual.red_mask, colour.r) | channel(visual.green_mask, colour.g) |
         channel(visual.blue_mask, colour.b);
}

std::optional<unsigned long> cardinal(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success)
    return std::nullopt;
  std::optional<unsigned long> value;
  if (data && format == 32 && count == 1) value = *reinterpret_cast<unsigned long*>(data);
  if (data) XFree(data);
  return value;
}

// The managed window of the process, once the window manager lists it.
Window windowOf(Display* display, pid_t pid) {
  const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
  const Atom wmPid = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 1024, False, XA_WINDOW,
                         &type, &format, &count, &after, &data) != Success)
    return None;
  Window found = None;
  const auto* windows = reinterpret_cast<const Window*>(data);
  for (unsigned long i = 0; data && format == 32 && i < count && found == None; ++i)
    if (cardinal(display, windows[i], wmPid) == static_cast<unsigned long>(pid)) found = windows[i];
  if (data) XFree(data);
  return found;
}

// Whether the window shows the red anywhere down the column through the subtree's figure.
bool showsRed(Display* display, Window window, int column) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  if (attributes.map_state != IsViewable || column >= attributes.width) return false;
  XImage* image = XGetImage(display, window, column, 0, 1, static_cast<unsigned>(attributes.height),
                            AllPlanes, ZPixmap);
  if (!image) return false;
  const unsigned long red = pixelOf(*attributes.visual, avl::bench::redDesign().fill);
  bool seen = false;
  for (int y = 0; y < attributes.height && !seen; ++y) seen = XGetPixel(image, 0, y) == red;
  XDestroyImage(image);
  return seen;
}

// The peak resident memory of a process so far, in kilobytes.
long peakResident(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// Waits for an event on the display, at most `wait`.
void awaitEvent(Display* display, std::chrono::microseconds wait) {
  if (XPending(display) > 0) return;
  fd_set readable;
  FD_ZERO(&readable);
  const int fd = ConnectionNumber(display);
  FD_SET(fd, &readable);
  timeval timeout{0, static_cast<suseconds_t>(wait.count())};
  select(fd + 1, &readable, nullptr, nullptr, &timeout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: avl_first_red SCALE PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const double scale = std::strtod(argv[1], nullptr);
  Display* display = XOpenDisplay(nullptr);
  if (!display || !(scale > 0)) {
    std::fprintf(stderr, "avl_first_red: %s\n", display ? "no scale" : "no X display");
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  // The window manager lists a new window on the root window: that change wakes the wait.
  XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
  XSync(display, False);
  const int column = avl::bench::redColumn(scale);

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  Window window = None;
  bool seen = false;
  int ended = 0;
  while (!seen && Clock::now() - start < kPatience) {
    if (waitpid(pid, &ended, WNOHANG) == pid) break;
    if (window == None) {
      window = windowOf(display, pid);
      if (window == None) {
        awaitEvent(display, std::chrono::milliseconds(2));
        while (XPending(display) > 0) {
          XEvent event;
          XNextEvent(display, &event);
        }
        continue;
      }
    }
    seen = showsRed(display, window, column);
    if (!seen) std::this_thread::sleep_for(kPollInterval);
  }
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
  const long peak = seen ? peakResident(pid) : -1;
  if (seen) {
    kill(pid, SIGTERM);
    waitpid(pid, &ended, 0);
  } else if (waitpid(pid, &ended, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &ended, 0);
  }
  XCloseDisplay(display);
  if (!seen) {
    std::fprintf(stderr, "avl_first_red: %s never showed the red\n", argv[2]);
    return 1;
  }
  std::printf("%lld %ld\n", static_cast<long long>(elapsed), peak);
  return 0;
}
