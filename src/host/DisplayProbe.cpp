// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/DisplayProbe.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "text/Translation.h"

namespace avl::host {

namespace {

// Queues Qt's messages while the connection is being made. A fatal one ends the process with a
// line built from the queue, the display asked for and the environment; otherwise connected() puts
// the earlier handler back and replays the queue in order. The state lives in function-local
// statics because a Qt message handler is a plain function with no user data, so one probe at a
// time can be in use.
struct HeldMessage {
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

// Undoes copied(), which stores null as an empty string: a replayed context again has null there.
const char* orNull(const std::string& text) {
  return text.empty() ? nullptr : text.c_str();
}

std::string copied(const char* text) {
  return text ? text : "";
}

std::vector<HeldMessage>& held() {
  static std::vector<HeldMessage> messages;
  return messages;
}

std::string& displayAsked() {
  static std::string display;
  return display;
}

QtMessageHandler& previousHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The one line that tells the user what is missing, in the language of the messages.
std::string explanation() {
  using text::fill;
  using text::trCommandLine;
  const std::string_view needs =
      trCommandLine("avl-board braucht eine laufende X11- oder Wayland-Sitzung");
  for (const HeldMessage& message : held()) {
    const QString pluginMissing = QStringLiteral("Could not find the Qt platform plugin \"");
    const qsizetype at = message.text.indexOf(pluginMissing);
    if (at < 0) continue;
    const qsizetype from = at + pluginMissing.size();
    // The name runs up to the next quote: from `plugin "foo" in` this takes `foo`.
    const QString plugin = message.text.mid(from, message.text.indexOf('"', from) - from);
    return fill(
        trCommandLine("avl-board: Das Fenstersystem-Plugin „{0}“ ist nicht zu gebrauchen: {1}"),
        {plugin.toStdString(), needs});
  }
  const std::string platform = environment("QT_QPA_PLATFORM");
  // Matches at the start only: "wayland;xcb" is taken as Wayland, "xcb;wayland" goes on to the X11
  // display below.
  if (platform.rfind("wayland", 0) == 0) {
    const std::string display = environment("WAYLAND_DISPLAY");
    return fill(trCommandLine("avl-board: Die Wayland-Anzeige „{0}“ lässt sich nicht öffnen: {1}"),
                {display.empty() ? std::string("wayland-0") : display, needs});
  }
  const std::string display = displayAsked().empty() ? environment("DISPLAY") : displayAsked();
  if (display.empty())
    return fill(trCommandLine("avl-board: Keine Anzeige zu öffnen, DISPLAY ist nicht gesetzt: {0}"),
                {needs});
  return fill(trCommandLine("avl-board: Die Anzeige „{0}“ lässt sich nicht öffnen: {1}"),
              {display, needs});
}

void holdOrExplain(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    // The context's pointers need not outlive this call, hence the copies.
    held().push_back({type, copied(context.file), context.line, copied(context.function),
                      copied(context.category), text});
    return;
  }
  const std::string line = explanation() + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  // Returning from a fatal message would let Qt abort. _Exit runs no destructors or exit handlers
  // and need not flush streams, hence the fflush before it.
  std::_Exit(1);
}

}  // namespace

DisplayProbe::DisplayProbe(std::string_view displayArgument) {
  displayAsked() = std::string(displayArgument);
  previousHandler() = qInstallMessageHandler(holdOrExplain);
}

DisplayProbe::~DisplayProbe() {
  connected();
}

void DisplayProbe::connected() {
  // The destructor comes here again after an explicit call; the handler replaced is then no longer
  // holdOrExplain, and nothing is replayed twice.
  if (qInstallMessageHandler(previousHandler()) != holdOrExplain) return;
  for (const HeldMessage& message : held()) {
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    previousHandler()(message.type, context, message.text);
  }
  held().clear();
}

}  // namespace avl::host
