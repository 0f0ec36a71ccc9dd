// SPDX-License-Identifier: GPL-3.0-or-later

// The key points where pieces meet lie where the carried pictures show them: the stick's ends
// are the centres of its round ends, the node frame's outer sides are the box of its black
// pixels, and a triangle's tip is the middle of its top row.

#include <gtest/gtest.h>

#include <cmath>

#include "PictureTestSupport.h"
#include "art/KeyPoints.h"

namespace avl::art {
namespace {

using namespace picture_test;

struct StickEnds {
  PictureId picture;
  Spot upper;
  Spot lower;
};

// The centres of the pixels the round ends are centred on: (97, 4) and (2, 94) in edge_left,
// mirrored in edge_right.
const StickEnds kStickEnds[] = {
    {PictureId::edge_left, {97.5, 4.5}, {2.5, 94.5}},
    {PictureId::edge_right, {5.5, 4.5}, {100.5, 94.5}},
};

TEST(KeyPoints, TheStickEndsAreTheCentresOfTheRoundEnds) {
  for (const StickEnds& ends : kStickEnds) {
    SCOPED_TRACE(pictureName(ends.picture));
    EXPECT_EQ(stickUpperEnd(ends.picture), ends.upper);
    EXPECT_EQ(stickLowerEnd(ends.picture), ends.lower);
    const Bitmap picture = carried(ends.picture);
    for (const Spot end : {ends.upper, ends.lower}) {
      const int column = static_cast<int>(std::floor(end.x));
      const int row = static_cast<int>(std::floor(end.y));
      EXPECT_TRUE(isBlack(picture.at(column, row)));
      // The disc's outermost row, away from the stick, holds the disc alone: it is centred on
      // the end, two rows beyond the end's centre.
      const bool upper = end == ends.upper;
      const int outermost = upper ? row - 2 : row + 2;
      const Box region{std::max(column - 4, 0), outermost,
                       std::min(column + 4, picture.width() - 1), outermost};
      const auto disc = boundingBox(picture, region, isBlack);
      ASSERT_TRUE(disc);
      EXPECT_EQ((disc->left + disc->right + 1) / 2.0, end.x) << *disc;
      EXPECT_EQ(disc->right - disc->left + 1, 3) << *disc;
      const Box beyond{region.left, upper ? outermost - 1 : outermost + 1, region.right,
                       upper ? outermost - 1 : outermost + 1};
      EXPECT_FALSE(boundingBox(picture, beyond, isBlack)) << "the disc ends there";
    }
  }
}

TEST(KeyPoints, TheNodeFrameIsTheBoxOfTheBlackPixels) {
  for (const PictureId node : {PictureId::node_x, PictureId::node_y, PictureId::node_z}) {
    SCOPED_TRACE(pictureName(node));
    const Bitmap picture = carried(node);
    const auto box =
        boundingBox(picture, {0, 0, picture.width() - 1, picture.height() - 1}, isBlack);
    ASSERT_TRUE(box);
    EXPECT_EQ((Area{static_cast<double>(box->left), static_cast<double>(box->top), box->right + 1.0,
                    box->bottom + 1.0}),
              kNodeFrame);
  }
}

struct Tip {
  PictureId picture;
  double x;  // the middle of the top row's pure fill, in continuous coordinates
  int row;
};

// The tips as the pictures show them: pixel 47 of row 0, pixels 41 and 42 of row 0, pixel 34 of
// row 2, pixel 30 of row 0.
const Tip kTips[] = {{PictureId::tree_h1, 47.5, 0},
                     {PictureId::tree_h2, 42.0, 0},
                     {PictureId::tree_h3, 34.5, 2},
                     {PictureId::tree_h4, 30.5, 0}};

TEST(KeyPoints, TheTipIsTheMiddleOfTheTrianglesTopRow) {
  for (const Tip& expected : kTips) {
    SCOPED_TRACE(pictureName(expected.picture));
    const Spot tip = treeTip(expected.picture);
    EXPECT_EQ(tip.y, expected.row);
    // Within a third of a pixel of the middle of the drawn tip: the figure's apex, not the
    // pixels' rounding.
    EXPECT_NEAR(tip.x, expected.x, 0.35);
    const Bitmap picture = carried(expected.picture);
    EXPECT_FALSE(isWhite(picture.at(static_cast<int>(std::floor(tip.x)), expected.row)));
    for (int row = 0; row < expected.row; ++row)
      EXPECT_FALSE(nonWhiteSpan(picture, row)) << "row " << row << " lies above the tip";
  }
}

}  // namespace
}  // namespace avl::art
