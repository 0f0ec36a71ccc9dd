// SPDX-License-Identifier: GPL-3.0-or-later

// The solution shown: the arrangements it passes through, its timing on a clock of the test's
// own (a step of 0.6 s, eased in and out, an edge turning half-way), its captions, ending at
// once, jumping for reduced motion; and the board it leaves, pixel for pixel the solution laid
// out directly, at scales 1 and 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/CheckCommand.h"
#include "app/Session.h"
#include "check/CheckTestSupport.h"
#include "lesson/LessonText.h"
#include "lesson/Report.h"
#include "lesson/SolutionShow.h"
#include "support/FakeClock.h"
#include "support/ScopedLanguage.h"
#include "support/TestNames.h"

namespace avl::lesson {
namespace {

using check::test::caseCaptioned;
using platform::Clock;
using std::chrono::milliseconds;

// Every case: with a solution, the arrangement after each of its steps, the last judged correct
// against the case; a case balanced as it stands brings back its own arrangement; a case its own
// pieces cannot finish has none.
TEST(SolutionArrangements, AreTheStepsOfTheSolutionLaidOverTheHomeLayout) {
  for (const cases::Case& listed : cases::kCatalogue) {
    SCOPED_TRACE(listed.caption);
    const std::vector<app::Arrangement> stops = solutionArrangements(listed);
    if (!canBeTask(listed)) {
      EXPECT_TRUE(stops.empty());
      continue;
    }
    if (listed.solution.empty()) {
      ASSERT_EQ(stops.size(), 1u);
      EXPECT_EQ(stops.front(), app::arrangementOfCase(listed));
      continue;
    }
    ASSERT_EQ(stops.size(), listed.solution.size());
    for (std::size_t i = 0; i < stops.size(); ++i) {
      EXPECT_EQ(stops[i].chosen, &listed);
      // Every piece the step names where it names it; every other one at home.
      const app::Arrangement home = app::homeArrangement();
      for (std::size_t p = 0; p < app::kPieceCount; ++p) {
        const auto named =
            std::find_if(listed.solution[i].after.begin(), listed.solution[i].after.end(),
                         [&](const board::Placement& piece) {
                           return piece.piece == board::kHomeLayout[p].piece;
                         });
        const platform::Point expected = named == listed.solution[i].after.end()
                                             ? home.corners[p]
                                             : platform::Point{named->left, named->top};
        EXPECT_EQ(stops[i].corners[p], expected) << p;
      }
    }
    const check::Verdict verdict = check::judge(piecesOf(stops.back()), &listed);
    EXPECT_TRUE(verdict.correct()) << verdict.message;
  }
}

class Show : public ::testing::Test {
 protected:
  const cases::Case& fall4311 = caseCaptioned("Fall 4.3.1");
  const app::Arrangement from = app::arrangementOfCase(fall4311);
  testing::FakeClock clock;
  const Clock::Time start = clock.now();

