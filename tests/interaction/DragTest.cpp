// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Session.h"
#include "board/Board.h"
#include "cases/MenuTree.h"
#include "support/BoardState.h"
#include "support/FakeClock.h"
#include "support/InputScript.h"
#include "support/TestNames.h"

namespace avl::interaction {
namespace {

using namespace testing::input;
using platform::TCursor;

constexpr Button L = Button::Left;

class DragTest : public ::testing::Test {
 protected:
  app::TForm1& form() { return board.form(); }
  platform::InputRouter& router() { return board.input(); }
  const platform::TControl& piece(const std::string& name) {
    return dynamic_cast<const platform::TControl&>(*form().FindComponent(name));
  }
  platform::Point at(const std::string& name) { return {piece(name).Left(), piece(name).Top()}; }

  testing::FakeClock clock;
  app::Session board{clock};
};

// Scripts of what the user does, from the home layout: Knotenx lies at (10, 10), 50 x 51.
struct Script {
  const char* name;  // camelCase words, the test's name
  std::vector<Event> events;
  const char* piece;
  platform::Point expected;  // the piece's Left and Top afterwards
  bool dragging;             // whether a drag still runs
  TCursor cursor;            // the pointer shape afterwards
};

const Script kScripts[] = {
    // Taken at (20, 25) inside, pointer to (300, 200).
    {"followsByTheGrabPoint",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}},
     "Knotenx",
     {280, 175},
     true,
     TCursor::crDrag},
    // The first step leaves an up-to-date piece where it is.
    {"firstStepLeavesIt",
     {Move{30, 35}, Press{L, 30, 35}},
     "Knotenx",
     {10, 10},
     true,
     TCursor::crDrag},
    // Dropped where the last step put it.
    {"dropsWhereLastStepPutIt",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}, Release{L, 305, 210}},
     "Knotenx",
     {280, 175},
     false,
     TCursor::crDrag},
    // Press and release without a move.
    {"pressAndReleaseOnly",
     {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}},
     "Knotenx",
     {10, 10},
     false,
     TCursor::crDrag},
    // Grab point 0 before any move over a piece.
    {"grabPointZeroAtFirst", {Press{L, 30, 35}}, "Knotenx", {30, 35}, true, TCursor::crDrag},
    // The grab point stays while the pointer crosses other pieces.
    {"grabPointStaysOverOthers",
     {Move{30, 35}, Press{L, 30, 35}, Move{90, 30}, Move{150, 120}, Move{400, 300}},
     "Knotenx",
     {380, 275},
     true,
     TCursor::crDrag},
    // Beneath a higher piece it keeps following.
    {"followsBeneathHigherPiece",
     {Move{120, 330}, Press{L, 120, 330}, Move{25, 35}},
     "baumh_3_1",
     {15, 25},
     true,
     TCursor::crDrag},
    // The divider refuses: the piece waits.
    {"dividerRefuses",
     {Move{30, 35}, Press{L, 30, 35}, Move{184, 300}},
     "Knotenx",
     {10, 10},
     true,
     TCursor::crNoDrop},
    // A release on the divider leaves the piece where it was last put.
    {"releaseOnDivider",
     {Move{30, 35}, Press{L, 30, 35}, Move{184, 300}, Release{L, 184, 300}},
     "Knotenx",
     {10, 10},
     false,
     TCursor::crDrag},
    // After the divider the piece jumps under the pointer.
    {"jumpsAfterDivider",
     {Move{30, 35}, Press{L, 30, 35}, Move{184, 300}, Move{250, 300}},
     "Knotenx",
     {230, 275},
     true,
     TCursor::crDrag},
    // Outside the window the piece waits.
    {"waitsOutside",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}, Move{2000, 2000, PointerArea::Outside}},
     "Knotenx",
     {280, 175},
     true,
     TCursor::crNoDrop},
    // Back over the window the piece jumps under the pointer.
    {"jumpsBackFromOutside",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}, Move{2000, 2000, PointerArea::Outside},
      Move{400, 300}},
     "Knotenx",
     {380, 275},
     true,
     TCursor::crDrag},
    // A release outside leaves it where it was last put.
    {"releaseOutside",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}, Move{-900, 50, PointerArea::Outside},
      Release{L, -900, 50, PointerArea::Outside}},
     "Knotenx",
     {280, 175},
     false,
     TCursor::crDrag},
    // Over the menu bar the form is the target: a label vanishes above.
    {"overMenuBarFormIsTarget",
     {Move{15, 97}, Press{L, 15, 97}, Move{15, -10, PointerArea::WindowFrame}},
     "Schrifth",
     {10, -37},
     true,
     TCursor::crDrag},
    // Esc ends the drag where the piece is.
    {"escEndsDrag",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}, KeyDown{Key::Escape}, Move{400, 400}},
     "Knotenx",
     {280, 175},
     false,
     TCursor::crDefault},
    // Releasing the right button drops.
    {"rightReleaseDrops",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}, Release{Button::Right, 300, 200},
      Move{500, 500}},
     "Knotenx",
     {280, 175},
     false,
     TCursor::crDefault},
    // Releasing the middle button does not end the drag.
    {"middleReleaseKeepsDragging",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}, Release{Button::Middle, 300, 200},
      Move{400, 300}},
     "Knotenx",
     {380, 275},
     true,
     TCursor::crDrag},
    // Ctrl pressed and released moves nothing.
    {"ctrlMovesNothing",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}, KeyDown{Key::Control}, KeyUp{Key::Control},
      KeyDown{Key::Other}},
     "Knotenx",
     {280, 175},
     true,
     TCursor::crDrag},
    // Losing the pointer capture cancels where the piece is.
    {"captureLostCancels",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}, CaptureLost{}, Move{400, 300}},
     "Knotenx",
     {280, 175},
     false,
     TCursor::crDefault},
    // A move that no longer holds the left button: its release went elsewhere, so the drag
    // ended as a cancel where the piece is, and the move itself only moves the pointer, here
    // over the bare form.
    {"moveWithoutLeftButtonCancels",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}, Move{400, 300, PointerArea::Client, 0u}},
     "Knotenx",
     {280, 175},
     false,
     TCursor::crDefault},
    // Holding the right button besides is not enough: the left one carries the drag.
    {"moveHoldingOnlyTheRightButtonCancels",
     {Move{30, 35}, Press{L, 30, 35}, Move{300, 200},
      Move{400, 300, PointerArea::Client, platform::ssRight}},
     "Knotenx",
     {280, 175},
     false,
     TCursor::crDefault},
    // With the left button still held, keys and other buttons in the shift state change nothing.
    {"moveHoldingLeftAndMoreFollows",
     {Move{30, 35}, Press{L, 30, 35},
      Move{300, 200, PointerArea::Client, platform::ssLeft | platform::ssRight | platform::ssCtrl}},
     "Knotenx",
     {280, 175},
     true,
     TCursor::crDrag},
    // The second press of a double click starts a new drag.
    {"doubleClickStartsNewDrag",
     {Move{30, 35}, Press{L, 30, 35}, Release{L, 30, 35}, Press{L, 30, 35, true}, Move{300, 200}},
     "Knotenx",
     {280, 175},
     true,
     TCursor::crDrag},
    // A left press on an edge drags it.
    {"leftPressDragsEdge",
     {Move{20, 110}, Press{L, 20, 110}, Move{300, 300}},
     "holz1",
     {290, 290},
     true,
     TCursor::crDrag},
    // A press on the bare form holds the pointer: moves over pieces leave the grab point.
    {"pressOnFormHoldsPointer",
     {Move{300, 300}, Press{L, 300, 300}, Move{30, 35}, Release{L, 30, 35}, Press{L, 30, 35}},
     "Knotenx",
     {30, 35},
     true,
     TCursor::crDrag},
    // A press on the divider holds the pointer as well.
    {"pressOnDividerHoldsPointer",
     {Move{184, 300}, Press{L, 184, 300}, Move{30, 35}, Release{L, 30, 35}, Press{L, 30, 35}},
     "Knotenx",
     {30, 35},
     true,
     TCursor::crDrag},
    // After that release moves record the grab point again.
    {"movesAfterHeldReleaseRecordGrab",
     {Move{300, 300}, Press{L, 300, 300}, Release{L, 300, 300}, Move{30, 35}, Press{L, 30, 35}},
     "Knotenx",
     {10, 10},
     true,
     TCursor::crDrag},
    // A right press on a piece that is no edge starts nothing.
    {"rightPressOnNodeStartsNothing",
     {Move{30, 35}, Press{Button::Right, 30, 35}, Move{300, 200}},
     "Knotenx",
     {10, 10},
     false,
     TCursor::crDefault},
};

