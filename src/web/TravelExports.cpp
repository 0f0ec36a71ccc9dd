// SPDX-License-Identifier: GPL-3.0-or-later

// The board leaving and coming back: undo and redo, its layout code for the address, a link's
// code, the clipboard's paste and copy.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <utility>

#include "app/LayoutCode.h"
#include "platform/FrameBuffer.h"
#include "web/AbiCodes.h"
#include "web/CanvasBytes.h"
#include "web/PageSession.h"

namespace {

using avl::web::board;
using avl::web::TextSlot;

// What the last avl_copy made, read by the calls after it.
struct Copied {
  avl::platform::FrameBuffer picture;
  std::string drawing;
  std::string code;
};

Copied& copied() {
  static Copied last;
  return last;
}

}  // namespace

extern "C" {

// Undo and redo, for the page's own controls (the keys come through avl_key_pressed): 1 when the
// board went back (or forth); never during a drag.
EMSCRIPTEN_KEEPALIVE int avl_undo() {
  return board().undo() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int avl_redo() {
  return board().redo() ? 1 : 0;
}

// Whether the page's Undo and Redo can do something now.
EMSCRIPTEN_KEEPALIVE int avl_can_undo() {
  return board().canUndo() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int avl_can_redo() {
  return board().canRedo() ? 1 : 0;
}

// Whether the board is at rest: what it shows is a step, and its code may go into the address.
EMSCRIPTEN_KEEPALIVE int avl_at_rest() {
  return board().atRest() ? 1 : 0;
}

// The board's layout code now, for the address's fragment; empty when a piece lies beyond what a
// code holds (avl_layout_code_problem says why).
EMSCRIPTEN_KEEPALIVE const char* avl_layout_code() {
  static TextSlot code;
  return code.hold(board().layoutCode().code);
}

EMSCRIPTEN_KEEPALIVE const char* avl_layout_code_problem() {
  static TextSlot problem;
  return problem.hold(board().layoutCode().message);
}

// A link's code: an empty string when the board took its arrangement (the history starts
// there), else why it cannot be read (the board is as it was).
EMSCRIPTEN_KEEPALIVE const char* avl_open_code(const char* code) {
  static TextSlot problem;
  return problem.hold(board().openWith(code));
}

// Why a text is no layout code that the board can read (a fragment the user typed into the
// address), in the board's language; empty when it is one.
EMSCRIPTEN_KEEPALIVE const char* avl_code_problem(const char* code) {
  static TextSlot problem;
  return problem.hold(avl::app::readCode(code).message);
}

// Text from the clipboard's paste: a Pasted code. A code refused is said in the status area.
EMSCRIPTEN_KEEPALIVE int avl_paste(const char* text) {
  return avl::web::abi::toPage(board().paste(text).what);
}

// The board for the clipboard, at the current scale: the picture of the layout area (RGBA at
// avl_copy_bytes, avl_copy_width x avl_copy_height), the SVG drawing (avl_copy_drawing) and the
// code (avl_copy_code; empty when there is none, which the status area then explains).
EMSCRIPTEN_KEEPALIVE void avl_copy() {
  avl::app::BoardCopy made = board().copy();
  Copied& kept = copied();
  kept.picture = std::move(made.picture);
  kept.drawing = std::move(made.drawing);
  kept.code = std::move(made.code);
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* avl_copy_bytes() {
  return avl::web::canvasBytes(copied().picture);
}

EMSCRIPTEN_KEEPALIVE int avl_copy_width() {
  return copied().picture.width();
}

EMSCRIPTEN_KEEPALIVE int avl_copy_height() {
  return copied().picture.height();
}

EMSCRIPTEN_KEEPALIVE const char* avl_copy_drawing() {
  return copied().drawing.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* avl_copy_code() {
  return copied().code.c_str();
}

}  // extern "C"
