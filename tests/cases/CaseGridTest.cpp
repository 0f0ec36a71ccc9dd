// SPDX-License-Identifier: GPL-3.0-or-later

// The rules that every case layout obeys: the case frame shared by all tables, the table sizes,
// and the grid on which the pieces stand (levels, labels beside their nodes, edges below their
// nodes, right children further right, everything inside the work area).

#include <gtest/gtest.h>

#include "CaseTestSupport.h"

namespace avl::cases::test {
namespace {

// How many numbers a caption has: "Fall 4" one, "Fall 4.3" two, "Fall 4.3.1" three.
int numbersIn(std::string_view caption) {
  // A caption without a dot, even an empty one, gives 1, so the result is never 0.
  return static_cast<int>(std::count(caption.begin(), caption.end(), '.')) + 1;
}

// Finds a piece's position in the table by name, which lets the tests below compare the order of
// steps. The first match wins; that no piece occurs twice is checked by a separate test.
std::size_t stepOf(std::span<const Placement> table, const TImage* piece) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (nameOf(table[i].piece) == piece->Name) return i;
  // Records the failure without ending the test, then returns an index one past the last step.
  // Callers may compare the result but must not use it to index the table.
  ADD_FAILURE() << piece->Name << " is not in the table";
  return table.size();
}

// Every TEST_P on this fixture runs once for each case of the catalogue, each time with its own
// form.
class CaseLayoutRulesTest : public ::testing::TestWithParam<Case> {
 protected:
  // The order is fixed: the tree is read off the board, so the case has to be chosen first, and
  // scrambling after the choice would spoil the layout.
  void SetUp() override {
    scramble(form);
    choose(form, GetParam().item);
    tree = readTree(form);
  }

