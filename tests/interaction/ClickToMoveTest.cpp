// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Session.h"
#include "board/Board.h"
#include "cases/MenuTree.h"
#include "support/FakeClock.h"
#include "support/InputScript.h"
#include "support/TestNames.h"

namespace avl::interaction {
namespace {

using namespace testing::input;
using platform::TCursor;

// Tests the mode in which one click picks a piece up and the next press puts it down. Each row of
// kScripts runs in ClickToMoveTest on a fresh session with the mode switched on: its events go one
// by one into the input router, then the piece's position, the carry and the cursor are compared.
// A carry is also reported as a drag, but no button is held during it. The tests at the end build
// their own session, to cover the mode being off and a carry cut short by switching it off or by a
// menu command.
constexpr Button L = Button::Left;
constexpr Button R = Button::Right;

// Scripts with clicking instead of dragging switched on, from the home layout: Knotenx lies at
// (10, 10), holz1, the topmost edge, at (10, 100).
struct Script {
  // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::vector<Event> events;
  // Looked up with FindComponent and dereferenced at once, so it must name a control that exists
  // on the form.
  const char* piece;
  // Left and Top afterwards: the last accepted pointer position minus the grab point. Taken at
  // (30, 35), Knotenx is held at (20, 25) inside, so a pointer at (300, 200) puts it at (280,
  // 175).
  platform::Point expected;
  // Expected from both carrying() and dragging().
  bool carrying;
  // crDrag does not prove a carry: the last script ends with it merely because the pointer is over
  // Knotenx.
  TCursor cursor;
};

// The opening Move matters, because it records the grab point that the following press uses. In
// the divider script the move to x = 184 is refused, so the piece keeps the place from the move
// before: (150 - 20, 100 - 25) = (130, 75).
const Script kScripts[] = {
    {"aClickPicksUpAndASecondClickPlaces",
     {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}, Move{300, 200}, Press{L, 300, 200},
      Release{L, 300, 200}},
     "Knotenx",
     {280, 175},
     false,
     TCursor::crDrag},
    {"theCarriedPieceFollowsThePointerWithoutAButton",
     {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}, Move{150, 100}, Move{300, 200}},
     "Knotenx",
     {280, 175},
     true,
     TCursor::crDrag},
    {"escPutsItBackWhereItWasPickedUp",
     {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}, Move{300, 200}, KeyDown{Key::Escape}},
     "Knotenx",
     {10, 10},
     false,
     TCursor::crDrag},
    {"theSecondClickPlacesWhereItIsEvenWithoutAMoveThere",
     {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}, Move{100, 100}, Press{L, 300, 200}},
     "Knotenx",
     {280, 175},
     false,
     TCursor::crDrag},
    {"movesAfterThePlacingPressDoNothingUntilItsRelease",
     {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}, Press{L, 300, 200}, Move{500, 400},
      Release{L, 500, 400}},
     "Knotenx",
     {280, 175},
     false,
     TCursor::crDrag},
    {"aHeldFirstPressCarriesAndItsReleaseDoesNotPlace",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200, PointerArea::Client, platform::ssLeft},
      Release{L, 300, 200}, Move{400, 300}},
     "Knotenx",
     {380, 275},
     true,
     TCursor::crDrag},
    {"theDividerRefusesAsInADrag",
     {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}, Move{150, 100}, Move{184, 500}},
     "Knotenx",
     {130, 75},
     true,
     TCursor::crNoDrop},
    {"rightPressesAndReleasesWhileCarryingDoNothing",
     {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}, Move{300, 200}, Press{R, 300, 200},
      Release{R, 300, 200}, Move{310, 210}},
     "Knotenx",
     {290, 185},
     true,
     TCursor::crDrag},
    {"aLostCaptureLeavesTheCarry",
     {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}, CaptureLost{}, Move{300, 200}},
     "Knotenx",
     {280, 175},
     true,
     TCursor::crDrag},
    {"anEdgeIsPickedUpByItsOwnHandler",
     {Move{20, 110}, Press{L, 20, 110}, Release{L, 20, 110}, Move{400, 300}, Press{L, 400, 300}},
     "holz1",
     {390, 290},
     false,
     TCursor::crDrag},
    {"aRightPressOnAnEdgeStillTurnsIt",
     {Move{20, 110}, Press{R, 20, 110}, Release{R, 20, 110}, Move{400, 300}},
     "holz1",
     {10, 100},
     false,
     TCursor::crDefault},
    {"aPressOnTheBareFormPicksNothingUp",
     {Move{600, 400}, Press{L, 600, 400}, Release{L, 600, 400}, Move{30, 35}},
     "Knotenx",
     {10, 10},
     false,
     TCursor::crDrag},
};

