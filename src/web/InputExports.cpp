// SPDX-License-Identifier: GPL-3.0-or-later

// The page's input for the board: the pointer, buttons, keys, a finger, menu commands, and the
// time that passes. Codes come as the plain numbers of abi-codes.json.

#include <emscripten/emscripten.h>

#include "platform/Key.h"
#include "web/AbiCodes.h"
#include "web/PageSession.h"

namespace {

using avl::web::board;
namespace abi = avl::web::abi;

// A device position (device pixels from the board's origin) on the board pixel that holds it.
avl::platform::PointerPosition pointerAt(double x, double y, int area) {
  return {board().scale().boardPixel(x, y), abi::areaFromPage(area)};
}

// A key as the page names it: by its name, or by its character (a code point).
avl::platform::Key keyOf(int named, unsigned character) {
  const avl::platform::NamedKey name = abi::namedKeyFromPage(named);
  if (name == avl::platform::NamedKey::None)
    return character == 0 ? avl::platform::Key::Other
                          : avl::platform::Key::carrying(static_cast<char32_t>(character));
  return avl::platform::Key::of(name);
}

}  // namespace

extern "C" {

// Pointer positions come in device pixels from the board's origin, the area as the page sees it.
EMSCRIPTEN_KEEPALIVE void avl_pointer_moved(double x, double y, int area, unsigned shift) {
  board().input().pointerMoved(pointerAt(x, y, area), shift);
}

EMSCRIPTEN_KEEPALIVE void avl_pointer_left() {
  board().input().pointerLeft();
}

EMSCRIPTEN_KEEPALIVE void avl_button_pressed(int button, double x, double y, int area,
                                             unsigned shift) {
  board().input().buttonPressed(abi::coreButtonFromPage(button), pointerAt(x, y, area), shift);
}

EMSCRIPTEN_KEEPALIVE void avl_button_released(int button, double x, double y, int area) {
  board().input().buttonReleased(abi::coreButtonFromPage(button), pointerAt(x, y, area));
}

// A key by its NamedKey code, or by its character (named: NamedKey.none), and the modifiers
// held (Shift codes); 1 when the board took the key, which then belongs to nobody else.
EMSCRIPTEN_KEEPALIVE int avl_key_pressed(int named, unsigned character, unsigned shift) {
  return board().keyPressed(keyOf(named, character), shift) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int avl_key_released(int named, unsigned character, unsigned shift) {
  return board().keyReleased(keyOf(named, character), shift) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void avl_other_input() {
  board().input().otherInput();
}

EMSCRIPTEN_KEEPALIVE void avl_capture_lost() {
  board().input().captureLost();
}

// A finger on the board: its place on the board as for the pointer, and on the page in CSS
// pixels, which tells how far it wandered while it rests.
EMSCRIPTEN_KEEPALIVE void avl_finger_down(double x, double y, int area, double cssX, double cssY) {
  board().fingers().down(pointerAt(x, y, area), cssX, cssY);
}

EMSCRIPTEN_KEEPALIVE void avl_finger_moved(double x, double y, int area, double cssX, double cssY) {
  board().fingers().moved(pointerAt(x, y, area), cssX, cssY);
}

EMSCRIPTEN_KEEPALIVE void avl_finger_up(double x, double y, int area) {
  board().fingers().up(pointerAt(x, y, area));
}

EMSCRIPTEN_KEEPALIVE void avl_finger_cancelled() {
  board().fingers().cancelled();
}

// The page takes the finger for a gesture of its own (a zoom with a second finger).
EMSCRIPTEN_KEEPALIVE void avl_finger_taken_by_page() {
  board().fingers().takenByHost();
}

// Whether a finger rests on the board: a second one may still make the page's own gesture.
EMSCRIPTEN_KEEPALIVE int avl_finger_resting() {
  return board().fingers().resting() ? 1 : 0;
}

// Runs the command of the menu item with this name; 0 when there is no such item.
EMSCRIPTEN_KEEPALIVE int avl_choose(const char* name) {
  auto* item = dynamic_cast<avl::platform::TMenuItem*>(board().form().FindComponent(name));
  if (!item) return 0;
  board().choose(*item);
  return 1;
}

// What the board asked of the page since the last call: a HostRequest code.
EMSCRIPTEN_KEEPALIVE int avl_host_request() {
  return abi::toPage(board().takeHostRequest());
}

EMSCRIPTEN_KEEPALIVE void avl_tick() {
  board().tick();
}

// Milliseconds until avl_tick has something to do (the hint, the verdict, a finger's long
// press), or -1 when nothing is due.
EMSCRIPTEN_KEEPALIVE int avl_tick_wait_ms() {
  const auto deadline = board().nextDeadline();
  if (!deadline) return -1;
  const auto wait = (*deadline - avl::web::page().clock.now()).count();
  return wait > 0 ? static_cast<int>(wait) : 0;
}

}  // extern "C"
