// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson on the running board: its tasks laid out, checks counted in the status area, the
// solution played and ended by a click or a key, the progress saved and taken up again, and the
// board without a lesson as it always was.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/Session.h"
#include "cases/MenuTree.h"
#include "lesson/LessonText.h"
#include "lesson/SolutionShow.h"
#include "support/BoardState.h"
#include "support/FakeClock.h"

namespace avl::app {
namespace {

using platform::Key;

// Two tasks and two tries. The tests below lean on both: 4.1 is laid out first and 5.3.3 second,
// two steps on lead to the summary, and one miss leaves half the credit.
constexpr std::string_view kLesson = "tasks=4.1,5.3.3;tries=2;mastery=50";

// Returns a value, so it cannot use ASSERT_NE, which returns nothing. An unknown number marks the
// test as failed and falls back to the first case of the catalogue, so callers still get a valid
// reference.
const cases::Case& caseNumbered(std::string_view number) {
  const cases::Case* found = lesson::caseNumbered(number);
  EXPECT_NE(found, nullptr) << number;
  return found ? *found : cases::kCatalogue.front();
}

// GoogleTest builds a new fixture for each TEST_F, so no test sees another's lesson or time. Tests
// that loop over a table do share one board between their rows and have to start the lesson anew
// in each.
class LessonSessionTest : public ::testing::Test {
 protected:
  // The student lays the board out as this arrangement by hand.
  void layOutByHand(const Arrangement& arrangement) {
    // This writes to the form directly rather than through a call of the session, so the input has
    // to come after it.
    layOut(board.form(), arrangement);
    board.input().pointerMoved({{700, 600}}, 0);  // any input: the board takes its step
  }
  // The last of the solution's arrangements is the solved position; the ones before it are steps
  // on the way.
  void layOutSolutionOf(std::string_view number) {
    layOutByHand(lesson::solutionArrangements(caseNumbered(number)).back());
  }
  // Plays the show to its end on the clock.
  void playShow() {
    // The bound turns a show that never ends into a failure at the assertion below instead of a
    // test that hangs.
    for (int frame = 0; frame < 1000 && board.showingSolution(); ++frame) {
      const auto next = board.nextDeadline();
      // A running show must name a deadline, and the next line dereferences it. ASSERT_TRUE leaves
      // only this helper; the calling test goes on, marked as failed.
      ASSERT_TRUE(next);
      // Jumps straight to the deadline. One that is already due would give an advance of zero or
      // less, so the clock then moves by 1 and time still passes in every round.
      clock.advance(*next > clock.now() ? *next - clock.now() : platform::Clock::Time{1});
      board.tick();
    }
    ASSERT_FALSE(board.showingSolution());
  }