void PrintTo(const Script& script, std::ostream* os) {
  *os << script.name;
}

class DragScriptTest : public DragTest, public ::testing::WithParamInterface<Script> {};

TEST_P(DragScriptTest, PieceEndsWhereTheGrabPointPutsIt) {
  const Script& script = GetParam();
  for (const Event& event : script.events) testing::input::send(router(), event);
  EXPECT_EQ(at(script.piece), script.expected);
  EXPECT_EQ(router().dragging(), script.dragging);
  EXPECT_EQ(router().cursor(), script.cursor);
}

INSTANTIATE_TEST_SUITE_P(Scripts, DragScriptTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<Script>& param) {
                           return testing::camelCaseName(param.param.name);
                         });

// Esc and Ctrl belong to a running drag: the board says it took them, so that a host keeps them
// from everyone else. Without a drag, and for other keys, it takes none.
struct KeyTaking {
  const char* name;
  bool dragging;
  Key key;
  bool pressed;
  bool taken;
};

const KeyTaking kKeyTakings[] = {
    {"escPressDuringDrag", true, Key::Escape, true, true},
    {"escReleaseDuringDrag", true, Key::Escape, false, true},
    {"ctrlPressDuringDrag", true, Key::Control, true, true},
    {"ctrlReleaseDuringDrag", true, Key::Control, false, true},
    {"otherPressDuringDrag", true, Key::Other, true, false},
    {"otherReleaseDuringDrag", true, Key::Other, false, false},
    {"escPressIdle", false, Key::Escape, true, false},
    {"escReleaseIdle", false, Key::Escape, false, false},
    {"ctrlPressIdle", false, Key::Control, true, false},
    {"ctrlReleaseIdle", false, Key::Control, false, false},
    {"otherPressIdle", false, Key::Other, true, false},
};

