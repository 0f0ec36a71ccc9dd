// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Session.h"
#include "board/Board.h"
#include "cases/Catalogue.h"
#include "support/BoardState.h"
#include "support/FakeClock.h"
#include "support/InputScript.h"
#include "support/KeyText.h"

namespace avl::app {
namespace {

using namespace testing::input;
using platform::ssCtrl;
using platform::ssShift;

// The board as undo must bring it back: every control as a user sees it (place, Tag, picture)
// and the case last chosen.
struct Seen {
  testing::BoardState controls;
  // Compared by address. That tells cases apart because the board and caseOf both point to the
  // entries of the catalogue.
  const cases::Case* chosen;

  // Compares both members, so a board that looks the same but has another case chosen counts as
  // different. The operator != used by ASSERT_NE follows from it.
  bool operator==(const Seen&) const = default;
};

// Returns a reference, not a copy, so that tests can compare its address with chosenCase. The item
// must exist in the catalogue, as the pointer is dereferenced unchecked.
const cases::Case& caseOf(std::string_view item) {
  return *cases::caseOfItem(item);
}

// A board and what a user does to it.
struct Desk {
  TForm1& form() { return board.form(); }
  // Takes a snapshot: later steps on the board do not alter a Seen already taken, which is what
  // lets the tests compare before and after.
  Seen seen() { return {testing::boardState(form()), board.chosenCase()}; }
  // The qualified name is required. Inside this function a plain play would find the member itself
  // and not the one that feeds the events to the board's input.
  void play(std::initializer_list<Event> events) { testing::input::play(board.input(), events); }
  // Presses and releases in one go and reports whether the press was taken. The release follows so
  // that no key is still down at the next step.
  bool key(Key key, platform::TShiftState shift) {
    const bool taken = board.keyPressed(key, shift);
    board.keyReleased(key, shift);
    return taken;
  }
  bool undoKey() { return key(Key::carrying(U'z'), ssCtrl); }
  bool redoKey() { return key(Key::carrying(U'y'), ssCtrl); }
  void choose(std::string_view item) {
    // Goes through the menu item, as a user's choice does. The name must be that of a menu item on
    // the form, otherwise the cast yields null.
    board.choose(*dynamic_cast<platform::TMenuItem*>(form().FindComponent(item)));
    // A host serves what the command asks of it at once: the board takes the keyboard.
    EXPECT_EQ(board.takeHostRequest(), HostRequest::FocusBoard);
  }
  // Node X, taken at (20, 25) inside it, carried so that its corner lands at (x, y).
  void dragX(int x, int y) {
    // Worked out from where the node is now, so it can be dragged again from wherever an earlier
    // step left it.
    const platform::Point from{form().Knotenx->Left() + 20, form().Knotenx->Top() + 25};
    // The pointer stays 20 right of and 25 below the node's corner. At home the node's left is 10,
    // so dragX(300, 200) presses at x = 30 and moves to x = 320, and the left side lands at 320 -
    // 20 = 300.
    play({Move{from.x, from.y}, Press{Button::Left, from.x, from.y}, Move{x + 20, y + 25},
          Release{Button::Left, x + 20, y + 25}});
  }
  // The code of the case as the catalogue has it, made without touching the board.
  std::string codeOf(std::string_view item) {
    return writeCode(arrangementOfCase(caseOf(item))).code;
  }

