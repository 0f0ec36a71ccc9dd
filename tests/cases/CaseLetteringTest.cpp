// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the lettering: heights exist only as what the pieces show. A node's label gives the
// height of its subtree, a triangle the height of the subtree it stands for. In every case each
// shown node's height is one more than the higher of its two subtrees, and the heights and
// differences at x, y and z are the ones the catalogue promises.

#include <gtest/gtest.h>

#include "CaseTestSupport.h"

namespace avl::cases::test {
namespace {

// The heights of a shown node's two sides and its height difference (left minus right).
struct AtNode {
  // A Side pairs a letter with a number k that stands for the height h-k, so a larger k means a
  // lower subtree.
  Side left;
  Side right;
  // Written out by hand rather than computed from the two sides, so that a slip in either shows
  // up. For "Fall 1" the sides are h-1 and h-2, which gives +1.
  int difference;
};

// A triangle of height h-k; the letter 0 says that no node stands there.
constexpr Side T(int k) {
  return {0, k};
}
// The side taken up by the opened node y, of height h-1. With z at h-2 these are the same values
// that the labels of y and z must show.
constexpr Side kY{'y', 1};
constexpr Side kZ{'z', 2};

// One row per case. An empty y or z is a statement too: the test then requires that the board
// shows no such node.
struct Glance {
  const char* caption;
  AtNode x;
  std::optional<AtNode> y;
  std::optional<AtNode> z;
};

// GoogleTest finds this function by argument-dependent lookup and prints the caption in its
// messages instead of the raw bytes of the struct.
void PrintTo(const Glance& g, std::ostream* os) {
  *os << g.caption;
}

// Opening a subtree never changes its height. "Fall 4" has T(1) left of x; its subcases have kY
// there, again h-1, and y's own sides then reach h-2 at the most. Rows must keep the order of the
// catalogue, which a test below enforces.
const Glance kAtAGlance[] = {
    {"Fall 1", {T(1), T(2), +1}, std::nullopt, std::nullopt},
    {"Fall 2", {T(1), T(1), 0}, std::nullopt, std::nullopt},
    {"Fall 3", {T(2), T(1), -1}, std::nullopt, std::nullopt},
    {"Fall 4", {T(1), T(3), +2}, std::nullopt, std::nullopt},
    {"Fall 4.1", {kY, T(3), +2}, AtNode{T(2), T(3), +1}, std::nullopt},
    {"Fall 4.2", {kY, T(3), +2}, AtNode{T(2), T(2), 0}, std::nullopt},
    {"Fall 4.3", {kY, T(3), +2}, AtNode{T(3), T(2), -1}, std::nullopt},
    {"Fall 4.3.1", {kY, T(3), +2}, AtNode{T(3), kZ, -1}, AtNode{T(3), T(4), +1}},
    {"Fall 4.3.2", {kY, T(3), +2}, AtNode{T(3), kZ, -1}, AtNode{T(3), T(3), 0}},
    {"Fall 4.3.3", {kY, T(3), +2}, AtNode{T(3), kZ, -1}, AtNode{T(4), T(3), -1}},
    {"Fall 5", {T(3), T(1), -2}, std::nullopt, std::nullopt},
    {"Fall 5.1", {T(3), kY, -2}, AtNode{T(3), T(2), -1}, std::nullopt},
    {"Fall 5.2", {T(3), kY, -2}, AtNode{T(2), T(2), 0}, std::nullopt},
    {"Fall 5.3", {T(3), kY, -2}, AtNode{T(2), T(3), +1}, std::nullopt},
    {"Fall 5.3.1", {T(3), kY, -2}, AtNode{kZ, T(3), +1}, AtNode{T(3), T(4), +1}},
    {"Fall 5.3.2", {T(3), kY, -2}, AtNode{kZ, T(3), +1}, AtNode{T(3), T(3), 0}},
    {"Fall 5.3.3", {T(3), kY, -2}, AtNode{kZ, T(3), +1}, AtNode{T(4), T(3), -1}},
};

class CaseLetteringTest : public ::testing::TestWithParam<Glance> {
 protected:
  // The parameter carries only a caption, so the case is chosen by caption here and not by menu
  // item.
  void SetUp() override {
    scramble(form);
    chooseCaption(form, GetParam().caption);
    tree = readTree(form);
  }

