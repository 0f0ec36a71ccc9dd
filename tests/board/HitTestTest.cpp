// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/TForm1.h"
#include "board/Board.h"

namespace avl::board {
namespace {

// The home layout, as the window first shows it.
class PaletteHitTest : public ::testing::Test {
 protected:
  const platform::TControl* at(int x, int y) const { return form.ControlAtPos({x, y}, false); }
  std::string nameAt(int x, int y) const {
    const platform::TControl* found = at(x, y);
    return found ? found->Name : "form";
  }

  app::TForm1 form;
};

TEST_F(PaletteHitTest, EachFannedEdgeIsTakenOnlyInItsUncoveredStrip) {
  struct Strip {
    int firstX, lastX;
    const char* edge;
  };
  const Strip strips[] = {
      {10, 112, "holz1"},  {113, 122, "holz2"}, {123, 132, "holz3"},
      {133, 142, "holz4"}, {143, 152, "holz5"}, {153, 162, "holz6"},
  };
  for (const Strip& strip : strips) {
    for (int x : {strip.firstX, (strip.firstX + strip.lastX) / 2, strip.lastX}) {
      for (int y : {100, 150, 198}) EXPECT_EQ(nameAt(x, y), strip.edge) << x << "," << y;
    }
  }
  EXPECT_EQ(nameAt(163, 150), "form");
  EXPECT_EQ(nameAt(9, 150), "form");
  EXPECT_NE(nameAt(60, 99).substr(0, 4), "holz");  // the row above belongs to the labels
  EXPECT_NE(nameAt(60, 199).substr(0, 4), "holz");
}

TEST_F(PaletteHitTest, TheTopmostHeightLabelCoversTheDivider) {
  EXPECT_EQ(nameAt(184, 80), "Schrifth_2_4");
}

TEST_F(PaletteHitTest, TheDividersColumnFindsTheDividerWhereNoPieceCoversIt) {
  for (int y = 8; y <= 632; ++y) {
    const bool underLabels = y >= 70 && y <= 97;
    EXPECT_EQ(nameAt(184, y), underLabels ? "Schrifth_2_4" : "Shape1") << "y " << y;
  }
  EXPECT_EQ(nameAt(184, 7), "form");
  EXPECT_EQ(nameAt(184, 633), "form");
  EXPECT_EQ(nameAt(185, 300), "form");
}

TEST_F(PaletteHitTest, TemplatesAreNeverFound) {
  for (auto [x, y] : {std::pair{600, 16}, {592, 120}, {650, 60}, {694, 218}})
    EXPECT_EQ(nameAt(x, y), "form") << x << "," << y;
  // Not even when a piece is moved over them: the piece is found, not the template.
  placePiece(*form.Knotenx, 600, 16);
  EXPECT_EQ(nameAt(600, 16), "Knotenx");
}

TEST_F(PaletteHitTest, CopiesComeToLightInStackingOrderWhateverWasMovedLast) {
  const auto moveAway = [&](platform::TImage* piece) { placePiece(*piece, 700, 500); };
  moveAway(form.Schrifth_2_3);  // the lowest copy first: the top stays the same
  EXPECT_EQ(nameAt(150, 80), "Schrifth_2_4");
  placePiece(*form.Schrifth_2_3, 130, 70);
  EXPECT_EQ(nameAt(150, 80), "Schrifth_2_4");
  moveAway(form.Schrifth_2_4);
  EXPECT_EQ(nameAt(150, 80), "Schrifth_2_1");
  moveAway(form.Schrifth_2_1);
  EXPECT_EQ(nameAt(150, 80), "Schrifth_2_2");
  moveAway(form.Schrifth_2_2);
  EXPECT_EQ(nameAt(150, 80), "Schrifth_2_3");
}

TEST_F(PaletteHitTest, AnEdgeOverANodeIsFoundEvenWhereItShowsNothing) {
  placePiece(*form.holz3, 0, 0);       // covers Knotenx at (10, 10) and Knoteny at (70, 10)
  EXPECT_EQ(nameAt(20, 40), "holz3");  // see-through part of the edge over node X
  EXPECT_EQ(nameAt(130, 40), "Knotenz");
}

}  // namespace
}  // namespace avl::board
