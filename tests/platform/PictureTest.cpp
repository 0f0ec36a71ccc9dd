// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace avl::platform {
namespace {

Bitmap twoByTwo(Rgb bottomLeft) {
  Bitmap bitmap(2, 2, kWhite);
  bitmap.set(1, 0, kBlack);
  bitmap.set(0, 1, bottomLeft);
  return bitmap;
}

TEST(PictureTest, SeeThroughColourIsTheBottomLeftPixelMatchedExactly) {
  const TPicture whiteKey(twoByTwo(kWhite));
  EXPECT_EQ(whiteKey.TransparentColor(), kWhite);
  EXPECT_TRUE(whiteKey.isSeeThrough(0, 0));
  EXPECT_FALSE(whiteKey.isSeeThrough(1, 0));
  EXPECT_TRUE(whiteKey.isSeeThrough(0, 1));

  // With another colour in the bottom-left corner, that colour is see-through and white is
  // drawn.
  const Rgb red{255, 0, 0};
  const TPicture redKey(twoByTwo(red));
  EXPECT_EQ(redKey.TransparentColor(), red);
  EXPECT_FALSE(redKey.isSeeThrough(0, 0));
  EXPECT_TRUE(redKey.isSeeThrough(0, 1));

  // One step off in a single channel is not the see-through colour.
  Bitmap nearWhite = twoByTwo(kWhite);
  nearWhite.set(1, 1, Rgb{254, 255, 255});
  EXPECT_FALSE(TPicture(nearWhite).isSeeThrough(1, 1));
}

TEST(PictureTest, AssignTakesACopyAndLeavesTheSourceAlone) {
  const TPicture source(twoByTwo(kWhite));
  TPicture target(Bitmap(3, 1, kBlack));
  target.Assign(source);
  EXPECT_EQ(target, source);
  EXPECT_EQ(target.Width(), 2);
  EXPECT_EQ(source.bitmap(), twoByTwo(kWhite));

  // Replacing the copy again leaves the first source unchanged.
  target.Assign(TPicture(Bitmap(3, 1, kBlack)));
  EXPECT_EQ(source.bitmap(), twoByTwo(kWhite));
  EXPECT_NE(target, source);
}

TEST(PictureTest, EmptyPictureHasNoSize) {
  const TPicture empty;
  EXPECT_TRUE(empty.Empty());
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(empty.Height(), 0);
  EXPECT_TRUE(empty.bitmap().empty());
}

TEST(PictureTest, KeepsOneDrawingPerScaleForTheLatestFourScales) {
  const TPicture picture(twoByTwo(kWhite));
  // A copy as a control takes one: it shares the picture's data.
  TPicture copy;
  copy.Assign(picture);
  const std::vector<double> scales{1.5, 2, 2.5, 3};
  std::vector<std::shared_ptr<const Sprite>> drawn;
  for (const double scale : scales) {
    drawn.push_back(picture.drawnAt(scale));
    picture.keep(scale, drawn.back());
  }
  EXPECT_EQ(drawn[1]->width(), 4) << "the pixels enlarged";
  // A second drawing for a scale, or none at all, changes nothing and pushes no scale out.
  for (int i = 0; i < 4; ++i) picture.keep(2, picture.drawnAt(2));
  picture.keep(5, nullptr);
  for (std::size_t i = 0; i < scales.size(); ++i)
    EXPECT_EQ(&copy.spriteAt(scales[i]), drawn[i].get()) << "copies share them; " << scales[i];

  // A fifth scale pushes out the oldest.
  picture.keep(4, picture.drawnAt(4));
  for (std::size_t i = 1; i < scales.size(); ++i)
    EXPECT_EQ(&picture.spriteAt(scales[i]), drawn[i].get()) << scales[i];
  EXPECT_NE(&picture.spriteAt(1.5), drawn[0].get()) << "drawn again";
}

}  // namespace
}  // namespace avl::platform
