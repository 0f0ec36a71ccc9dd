// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/ControlId.h"
#include "platform/Form.h"

namespace avl::app {

// What assistive technology is told of a piece: the same in every host.
enum class PieceRole {
  Graphic,  // a picture that moves: a node, a height label, a subtree
  Button,   // an edge, which Space or Enter turns over as well
};

struct PieceAccess {
  board::ControlId piece;
  PieceRole role;
  // What the role is called for this board: "verschiebbares Teil", ...
  std::string roleDescription;
  // "Knoten X", "Höhe h-1", "Teilbaum h-2, rot", "Kante, nach links geneigt".
  std::string name;
  // "in der Ablage", "im Arbeitsbereich bei 280, 175", "außerhalb des Fensters".
  std::string place;
  // What the piece is in the arrangement on the board, as the check reads it; empty while
  // nothing reads it, and on the palette.
  std::string reading;

  // What assistive technology reads as the piece's description: its place, and its reading
  // where it has one. Both hosts tell exactly this.
  std::string description() const { return reading.empty() ? place : place + ". " + reading; }
};

// The 26 pieces, in stacking order.
const std::array<board::ControlId, 26>& pieceIds();
bool isPiece(board::ControlId id);

// Where a piece with these bounds lies, for a client area of this size.
std::string placeOf(const platform::Rect& bounds, int clientWidth, int clientHeight);

// A piece's role, name and place as the board has it now.
PieceAccess accessOf(const platform::TForm& form, board::ControlId piece, int clientWidth,
                     int clientHeight);

// The order in which Tab visits the pieces: the palette first, then the work area, each read
// as a page is read, by rows from the top and within a row from the left (a piece's corner
// decides); pieces on one spot topmost first. Pieces wholly outside the client area come last,
// in the same order.
std::vector<board::ControlId> focusOrder(const platform::TForm& form, int clientWidth,
                                         int clientHeight);

}  // namespace avl::app
