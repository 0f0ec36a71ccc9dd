// SPDX-License-Identifier: GPL-3.0-or-later

// The solutions beside the case tables: which cases have one, that the check judges every
// solution correct and every middle step as what it is, that each step turns the node its
// caption names, and that every step lies on the cases' grid with each edge joining its pieces
// as closely as in the cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/TForm1.h"
#include "board/Board.h"
#include "board/BoardGeometry.h"
#include "cases/Catalogue.h"
#include "check/CheckTestSupport.h"
#include "check/Judging.h"
#include "check/Pieces.h"
#include "support/TestNames.h"

namespace avl::lesson {
namespace {

using board::ControlId;
using cases::tables::RotationStep;
using cases::tables::Turn;
using check::test::caseCaptioned;
using check::test::nameOf;
using enum board::ControlId;

// The catalogue's own entries: the check knows a case by its place there.
std::string caseName(const ::testing::TestParamInfo<const cases::Case*>& param) {
  return testing::camelCaseName(param.param->caption);
}

std::vector<const cases::Case*> casesWithASolution() {
  std::vector<const cases::Case*> found;
  for (const cases::Case& listed : cases::kCatalogue)
    if (!listed.solution.empty()) found.push_back(&listed);
  return found;
}

// Which cases have one: exactly those their own pieces can finish and that are out of balance,
// told apart by the check, not by a list.
TEST(SolutionData, BelongsToEveryCaseItsPiecesCanFinishThatIsOutOfBalance) {
  std::vector<std::string_view> withSolution;
  for (const cases::Case& listed : cases::kCatalogue) {
    const bool balanced = check::judge(listed.table, &listed).correct();
    const bool needsOne = check::factsOf(listed).finishable && !balanced;
    EXPECT_EQ(!listed.solution.empty(), needsOne) << listed.caption;
    if (!listed.solution.empty()) withSolution.push_back(listed.caption);
  }
  EXPECT_EQ(withSolution, (std::vector<std::string_view>{
                              "Fall 4.1", "Fall 4.2", "Fall 4.3.1", "Fall 4.3.2", "Fall 4.3.3",
                              "Fall 5.1", "Fall 5.2", "Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"}));
}

// A single rotation where y is x's child on the side that is too high, and the two of a double
// rotation where y leans the other way.
TEST(SolutionData, TakesOneRotationForAnOuterChildAndTwoForAnInnerOne) {
  struct Expected {
    const char* caption;
    std::vector<std::pair<ControlId, Turn>> steps;
  };
  const Expected expected[] = {
      {"Fall 4.1", {{Knotenx, Turn::Right}}},
      {"Fall 4.2", {{Knotenx, Turn::Right}}},
      {"Fall 4.3.1", {{Knoteny, Turn::Left}, {Knotenx, Turn::Right}}},
      {"Fall 4.3.2", {{Knoteny, Turn::Left}, {Knotenx, Turn::Right}}},
      {"Fall 4.3.3", {{Knoteny, Turn::Left}, {Knotenx, Turn::Right}}},
      {"Fall 5.1", {{Knotenx, Turn::Left}}},
      {"Fall 5.2", {{Knotenx, Turn::Left}}},
      {"Fall 5.3.1", {{Knoteny, Turn::Right}, {Knotenx, Turn::Left}}},
      {"Fall 5.3.2", {{Knoteny, Turn::Right}, {Knotenx, Turn::Left}}},
      {"Fall 5.3.3", {{Knoteny, Turn::Right}, {Knotenx, Turn::Left}}},
  };
  for (const Expected& e : expected) {
    const cases::Case& listed = caseCaptioned(e.caption);
    std::vector<std::pair<ControlId, Turn>> steps;
    for (const RotationStep& step : listed.solution) steps.emplace_back(step.pivot, step.turn);
    EXPECT_EQ(steps, e.steps) << e.caption;
  }
}

class Solution : public ::testing::TestWithParam<const cases::Case*> {};

TEST_P(Solution, IsJudgedCorrectByTheCheck) {
  const cases::Case& listed = *GetParam();
  const check::Verdict verdict = check::judge(listed.solution.back().after, &listed);
  EXPECT_EQ(verdict.kind, check::VerdictKind::Correct) << verdict.message;
  // Every piece laid out takes part in the tree: nothing is left over.
  ASSERT_EQ(verdict.reading.roots.size(), 1u);
  EXPECT_EQ(verdict.reading.treePieces(verdict.reading.roots.front()).size(),
            listed.solution.back().after.size());
}

// Before and after each step the tree reads in the case's own order: a rotation never changes it.
TEST_P(Solution, EveryStepKeepsTheCasesOrder) {
  const cases::Case& listed = *GetParam();
  for (const RotationStep& step : listed.solution) {
    const check::Reading reading = check::readArrangement(step.after);
    ASSERT_EQ(reading.roots.size(), 1u);
    std::vector<std::string_view> order;
    for (const ControlId id : reading.inOrder(reading.roots.front()))
      order.push_back(check::lettering(id));
    EXPECT_EQ(order, check::factsOf(listed).order);
  }
}

// The step's node and direction are what the arrangements show: before the step the node has a
// child on the side opposite to the turn; after it that child stands where the node stood (the
// root, or the same side of the same parent), and the node is its child on the side of the turn.
TEST_P(Solution, EachStepTurnsTheNodeItNames) {
  const cases::Case& listed = *GetParam();
  check::Reading before = check::readArrangement(listed.table);
  for (const RotationStep& step : listed.solution) {
    SCOPED_TRACE(nameOf(step.pivot));
    const check::Reading after = check::readArrangement(step.after);
    const check::Side rises = step.turn == Turn::Right ? check::Side::Left : check::Side::Right;
    const check::Side sinks = step.turn == Turn::Right ? check::Side::Right : check::Side::Left;
    const std::optional<ControlId> riser = before.child(step.pivot, rises);
    ASSERT_TRUE(riser.has_value());
    EXPECT_EQ(after.child(*riser, sinks), step.pivot);
    const std::vector<check::Link>& parentsBefore = before.parentsOf(step.pivot);
    const std::vector<check::Link>& parentsAfter = after.parentsOf(*riser);
    if (parentsBefore.empty()) {
      EXPECT_EQ(after.roots.front(), *riser);
    } else {
      ASSERT_EQ(parentsAfter.size(), 1u);
      EXPECT_EQ(parentsAfter.front().piece, parentsBefore.front().piece);
      EXPECT_EQ(parentsAfter.front().side, parentsBefore.front().side);
    }
    before = after;
  }
}

// An edge stays with the piece below it, but for the edge into the turning node, which leads to
// the node that rises, and the edge between the two, which joins them the other way round: so
// the pieces glide with the tree, and only the edges whose child changes sides turn over.
TEST_P(Solution, EachEdgeStaysWithThePieceBelowIt) {
  const cases::Case& listed = *GetParam();
  check::Reading before = check::readArrangement(listed.table);
  for (const RotationStep& step : listed.solution) {
    const check::Reading after = check::readArrangement(step.after);
    const check::Side rises = step.turn == Turn::Right ? check::Side::Left : check::Side::Right;
    const ControlId riser = *before.child(step.pivot, rises);
    for (const check::EdgeReading& edge : before.edges) {
      SCOPED_TRACE(nameOf(edge.edge));
      const check::EdgeReading* moved = after.edge(edge.edge);
      ASSERT_NE(moved, nullptr);
      ASSERT_TRUE(edge.joins() && moved->joins());
      if (*edge.lower.touches == step.pivot && *edge.upper.touches != riser) {
        EXPECT_EQ(*moved->lower.touches, riser) << "the edge above the turning node";
      } else if (*edge.lower.touches == riser) {
        EXPECT_EQ(*moved->upper.touches, riser) << "the edge between the two";
        EXPECT_EQ(*moved->lower.touches, step.pivot) << "the edge between the two";
      } else {
        EXPECT_EQ(*moved->lower.touches, *edge.lower.touches);
      }
    }
    before = after;
  }
}

// Each step lies on the cases' grid: every end of every edge within 8 pixels of the box or tip it
// joins (as in every case table), every height label where it belongs, every piece inside the
// layout area right of the divider.
TEST_P(Solution, EveryStepJoinsItsPiecesAsTheCasesDo) {
  constexpr double kReach = 8;
  constexpr int kLayoutWidth = 844;
  constexpr int kLayoutHeight = 633;
  const app::TForm1 form;
  for (const RotationStep& step : GetParam()->solution) {
    const check::Reading reading = check::readArrangement(step.after);
    const auto nodes = std::count_if(step.after.begin(), step.after.end(), [](const auto& piece) {
      return check::kindOf(piece.piece) == check::ControlKind::Node;
    });
    ASSERT_EQ(reading.edges.size(), static_cast<std::size_t>(2 * nodes));
    for (const check::EdgeReading& edge : reading.edges) {
      EXPECT_LE(edge.upper.distance, kReach) << nameOf(edge.edge);
      EXPECT_LE(edge.lower.distance, kReach) << nameOf(edge.edge);
    }
    for (const board::Placement& piece : step.after) {
      SCOPED_TRACE(nameOf(piece.piece));
      if (check::kindOf(piece.piece) == check::ControlKind::HeightLabel) {
        EXPECT_TRUE(reading.nodeOf(piece.piece).has_value());
      }
      const platform::TControl& control = board::control(form, piece.piece);
      EXPECT_GE(piece.left, board::kDividerColumn);
      EXPECT_GE(piece.top, 0);
      EXPECT_LE(piece.left + control.Width(), kLayoutWidth);
      EXPECT_LE(piece.top + control.Height(), kLayoutHeight);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TenCases, Solution, ::testing::ValuesIn(casesWithASolution()), caseName);

// The middle of a double rotation, after its first single rotation: the order kept, the nodes'
// labels stating their heights, and x still out of balance, two higher on the side the case
// leans to; where z's outer subtree was the lower one, z is now out of balance too, and the
// check names the lower node first. Worked out on paper from the case tables' lettering.
struct Middle {
  const char* caption;
  std::vector<ControlId> unbalanced;
  const char* message;
};

void PrintTo(const Middle& m, std::ostream* os) {
  *os << m.caption;
}

const Middle kMiddles[] = {
    {"Fall 4.3.1",
     {Knotenz, Knotenx},
     "Knoten Z ist nicht ausgeglichen: links Höhe h-2, rechts Höhe h-4"},
    {"Fall 4.3.2", {Knotenx}, "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3"},
    {"Fall 4.3.3", {Knotenx}, "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3"},
    {"Fall 5.3.1", {Knotenx}, "Knoten X ist nicht ausgeglichen: links Höhe h-3, rechts Höhe h-1"},
    {"Fall 5.3.2", {Knotenx}, "Knoten X ist nicht ausgeglichen: links Höhe h-3, rechts Höhe h-1"},
    {"Fall 5.3.3",
     {Knotenz, Knotenx},
     "Knoten Z ist nicht ausgeglichen: links Höhe h-4, rechts Höhe h-2"},
};

class MiddleStep : public ::testing::TestWithParam<Middle> {};

TEST_P(MiddleStep, IsJudgedStillOutOfBalance) {
  const cases::Case& listed = caseCaptioned(GetParam().caption);
  ASSERT_EQ(listed.solution.size(), 2u);
  const check::Verdict verdict = check::judge(listed.solution.front().after, &listed);
  EXPECT_EQ(verdict.kind, check::VerdictKind::Unbalanced);
  EXPECT_EQ(verdict.pieces, GetParam().unbalanced);
  EXPECT_EQ(verdict.message, GetParam().message);
}

// Its labels are right: with the imbalance out of the way the labels would pass, so a student who
// stops there learns of the balance, not of a label.
TEST_P(MiddleStep, LabelsEveryNodeWithItsHeight) {
  const cases::Case& listed = caseCaptioned(GetParam().caption);
  const check::Reading reading = check::readArrangement(listed.solution.front().after);
  for (const ControlId node : {Knotenx, Knoteny, Knotenz}) {
    SCOPED_TRACE(nameOf(node));
    ASSERT_EQ(reading.labelsOf(node).size(), 1u);
    EXPECT_EQ(check::heightOf(reading.labelsOf(node).front()), check::heightBelow(reading, node));
  }
}

INSTANTIATE_TEST_SUITE_P(SixCases, MiddleStep, ::testing::ValuesIn(kMiddles),
                         [](const auto& param) {
                           return testing::camelCaseName(param.param.caption);
                         });

}  // namespace
}  // namespace avl::lesson