class ClickToMoveTest : public ::testing::TestWithParam<Script> {
 protected:
  // The mode is off in a new session, so it is switched on before any script runs.
  ClickToMoveTest() { board.setClickToMove(true); }
  // Must stay above board: members are built in the order of declaration, and board is built from
  // the clock.
  testing::FakeClock clock;
  app::Session board{clock};
};

TEST_P(ClickToMoveTest, PlacesAsTheScriptSays) {
  const Script& script = GetParam();
  for (const Event& event : script.events) send(board.input(), event);
  const auto& piece =
      dynamic_cast<const platform::TControl&>(*board.form().FindComponent(script.piece));
  EXPECT_EQ((platform::Point{piece.Left(), piece.Top()}), script.expected);
  EXPECT_EQ(board.input().carrying(), script.carrying);
  EXPECT_EQ(board.input().dragging(), script.carrying);
  // Restricts scripts that end in a carry. Others may end with the button down, as those whose
  // last event is the placing press.
  EXPECT_FALSE(board.input().holdsPointer() && script.carrying) << "a carry holds no button";
  EXPECT_EQ(board.input().cursor(), script.cursor);
}

// The inner param is the Script itself, the outer one GoogleTest's wrapper around it.
INSTANTIATE_TEST_SUITE_P(Scripts, ClickToMoveTest, ::testing::ValuesIn(kScripts),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ClickToMoveModeTest, OffByDefaultAndThenEveryPressDragsAsBefore) {
  testing::FakeClock clock;
  app::Session board{clock};
  EXPECT_FALSE(board.clickToMove());
  play(board.input(),
       {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}, Move{300, 200}, Press{L, 300, 200}});
  EXPECT_FALSE(board.input().carrying());
  EXPECT_EQ(board.form().Knotenx->Left(), 10) << "a click is a drag that moved nothing";
  EXPECT_FALSE(board.input().dragging()) << "a press on the bare form starts nothing";
  // The last press was not released, so the pointer is held although no piece is being dragged.
  EXPECT_TRUE(board.input().holdsPointer());
}

TEST(ClickToMoveModeTest, SwitchedOffOrACommandWhileCarryingPutsThePieceBack) {
  testing::FakeClock clock;
  app::Session board{clock};
  board.setClickToMove(true);
  play(board.input(), {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}, Move{300, 200}});
  ASSERT_EQ(board.form().Knotenx->Left(), 280);
  // Leaving the mode cancels the carry instead of dropping the piece, so x returns from 280 to the
  // 10 where it was picked up.
  board.setClickToMove(false);
  EXPECT_FALSE(board.input().dragging());
  EXPECT_EQ(board.form().Knotenx->Left(), 10);
  EXPECT_EQ(board.form().Knotenx->Top(), 10);

  board.setClickToMove(true);
  play(board.input(), {Press{L, 30, 35}, Release{L, 30, 35}, Move{300, 200}});
  board.choose(cases::menuItemNamed(board.form(), "Fall411"));
  EXPECT_FALSE(board.input().dragging());
  // If the command had left the carry running, this move would pull x along under the pointer,
  // away from where the layout put it.
  play(board.input(), {Move{600, 600}});
  EXPECT_EQ(board.form().Knotenx->Left(), 500) << "where Fall 4.1 puts x";
}

}  // namespace
}  // namespace avl::interaction
