// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Arrangement.h"

#include "app/TForm1.h"
#include "board/Board.h"
#include "board/StoredDescription.h"

namespace avl::app {

namespace {

// Bit e stands for the edge at kEdgePlaces[e], so edge 2 gives 1u << 2 = 4. The mask is one byte
// wide, which leaves room for edges 0 to 7.
std::uint8_t edgeBit(std::size_t edge) {
  return static_cast<std::uint8_t>(1u << edge);
}

// The place of a piece in the order of the home layout.
std::size_t placeOf(board::ControlId piece) {
  for (std::size_t i = 0; i < kPieceCount; ++i)
    if (board::kHomeLayout[i].piece == piece) return i;
  return kPieceCount;
}

// Turns a place among all pieces into the edge's bit number. kEdgeCount as the result means that
// the piece is no edge.
std::size_t edgeIndexOf(std::size_t place) {
  for (std::size_t e = 0; e < kEdgeCount; ++e)
    if (kEdgePlaces[e] == place) return e;
  return kEdgeCount;
}

}  // namespace

Arrangement homeArrangement() {
  Arrangement home;
  for (std::size_t i = 0; i < kPieceCount; ++i)
    home.corners[i] = {board::kHomeLayout[i].left, board::kHomeLayout[i].top};
  return home;
}

// The case's table is laid over the home layout, so a piece it does not name stays at home, and of
// two steps for one piece the later corner wins.
Arrangement arrangementOfCase(const cases::Case& chosen) {
  Arrangement laid = homeArrangement();
  for (const board::Placement& step : chosen.table) {
    const std::size_t place = placeOf(step.piece);
    laid.corners[place] = {step.left, step.top};
    const std::size_t edge = edgeIndexOf(place);
    // Without an orientation of its own, an edge keeps the bit it had from the home layout or an
    // earlier step.
    if (edge == kEdgeCount || !step.orientation) continue;
    if (*step.orientation == board::Orientation::LeaningRight)
      laid.edgesLeaningRight |= edgeBit(edge);
    else
      laid.edgesLeaningRight &= static_cast<std::uint8_t>(~edgeBit(edge));
  }
  // Only the address is kept, so the case must outlive every arrangement that refers to it.
  laid.chosen = &chosen;
  return laid;
}

// Corners are read in kHomeLayout's order, the same order layOut writes them in, so index i means
// the same piece in both.
Arrangement arrangementOf(const TForm1& form) {
  Arrangement now;
  for (std::size_t i = 0; i < kPieceCount; ++i) {
    const platform::TControl& piece = board::control(form, board::kHomeLayout[i].piece);
    now.corners[i] = {piece.Left(), piece.Top()};
  }
  for (std::size_t e = 0; e < kEdgeCount; ++e) {
    const platform::TControl& edge = board::control(form, board::kHomeLayout[kEdgePlaces[e]].piece);
    if (board::orientationOf(edge) == board::Orientation::LeaningRight)
      now.edgesLeaningRight |= edgeBit(e);
  }
  now.chosen = form.chosenCase();
  return now;
}

void layOut(TForm1& form, const Arrangement& arrangement) {
  for (std::size_t i = 0; i < kPieceCount; ++i) {
    // Straight to its place in one move: only its old and its new rectangle need repainting, not
    // the corner between that placing Left, then Top would pass.
    platform::TControl& piece = board::control(form, board::kHomeLayout[i].piece);
    piece.SetBounds(arrangement.corners[i].x, arrangement.corners[i].y, piece.Width(),
                    piece.Height());
  }
  for (std::size_t e = 0; e < kEdgeCount; ++e) {
    platform::TImage& edge = board::image(form, board::kHomeLayout[kEdgePlaces[e]].piece);
    const auto wanted = (arrangement.edgesLeaningRight & edgeBit(e)) != 0
                            ? board::Orientation::LeaningRight
                            : board::Orientation::LeaningLeft;
    // An edge that already leans as wanted is left untouched.
    if (edge.Tag != static_cast<int>(wanted))
      board::setOrientation(edge, wanted, *form.holz_links, *form.holz_rechts);
  }
  // The case goes back with the pieces, so after an undo the check judges against the case that
  // belonged to that step.
  form.setChosenCase(arrangement.chosen);
}

// The pieces come in the order of storedControls(), so an index here is no index into
// Arrangement::corners.
std::vector<board::Placement> placementsOf(const TForm1& form) {
  std::vector<board::Placement> pieces;
  for (const board::StoredControl& stored : board::storedControls()) {
    if (stored.kind == board::ControlKind::Template || stored.kind == board::ControlKind::Divider)
      continue;
    const platform::TControl& piece = board::control(form, stored.id);
    board::Placement placement{stored.id, piece.Left(), piece.Top()};
    // For other kinds the orientation stays unset.
    if (stored.kind == board::ControlKind::Edge)
      placement.orientation = board::orientationOf(piece);
    pieces.push_back(placement);
  }
  return pieces;
}

}  // namespace avl::app
