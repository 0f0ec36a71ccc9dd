// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/Session.h"
#include "board/Board.h"
#include "cases/MenuTree.h"
#include "support/BoardState.h"
#include "support/FakeClock.h"
#include "support/InputScript.h"

namespace avl::interaction {
namespace {

using namespace testing::input;

// Tests turning an edge with the right or middle button. A turn shows in two places, the Tag,
// which goes from -1 to 1 and back, and the picture, which is exchanged for that of holz_rechts,
// while the rectangle stays the same. The tests send presses through the router and compare either
// these values or whole boardState snapshots, which also reveal a change to any other control they
// record. Every test gets a new session, so the edges start in the home layout with Tag -1.
class FlipTest : public ::testing::Test {
 protected:
  app::TForm1& form() { return board.form(); }
  platform::InputRouter& router() { return board.input(); }
  // The leading move puts the pointer over the target and records the grab point there, as a real
  // mouse would. doubleClick marks the press as the second of a double click.
  void rightClick(int x, int y, bool doubleClick = false) {
    play(router(),
         {Move{x, y}, Press{Button::Right, x, y, doubleClick}, Release{Button::Right, x, y}});
  }

  testing::FakeClock clock;
  app::Session board{clock};
};

TEST_F(FlipTest, RightOrMiddlePressTurnsTheEdgeAndASecondTurnsItBack) {
  const auto before = testing::boardState(form());
  // A copy, because the turn replaces the picture it is later compared with.
  const platform::Bitmap leaningLeft = form().holz1->Picture().bitmap();
  for (const Button button : {Button::Right, Button::Middle}) {
    // Not released yet, so the checks below show that the press alone turns the edge.
    play(router(), {Move{20, 110}, Press{button, 20, 110}});
    EXPECT_EQ(form().holz1->Tag, 1);
    EXPECT_EQ(form().holz1->Picture(), form().holz_rechts->Picture());
    EXPECT_EQ(form().holz1->BoundsRect(), (platform::Rect{10, 100, 103, 99}));
    // The second press restores the edge, so the middle button starts from the same state as the
    // right one.
    play(router(), {Release{button, 20, 110}, Press{button, 20, 110}, Release{button, 20, 110}});
    EXPECT_EQ(form().holz1->Tag, -1);
    EXPECT_EQ(form().holz1->Picture().bitmap(), leaningLeft);
  }
  EXPECT_EQ(testing::boardState(form()), before);
}

TEST_F(FlipTest, ADoubleRightClickTurnsTwice) {
  rightClick(20, 110);
  // A press marked as a double click must count as a turn of its own: -1, 1, -1.
  rightClick(20, 110, true);
  EXPECT_EQ(form().holz1->Tag, -1);
}

TEST_F(FlipTest, OnThePaletteOnlyTheTopmostEdgeTurns) {
  // The first two are opposite corners of holz1's rectangle: 10 + 103 - 1 = 112 and 100 + 99 - 1 =
  // 198. The whole rectangle reacts, not just the drawn line.
  const std::pair<int, int> points[] = {{10, 100}, {112, 198}, {60, 150}, {100, 120}, {30, 190}};
  for (const auto& [x, y] : points) {
    rightClick(x, y);
    EXPECT_EQ(form().holz1->Tag, 1) << x << "," << y;
    for (platform::TImage* lower :
         {form().holz2, form().holz3, form().holz4, form().holz5, form().holz6})
      EXPECT_EQ(lower->Tag, -1) << lower->Name << " at " << x << "," << y;
    // Turns holz1 back, so that the next point again expects 1 after one click.
    rightClick(x, y);
  }
  rightClick(118, 150);  // the strip that only holz2 shows
  EXPECT_EQ(form().holz2->Tag, 1);
  EXPECT_EQ(form().holz1->Tag, -1);
}

TEST_F(FlipTest, APressOnANodeUnderAnEdgesRectangleTurnsTheEdge) {
  // It now spans (0, 0) to (102, 98), so the click at (35, 55) lies inside both the edge and the
  // node.
  board::placePiece(*form().holz4, 0, 0);  // covers node X, which shows through
  rightClick(35, 55);
  EXPECT_EQ(form().holz4->Tag, 1);
  EXPECT_EQ(form().holz4->BoundsRect(), (platform::Rect{0, 0, 103, 99}));
}

TEST_F(FlipTest, PressesElsewhereTurnNothing) {
  const auto before = testing::boardState(form());
  struct Case {
    Button button;
    int x, y;
  };
  const Case cases[] = {
      {Button::Right, 30, 35},    // node X
      {Button::Middle, 150, 85},  // a label
      {Button::Right, 50, 250},   // a subtree
      {Button::Right, 184, 400},  // the divider
      {Button::Right, 500, 400},  // the bare form
      {Button::Other, 20, 110},   // a side button on an edge
  };
  for (const Case& c : cases)
    play(router(), {Move{c.x, c.y}, Press{c.button, c.x, c.y}, Release{c.button, c.x, c.y}});
  EXPECT_EQ(testing::boardState(form()), before);
}

TEST_F(FlipTest, InACaseLayoutOnlyThePressedEdgeTurns) {
  cases::menuItemNamed(form(), "Fall4311").Click();
  // Taken after the layout is set and then edited by hand for holz5, so any other difference fails
  // the comparison.
  auto expected = testing::boardState(form());
  const int grabX = form().grabX();
  rightClick(450, 420);  // holz5 at (420, 360), leaning left in this case
  ASSERT_EQ(form().holz5->Tag, 1);
  for (auto& control : expected)
    if (control.name == "holz5") {
      control.tag = 1;
      control.pixels = form().holz_rechts->Picture().bitmap();
    }
  EXPECT_EQ(testing::boardState(form()), expected);
  EXPECT_EQ(form().grabX(), 450 - 420) << "the move before the press recorded the grab point";
  // Makes sure the value above was newly recorded and not left over from before the click.
  EXPECT_NE(grabX, form().grabX());
}

TEST_F(FlipTest, AFlipKeepsTheGrabPoint) {
  play(router(), {Move{20, 110}});
  play(router(), {Press{Button::Right, 20, 110}});
  EXPECT_EQ(form().grabX(), 10);
  EXPECT_EQ(form().grabY(), 10);
}

}  // namespace
}  // namespace avl::interaction