  void at(int ms) { clock.advance(start + milliseconds(ms) - clock.now()); }
};

TEST_F(Show, PassesThroughTheMiddleOfADoubleRotationToTheSolution) {
  const SolutionShow show(fall4311, from, clock, Motion::Glide);
  const std::vector<app::Arrangement> stops = solutionArrangements(fall4311);
  ASSERT_EQ(show.stepCount(), 2u);
  EXPECT_EQ(show.arrangementNow(), from);
  at(600);
  EXPECT_EQ(show.arrangementNow(), stops[0]);
  EXPECT_FALSE(show.finished());
  at(1100);
  EXPECT_NE(show.arrangementNow(), stops[1]);
  at(1200);
  EXPECT_TRUE(show.finished());
  EXPECT_EQ(show.arrangementNow(), stops[1]);
  EXPECT_EQ(show.last(), stops[1]);
  at(5000);
  EXPECT_EQ(show.arrangementNow(), stops[1]);
}

// Slow at the start and the end of a step, half-way at its middle; an edge turns over half-way.
TEST_F(Show, EasesEachStepInAndOutAndTurnsEdgesHalfWay) {
  const SolutionShow show(fall4311, from, clock, Motion::Glide);
  const app::Arrangement to = solutionArrangements(fall4311).front();
  ASSERT_NE(from.edgesLeaningRight, to.edgesLeaningRight) << "the first step turns an edge";
  const auto share = [&](int ms, std::size_t piece, bool vertical) {
    const app::Arrangement now = show.arrangementAt(start + milliseconds(ms));
    const auto coordinate = [&](const app::Arrangement& a) {
      return vertical ? a.corners[piece].y : a.corners[piece].x;
    };
    return static_cast<double>(coordinate(now) - coordinate(from)) /
           (coordinate(to) - coordinate(from));
  };
  // Node y goes one level down and keeps its Left.
  const std::size_t y = 1;
  ASSERT_EQ(board::kHomeLayout[y].piece, board::ControlId::Knoteny);
  ASSERT_EQ(to.corners[y].y - from.corners[y].y, 150);
  EXPECT_LT(share(60, y, true), 0.05);
  EXPECT_NEAR(share(300, y, true), 0.5, 0.01);
  EXPECT_GT(share(540, y, true), 0.95);
  // Every piece moves steadily towards where the step takes it, never beyond.
  app::Arrangement before = from;
  for (int ms = 0; ms <= 600; ms += 10) {
    const app::Arrangement now = show.arrangementAt(start + milliseconds(ms));
    for (std::size_t p = 0; p < app::kPieceCount; ++p) {
      const platform::Point a = from.corners[p];
      const platform::Point b = to.corners[p];
      EXPECT_GE(now.corners[p].x, std::min(a.x, b.x));
      EXPECT_LE(now.corners[p].x, std::max(a.x, b.x));
      EXPECT_LE(std::abs(now.corners[p].x - b.x), std::abs(before.corners[p].x - b.x));
      EXPECT_LE(std::abs(now.corners[p].y - b.y), std::abs(before.corners[p].y - b.y));
    }
    before = now;
  }
  EXPECT_EQ(show.arrangementAt(start + milliseconds(299)).edgesLeaningRight,
            from.edgesLeaningRight);
  EXPECT_EQ(show.arrangementAt(start + milliseconds(300)).edgesLeaningRight, to.edgesLeaningRight);
}

TEST_F(Show, CaptionsEachStepWithTheNodeThatTurnsAndWhichWay) {
  const SolutionShow show(fall4311, from, clock, Motion::Glide);
  EXPECT_EQ(show.stepNow(), 0u);
  EXPECT_EQ(show.caption(), "Schritt 1 von 2: Linksrotation an y");
  at(599);
  EXPECT_EQ(show.caption(), "Schritt 1 von 2: Linksrotation an y");
  at(600);
  EXPECT_EQ(show.stepNow(), 1u);
  EXPECT_EQ(show.caption(), "Schritt 2 von 2: Rechtsrotation an x");
  at(2000);
  EXPECT_EQ(show.caption(), "Schritt 2 von 2: Rechtsrotation an x");

  const testing::ScopedLanguage english(text::Language::English);
  const SolutionShow single(caseCaptioned("Fall 5.1"), from, clock, Motion::Glide);
  EXPECT_EQ(single.caption(), "Step 1 of 1: left rotation at x");
  const SolutionShow balanced(caseCaptioned("Fall 2"), from, clock, Motion::Glide);
  EXPECT_EQ(balanced.stepCount(), 1u);
  EXPECT_EQ(balanced.caption(), "The tree is already balanced: nothing to turn");
}

// A case balanced as it stands glides back to its own arrangement. Every frame of a show is of
// the case it solves.
TEST_F(Show, BringsABalancedCaseBackToItsOwnArrangement) {
  const cases::Case& fall3 = caseCaptioned("Fall 3");
  const SolutionShow show(fall3, from, clock, Motion::Glide);
  app::Arrangement first = from;
  first.chosen = &fall3;
  EXPECT_EQ(show.arrangementNow(), first);
  at(600);
  EXPECT_EQ(show.arrangementNow(), app::arrangementOfCase(fall3));
}

TEST_F(Show, OfACaseWithoutASolutionIsOverAtOnce) {
  const SolutionShow show(caseCaptioned("Fall 4.3"), from, clock, Motion::Glide);
  EXPECT_EQ(show.stepCount(), 0u);
  EXPECT_TRUE(show.finished());
  EXPECT_EQ(show.stepNow(), 0u);
  EXPECT_EQ(show.caption(), "");
  EXPECT_EQ(show.arrangementNow(), from);
  EXPECT_EQ(show.nextDeadline(), std::nullopt);
}

TEST_F(Show, EndsAtItsLastArrangementAtOnceWhenCutShort) {
  SolutionShow show(fall4311, from, clock, Motion::Glide);
  at(100);
  ASSERT_FALSE(show.finished());
  show.finish();
  EXPECT_TRUE(show.finished());
  EXPECT_EQ(show.arrangementNow(), show.last());
  EXPECT_EQ(show.nextDeadline(), std::nullopt);
  EXPECT_EQ(show.caption(), "Schritt 2 von 2: Rechtsrotation an x");
}

// Gliding asks for a frame every 16 ms until the end; jumping only when the next step begins.
TEST_F(Show, AsksForTheNextFrameWhenThereIsOne) {
  const SolutionShow glide(fall4311, from, clock, Motion::Glide);
  const SolutionShow jump(fall4311, from, clock, Motion::Jump);
  EXPECT_EQ(glide.nextDeadline(), start + milliseconds(16));
  EXPECT_EQ(jump.nextDeadline(), start + milliseconds(600));
  at(1190);
  EXPECT_EQ(glide.nextDeadline(), start + milliseconds(1200));
  EXPECT_EQ(jump.nextDeadline(), start + milliseconds(1200));
  at(1200);
  EXPECT_EQ(glide.nextDeadline(), std::nullopt);
  EXPECT_EQ(jump.nextDeadline(), std::nullopt);
}

// Reduced motion: each step's arrangement at once, held for the step's time.
TEST_F(Show, JumpsFromStepToStepForReducedMotion) {
  const SolutionShow show(fall4311, from, clock, Motion::Jump);
  const std::vector<app::Arrangement> stops = solutionArrangements(fall4311);
  EXPECT_EQ(show.arrangementNow(), stops[0]);
  at(599);
  EXPECT_EQ(show.arrangementNow(), stops[0]);
  EXPECT_EQ(show.caption(), "Schritt 1 von 2: Linksrotation an y");
  at(600);
  EXPECT_EQ(show.arrangementNow(), stops[1]);
  EXPECT_EQ(show.caption(), "Schritt 2 von 2: Rechtsrotation an x");
  EXPECT_FALSE(show.finished());
  at(1200);
  EXPECT_TRUE(show.finished());
}

// The board after the show, from a stirred-up start, is the solution laid out directly, to the
// last pixel.
struct Played {
  const char* caption;
  double scale;
};

void PrintTo(const Played& p, std::ostream* os) {
  *os << p.caption << " at " << p.scale;
}

class ShownOnTheBoard : public ::testing::TestWithParam<Played> {
 protected:
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 680;