  // Declared before the board because members are built in this order and the board is constructed
  // from the clock.
  testing::FakeClock clock;
  Session board{clock};
};

TEST_F(LessonSessionTest, ALessonLaysOutItsFirstTaskAndSaysWhatToDo) {
  // An empty string means that the lesson was read; otherwise the string holds the problem.
  // ASSERT, since the checks below need a running lesson.
  ASSERT_EQ(board.startLesson(kLesson), "");
  ASSERT_TRUE(board.inLesson());
  EXPECT_EQ(board.arrangement(), arrangementOfCase(caseNumbered("4.1")));
  // rfind with position 0 can match only at the very start, so a result of 0 means "begins with".
  // The other tests use the same idiom.
  EXPECT_EQ(board.status().text.rfind("Aufgabe 1 von 2: Fall 4.1", 0), 0u) << board.status().text;
  const LessonPanel panel = board.lessonPanel();
  EXPECT_EQ(panel.text, board.status().text);
  EXPECT_TRUE(panel.canCheck);
  EXPECT_TRUE(panel.canShowSolution);
  EXPECT_FALSE(panel.finished);
}

TEST_F(LessonSessionTest, ALessonTextThatCannotBeReadChangesNothing) {
  // A case chosen beforehand gives the board a content of its own, which a failed start must leave
  // in place.
  board.choose(cases::menuItemNamed(board.form(), "Fall5311"));
  const Arrangement before = board.arrangement();
  // The count goes up with each message, so comparing it also catches a message whose text happens
  // to be the same.
  const std::uint64_t said = board.status().count;
  const std::string problem = board.startLesson("tasks=;tries=3");
  EXPECT_FALSE(problem.empty());
  EXPECT_FALSE(board.inLesson());
  EXPECT_EQ(board.arrangement(), before);
  EXPECT_EQ(board.status().count, said) << "the caller says why, where it speaks";
}

TEST_F(LessonSessionTest, AWrongCheckCostsATryAndARightOneSolvesTheTaskWithLessCredit) {
  ASSERT_EQ(board.startLesson(kLesson), "");
  const std::uint64_t changes = board.progressChanges();
  board.check();  // the case as laid out: x is unbalanced, a fault of the tree's content
  EXPECT_EQ(board.status().text.rfind(board.verdictShown()->text, 0), 0u)
      << "the status begins with the verdict: " << board.status().text;
  EXPECT_GT(board.progressChanges(), changes);
  EXPECT_EQ(board.lesson()->progress().tasks[0].misses, 1);

  layOutSolutionOf("4.1");
  board.check();
  EXPECT_EQ(board.status().text.rfind("Richtig", 0), 0u) << board.status().text;
  EXPECT_TRUE(board.lesson()->progress().tasks[0].solved);
  // One miss out of tries=2 costs half: full credit less one of two equal parts.
  EXPECT_EQ(board.lesson()->progress().tasks[0].credit, lesson::kFullCredit / 2);
  // The code kept is that of the solved board as it lies now, not that of the missed check before
  // it.
  EXPECT_EQ(board.lesson()->progress().tasks[0].lastCode, board.layoutCode().code);

  board.nextTask();
  EXPECT_EQ(board.arrangement(), arrangementOfCase(caseNumbered("5.3.3")));
  EXPECT_EQ(board.status().text.rfind("Aufgabe 2 von 2", 0), 0u) << board.status().text;
}

TEST_F(LessonSessionTest, TheSolutionGlidesToItsEndAndTheTaskEarnsNothingAfter) {
  ASSERT_EQ(board.startLesson(kLesson), "");
  // Kept for the comparison after the undo at the end.
  const Arrangement start = board.arrangement();
  board.showSolution();
  ASSERT_TRUE(board.showingSolution());
  EXPECT_TRUE(board.lesson()->progress().tasks[0].solutionShown);
  EXPECT_NE(board.status().text.find("Schritt 1 von 1"), std::string::npos) << board.status().text;
  EXPECT_FALSE(board.atRest()) << "a show is one step, however many frames";
  playShow();
  EXPECT_EQ(board.arrangement(), lesson::solutionArrangements(caseNumbered("4.1")).back());
  // The board now lies as the solution has it, yet the credit stays 0 because the solution was
  // shown for this task.
  board.check();
  EXPECT_EQ(board.lesson()->progress().tasks[0].credit, 0);
  // The show was one step: undo brings back the task as it was laid out.
  ASSERT_TRUE(board.undo());
  EXPECT_EQ(board.arrangement(), start);
}

// One way to end a show. The lambdas in the table capture nothing, so they convert to plain
// function pointers.
struct Ending {
  const char* name;
  void (*end)(Session&);
};

const Ending kEndings[] = {
    {"aKey", [](Session& s) { EXPECT_TRUE(s.keyPressed(Key::carrying(U'q'), 0)); }},
    {"aClick",
     [](Session& s) {
       // Press and release both go in. A press that ended the show and was then also taken as the
       // start of a drag would show in the test's dragging() check.
       s.input().buttonPressed(platform::Button::Left, {{520, 30}}, platform::ssLeft);
       s.input().buttonReleased(platform::Button::Left, {{520, 30}});
     }},
};

TEST_F(LessonSessionTest, AKeyOrAClickEndsTheShowAtItsLastPositionAndDoesNothingElse) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    ASSERT_EQ(board.startLesson("tasks=5.3.3"), "");
    board.showSolution();
    // Brings the show partway. The assertion after the tick makes sure that it still runs, as an
    // ending would otherwise have nothing to end.
    clock.advance(platform::Clock::Time{200});
    board.tick();
    ASSERT_TRUE(board.showingSolution());
    ending.end(board);
    EXPECT_FALSE(board.showingSolution());
    EXPECT_FALSE(board.input().dragging()) << "the click ended the show and started no drag";
    // Ending early jumps to the solved position; the pieces do not stay where the glide had them.
    EXPECT_EQ(board.arrangement(), lesson::solutionArrangements(caseNumbered("5.3.3")).back());
    EXPECT_TRUE(board.atRest());
  }
}

