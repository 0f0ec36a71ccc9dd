// SPDX-License-Identifier: GPL-3.0-or-later

// Where the sticks meet: with the pictures the pieces show, every edge of every layout joins its
// parent's box to its child. Which pieces an edge joins is read off the board itself: the node
// whose lower corner lies nearest the edge's upper end, and the node or triangle whose key point
// lies nearest its lower end.

#include <gtest/gtest.h>

#include "CaseTestSupport.h"

namespace avl::cases::test {
namespace {

constexpr double kReach = 8;  // horizontally and vertically, in pixels

bool inFamily4WithY(std::string_view caption) {
  return caption.starts_with("Fall 4.");
}

class CaseJoinTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    choose(form, GetParam().item);
    tree = readTree(form);
  }

  // The one edge end that does not meet a key point: x's left edge reaching down to y.
  bool isTheException(const Join& join) const {
    return inFamily4WithY(GetParam().caption) && join.edge == form.holz1;
  }

  TForm1 form;
  ShownTree tree;
};

TEST_P(CaseJoinTest, EachUpperEndLiesJustBelowAndOutsideItsParentsLowerCorner) {
  ASSERT_FALSE(tree.joins.empty());
  for (const Join& join : tree.joins) {
    SCOPED_TRACE(join.edge->Name);
    ASSERT_TRUE(join.parent) << "no node above";
    EXPECT_LE(std::abs(join.upper.x - join.parentCorner.x), kReach)
        << join.upper << " vs " << join.parentCorner << " of " << join.parent->Name;
    EXPECT_LE(std::abs(join.upper.y - join.parentCorner.y), kReach)
        << join.upper << " vs " << join.parentCorner << " of " << join.parent->Name;
    EXPECT_GT(join.upper.y, join.parentCorner.y) << "below the corner";
    if (join.leansLeft) {
      EXPECT_LT(join.upper.x, join.parentCorner.x) << "left of the lower left corner";
    } else {
      EXPECT_GT(join.upper.x, join.parentCorner.x) << "right of the lower right corner";
    }
  }
}

TEST_P(CaseJoinTest, EachLowerEndLiesJustAboveTheTipOrNearCornerOfItsChild) {
  for (const Join& join : tree.joins) {
    SCOPED_TRACE(join.edge->Name);
    ASSERT_TRUE(join.child) << "nothing below";
    if (isTheException(join)) continue;
    EXPECT_LE(std::abs(join.lower.x - join.childKey.x), kReach)
        << join.lower << " vs " << join.childKey << " of " << join.child->Name;
    EXPECT_LE(std::abs(join.lower.y - join.childKey.y), kReach)
        << join.lower << " vs " << join.childKey << " of " << join.child->Name;
    EXPECT_LT(join.lower.y, join.childKey.y) << "above " << join.child->Name;
  }
}

TEST_P(CaseJoinTest, EachNodeIsJoinedToTwoChildrenAndEachChildToOneParent) {
  for (const ShownNode& node : tree.nodes) {
    ASSERT_TRUE(node.left && node.right) << node.node->Name;
    EXPECT_NE(node.left->child, node.right->child) << node.node->Name;
    // The left edge's child lies left of the right edge's child.
    EXPECT_LT(node.left->child->Left(), node.right->child->Left()) << node.node->Name;
  }
  std::set<const TImage*> children;
  for (const Join& join : tree.joins)
    EXPECT_TRUE(children.insert(join.child).second) << join.child->Name << " has two parents";
}

TEST_P(CaseJoinTest, XsLeftEdgeMeetsYOnTheTopSideOfItsBoxOnlyInTheCase4Family) {
  const ShownNode* x = tree.node('x');
  ASSERT_TRUE(x && x->left && x->left->child);
  const Join& holz1 = *x->left;
  ASSERT_EQ(holz1.edge, form.holz1);
  const TImage& child = *holz1.child;
  if (!inFamily4WithY(GetParam().caption)) {
    // Everywhere else x's left child is a triangle, whose tip the edge meets (checked above).
    EXPECT_TRUE(showsSubtree(child)) << child.Name;
    return;
  }
  ASSERT_EQ(&child, form.Knoteny);
  const KeyPoint topLeft = upperLeftCorner(child);
  const KeyPoint topRight = upperRightCorner(child);
  // Just above the top side...
  EXPECT_LT(holz1.lower.y, topLeft.y);
  EXPECT_LE(topLeft.y - holz1.lower.y, kReach);
  // ...about 30 pixels right of the box's left side...
  EXPECT_GT(holz1.lower.x, topLeft.x);
  EXPECT_NEAR(holz1.lower.x - child.Left(), 30, 5);
  // ...and well short of its upper right corner, where the other joins would meet.
  EXPECT_LT(holz1.lower.x, topRight.x);
  EXPECT_GT(topRight.x - holz1.lower.x, kReach);
}