  void shown(app::Session& board) {
    board.resizeClient(kWidth, kHeight);
    board.setScale(GetParam().scale);
    board.repaint();
  }
};

TEST_P(ShownOnTheBoard, EndsOnTheFrameOfTheSolutionLaidOutDirectly) {
  const cases::Case& solved = caseCaptioned(GetParam().caption);
  testing::FakeClock clock;
  app::Session board(clock);
  shown(board);
  board.choose(*dynamic_cast<platform::TMenuItem*>(board.form().FindComponent(solved.item)));
  // Pieces where a student might have left them: x dragged off, an edge turned, a label on the
  // palette's edge.
  app::Arrangement stirred = board.arrangement();
  stirred.corners[0] = {640, 420};
  stirred.corners[4] = {150, 500};
  stirred.edgesLeaningRight ^= 0b100;
  app::layOut(board.form(), stirred);
  board.repaint();

  SolutionShow show(solved, board.arrangement(), clock, Motion::Glide);
  int frames = 0;
  while (const std::optional<Clock::Time> next = show.nextDeadline()) {
    app::layOut(board.form(), show.arrangementNow());
    board.repaint();
    clock.advance(*next - clock.now());
    ++frames;
  }
  app::layOut(board.form(), show.arrangementNow());
  board.repaint();
  EXPECT_GE(frames, 37 * static_cast<int>(show.stepCount()));
  EXPECT_EQ(board.arrangement(), solutionArrangements(solved).back());

  testing::FakeClock otherClock;
  app::Session direct(otherClock);
  shown(direct);
  app::layOut(direct.form(), solutionArrangements(solved).back());
  direct.repaint();
  EXPECT_EQ(board.frame(), direct.frame());
  EXPECT_EQ(board.frame(), board.freshFrame());
  // And the check judges what the board shows as the solution.
  EXPECT_TRUE(check::judge(app::placementsOf(board.form()), &solved).correct());
}

INSTANTIATE_TEST_SUITE_P(Solutions, ShownOnTheBoard,
                         ::testing::Values(Played{"Fall 4.3.1", 1}, Played{"Fall 4.3.1", 2},
                                           Played{"Fall 5.1", 1}, Played{"Fall 5.1", 2},
                                           Played{"Fall 5.3.3", 2}, Played{"Fall 2", 2}),
                         [](const auto& param) {
                           return testing::camelCaseName(param.param.caption) + "AtScale" +
                                  std::to_string(static_cast<int>(param.param.scale));
                         });

}  // namespace
}  // namespace avl::lesson