TEST_F(LessonSessionTest, WithReducedMotionThePiecesJumpFromStepToStep) {
  board.setReducedMotion(true);
  // No lesson is started here: the show takes its solution from the case chosen in the menu.
  board.choose(cases::menuItemNamed(board.form(), "Fall4311"));
  board.showSolution();
  ASSERT_TRUE(board.showingSolution());
  const std::vector<Arrangement> steps = lesson::solutionArrangements(caseNumbered("4.3.1"));
  ASSERT_EQ(steps.size(), 2u) << "a double rotation: two single ones";
  EXPECT_EQ(board.arrangement(), steps[0]) << "the first step shows before any tick";
  ASSERT_TRUE(board.nextDeadline());
  EXPECT_EQ(*board.nextDeadline() - clock.now(), lesson::SolutionShow::kStepTime)
      << "the next thing to show is the second step";
  clock.advance(platform::Clock::Time{10});
  board.tick();
  EXPECT_EQ(board.arrangement(), steps[0]) << "the first step at once, no glide";
  playShow();
  EXPECT_EQ(board.arrangement(), steps[1]);
}

// Three states in turn: no case chosen, a case without a show of its own, and a case that has one.
// The first two have to answer with a message instead of a show.
TEST_F(LessonSessionTest, WithoutALessonTheSolutionIsTheCaseLastChosensOrNone) {
  const std::uint64_t said = board.status().count;
  board.showSolution();
  EXPECT_FALSE(board.showingSolution());
  EXPECT_EQ(board.status().count, said + 1) << "it says why there is none";
  board.choose(cases::menuItemNamed(board.form(), "Fall41"));  // its own pieces cannot finish it
  board.showSolution();
  EXPECT_FALSE(board.showingSolution());
  EXPECT_NE(board.status().text.find("Fall 4.1"), std::string::npos)
      << "it names the cases that open it: " << board.status().text;
  board.choose(cases::menuItemNamed(board.form(), "Fall521"));
  board.showSolution();
  EXPECT_TRUE(board.showingSolution());
  EXPECT_FALSE(board.inLesson());
}

TEST_F(LessonSessionTest, SavedProgressIsTakenUpAndAnUnreadableOneIsLeftAlone) {
  ASSERT_EQ(board.startLesson(kLesson), "");
  layOutSolutionOf("4.1");
  board.check();
  board.nextTask();
  // Saved after moving on, so the text has to carry the current task as well as the solved one;
  // the second session must open at index 1.
  const std::string saved = board.progressText();

  testing::FakeClock otherClock;
  Session again(otherClock);
  ASSERT_EQ(again.startLesson(kLesson, saved), "");
  EXPECT_FALSE(again.savedProgressRefused());
  EXPECT_EQ(again.lesson()->currentIndex(), 1u);
  EXPECT_EQ(again.progressText(), saved);
  EXPECT_EQ(again.arrangement(), arrangementOfCase(caseNumbered("5.3.3")));

  Session broken(otherClock);
  // Unreadable progress does not make the start fail: the result is still empty, and the refusal
  // is reported through savedProgressRefused().
  ASSERT_EQ(broken.startLesson(kLesson, "avlp1.this is not what was saved"), "");
  EXPECT_TRUE(broken.savedProgressRefused());
  EXPECT_EQ(broken.lesson()->currentIndex(), 0u) << "the lesson starts at its first task";
  EXPECT_EQ(broken.status().text.rfind("Aufgabe", 0), std::string::npos)
      << "the status says the saved progress was not taken up: " << broken.status().text;
  broken.startAgain();
  EXPECT_FALSE(broken.savedProgressRefused()) << "starting again lets the host save anew";
}

// Each action that changes the progress, with what it says changed it: a course reports checks,
// new tasks and starting again. Actions that change nothing leave both the number and the
// reason as they were.
struct ChangeOfProgress {
  const char* name;
  void (*act)(Session&);
  bool changes;
  // The reason expected after the action. Where nothing changes, it is the one that startLesson
  // left, Started.
  ProgressChange why;
};