  // Declared before the tree, which holds pointers to this form's pieces; members are destroyed in
  // reverse order, so the tree goes first.
  TForm1 form;
  ShownTree tree;
};

TEST_P(CaseLayoutRulesTest, TheTableStartsWithXItsLabelAndItsLeftEdge) {
  const auto table = GetParam().table;
  // A fatal check, because the lines below index the table directly.
  ASSERT_GE(table.size(), 5u);
  EXPECT_EQ(table[0].piece, ControlId::Knotenx);
  EXPECT_EQ(table[1].piece, ControlId::Schrifth);
  EXPECT_EQ(table[2].piece, ControlId::holz1);
  EXPECT_EQ(table[2].orientation, Orientation::LeaningLeft);

  // These places are the same in all cases. The edges follow from x at (500, 10): the left one 100
  // to its left, the right one 50 to its right, both 50 down.
  EXPECT_EQ(form.Knotenx->Left(), 500);
  EXPECT_EQ(form.Knotenx->Top(), 10);
  EXPECT_EQ(form.Schrifth->Left(), 550);
  EXPECT_EQ(form.Schrifth->Top(), 10);
  EXPECT_EQ(form.holz1->Left(), 400);
  EXPECT_EQ(form.holz1->Top(), 60);
  EXPECT_EQ(form.holz1->Tag, -1);
  // holz2 is checked on the board only, since its step varies: a left child that is a node brings
  // its label along and pushes holz2 further back in the table.
  EXPECT_EQ(form.holz2->Left(), 550);
  EXPECT_EQ(form.holz2->Top(), 60);
  EXPECT_EQ(form.holz2->Tag, 1);
}

// In a table of six steps this leaves one order: x, its label, holz1, left child, holz2, right
// child.
TEST_P(CaseLayoutRulesTest, TheRightEdgeOfXComesBetweenItsLeftChildAndItsRightChild) {
  const auto table = GetParam().table;
  const ShownNode* x = tree.node('x');
  // Stops the test before any of these pointers is followed.
  ASSERT_TRUE(x && x->left && x->right && x->left->child && x->right->child);
  EXPECT_EQ(x->right->edge, form.holz2);

  const std::size_t holz2 = stepOf(table, form.holz2);
  const std::size_t leftChild = stepOf(table, x->left->child);
  const std::size_t rightChild = stepOf(table, x->right->child);
  EXPECT_LT(leftChild, holz2);
  // nodeOf gives null for a triangle, which has no label to look for.
  EXPECT_LT(holz2, rightChild);
  // A left child that is a node comes with its label, both before x's right edge.
  if (const ShownNode* y = tree.nodeOf(x->left->child)) {
    ASSERT_TRUE(y->label);
    EXPECT_LT(stepOf(table, y->label), holz2);
  }
}

// Requires direct neighbours in the table, not merely the right order, so nothing may be slipped
// in between an edge and its child or between a node and its label.
TEST_P(CaseLayoutRulesTest, EachEdgeIsFollowedByItsChildAndEachNodeByItsLabel) {
  const auto table = GetParam().table;
  for (const Join& join : tree.joins) {
    ASSERT_TRUE(join.child) << join.edge->Name;
    EXPECT_EQ(stepOf(table, join.edge) + 1, stepOf(table, join.child))
        << join.edge->Name << " leads to " << join.child->Name;
  }
  for (const ShownNode& node : tree.nodes) {
    ASSERT_TRUE(node.label) << node.node->Name;
    EXPECT_EQ(stepOf(table, node.node) + 1, stepOf(table, node.label)) << node.node->Name;
  }
}

TEST_P(CaseLayoutRulesTest, TheTableSizeFollowsHowManyNodesAreOpenedAndNoPieceOccursTwice) {
  const Case& c = GetParam();
  // Indexed by the count of numbers; slot 0 is only a filler. One node makes 6 pieces: itself, a
  // label, two edges and two triangles. Opening a triangle swaps it for a node and adds a label,
  // two edges and two triangles, so 5 more each time.
  const std::size_t expected[] = {0, 6, 11, 16};
  // Both limits are fatal, as they keep the index into the array above within range.
  ASSERT_GE(numbersIn(c.caption), 1);
  ASSERT_LE(numbersIn(c.caption), 3);
  EXPECT_EQ(c.table.size(), expected[numbersIn(c.caption)]);
  EXPECT_EQ(tree.nodes.size(), static_cast<std::size_t>(numbersIn(c.caption)));

  std::set<ControlId> seen;
  for (const Placement& step : c.table) {
    // insert reports false in second when the piece is already in the set.
    EXPECT_TRUE(seen.insert(step.piece).second) << nameOf(step.piece) << " placed twice";
    const board::ControlKind kind = board::storedControl(step.piece).kind;
    EXPECT_NE(kind, board::ControlKind::Template) << nameOf(step.piece);
    EXPECT_NE(kind, board::ControlKind::Divider) << nameOf(step.piece);
  }
  // What the table names is exactly what stands on the work area.
  EXPECT_EQ(tree.placed.size(), c.table.size());
}

// ---------------------------------------------------------------------------------------------
// The grid

constexpr int kLevels[] = {10, 160, 310, 460};

// Only exact matches count; there is no tolerance of a pixel or two.
bool onALevel(int top) {
  return std::find(std::begin(kLevels), std::end(kLevels), top) != std::end(kLevels);
}

TEST_P(CaseLayoutRulesTest, NodesAndTrianglesStandOnTheLevelsAndEachChildOneLevelBelowItsParent) {
  for (const TImage* p : tree.placed) {
    // Labels and edges are passed over here. Edges stand 50 below their node, at 60 for x, and so
    // never on a level.
    if (!showsNode(*p) && !showsSubtree(*p)) continue;
    EXPECT_TRUE(onALevel(p->Top())) << p->Name;
  }
  // Guards front(), which must not be called on an empty vector.
  ASSERT_FALSE(tree.nodes.empty());
  EXPECT_EQ(tree.nodes.front().node, form.Knotenx);
  for (const Join& join : tree.joins) {
    ASSERT_TRUE(join.parent && join.child) << join.edge->Name;
    // 150 is also the distance between neighbouring levels: x at 10, y at 160, z at 310 and the
    // triangles below z at 460.
    EXPECT_EQ(join.child->Top(), join.parent->Top() + 150) << join.child->Name;
  }
}

TEST_P(CaseLayoutRulesTest, EachLabelSitsBesideItsNode) {
  // Counting labels on the board as well catches one that stands there without belonging to any
  // node, which the loop over the nodes would miss.
  int labels = 0;
  for (const TImage* p : tree.placed) labels += showsLabel(*p) ? 1 : 0;
  EXPECT_EQ(labels, static_cast<int>(tree.nodes.size()));
  for (const ShownNode& node : tree.nodes) {
    ASSERT_TRUE(node.label) << "no label at (Left+50, Top) of " << node.node->Name;
    EXPECT_EQ(node.label->Top(), node.node->Top());
    EXPECT_EQ(node.label->Left(), node.node->Left() + 50);
  }
}

// For y at (370, 160) the left edge belongs at (270, 210) and the right edge at (420, 210).
TEST_P(CaseLayoutRulesTest, EachNodeHasTwoEdgesBelowItLeaningTowardsItsChildren) {
  int edges = 0;
  for (const TImage* p : tree.placed) edges += showsEdge(*p) ? 1 : 0;
  EXPECT_EQ(edges, 2 * static_cast<int>(tree.nodes.size()));
  for (const ShownNode& node : tree.nodes) {
    const TImage& n = *node.node;
    ASSERT_TRUE(node.left && node.right) << n.Name;
    const TImage& left = *node.left->edge;
    const TImage& right = *node.right->edge;
    EXPECT_EQ(left.Left(), n.Left() - 100) << left.Name;
    EXPECT_EQ(left.Top(), n.Top() + 50) << left.Name;
    EXPECT_EQ(left.Tag, -1) << left.Name;
    EXPECT_EQ(right.Left(), n.Left() + 50) << right.Name;
    EXPECT_EQ(right.Top(), n.Top() + 50) << right.Name;
    EXPECT_EQ(right.Tag, 1) << right.Name;
  }
}

TEST_P(CaseLayoutRulesTest, ChildNodesStandWhereTheirSideSays) {
  for (const ShownNode& node : tree.nodes) {
    for (const Join* join : {node.left, node.right}) {
      ASSERT_TRUE(join && join->child);
      const ShownNode* child = tree.nodeOf(join->child);
      // Triangles are skipped because their Left varies with size and side, so no single offset
      // fits them.
      if (!child) continue;
      const int parentLeft = node.node->Left();
      // On the right the offset is 150 for every node: y at 650 below x at 500, z at 520 below y
      // at 370.
      if (!join->leansLeft) {
        EXPECT_EQ(child->node->Left(), parentLeft + 150) << child->node->Name;
      } else if (node.node == form.Knotenx) {
        // The one irregular offset: a y on the left stands 130 from x, not 150, so its Left is 370
        // instead of 350.
        EXPECT_EQ(child->node->Left(), 370) << "y as x's left child, 130 left of x";
        EXPECT_EQ(parentLeft - child->node->Left(), 130);
      } else {
        // This branch takes any other left child node to be z below a y at 650. A layout with a
        // further node on a left side would need a branch of its own.
        EXPECT_EQ(child->node->Left(), 500) << "z as y's left child, 150 left of y";
        EXPECT_EQ(parentLeft - child->node->Left(), 150);
      }
    }
  }
}

TEST_P(CaseLayoutRulesTest, EveryPieceOnTheWorkAreaBelongsToTheTree) {
  // Collects whatever is reachable as a node, label, edge or child, then asks of each placed piece
  // whether it is among them; a stray piece fails by name.
  std::set<const TImage*> accounted;
  for (const ShownNode& node : tree.nodes) {
    accounted.insert(node.node);
    if (node.label) accounted.insert(node.label);
  }
  for (const Join& join : tree.joins) {
    accounted.insert(join.edge);
    if (join.child) accounted.insert(join.child);
  }
  for (const TImage* p : tree.placed) EXPECT_TRUE(accounted.contains(p)) << p->Name;
  // Every node and triangle but x hangs from exactly one edge; the triangles are the leaves.
  std::map<const TImage*, int> parents;
  for (const Join& join : tree.joins) ++parents[join.child];
  for (const TImage* p : tree.placed) {
    if (!(showsNode(*p) || showsSubtree(*p))) continue;
    // Looking up a piece that no edge leads to creates an entry of 0, which is just what x must
    // have.
    EXPECT_EQ(parents[p], p == form.Knotenx ? 0 : 1) << p->Name;
  }
  EXPECT_EQ(tree.placed.size(), 5 * tree.nodes.size() + 1);
}

// itemOf supplies the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(AllCases, CaseLayoutRulesTest, ::testing::ValuesIn(kCatalogue), itemOf);

TEST(CaseGridTest, AllLayoutsTogetherFillTheWorkAreaToItsStatedBounds) {
  // The starting values lie far outside the work area, so the first piece replaces all three.
  std::int64_t leftmost = 1'000'000;
  std::int64_t rightmost = -1'000'000;
  std::int64_t lowest = -1'000'000;
  for (const Case& c : kCatalogue) {
    TForm1 form;
    choose(form, c.item);
    for (const TImage* p : placedPieces(form)) {
      const platform::Rect r = p->BoundsRect();
      leftmost = std::min<std::int64_t>(leftmost, r.left);
      rightmost = std::max(rightmost, r.right());
      lowest = std::max(lowest, r.bottom());
      EXPECT_GE(r.top, 0) << p->Name << " in " << c.caption;
      // Checked for each piece, so that a failure names the culprit; the comparisons after the
      // loop show in addition that the right bound is really reached.
      EXPECT_LE(r.right(), 844) << p->Name << " in " << c.caption;
      EXPECT_LE(r.bottom(), 633) << p->Name << " in " << c.caption;
    }
  }
  // Set by baumh_2_1, which stands at Left 230 in "Fall 4.1" and "Fall 4.2". Moving the leftmost
  // or lowest piece in any table means changing these numbers too.
  EXPECT_EQ(leftmost, 230);
  EXPECT_EQ(rightmost, 844);
  EXPECT_EQ(lowest, 530);
  EXPECT_GT(leftmost, 184) << "right of the divider";
}

// Uses a newly built form without scrambling, so a piece that ends up right of Shape1 was brought
// there by the choice itself.
TEST(CaseGridTest, EveryPieceThatACaseNamesLeavesThePalette) {
  for (const Case& c : kCatalogue) {
    TForm1 form;
    choose(form, c.item);
    for (const Placement& step : c.table) {
      const TImage& p = board::image(form, step.piece);
      EXPECT_GT(p.Left(), form.Shape1->Left()) << nameOf(step.piece) << " in " << c.caption;
    }
  }
}

}  // namespace
}  // namespace avl::cases::test