  TForm1 form;
  ShownTree tree;
};

TEST_P(CaseLetteringTest, EachNodesLabelMatchesItsLetter) {
  const std::map<char, int> labelOf{{'x', 0}, {'y', 1}, {'z', 2}};
  for (const ShownNode& node : tree.nodes) {
    const char letter = nodeLetter(*node.node);
    // Has to be fatal: at() below would throw for a letter that is not in the map.
    ASSERT_TRUE(labelOf.contains(letter)) << node.node->Name << " shows " << shownName(*node.node);
    ASSERT_TRUE(node.label) << node.node->Name;
    EXPECT_EQ(heightBelowH(*node.label), labelOf.at(letter))
        << node.node->Name << " carries " << shownName(*node.label);
  }
}

TEST_P(CaseLetteringTest, EachNodeIsOneHigherThanItsHigherSubtree) {
  ASSERT_FALSE(tree.nodes.empty());
  for (const ShownNode& node : tree.nodes) {
    ASSERT_TRUE(node.label && node.left && node.right) << node.node->Name;
    const Side left = sideOf(tree, node.left);
    const Side right = sideOf(tree, node.right);
    // A negative k would win the minimum below and spoil the comparison, so it ends the test here.
    ASSERT_GE(left.heightBelowH, 0) << node.node->Name;
    ASSERT_GE(right.heightBelowH, 0) << node.node->Name;
    // Heights h-k: the higher side has the smaller k.
    EXPECT_EQ(heightBelowH(*node.label), std::min(left.heightBelowH, right.heightBelowH) - 1)
        << node.node->Name << ": " << left << " / " << right;
  }
}

TEST_P(CaseLetteringTest, HeightsAndDifferencesAreThoseOfTheCatalogue) {
  const Glance& g = GetParam();
  // x is present in every row, but is wrapped in an optional as well so that one loop can treat
  // all three letters alike.
  const std::pair<char, const std::optional<AtNode>> expected[] = {
      {'x', g.x}, {'y', g.y}, {'z', g.z}};
  for (const auto& [letter, at] : expected) {
    SCOPED_TRACE(std::string("at ") + letter);
    const ShownNode* node = tree.node(letter);
    if (!at) {
      EXPECT_FALSE(node) << "the case shows no " << letter;
      continue;
    }
    ASSERT_TRUE(node && node->left && node->right);
    const Side left = sideOf(tree, node->left);
    const Side right = sideOf(tree, node->right);
    EXPECT_EQ(left, at->left);
    EXPECT_EQ(right, at->right);
    // Left height minus right height: (h-l) - (h-r).
    EXPECT_EQ(right.heightBelowH - left.heightBelowH, at->difference);
  }
}

INSTANTIATE_TEST_SUITE_P(AllCases, CaseLetteringTest, ::testing::ValuesIn(kAtAGlance),
                         [](const ::testing::TestParamInfo<Glance>& param) {
                           // Captions contain spaces and dots, which GoogleTest does not accept in
                           // test names, so the name comes from the menu item of the case.
                           return std::string(caseCaptioned(param.param.caption).item);
                         });

TEST(CaseLetteringCatalogueTest, TheGlanceCoversEveryCaseInMenuOrder) {
  // Fatal, since the loop uses one index for both lists.
  ASSERT_EQ(std::size(kAtAGlance), kCatalogue.size());
  for (std::size_t i = 0; i < kCatalogue.size(); ++i)
    EXPECT_EQ(kCatalogue[i].caption, kAtAGlance[i].caption);
}

TEST(CaseLetteringCatalogueTest, YSubcasesMirrorBetweenTheFamiliesButZSubcasesDoNot) {
  // Returns the two sides by value, because the form and the tree read from it end with the call
  // and pointers into them would dangle.
  auto shown = [](const char* caption, char letter) {
    TForm1 form;
    chooseCaption(form, caption);
    const ShownTree tree = readTree(form);
    const ShownNode* node = tree.node(letter);
    // Not an ASSERT, which needs a function returning void; a missing node is recorded here and
    // the empty pair below keeps it from being followed.
    EXPECT_TRUE(node) << caption;
    return node ? std::pair{sideOf(tree, node->left), sideOf(tree, node->right)}
                : std::pair{Side{}, Side{}};
  };
  for (const auto& [four, five] :
       {std::pair{"Fall 4.1", "Fall 5.1"}, {"Fall 4.2", "Fall 5.2"}, {"Fall 4.3", "Fall 5.3"}}) {
    const auto [l4, r4] = shown(four, 'y');
    const auto [l5, r5] = shown(five, 'y');
    // Compared crosswise: in "Fall 4.1" y has T(2) and T(3), in "Fall 5.1" T(3) and T(2).
    EXPECT_EQ(l4, r5) << four << " / " << five;
    EXPECT_EQ(r4, l5) << four << " / " << five;
  }
  for (const auto& [four, five] : {std::pair{"Fall 4.3.1", "Fall 5.3.1"},
                                   {"Fall 4.3.2", "Fall 5.3.2"},
                                   {"Fall 4.3.3", "Fall 5.3.3"}}) {
    const auto z4 = shown(four, 'z');
    const auto z5 = shown(five, 'z');
    // Compared side by side without swapping: the lean of z means the same in both families.
    EXPECT_EQ(z4, z5) << four << " / " << five;
  }
  // Pins one pair to actual values, since the comparisons above only show that the two families
  // agree with each other.
  const auto [left, right] = shown("Fall 4.3.1", 'z');
  EXPECT_EQ(left, T(3));
  EXPECT_EQ(right, T(4));
}

}  // namespace
}  // namespace avl::cases::test
