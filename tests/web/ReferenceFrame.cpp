// SPDX-License-Identifier: GPL-3.0-or-later

// Plays an event script through the core, as the desktop program would get it, and writes the
// frame that results, for the browser tests to hold the page's canvas against.
//
// Usage: avl-web-reference-frame <width> <height> <output.rgba> [scale]
//   (the script on standard input; the size in board pixels, the frame in device pixels at the
//   scale, 1 if left out)
//
// Script lines (form coordinates; the area is client, frame or outside, client if left out):
//   choose <item name>            move <x> <y> [area]         leave
//   press <button> <x> <y>        release <button> <x> <y> [area]
//   key <key> [ctrl] [shift]      keyup <key>                 capture-lost
//   open <layout code>            paste <text up to the line's end>
//   lesson <lesson text>          check        solution        next-task       start-again
//   reduced-motion                wait <milliseconds>
// with <button> left, right or middle and <key> escape, control, other, z, y, c or v. The clock
// stands still but for `wait`, which moves it on and lets the board do what fell due.
// The output holds the bytes R, G, B, A of each device pixel, row by row.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "support/FakeClock.h"

namespace {

using avl::platform::Button;
using avl::platform::Key;
using avl::platform::PointerArea;

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "avl-web-reference-frame: %s\n", message.c_str());
  std::exit(2);
}

Button buttonNamed(const std::string& name) {
  if (name == "left") return Button::Left;
  if (name == "right") return Button::Right;
  if (name == "middle") return Button::Middle;
  fail("no button " + name);
}

Key keyNamed(const std::string& name) {
  if (name == "escape") return Key::Escape;
  if (name == "control") return Key::Control;
  if (name == "other") return Key::Other;
  if (name == "z") return Key::carrying(U'z');
  if (name == "y") return Key::carrying(U'y');
  if (name == "c") return Key::carrying(U'c');
  if (name == "v") return Key::carrying(U'v');
  fail("no key " + name);
}

PointerArea areaNamed(const std::string& name) {
  if (name.empty() || name == "client") return PointerArea::Client;
  if (name == "frame") return PointerArea::WindowFrame;
  if (name == "outside") return PointerArea::Outside;
  fail("no area " + name);
}

void play(avl::app::Session& board, avl::testing::FakeClock& clock, const std::string& line) {
  std::istringstream words(line);
  std::string verb;
  words >> verb;
  avl::platform::InputRouter& input = board.input();
  std::string name;
  std::string area;
  int x = 0;
  int y = 0;
  if (verb.empty()) {
    return;
  } else if (verb == "choose") {
    words >> name;
    auto* item = dynamic_cast<avl::platform::TMenuItem*>(board.form().FindComponent(name));
    if (!item) fail("no menu item " + name);
    board.choose(*item);
  } else if (verb == "move") {
    words >> x >> y >> area;
    input.pointerMoved({{x, y}, areaNamed(area)}, input.buttonsHeld());
  } else if (verb == "press") {
    words >> name >> x >> y;
    input.buttonPressed(buttonNamed(name), {{x, y}, PointerArea::Client}, 0);
  } else if (verb == "release") {
    words >> name >> x >> y >> area;
    input.buttonReleased(buttonNamed(name), {{x, y}, areaNamed(area)});
  } else if (verb == "key") {
    words >> name;
    avl::platform::TShiftState shift = 0;
    for (std::string modifier; words >> modifier;) {
      if (modifier == "ctrl")
        shift |= avl::platform::ssCtrl;
      else if (modifier == "shift")
        shift |= avl::platform::ssShift;
      else
        fail("no modifier " + modifier);
    }
    board.keyPressed(keyNamed(name), shift);
    words.clear();
    words.setstate(std::ios::eofbit);
  } else if (verb == "keyup") {
    words >> name;
    board.keyReleased(keyNamed(name), 0);
  } else if (verb == "open") {
    words >> name;
    const std::string message = board.openWith(name);
    if (!message.empty()) fail(message);
  } else if (verb == "paste") {
    std::string text;
    std::getline(words >> std::ws, text);
    board.input().otherInput();
    board.paste(text);
  } else if (verb == "lesson") {
    std::string text;
    std::getline(words >> std::ws, text);
    const std::string message = board.startLesson(text);
    if (!message.empty()) fail(message);
  } else if (verb == "check") {
    board.check();
  } else if (verb == "solution") {
    board.showSolution();
  } else if (verb == "next-task") {
    board.nextTask();
  } else if (verb == "start-again") {
    board.startAgain();
  } else if (verb == "reduced-motion") {
    board.setReducedMotion(true);
  } else if (verb == "wait") {
    words >> x;
    clock.advance(avl::platform::Clock::Time{x});
    board.tick();
  } else if (verb == "capture-lost") {
    input.captureLost();
  } else if (verb == "leave") {
    input.pointerLeft();
  } else {
    fail("cannot read: " + line);
  }
  if (words.fail() && !words.eof()) fail("cannot read: " + line);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5)
    fail("usage: avl-web-reference-frame <width> <height> <output.rgba> [scale]");
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const double scale = argc == 5 ? std::atof(argv[4]) : 1.0;
  if (width <= 0 || height <= 0) fail("the size must be positive");
  if (!(scale > 0)) fail("the scale must be above 0");

  avl::testing::FakeClock clock;
  avl::app::Session board(clock);
  board.setScale(scale);
  board.resizeClient(width, height);
  for (std::string line; std::getline(std::cin, line);) play(board, clock, line);
  board.repaint();

  const avl::platform::FrameBuffer& frame = board.frame();
  std::vector<char> bytes;
  bytes.reserve(static_cast<std::size_t>(frame.width()) * static_cast<std::size_t>(frame.height()) *
                4);
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const avl::platform::Rgb pixel = frame.pixel(x, y);
      for (const std::uint8_t byte : {pixel.r, pixel.g, pixel.b, std::uint8_t{255}})
        bytes.push_back(static_cast<char>(byte));
    }
  }
  std::ofstream out(argv[3], std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail(std::string("cannot write ") + argv[3]);
  return 0;
}
