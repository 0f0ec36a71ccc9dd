// SPDX-License-Identifier: GPL-3.0-or-later

// What the page tells assistive technology and its keyboard: the pieces' elements over the
// canvas, which piece has the focus, whether the board has the keyboard, clicking instead of
// dragging.

#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "web/PageSession.h"
#include "web/PieceJson.h"

namespace {

using avl::web::board;

// The pieces' text as given last.
std::string& piecesGiven() {
  static std::string given;
  return given;
}

}  // namespace

extern "C" {

// The pieces for the page's elements over the canvas (see piecesJson): what assistive technology
// is told of each, where it lies, the order Tab visits them and which has the focus. Written
// afresh on every call: 1 when the text differs from the one given last, which it then replaces
// (read it with avl_pieces_given), and 0 when it is the same (as on every move of a drag), so
// the page reads and parses it only when something changed.
EMSCRIPTEN_KEEPALIVE int avl_pieces_changed() {
  std::string now = avl::web::piecesJson(board());
  if (now == piecesGiven()) return 0;
  piecesGiven() = std::move(now);
  return 1;
}

// The pieces' text as avl_pieces_changed wrote it last; valid until its next change.
EMSCRIPTEN_KEEPALIVE const char* avl_pieces_given() {
  return piecesGiven().c_str();
}

// The page's element of this piece (its component name) took the keyboard focus; 0 when no
// piece has that name.
EMSCRIPTEN_KEEPALIVE int avl_focus_piece(const char* id) {
  const std::optional<avl::board::ControlId> piece = avl::web::pieceNamed(id);
  if (!piece) return 0;
  board().focusPiece(*piece);
  return 1;
}

// Whether the board has the keyboard: the keyboard focus entered or left the board's area.
EMSCRIPTEN_KEEPALIVE void avl_set_board_focused(int focused) {
  board().setBoardFocused(focused != 0);
}

EMSCRIPTEN_KEEPALIVE int avl_board_focused() {
  return board().boardFocused() ? 1 : 0;
}

// Clicking instead of dragging, for the page's switch (the M key comes through avl_key_pressed).
EMSCRIPTEN_KEEPALIVE int avl_click_to_move() {
  return board().clickToMove() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void avl_set_click_to_move(int on) {
  board().setClickToMove(on != 0);
}

}  // extern "C"
