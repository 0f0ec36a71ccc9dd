// SPDX-License-Identifier: GPL-3.0-or-later

// The credit rule: which verdicts cost a try, what a correct check earns after each try, and the
// score and outcome of a lesson.

#include <gtest/gtest.h>

#include <vector>

#include "lesson/Credit.h"

namespace avl::lesson {
namespace {

using check::VerdictKind;

// Every kind the check can give, each with what it costs.
TEST(Credit, AFaultOfTheTreesContentCostsATryAndAFaultOfLayingOutNone) {
  const std::pair<VerdictKind, TryCost> kinds[] = {
      {VerdictKind::Correct, TryCost::None},         {VerdictKind::Empty, TryCost::None},
      {VerdictKind::EdgeNotTouching, TryCost::None}, {VerdictKind::LoosePiece, TryCost::None},
      {VerdictKind::TwoParents, TryCost::None},      {VerdictKind::TwoEdges, TryCost::None},
      {VerdictKind::TwoChildren, TryCost::None},     {VerdictKind::TwoLabels, TryCost::None},
      {VerdictKind::MissingChild, TryCost::None},    {VerdictKind::MissingPiece, TryCost::One},
      {VerdictKind::ExtraPiece, TryCost::One},       {VerdictKind::Order, TryCost::One},
      {VerdictKind::Unbalanced, TryCost::One},       {VerdictKind::LabelMissing, TryCost::One},
      {VerdictKind::LabelWrong, TryCost::One},
  };
  for (const auto& [kind, cost] : kinds) EXPECT_EQ(costOf(kind), cost) << check::kindName(kind);
}

struct Earned {
  bool solved;
  int misses;
  int tries;
  int credit;
};

// Full on the first try, halved with every try used before, nothing once the last is used up.
TEST(Credit, FallsByHalfWithEveryTryUsedAndEndsAfterTheLast) {
  const Earned table[] = {
      {true, 0, 3, kFullCredit},
      {true, 1, 3, kFullCredit / 2},
      {true, 2, 3, kFullCredit / 4},
      {true, 3, 3, 0},
      {false, 0, 3, 0},
      {false, 2, 3, 0},
      {true, 0, 1, kFullCredit},
      {true, 1, 1, 0},
      {true, 8, 9, 1},
      {true, 9, 9, 0},
  };
  for (const Earned& e : table)
    EXPECT_EQ(creditEarned(e.solved, e.misses, e.tries), e.credit)
        << e.solved << " " << e.misses << " of " << e.tries;
}

// A correct later try earns less than the one before it, but more than nothing.
TEST(Credit, ALaterTryEarnsLessButMoreThanNothing) {
  for (int tries = kFewestTries; tries <= kMostTries; ++tries)
    for (int misses = 1; misses < tries; ++misses) {
      EXPECT_GT(creditEarned(true, misses, tries), 0);
      EXPECT_LT(creditEarned(true, misses, tries), creditEarned(true, misses - 1, tries));
    }
}

struct Scored {
  std::vector<int> credits;
  int score;
};

TEST(Credit, TheScoreIsTheCreditOverFullCreditRoundedDown) {
  const Scored table[] = {
      {{kFullCredit}, 100},
      {{0}, 0},
      {{kFullCredit, 0}, 50},
      {{kFullCredit, kFullCredit / 2, kFullCredit / 4}, 58},  // 1.75 of 3
      {{kFullCredit, kFullCredit, kFullCredit / 2}, 83},      // 2.5 of 3
      {{1, 0, 0}, 0},
      {{}, 0},
  };
  for (const Scored& s : table) EXPECT_EQ(scoreOf(s.credits), s.score);
}

TEST(Credit, PassedOrFailedAgainstTheMasteryAndCompletedWithoutOne) {
  EXPECT_EQ(outcomeOf(80, 80), Outcome::Passed);
  EXPECT_EQ(outcomeOf(79, 80), Outcome::Failed);
  EXPECT_EQ(outcomeOf(100, 100), Outcome::Passed);
  EXPECT_EQ(outcomeOf(0, 0), Outcome::Passed);
  EXPECT_EQ(outcomeOf(0, std::nullopt), Outcome::Completed);
  EXPECT_EQ(outcomeOf(100, std::nullopt), Outcome::Completed);
}

}  // namespace
}  // namespace avl::lesson