void PrintTo(const KeyTaking& row, std::ostream* os) {
  *os << row.name;
}

class KeyTakingTest : public DragTest, public ::testing::WithParamInterface<KeyTaking> {};

TEST_P(KeyTakingTest, TheBoardTakesEscAndCtrlOnlyDuringADrag) {
  const KeyTaking& row = GetParam();
  if (row.dragging) play(router(), {Move{30, 35}, Press{L, 30, 35}, Move{300, 200}});
  ASSERT_EQ(router().dragging(), row.dragging);
  const bool taken =
      row.pressed ? router().keyPressed(row.key, 0) : router().keyReleased(row.key, 0);
  EXPECT_EQ(taken, row.taken);
  // Nothing moved, whether it took the key or not.
  EXPECT_EQ(at("Knotenx"), (row.dragging ? platform::Point{280, 175} : platform::Point{10, 10}));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTakingTest, ::testing::ValuesIn(kKeyTakings),
                         [](const ::testing::TestParamInfo<KeyTaking>& param) {
                           return testing::camelCaseName(param.param.name);
                         });

TEST_F(DragTest, OnlyTheDraggedPieceMovesAndNothingIsRestacked) {
  const auto before = testing::boardState(form());
  play(router(), {Move{30, 35}, Press{L, 30, 35}, Move{90, 30}, Move{150, 120}, Move{400, 300},
                  Release{L, 400, 300}});
  const auto after = testing::boardState(form());
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i].name == "Knotenx") continue;
    EXPECT_EQ(after[i], before[i]);
  }
  EXPECT_EQ(form().Controls()[board::stackingIndex(board::ControlId::Knotenx)], form().Knotenx);
}

