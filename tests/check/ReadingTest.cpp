// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the arrangement: the seventeen case layouts read as the trees their tables describe,
// on a fresh board and from the tables alone; every joint lies well within the tolerance and
// every wrong joint well beyond it; a piece moved within the tolerance reads the same, one pixel
// further it comes loose; a tree shifted as a whole reads the same; pieces on the palette take
// no part.

#include <gtest/gtest.h>

#include <cmath>

#include "CheckTestSupport.h"
#include "app/CheckCommand.h"
#include "check/Geometry.h"
#include "check/Pieces.h"
#include "support/TestNames.h"

namespace avl::check::test {
namespace {

struct TableTree {
  const char* caption;
  const char* tree;  // as treeText writes it
};

// The trees that the case tables describe, piece by piece: x with its label "h" and its two
// edges, y with "h-1", z with "h-2", and the triangles below.
const TableTree kTableTrees[] = {
    {"Fall 1", "Knotenx[Schrifth](holz1<baumh_1_1, holz2>baumh_2_1)"},
    {"Fall 2", "Knotenx[Schrifth](holz1<baumh_1_1, holz2>baumh_1_2)"},
    {"Fall 3", "Knotenx[Schrifth](holz1<baumh_2_1, holz2>baumh_1_1)"},
    {"Fall 4", "Knotenx[Schrifth](holz1<baumh_1_1, holz2>baumh_3_1)"},
    {"Fall 4.1",
     "Knotenx[Schrifth](holz1<Knoteny[Schrifth_1_1](holz3<baumh_2_1, holz4>baumh_3_2), "
     "holz2>baumh_3_1)"},
    {"Fall 4.2",
     "Knotenx[Schrifth](holz1<Knoteny[Schrifth_1_1](holz3<baumh_2_1, holz4>baumh_2_2), "
     "holz2>baumh_3_1)"},
    {"Fall 4.3",
     "Knotenx[Schrifth](holz1<Knoteny[Schrifth_1_1](holz3<baumh_3_2, holz4>baumh_2_1), "
     "holz2>baumh_3_1)"},
    {"Fall 4.3.1",
     "Knotenx[Schrifth](holz1<Knoteny[Schrifth_1_1](holz3<baumh_3_2, "
     "holz4>Knotenz[Schrifth_2_1](holz5<baumh_3_3, holz6>baumh_4_1)), holz2>baumh_3_1)"},
    {"Fall 4.3.2",
     "Knotenx[Schrifth](holz1<Knoteny[Schrifth_1_1](holz3<baumh_3_2, "
     "holz4>Knotenz[Schrifth_2_1](holz5<baumh_3_3, holz6>baumh_3_4)), holz2>baumh_3_1)"},
    {"Fall 4.3.3",
     "Knotenx[Schrifth](holz1<Knoteny[Schrifth_1_1](holz3<baumh_3_2, "
     "holz4>Knotenz[Schrifth_2_1](holz5<baumh_4_1, holz6>baumh_3_3)), holz2>baumh_3_1)"},
    {"Fall 5", "Knotenx[Schrifth](holz1<baumh_3_1, holz2>baumh_1_1)"},
    {"Fall 5.1",
     "Knotenx[Schrifth](holz1<baumh_3_1, "
     "holz2>Knoteny[Schrifth_1_1](holz3<baumh_3_2, holz4>baumh_2_1))"},
    {"Fall 5.2",
     "Knotenx[Schrifth](holz1<baumh_3_1, "
     "holz2>Knoteny[Schrifth_1_1](holz3<baumh_2_1, holz4>baumh_2_2))"},
    {"Fall 5.3",
     "Knotenx[Schrifth](holz1<baumh_3_1, "
     "holz2>Knoteny[Schrifth_1_1](holz3<baumh_2_1, holz4>baumh_3_2))"},
    {"Fall 5.3.1",
     "Knotenx[Schrifth](holz1<baumh_3_1, holz2>Knoteny[Schrifth_1_1](holz3<Knotenz[Schrifth_2_1]("
     "holz5<baumh_3_3, holz6>baumh_4_1), holz4>baumh_3_2))"},
    {"Fall 5.3.2",
     "Knotenx[Schrifth](holz1<baumh_3_1, holz2>Knoteny[Schrifth_1_1](holz3<Knotenz[Schrifth_2_1]("
     "holz5<baumh_3_3, holz6>baumh_3_4), holz4>baumh_3_2))"},
    {"Fall 5.3.3",
     "Knotenx[Schrifth](holz1<baumh_3_1, holz2>Knoteny[Schrifth_1_1](holz3<Knotenz[Schrifth_2_1]("
     "holz5<baumh_4_1, holz6>baumh_3_3), holz4>baumh_3_2))"},
};

void PrintTo(const TableTree& c, std::ostream* os) {
  *os << c.caption;
}

class CaseLayoutReading : public ::testing::TestWithParam<TableTree> {};

TEST_P(CaseLayoutReading, ReadsAsTheTreeItsTableDescribes) {
  const cases::Case& chosen = caseCaptioned(GetParam().caption);
  const Reading fromTable = readArrangement(arrangementOf(chosen));
  EXPECT_EQ(treeText(fromTable), GetParam().tree);

  // The same on a fresh board after the command, with every piece at home but the case's.
  app::TForm1 form;
  ASSERT_TRUE(app::readCheckInput(chosen.caption, form).input);
  const Reading onTheBoard = readArrangement(app::placementsOf(form));
  EXPECT_EQ(treeText(onTheBoard), GetParam().tree);
  EXPECT_TRUE(sameReading(fromTable, onTheBoard));
  EXPECT_EQ(onTheBoard.workArea.size(), chosen.table.size()) << "the palette takes no part";
}

// Heights come from the lettering: every node's label states one more than the higher of its
// two subtrees, and x is "h" in every case.
TEST_P(CaseLayoutReading, EveryNodesLabelStatesTheHeightOfItsSubtrees) {
  const Reading reading = readArrangement(arrangementOf(caseCaptioned(GetParam().caption)));
  ASSERT_EQ(reading.roots.size(), 1u);
  EXPECT_EQ(reading.roots.front(), ControlId::Knotenx);
  EXPECT_EQ(heightBelow(reading, ControlId::Knotenx), 0);
  for (const ControlId id : reading.workArea) {
    if (kindOf(id) != ControlKind::Node) continue;
    ASSERT_EQ(reading.labelsOf(id).size(), 1u) << nameOf(id);
    EXPECT_EQ(heightBelow(reading, id), heightOf(reading.labelsOf(id).front())) << nameOf(id);
  }
}

INSTANTIATE_TEST_SUITE_P(AllCases, CaseLayoutReading, ::testing::ValuesIn(kTableTrees),
                         [](const auto& param) {
                           return testing::camelCaseName(param.param.caption);
                         });

TEST(CaseLayoutReadingTable, NamesEveryCaseOnce) {
  ASSERT_EQ(std::size(kTableTrees), cases::kCatalogue.size());
  for (std::size_t i = 0; i < cases::kCatalogue.size(); ++i)
    EXPECT_EQ(kTableTrees[i].caption, cases::kCatalogue[i].caption);
}

// Over all seventeen layouts, every end lies within 8 pixels of what it joins, and no end of an
// edge, and no label's corner, comes within 96 pixels of a piece it does not join, measured as
// the joining rules measure: to a node's box, to a triangle's tip or upper part, to the places
// beside a node. The tolerance lies well between.
TEST(JointDistances, EveryJointIsCloseAndEveryWrongJointFar) {
  double farthestJoint = 0;
  double nearestWrong = 1e9;
  for (const cases::Case& chosen : cases::kCatalogue) {
    SCOPED_TRACE(chosen.caption);
    const Arrangement pieces = arrangementOf(chosen);
    const Reading reading = readArrangement(pieces);
    const auto at = [&](ControlId id) { return *reading.placed[Reading::index(id)]; };
    for (const EdgeReading& edge : reading.edges) {
      ASSERT_TRUE(edge.joins()) << nameOf(edge.edge);
      farthestJoint = std::max({farthestJoint, edge.upper.distance, edge.lower.distance});
      for (const ControlId other : reading.workArea) {
        const ControlKind kind = kindOf(other);
        if (kind == ControlKind::Node && other != *edge.upper.touches)
          nearestWrong = std::min(nearestWrong, pixels(reach(edge.upper.at, at(other))));
        if ((kind == ControlKind::Node || kind == ControlKind::Subtree) &&
            other != *edge.lower.touches)
          nearestWrong = std::min(nearestWrong, pixels(reach(edge.lower.at, at(other))));
      }
    }
    for (const ControlId label : reading.workArea) {
      if (kindOf(label) != ControlKind::HeightLabel) continue;
      ASSERT_TRUE(reading.nodeOf(label));
      for (const ControlId node : reading.workArea)
        if (kindOf(node) == ControlKind::Node && node != *reading.nodeOf(label))
          nearestWrong =
              std::min(nearestWrong, pixels(distance(cornerOf(at(label)), labelPlaceOf(at(node)))));
    }
  }
  EXPECT_LE(farthestJoint, 8);
  EXPECT_GE(nearestWrong, 96);
  EXPECT_LT(2 * farthestJoint, kTolerance + 1);
  EXPECT_LT(kNearMiss, nearestWrong);
}

// One piece moved: while its joint stays within the tolerance the arrangement reads as before;
// one pixel further, the piece comes loose and the verdict names it. The distances are worked
// out by hand from the pictures' key points (golden values).
struct Move {
  const char* name;
  const char* caption;
  const char* piece;
  int dx, dy;        // the farthest move that still touches
  int stepX, stepY;  // the one pixel further
  VerdictKind kind;
  std::vector<const char*> named;
};

void PrintTo(const Move& m, std::ostream* os) {
  *os << m.name;
}

const Move kMoves[] = {
    // holz1's lower end (402.5, 154.5), the tip of "h-1" (397.5, 160): 5 apart across, 16 after
    // 11 pixels to the left.
    {"triangleAcross",
     "Fall 1",
     "baumh_1_1",
     -11,
     0,
     -1,
     0,
     VerdictKind::EdgeNotTouching,
     {"holz1", "baumh_1_1"}},
    // holz5's lower end (422.5, 454.5), the tip of "h-4" (420.5, 460): 2 apart, 16 after 14.
    {"smallTriangleAcross",
     "Fall 4.3.3",
     "baumh_4_1",
     -14,
     0,
     -1,
     0,
     VerdictKind::EdgeNotTouching,
     {"holz5", "baumh_4_1"}},
    // holz3's upper end (367.5, 214.5) lies 4.5 below y's frame (foot at 210): 15.5 after y rises
    // 11 pixels, and holz1's lower end is then inside the frame's columns and rows.
    {"nodeUp",
     "Fall 4.1",
     "Knoteny",
     0,
     -11,
     0,
     -1,
     VerdictKind::EdgeNotTouching,
     {"holz3", "Knoteny"}},
    // holz3's upper end (647.5, 214.5) lies 3.5 left of y's frame (from 651): 15.5 after 12 to
    // the right; holz2's lower end (650.5, 154.5) is then 12.5 from it.
    {"nodeAcross",
     "Fall 5.1",
     "Knoteny",
     12,
     0,
     1,
     0,
     VerdictKind::EdgeNotTouching,
     {"holz3", "Knoteny"}},
    // holz2's upper end (555.5, 64.5) lies 6.5 right of x's frame (to 549): 15.5 after 9 to the
    // right, while its lower end comes 7.3 from the tip of "h-2" (652.2, 160).
    {"edgeAcross",
     "Fall 1",
     "holz2",
     9,
     0,
     1,
     0,
     VerdictKind::EdgeNotTouching,
     {"holz2", "Knotenx"}},
    // The label "h" at (550, 10) is exactly at its place beside x: 16 to the right still counts.
    {"labelAcross", "Fall 1", "Schrifth", 16, 0, 1, 0, VerdictKind::LoosePiece, {"Schrifth"}},
    // Beside the node's right side from level with its top to level with its foot: 28 high
    // beside a node's picture 51 high, the label may lie 23 lower, and 16 more.
    {"labelDown",
     "Fall 4.1",
     "Schrifth_1_1",
     0,
     39,
     0,
     1,
     VerdictKind::LoosePiece,
     {"Schrifth_1_1"}},
};

class OnePieceMoved : public ::testing::TestWithParam<Move> {};

TEST_P(OnePieceMoved, ReadsTheSameWithinTheToleranceAndComesLooseOnePixelBeyond) {
  const Move& m = GetParam();
  const cases::Case& chosen = caseCaptioned(m.caption);
  const Arrangement laidOut = arrangementOf(chosen);
  const Arrangement within = moved(laidOut, idNamed(m.piece), m.dx, m.dy);
  EXPECT_TRUE(sameReading(readArrangement(laidOut), readArrangement(within), Distances::Ignored))
      << treeText(readArrangement(within));
  const Verdict before = judge(laidOut, &chosen);
  const Verdict still = judge(within, &chosen);
  EXPECT_EQ(still.kind, before.kind) << still.message;
  EXPECT_EQ(still.message, before.message);

  const Arrangement beyond = moved(within, idNamed(m.piece), m.stepX, m.stepY);
  const Verdict loose = judge(beyond, &chosen);
  EXPECT_EQ(loose.kind, m.kind) << loose.message;
  EXPECT_EQ(namesOf(loose.pieces), std::vector<std::string>(m.named.begin(), m.named.end()))
      << loose.message;
  EXPECT_NE(treeText(readArrangement(beyond)), treeText(readArrangement(laidOut)));
}

INSTANTIATE_TEST_SUITE_P(Moves, OnePieceMoved, ::testing::ValuesIn(kMoves),
                         [](const auto& param) { return std::string(param.param.name); });

// The whole tree moved together, as far as the board's coordinates go, reads the same.
TEST(WholeTreeShifted, ReadsTheSameAndIsJudgedTheSame) {
  const std::pair<int, int> kShifts[] = {{-40, 120}, {250, -600}, {0, 1}, {123456, -98765}};
  for (const cases::Case& chosen : cases::kCatalogue) {
    const Arrangement laidOut = arrangementOf(chosen);
    const Verdict verdict = judge(laidOut, &chosen);
    for (const auto& [dx, dy] : kShifts) {
      SCOPED_TRACE(std::string(chosen.caption) + " shifted by " + std::to_string(dx) + ", " +
                   std::to_string(dy));
      const Verdict moved = judge(shifted(laidOut, dx, dy), &chosen);
      EXPECT_TRUE(sameReading(verdict.reading, moved.reading)) << treeText(moved.reading);
      EXPECT_EQ(moved.kind, verdict.kind);
      EXPECT_EQ(moved.pieces, verdict.pieces);
      EXPECT_EQ(moved.message, verdict.message);
    }
  }
}

// Pieces whose middle lies left of the divider are on the palette: they take no part, wherever
// on the palette they lie.
TEST(Palette, PiecesLeftOfTheDividerTakeNoPart) {
  struct Where {
    const char* name;
    int left;
    bool inWorkArea;
  };
  // A node is 50 wide: its middle lies on the divider's column (x 184 to 185) from Left 159
  // on, and a middle on the divider counts to the work area, as it does for a screen reader.
  const Where kWhere[] = {{"home", 10, false},
                          {"middleJustLeftOfTheDivider", 158, false},
                          {"middleOnTheDividersLeftSide", 159, true},
                          {"middleOnItsRightSide", 160, true},
                          {"middleJustRightOfIt", 161, true},
                          {"farLeft", -5000, false},
                          {"farRight", 5000, true}};
  for (const Where& w : kWhere) {
    SCOPED_TRACE(w.name);
    const Reading reading = readArrangement(Arrangement{{ControlId::Knoteny, w.left, 300}});
    EXPECT_EQ(reading.inWorkArea(ControlId::Knoteny), w.inWorkArea);
  }
  // "Fall 1" with a stray "h-4" on the palette beside it: the same tree, nothing left over.
  const cases::Case& first = caseCaptioned("Fall 1");
  Arrangement withPalette = arrangementOf(first);
  withPalette.push_back({ControlId::baumh_4_2, 110, 200});
  withPalette.push_back({ControlId::holz6, 60, 100, board::Orientation::LeaningLeft});
  EXPECT_EQ(treeText(readArrangement(withPalette)), kTableTrees[0].tree);
}

// An end within reach of two pieces joins the nearer one.
TEST(NearestJoint, AnEndNearTwoPiecesJoinsTheNearer) {
  // x at (500, 10) and a second node just below its foot; holz1's upper end (497.5, 64.5) lies
  // 4.5 below x's frame and 3.5 left of the other's.
  const Arrangement pieces{{ControlId::Knotenx, 500, 10},
                           {ControlId::Knotenz, 500, 50},
                           {ControlId::holz1, 400, 60, board::Orientation::LeaningLeft},
                           {ControlId::baumh_1_1, 350, 160}};
  const Reading reading = readArrangement(pieces);
  const EdgeReading* holz1 = reading.edge(ControlId::holz1);
  ASSERT_TRUE(holz1);
  EXPECT_EQ(holz1->upper.touches, ControlId::Knotenz);
  EXPECT_EQ(holz1->upper.distance, 3.5);
}

}  // namespace
}  // namespace avl::check::test