INSTANTIATE_TEST_SUITE_P(AllCases, CaseJoinTest, ::testing::ValuesIn(kCatalogue), itemOf);

// The key points belong to the pictures: each lies on, or right next to, a drawn pixel of the
// picture that the piece shows.
TEST(CaseKeyPointTest, KeyPointsLieOnTheDrawnPartsOfThePictures) {
  TForm1 form;
  form.holz8MouseDown(form.holz2, platform::TMouseButton::mbRight, 0, 0, 0);
  struct Probe {
    const TImage* piece;
    KeyPoint point;
  };
  std::vector<Probe> probes;
  for (const TImage* node : {form.Knotenx, form.Knoteny, form.Knotenz})
    for (const KeyPoint p : {lowerLeftCorner(*node), lowerRightCorner(*node),
                             upperLeftCorner(*node), upperRightCorner(*node)})
      probes.push_back({node, p});
  for (const TImage* edge : {form.holz1, form.holz2}) {
    probes.push_back({edge, upperEnd(*edge)});
    probes.push_back({edge, lowerEnd(*edge)});
  }
  for (const TImage* subtree : {form.baumh_1_1, form.baumh_2_1, form.baumh_3_1, form.baumh_4_1}) {
    ASSERT_TRUE(tip(*subtree)) << subtree->Name;
    probes.push_back({subtree, *tip(*subtree)});
  }
  for (const Probe& probe : probes) {
    const int px = static_cast<int>(std::floor(probe.point.x)) - probe.piece->Left();
    const int py = static_cast<int>(std::floor(probe.point.y)) - probe.piece->Top();
    const platform::TPicture& picture = probe.piece->Picture();
    bool drawn = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = px + dx;
        const int y = py + dy;
        if (x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height())
          drawn = drawn || !picture.isSeeThrough(x, y);
      }
    EXPECT_TRUE(drawn) << probe.piece->Name << " (" << shownName(*probe.piece) << ") at (" << px
                       << "," << py << ")";
  }
  // The stick's ends are its centres of black: the very pixel is drawn.
  for (const TImage* edge : {form.holz1, form.holz2}) {
    const KeyPoint upper = upperEnd(*edge);
    const KeyPoint lower = lowerEnd(*edge);
    EXPECT_FALSE(edge->Picture().isSeeThrough(static_cast<int>(upper.x) - edge->Left(),
                                              static_cast<int>(upper.y) - edge->Top()))
        << edge->Name;
    EXPECT_FALSE(edge->Picture().isSeeThrough(static_cast<int>(lower.x) - edge->Left(),
                                              static_cast<int>(lower.y) - edge->Top()))
        << edge->Name;
  }
}

// The key points worked out on the board for "Fall 1".
TEST(CaseKeyPointTest, KeyPointsOfTheFirstCaseOnTheBoard) {
  TForm1 form;
  choose(form, "Balance01");
  const KeyPoint corner = lowerLeftCorner(*form.Knotenx);
  EXPECT_EQ(corner.x, 501);
  EXPECT_EQ(corner.y, 59);
  const KeyPoint upper = upperEnd(*form.holz1);
  const KeyPoint lower = lowerEnd(*form.holz1);
  EXPECT_EQ(upper.x, 497);
  EXPECT_EQ(upper.y, 64);
  EXPECT_EQ(lower.x, 402);
  EXPECT_EQ(lower.y, 154);
  const KeyPoint t = *tip(*form.baumh_1_1);
  EXPECT_EQ(t.x, 397);
  EXPECT_EQ(t.y, 160);
}

}  // namespace
}  // namespace avl::cases::test