TEST_F(DragTest, TheGrabPointIsThePointerInsideTheLastPieceMovedOver) {
  EXPECT_EQ(form().grabX(), 0);
  EXPECT_EQ(form().grabY(), 0);
  play(router(), {Move{30, 35}});
  EXPECT_EQ(form().grabX(), 20);
  EXPECT_EQ(form().grabY(), 25);
  play(router(), {Move{300, 300}, Move{184, 200}, Move{-5, 20, PointerArea::WindowFrame}});
  EXPECT_EQ(form().grabX(), 20) << "moves over the bare form, the divider or the frame";
  EXPECT_EQ(form().grabY(), 25);
  play(router(), {Move{20, 110}});  // holz1 at (10, 100)
  EXPECT_EQ(form().grabX(), 10);
  EXPECT_EQ(form().grabY(), 10);
  play(router(), {Press{L, 20, 110}, Move{300, 300}, Move{310, 320}});
  EXPECT_EQ(form().grabX(), 10) << "no moves reach a piece during a drag";
  EXPECT_EQ(form().grabY(), 10);
}

TEST_F(DragTest, APieceALayoutPutUnderTheRestingPointerJumpsByTheStaleGrabPoint) {
  play(router(), {Move{140, 22}, Move{520, 30}});     // Knotenz at (130, 10): grab (10, 12)
  cases::menuItemNamed(form(), "Balance01").Click();  // "Fall 1" puts Knotenx at (500, 10)
  play(router(), {Press{L, 520, 30}});                // (20, 20) inside Knotenx
  EXPECT_TRUE(router().dragging());
  EXPECT_EQ(at("Knotenx"), (platform::Point{510, 18}));
}

TEST_F(DragTest, ARightPressInMidDragFlipsNoEdge) {
  play(router(), {Move{30, 35}, Press{L, 30, 35}, Move{60, 150}});  // over holz1
  ASSERT_EQ(form().ControlAtPos({60, 150}, false), form().holz1);
  play(router(), {Press{Button::Right, 60, 150}, Press{Button::Middle, 60, 150}});
  EXPECT_EQ(form().holz1->Tag, -1);
  EXPECT_TRUE(router().dragging());
  EXPECT_EQ(at("Knotenx"), (platform::Point{40, 125}));
}

TEST_F(DragTest, APieceDroppedOnAnotherKeepsItsStackingPosition) {
  // Knoteny lies above Knotenx: dropped exactly on Knoteny, Knotenx hides beneath it.
  play(router(), {Move{30, 35}, Press{L, 30, 35}, Move{90, 35}, Release{L, 90, 35}});
  EXPECT_EQ(at("Knotenx"), at("Knoteny"));
  EXPECT_EQ(form().ControlAtPos({90, 35}, false), form().Knoteny);
}

TEST_F(DragTest, APressOnTheSeeThroughPartOfAnEdgeOverANodeDragsTheEdge) {
  board::placePiece(*form().holz3, 0, 0);  // its rectangle covers Knotenx
  play(router(), {Move{20, 40}, Press{L, 20, 40}, Move{220, 240}});
  EXPECT_EQ(at("holz3"), (platform::Point{200, 200}));
  EXPECT_EQ(at("Knotenx"), (platform::Point{10, 10}));
}

TEST_F(DragTest, ADraggedPieceShowsBeneathHigherPieces) {
  board.resizeClient(900, 700);
  board.repaint();
  play(router(), {Move{120, 330}, Press{L, 120, 330}, Move{25, 35}});  // baumh_3_1 under Knotenx
  const auto painted = board.repaint();
  EXPECT_FALSE(painted.empty());
  // Knotenx's frame lies above the green triangle; through its white inside the triangle shows.
  EXPECT_EQ(board.frame().pixel(45, 59), platform::kBlack);  // bottom of the frame of X
  const platform::Rgb triangle = form().baumh_3_1->Picture().bitmap().at(45 - 15, 50 - 25);
  EXPECT_EQ(triangle, (platform::Rgb{0, 255, 0}));
  EXPECT_EQ(board.frame().pixel(45, 50), triangle);
}

}  // namespace
}  // namespace avl::interaction
