// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudentLayouts.h"

#include "app/Arrangement.h"
#include "app/LayoutCode.h"
#include "app/TForm1.h"
#include "board/Board.h"

namespace avl::check::test {

namespace {

constexpr auto L = board::Orientation::LeaningLeft;
constexpr auto R = board::Orientation::LeaningRight;
using enum board::ControlId;

// "Fall 4.1" after its single rotation to the right, as the check's golden solution lays it out:
// y at the root, x its right child.
Arrangement fall41Solved() {
  return {{Knoteny, 500, 10},       {Schrifth_1_1, 550, 10}, {holz1, 400, 60, L},
          {baumh_2_1, 360, 160},    {holz2, 550, 60, R},     {Knotenx, 650, 160},
          {Schrifth_2_1, 700, 160}, {holz3, 550, 210, L},    {baumh_3_2, 520, 310},
          {holz4, 700, 210, R},     {baumh_3_1, 770, 310}};
}

Arrangement replaced(Arrangement pieces, const Placement& piece) {
  for (Placement& placed : pieces)
    if (placed.piece == piece.piece) placed = piece;
  return pieces;
}

Arrangement added(Arrangement pieces, const Placement& piece) {
  pieces.push_back(piece);
  return pieces;
}

std::vector<StudentLayout> make() {
  return {
      // x's right triangle "h-3" dropped 26 higher: holz4's lower end (800.5, 304.5) lies on
      // the figure, 18.5 below its tip (804.6, 286) and 4.1 left of it.
      {"stickEndInsideATriangle", "Fall 4.1", replaced(fall41Solved(), {baumh_3_1, 770, 284}),
       "avl1.FKA0DxTDRQSgC-gQKDEwQKDXgSgCyAQ8DEwQ8DEwTSDXgTSCtASgDgQUcDBAU2"},
      // x's label "h-2" beside the lower half of x's right side: its top 25 below x's.
      {"labelBesideTheLowerHalf", "Fall 4.1", replaced(fall41Solved(), {Schrifth_2_1, 701, 185}),
       "avl1.FKA0DxTDRQSgC-gQKDEwQKDXoS5CyAQ8DEwQ8DEwTSDXgTSCtASgDgQU2DBAU2"},
      // A second stick, holz5, laid from x to "h-3" beside holz4: its upper end (708.5, 218.5)
      // 9.5 right of x's box, its lower end (803.5, 308.5) 3.5 above the tip.
      {"twoSticksFromOneNodeToOneTriangle", "Fall 4.1", added(fall41Solved(), {holz5, 703, 214, R}),
       "avl1.FaA0HxTDRQSgC-gQKDEwQKDXgSgCyAQ8DEwQ8DEwTSDXgTSDX4TWCtASgDgQU2DBAU2"},
      // "Fall 5.3.3" after its double rotation (z at the root, x and y its children), with
      // x's left "h-3" taken back to the palette and a second "h-4" put in its place: its tip
      // (252.5, 310) 5.5 below holz3's lower end.
      {"copyInThePlaceOfAnother",
       "Fall 5.3.3",
       {{Knotenz, 500, 10},
        {Schrifth_1_1, 550, 10},
        {holz1, 400, 60, L},
        {Knotenx, 350, 160},
        {Schrifth_2_1, 400, 160},
        {holz2, 550, 60, R},
        {Knoteny, 650, 160},
        {Schrifth_2_2, 700, 160},
        {holz3, 250, 210, L},
        {baumh_4_2, 222, 310},
        {holz4, 400, 210, R},
        {baumh_4_1, 470, 310},
        {holz5, 550, 210, L},
        {baumh_3_3, 520, 310},
        {holz6, 700, 210, R},
        {baumh_3_2, 770, 310}},
       "avl1.RqBjPzXCrwSgDRQSgC-"
       "gQKDEwQKCyASgDXgSgCyAQ8DEwQ8CfQTSCyATSDEwTSDXgTSC6wU2CbwU2DgQU2DBAU2"},
  };
}

}  // namespace

const std::vector<StudentLayout>& studentLayouts() {
  static const std::vector<StudentLayout> layouts = make();
  return layouts;
}

const StudentLayout& studentLayout(std::string_view name) {
  for (const StudentLayout& layout : studentLayouts())
    if (layout.name == name) return layout;
  ADD_FAILURE() << "no student layout " << name;
  return studentLayouts().front();
}

std::string codeOfPlacements(const cases::Case* chosen, const Arrangement& pieces) {
  app::TForm1 board;
  board.setChosenCase(chosen);
  for (const Placement& piece : pieces) {
    board::placePiece(board::control(board, piece.piece), piece.left, piece.top);
    if (piece.orientation)
      board::setOrientation(board::image(board, piece.piece), *piece.orientation, *board.holz_links,
                            *board.holz_rechts);
  }
  const app::CodeWriting written = app::writeCode(app::arrangementOf(board));
  EXPECT_TRUE(written.message.empty()) << written.message;
  return written.code;
}

}  // namespace avl::check::test