const ChangeOfProgress kChangesOfProgress[] = {
    {"aCheck", [](Session& s) { s.check(); }, true, ProgressChange::Checked},
    {"theSolutionShown", [](Session& s) { s.showSolution(); }, true, ProgressChange::SolutionShown},
    {"theNextTask", [](Session& s) { s.nextTask(); }, true, ProgressChange::NewTask},
    {"startingAgain", [](Session& s) { s.startAgain(); }, true, ProgressChange::StartedAgain},
    {"aCheckInReview",
     [](Session& s) {
       // Set within the action, after the lesson has started, so the check is the first thing to
       // meet the read-only state.
       s.setLessonReadOnly(true);
       s.check();
     },
     false, ProgressChange::Started},
    {"aCheckAtTheSummary",
     [](Session& s) {
       // Two steps pass both tasks of kLesson and reach the summary. They count as changes
       // themselves, so the row expects true, and the check at the summary is compared with its
       // own number.
       s.nextTask();
       s.nextTask();
       const std::uint64_t atSummary = s.progressChanges();
       s.check();
       EXPECT_EQ(s.progressChanges(), atSummary);
     },
     true, ProgressChange::NewTask},
};

TEST_F(LessonSessionTest, EveryChangeOfTheProgressSaysWhatChangedIt) {
  for (const ChangeOfProgress& change : kChangesOfProgress) {
    SCOPED_TRACE(change.name);
    ASSERT_EQ(board.startLesson(kLesson), "");
    EXPECT_EQ(board.lastProgressChange(), ProgressChange::Started);
    // Read after the start, so that only what the action does is counted.
    const std::uint64_t before = board.progressChanges();
    change.act(board);
    EXPECT_EQ(board.progressChanges() > before, change.changes);
    EXPECT_EQ(board.lastProgressChange(), change.why);
    // The read-only row is followed by one whose steps must count again, so that state may not
    // outlast leaving and starting anew.
    board.leaveLesson();
  }
}

TEST_F(LessonSessionTest, InReviewTheProgressShowsAndNothingChangesIt) {
  ASSERT_EQ(board.startLesson(kLesson), "");
  // A miss on record gives the progress something that a change in review could lose.
  board.check();
  const std::string progress = board.progressText();
  board.setLessonReadOnly(true);
  const LessonPanel panel = board.lessonPanel();
  EXPECT_TRUE(panel.readOnly);
  EXPECT_TRUE(panel.canCheck) << "a check still says what the board holds";
  EXPECT_FALSE(panel.canShowSolution);
  EXPECT_FALSE(panel.canGoOn);
  EXPECT_FALSE(panel.canStartAgain);
  // Called directly, although the panel offers only the check: the session itself has to refuse
  // the changes and not rely on hidden buttons.
  board.check();
  board.showSolution();
  board.nextTask();
  board.startAgain();
  EXPECT_FALSE(board.showingSolution());
  EXPECT_EQ(board.progressText(), progress);
  board.setLessonReadOnly(false);
  EXPECT_TRUE(board.lessonPanel().canStartAgain);
}

TEST_F(LessonSessionTest, TheLastTaskLeadsToTheSummaryAndStartingAgainToTheFirstTask) {
  // With a single task, one step on leads to the summary.
  ASSERT_EQ(board.startLesson("tasks=4.2;mastery=100"), "");
  layOutSolutionOf("4.2");
  board.check();
  board.nextTask();
  const LessonPanel summary = board.lessonPanel();
  EXPECT_TRUE(summary.finished);
  EXPECT_FALSE(summary.canCheck);
  EXPECT_NE(summary.text.find("100"), std::string::npos) << summary.text;
  // Ctrl+Enter on the summary judges nothing, as its panel offers no check.
  clock.advance(Session::kVerdictTime);
  // The tick lets the verdict run out. Were it still up, the check after the key press could not
  // tell it from a new one.
  board.tick();
  ASSERT_FALSE(board.verdictShown()) << "the last task's verdict is over";
  const std::string progress = board.progressText();
  const std::uint64_t changes = board.progressChanges();
  board.keyPressed(Key::Enter, platform::ssCtrl);
  EXPECT_FALSE(board.verdictShown());
  EXPECT_EQ(board.progressText(), progress);
  EXPECT_EQ(board.progressChanges(), changes);
  board.startAgain();
  EXPECT_FALSE(board.lessonPanel().finished);
  // Starting again lays the task out afresh, replacing the solved position that the board held.
  EXPECT_EQ(board.arrangement(), arrangementOfCase(caseNumbered("4.2")));
  board.leaveLesson();
  EXPECT_FALSE(board.inLesson());
  EXPECT_EQ(board.arrangement(), arrangementOfCase(caseNumbered("4.2")))
      << "leaving leaves the board as it lies";
}

}  // namespace
}  // namespace avl::app