  // Must stand before the board: members are constructed in this order, and the session is given
  // the clock. Destruction runs the other way, so the clock also outlives the session.
  testing::FakeClock clock;
  Session board{clock};
};

// Inheriting from Desk lets the tests call seen, choose and dragX directly, and each test starts
// with a fresh board. The parameterized suites make a local Desk instead, because their rows take
// one as an argument.
class HistoryTest : public ::testing::Test, public Desk {};

// Each kind of step, taken from a board prepared for it, is one step: undo brings back the board
// as it was before it (every place, Tag and picture, and the case last chosen) and redo the board
// after it.
struct StepKind {
  const char* name;
  // May add steps of its own, so the test counts the steps after it has run.
  std::function<void(Desk&)> prepare;
  // Must change the board and must add up to exactly one step, however many events it plays.
  std::function<void(Desk&)> step;
};

void PrintTo(const StepKind& kind, std::ostream* out) {
  *out << kind.name;
}

// The coordinates are pixels of the layout that prepare leaves, so moving a piece in that layout
// can make a row miss it. The test's ASSERT_NE catches that, because then nothing changes.
const StepKind kStepKinds[] = {
    {"dragReleased", [](Desk&) {}, [](Desk& t) { t.dragX(300, 200); }},
    {"dragOfAnEdgeReleasedWithTheRightButton", [](Desk&) {},
     [](Desk& t) {
       // The drag starts with the left button and ends with the release of the right one; it still
       // counts as one step.
       t.play({Move{20, 110}, Press{Button::Left, 20, 110}, Move{420, 310},
               Release{Button::Right, 420, 310}});
     }},
    {"dragEndedByEsc", [](Desk&) {},
     [](Desk& t) {
       t.play({Move{30, 35}, Press{Button::Left, 30, 35}, Move{330, 235}});
       // Esc ends the drag without taking it back: the test demands that the board differs
       // afterwards. It goes straight to the board because it is a key and not one of the pointer
       // events.
       t.board.keyPressed(Key::Escape, 0);
       // The button comes up after the drag is already over. This late release must not add a
       // second step.
       t.play({Release{Button::Left, 330, 235}});
     }},
    {"dragEndedByALostCapture", [](Desk&) {},
     [](Desk& t) {
       // No release follows, so the lost capture alone has to end the drag and record it.
       t.play({Move{30, 35}, Press{Button::Left, 30, 35}, Move{330, 235}, CaptureLost{}});
     }},
    {"dragWhoseReleaseWentElsewhere", [](Desk&) {},
     [](Desk& t) {
       // The last move reports 0 buttons held. From that the board has to learn that the release
       // happened where it could not see it, and close the drag as one step.
       t.play({Move{30, 35}, Press{Button::Left, 30, 35}, Move{330, 235},
               Move{400, 300, PointerArea::Client, 0u}});
     }},
    {"edgeTurnedWithTheRightButton", [](Desk&) {},
     [](Desk& t) {
       // A click with no movement: here the press is the step, not a drag.
       t.play({Move{20, 110}, Press{Button::Right, 20, 110}, Release{Button::Right, 20, 110}});
     }},
    {"edgeInACaseTurnedBackWithTheMiddleButton", [](Desk& t) { t.choose("Balance01"); },
     [](Desk& t) {
       // holz2 of the case frame leans right at (550, 60).
       t.play({Move{600, 100}, Press{Button::Middle, 600, 100}, Release{Button::Middle, 600, 100}});
     }},
    {"caseChosenOnTheHomeLayout", [](Desk&) {}, [](Desk& t) { t.choose("Fall4311"); }},
    {"caseChosenAfterAnotherCaseAndADrag",
     [](Desk& t) {
       // Two steps come before the one under test, so undoing it must lead back to the dragged
       // layout of the first case and not to the home layout.
       t.choose("Balance01");
       t.dragX(250, 40);
     },
     [](Desk& t) { t.choose("Fall5331"); }},
    {"grundstellungAfterACaseWithATurnedEdge",
     [](Desk& t) {
       t.choose("Fall411");
       // Leaves an edge turned, so that undo has a Tag to restore as well as places and the chosen
       // case.
       t.play({Move{20, 110}, Press{Button::Right, 20, 110}, Release{Button::Right, 20, 110}});
     },
     [](Desk& t) { t.choose("MI_Grundstellung"); }},
    {"codePasted", [](Desk& t) { t.choose("Balance12"); },
     [](Desk& t) { ASSERT_EQ(t.board.paste(t.codeOf("Fall521")).what, Pasted::LaidOut); }},
};

class StepKinds : public ::testing::TestWithParam<StepKind> {};

// Goes back and forth twice, the second time redoing with the other key. That the second undo
// works shows that redo put the step back among those that can be undone.
TEST_P(StepKinds, IsOneStepUndoneAndRedoneExactly) {
  Desk t;
  GetParam().prepare(t);
  const Seen before = t.seen();
  // Counted after prepare, whose own steps vary from row to row.
  const std::size_t stepsBefore = t.board.history().undoSteps();
  GetParam().step(t);
  const Seen after = t.seen();
  // Without a change the comparisons below would hold even if undo did nothing.
  ASSERT_NE(after, before) << "the step changes the board";
  EXPECT_EQ(t.board.history().undoSteps(), stepsBefore + 1) << "one step, not more";
  // Taken after the step, since a drag may set the grab point itself; from here on it must stay
  // the same.
  const platform::Point grab{t.form().grabX(), t.form().grabY()};

  EXPECT_TRUE(t.undoKey());
  EXPECT_EQ(t.seen(), before) << testing::differences(t.seen().controls, before.controls);
  EXPECT_EQ(t.board.history().redoSteps(), 1u);
  EXPECT_TRUE(t.redoKey());
  EXPECT_EQ(t.seen(), after) << testing::differences(t.seen().controls, after.controls);
  EXPECT_TRUE(t.key(Key::carrying(U'z'), ssCtrl));
  EXPECT_EQ(t.seen(), before);
  EXPECT_TRUE(t.key(Key::carrying(U'z'), ssCtrl | ssShift)) << "Ctrl+Shift+Z redoes as Ctrl+Y does";
  EXPECT_EQ(t.seen(), after);
  // The outer parentheses keep the comma inside the braces from being read as a separator of macro
  // arguments.
  EXPECT_EQ((platform::Point{t.form().grabX(), t.form().grabY()}), grab)
      << "undo and redo leave the grab point alone";
}

INSTANTIATE_TEST_SUITE_P(History, StepKinds, ::testing::ValuesIn(kStepKinds),
                         [](const auto& param) { return std::string(param.param.name); });

// What changes nothing is no step: it neither adds one nor drops what could be redone.
const StepKind kNoSteps[] = {
    {"pressAndReleaseWithoutAMove", [](Desk&) {},
     [](Desk& t) {
       t.play({Move{30, 35}, Press{Button::Left, 30, 35}, Release{Button::Left, 30, 35}});
     }},
    {"dragBackToWhereItStarted", [](Desk&) {},
     [](Desk& t) {
       // The node really moves in between, but what counts is the difference between start and
       // end, and here there is none.
       t.play({Move{30, 35}, Press{Button::Left, 30, 35}, Move{300, 300}, Move{30, 35},
               Release{Button::Left, 30, 35}});
     }},
    {"dragEndedByEscBeforeItMoved", [](Desk&) {},
     [](Desk& t) {
       // The pointer leaves the board while the button is held, and the node has not moved when
       // Esc arrives. So the drag ends with nothing to record.
       t.play({Move{30, 35}, Press{Button::Left, 30, 35}, Move{30, -400, PointerArea::Outside}});
       t.board.keyPressed(Key::Escape, 0);
     }},
    {"sameCaseAgain", [](Desk& t) { t.choose("Fall421"); }, [](Desk& t) { t.choose("Fall421"); }},
    {"grundstellungAtHome", [](Desk&) {}, [](Desk& t) { t.choose("MI_Grundstellung"); }},
    {"pasteOfTheBoardsOwnCode", [](Desk& t) { t.choose("Fall532"); },
     [](Desk& t) { t.board.paste(t.board.layoutCode().code); }},
    {"rightPressOnANode", [](Desk&) {},
     [](Desk& t) {
       // On an edge the same click is a step, as in kStepKinds; on a node it changes nothing.
       t.play({Move{30, 35}, Press{Button::Right, 30, 35}, Release{Button::Right, 30, 35}});
     }},
    {"copy", [](Desk&) {}, [](Desk& t) { t.key(Key::carrying(U'c'), ssCtrl); }},
    {"pointerMovesOverPieces", [](Desk&) {},
     [](Desk& t) {
       t.play({Move{30, 35}, Move{20, 110}, Move{400, 400}});
     }},
};

// Uses StepKind again, so prepare and step have the same form as above, with the opposite
// expectation.
class NoSteps : public ::testing::TestWithParam<StepKind> {};

TEST_P(NoSteps, AddNoStepAndKeepTheRedoSteps) {
  Desk t;
  GetParam().prepare(t);
  // This drag and the undo after it give the history one step to redo. A row that wrongly recorded
  // something would drop it.
  t.dragX(700, 500);
  ASSERT_TRUE(t.board.undo());
  // Taken after the undo, so it is the board that prepare left.
  const Seen before = t.seen();
  const std::size_t undoSteps = t.board.history().undoSteps();
  ASSERT_EQ(t.board.history().redoSteps(), 1u);
  GetParam().step(t);
  EXPECT_EQ(t.seen(), before);
  EXPECT_EQ(t.board.history().undoSteps(), undoSteps);
  EXPECT_EQ(t.board.history().redoSteps(), 1u);
  // The count alone would not show that the kept step still works, so it is redone, and the node
  // must be at the 700 it was dragged to.
  EXPECT_TRUE(t.board.redo());
  EXPECT_EQ(t.form().Knotenx->Left(), 700);
}

INSTANTIATE_TEST_SUITE_P(History, NoSteps, ::testing::ValuesIn(kNoSteps),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(HistoryTest, UndoPastTheFirstStepAndRedoPastTheLastDoNothing) {
  const Seen start = seen();
  // Whether the key is taken and whether there is something to undo are separate answers: the key
  // returns true, while undo below returns false.
  EXPECT_TRUE(undoKey()) << "the key is the board's even with nothing to undo";
  EXPECT_FALSE(board.undo());
  EXPECT_EQ(seen(), start);

  choose("Balance11");
  const Seen afterCase = seen();
  dragX(600, 400);
  const Seen afterDrag = seen();
  // Three undos for two steps: the third must leave the board and the history alone.
  for (int i = 0; i < 3; ++i) undoKey();
  EXPECT_EQ(seen(), start);
  EXPECT_EQ(board.history().undoSteps(), 0u);
  EXPECT_TRUE(board.redo());
  EXPECT_EQ(seen(), afterCase);
  EXPECT_TRUE(board.redo());
  EXPECT_EQ(seen(), afterDrag);
  EXPECT_FALSE(board.redo());
  EXPECT_TRUE(redoKey());
  EXPECT_EQ(seen(), afterDrag);
}

TEST_F(HistoryTest, ANewStepAfterAnUndoDropsTheRedoSteps) {
  // The state to which both the undone drags and the later turn must lead back.
  choose("Balance01");
  const Seen a = seen();
  dragX(400, 400);
  dragX(500, 500);
  ASSERT_TRUE(board.undo());
  ASSERT_TRUE(board.undo());
  EXPECT_EQ(seen(), a);
  ASSERT_EQ(board.history().redoSteps(), 2u);

  // A right click turns an edge, a different kind of step from the two undone drags, and it must
  // clear them all the same.
  play({Move{40, 110}, Press{Button::Right, 40, 110}, Release{Button::Right, 40, 110}});
  const Seen turned = seen();
  ASSERT_EQ(form().holz3->Tag, 1);
  EXPECT_EQ(board.history().redoSteps(), 0u);
  EXPECT_FALSE(board.redo());
  EXPECT_EQ(seen(), turned);
  // A single undo leads from the turned edge straight to the first state, so no drag is left in
  // between.
  ASSERT_TRUE(board.undo());
  EXPECT_EQ(seen(), a) << "the two drags are gone for good";
}

// During a drag the board's keys do nothing: no undo, no redo, nothing for the clipboard, and
// the keys are not the board's. Ctrl still repeats the drag's step, and the drag stays one step.
TEST_F(HistoryTest, KeysDuringADragDoNothing) {
  choose("Fall41");
  // Together with the undo below this leaves one step to redo, so that a redo during the drag
  // would have something to do.
  dragX(600, 300);
  ASSERT_TRUE(board.undo());  // something to redo as well as to undo
  const std::size_t undoSteps = board.history().undoSteps();
  const Seen beforeDrag = seen();

  // No release yet: the drag stays open through all the checks until it is released near the end.
  play({Move{520, 35}, Press{Button::Left, 520, 35}, Move{700, 500}});
  const testing::BoardState dragged = testing::boardState(form());
  struct Row {
    Key key;
    platform::TShiftState shift;
  };
  // The last row adds the held left button to the modifiers, as a host may report it during a
  // drag.
  const Row rows[] = {
      {Key::carrying(U'z'), ssCtrl}, {Key::carrying(U'z'), ssCtrl | ssShift},
      {Key::carrying(U'y'), ssCtrl}, {Key::carrying(U'c'), ssCtrl},
      {Key::carrying(U'v'), ssCtrl}, {Key::carrying(U'z'), ssCtrl | platform::ssLeft}};
  for (const Row& row : rows) {
    // Ctrl is pressed and released around every row, and these presses are taken, in contrast to
    // the shortcuts between them.
    EXPECT_TRUE(board.keyPressed(Key::Control, ssCtrl)) << "Ctrl belongs to the drag";
    EXPECT_FALSE(board.keyPressed(row.key, row.shift));
    EXPECT_FALSE(board.keyReleased(row.key, row.shift));
    EXPECT_TRUE(board.keyReleased(Key::Control, 0));
    EXPECT_EQ(testing::boardState(form()), dragged);
    // A copy or paste must not be left waiting either, or the host would carry it out after the
    // drag.
    EXPECT_EQ(board.takeHostRequest(), HostRequest::None);
    EXPECT_TRUE(board.input().dragging());
  }
  // The calls are refused as well as the keys, so the drag is protected whichever way a command
  // comes in. Even a valid code pasted now gives Nothing, not a refusal.
  EXPECT_FALSE(board.undo());
  EXPECT_FALSE(board.redo());
  EXPECT_EQ(board.paste(writeCode(homeArrangement()).code).what, Pasted::Nothing);
  EXPECT_EQ(testing::boardState(form()), dragged);

  play({Release{Button::Left, 700, 500}});
  // Exactly one more, although Ctrl was pressed six times during the drag.
  EXPECT_EQ(board.history().undoSteps(), undoSteps + 1);
  // The step that could be redone before the drag is gone, as after any new step.
  EXPECT_EQ(board.history().redoSteps(), 0u);
  EXPECT_TRUE(undoKey());
  EXPECT_EQ(seen(), beforeDrag);
}

// Which keys give which command: exactly their modifiers, whatever buttons are held.
TEST_F(HistoryTest, TheBoardsKeys) {
  struct Row {
    Key key;
    platform::TShiftState shift;
    // Whether the board claims the key. Ctrl+Z and Ctrl+Y are claimed on a fresh board too, where
    // they have nothing to do.
    bool taken;
    // What the host must do itself: copying and pasting are left to it, while undo and redo need
    // nothing from it.
    HostRequest request;
  };
  // Modifiers must match exactly, so a further Shift or Alt makes it another key: Ctrl+Shift+Y is
  // not taken. Mouse buttons are ignored, so Ctrl+C with the middle button held still copies.
  const Row rows[] = {
      {Key::carrying(U'c'), ssCtrl, true, HostRequest::Copy},
      {Key::carrying(U'v'), ssCtrl, true, HostRequest::Paste},
      {Key::carrying(U'c'), ssCtrl | platform::ssMiddle, true, HostRequest::Copy},
      {Key::carrying(U'z'), ssCtrl, true, HostRequest::None},
      {Key::carrying(U'y'), ssCtrl, true, HostRequest::None},
      {Key::carrying(U'z'), ssCtrl | ssShift, true, HostRequest::None},
      {Key::carrying(U'z'), 0, false, HostRequest::None},
      {Key::carrying(U'z'), ssShift, false, HostRequest::None},
      {Key::carrying(U'z'), ssCtrl | platform::ssAlt, false, HostRequest::None},
      {Key::carrying(U'y'), ssCtrl | ssShift, false, HostRequest::None},
      {Key::carrying(U'c'), 0, false, HostRequest::None},
      {Key::carrying(U'v'), ssCtrl | ssShift, false, HostRequest::None},
      {Key::Other, ssCtrl, false, HostRequest::None},
      {Key::Enter, ssCtrl, true, HostRequest::None},            // the check
      {Key::Enter, ssCtrl | ssShift, true, HostRequest::None},  // the solution shown
      {Key::Enter, ssCtrl | platform::ssAlt, false, HostRequest::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.key);
    SCOPED_TRACE(row.shift);
    EXPECT_EQ(board.keyPressed(row.key, row.shift), row.taken);
    EXPECT_EQ(board.takeHostRequest(), row.request);
    EXPECT_EQ(board.takeHostRequest(), HostRequest::None) << "a request is taken once";
    // Outside a drag the release of these keys is not claimed, even when the press was.
    EXPECT_FALSE(board.keyReleased(row.key, row.shift));
  }

  // The table shows what is taken, not what it does, so the effect is checked on a node: x = 300
  // after the drag, 10 after undo, 300 again after redo.
  dragX(300, 300);
  EXPECT_FALSE(key(Key::carrying(U'z'), ssCtrl | platform::ssAlt));
  EXPECT_EQ(form().Knotenx->Left(), 300);
  EXPECT_TRUE(key(Key::carrying(U'z'), ssCtrl));
  EXPECT_EQ(form().Knotenx->Left(), 10);
  EXPECT_TRUE(key(Key::carrying(U'y'), ssCtrl));
  EXPECT_EQ(form().Knotenx->Left(), 300);
}

TEST_F(HistoryTest, HoldsAThousandStepsAndDropsTheOldestBeyond) {
  // Five more than the history holds, so that exactly five steps must fall out at the old end.
  constexpr int kSteps = static_cast<int>(History::kMostUndoSteps) + 5;
  // Each drag ends one pixel further right than the last, so each is a step and the node's left
  // side tells which state is shown.
  for (int i = 0; i < kSteps; ++i) dragX(200 + i, 300);
  EXPECT_EQ(board.history().undoSteps(), History::kMostUndoSteps);
  for (std::size_t i = 0; i < History::kMostUndoSteps; ++i) ASSERT_TRUE(board.undo()) << i;
  // The oldest step still held is the sixth drag, with i = 5. Undoing it leads to the state after
  // the fifth, which had i = 4 and put the node at 204.
  EXPECT_FALSE(board.undo());
  // What is left at the start is the fifth drag; the four before it and the home layout are gone.
  EXPECT_EQ(form().Knotenx->Left(), 200 + 4);
  for (std::size_t i = 0; i < History::kMostUndoSteps; ++i) ASSERT_TRUE(board.redo()) << i;
  // The newest steps are kept in full: redo ends at the last drag, with i = kSteps - 1.
  EXPECT_EQ(form().Knotenx->Left(), 200 + kSteps - 1);
  EXPECT_FALSE(board.redo());
}

// The help, the man page and the README promise at least 1000 steps: the number itself, not the
// constant that holds it, so that a smaller constant cannot pass unnoticed.
TEST_F(HistoryTest, KeepsTheThousandStepsThatTheHelpPromises) {
  constexpr int kPromised = 1000;
  // One thousand drags on a fresh board, with no other step before them, so undoing them must end
  // at the home layout.
  for (int i = 0; i < kPromised; ++i) dragX(200 + i, 300);
  for (int i = 0; i < kPromised; ++i) ASSERT_TRUE(board.undo()) << i;
  EXPECT_EQ(form().Knotenx->Left(), 10) << "back to the home layout";
  EXPECT_FALSE(board.undo());
}

// Undo touches only what the step changed, and moves a piece straight back: nothing is repainted
// but its new and its old rectangle.
TEST_F(HistoryTest, UndoRepaintsOnlyWhatTheStepChanged) {
  choose("Fall4331");
  board.resizeClient(900, 680);
  // Painting first settles the areas changed so far. The same call after the drag leaves only the
  // undo's own changes to be collected below.
  board.repaint();
  dragX(700, 500);
  board.repaint();
  ASSERT_TRUE(board.undo());
  // Left, top, width and height. The two rectangles are 200 pixels apart in x and so do not
  // overlap.
  const platform::Rect was{700, 500, 50, 51};
  const platform::Rect is{500, 10, 50, 51};
  std::int64_t pixels = 0;
  for (const platform::Rect& area : board.takeChangedAreas()) {
    // Each reported area must lie wholly inside one of the two places; one rectangle spanning both
    // would fail.
    EXPECT_TRUE(was.contains(area) || is.contains(area))
        << area.left << "," << area.top << " " << area.width << "x" << area.height;
    pixels += std::int64_t{area.width} * area.height;
  }
  // The sum is 2 * 50 * 51 = 5100. Together with the check above it rules out reporting a place
  // twice or leaving one out.
  EXPECT_EQ(pixels, 2 * 50 * 51) << "node x's two places, each once";
}

TEST_F(HistoryTest, OpeningACodeStartsTheHistoryThere) {
  const std::string code = codeOf("Fall532");
  // Gives the history a step, so that the zero counts below show that opening cleared it.
  choose("Balance01");
  EXPECT_EQ(board.openWith(code), "");
  EXPECT_EQ(board.chosenCase(), &caseOf("Fall532"));
  // Opening a code is a starting point and not a step, unlike pasting one, so there is no way back
  // to the case chosen before.
  EXPECT_EQ(board.history().undoSteps(), 0u);
  EXPECT_EQ(board.history().redoSteps(), 0u);
  EXPECT_FALSE(board.undo());
  EXPECT_EQ(board.layoutCode().code, code);
}

TEST_F(HistoryTest, APasteTakesOnlyACodeAndRefusesABrokenOne) {
  choose("Fall41");
  const Seen before = seen();
  // Text that does not look like a layout code is passed over without a message, since the
  // clipboard may hold anything.
  for (const std::string_view other : {"", "Fall 4.1", "hello", "  \n", "avl-board", "#avl"}) {
    EXPECT_EQ(board.paste(other).what, Pasted::Nothing) << other;
    EXPECT_TRUE(board.paste(other).message.empty());
  }
  // This does begin like a code, so the user is told what is wrong, but the board and its history
  // stay as they were.
  const PasteOutcome broken = board.paste("avl1.AAAAAAB");
  EXPECT_EQ(broken.what, Pasted::Refused);
  EXPECT_FALSE(broken.message.empty());
  EXPECT_EQ(seen(), before);
  // The one step is the choice of the case at the start.
  EXPECT_EQ(board.history().undoSteps(), 1u);

  // A code with a line end after it, as mail and chat programs copy it, and a link to the page.
  const std::string code = codeOf("Fall5311");
  // Blanks and line ends around the code are ignored. The paste is one step, which the undo below
  // takes back.
  EXPECT_EQ(board.paste(" " + code + "\r\n").what, Pasted::LaidOut);
  EXPECT_EQ(board.chosenCase(), &caseOf("Fall5311"));
  ASSERT_TRUE(board.undo());
  EXPECT_EQ(seen(), before);
  // In a link the code is what follows the number sign; the text before it does not stop it from
  // being laid out.
  EXPECT_EQ(board.paste("https://example.org/avl-board.html#" + codeOf("Fall421")).what,
            Pasted::LaidOut);
  EXPECT_EQ(board.chosenCase(), &caseOf("Fall421"));
}

}  // namespace
}  // namespace avl::app
