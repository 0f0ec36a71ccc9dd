// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "platform/Rasterizer.h"
#include "platform/Sprite.h"

namespace avl::platform {
namespace {

// Checks how outlines become pixels, in two stages. Rasterizer turns polygons in board pixels into
// one coverage value from 0 to 1 for each device pixel; Sprite lays coloured shapes over each
// other with that coverage as opacity and keeps, for each row, just the span of words between the
// first and the last that show. The last test covers laidOver(), which blends one such
// premultiplied word over the pixel beneath. Many tests compare the summed coverage with the
// figure's area, which catches errors that single pixels would miss.
Polygon box(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// Coverage is stored row by row, so pixel (x, y) lies at y * width + x.
float at(const std::vector<float>& coverage, int width, int x, int y) {
  return coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
}

double total(const std::vector<float>& coverage) {
  return std::accumulate(coverage.begin(), coverage.end(), 0.0);
}

TEST(Rasterizer, ABoxOnWholePixelsCoversThemExactly) {
  // The arguments are the width and height in device pixels, the scale, and the picture's right
  // and bottom border in device pixels. At scale 1 the border matches the size.
  const Rasterizer raster(6, 5, 1.0, 6, 5);
  const std::vector<Polygon> shape{box(1, 1, 4, 3)};
  const std::vector<float> c = raster.coverage(shape);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(at(c, 6, x, y), (x >= 1 && x < 4 && y >= 1 && y < 3) ? 1.0f : 0.0f)
          << x << "," << y;
}

TEST(Rasterizer, EdgesBetweenPixelsGiveTheCoveredShare) {
  // At scale 1.5 a box from 1 to 2 board pixels runs from 1.5 to 3 device pixels: half of
  // device pixel 1, all of pixel 2.
  const Rasterizer raster(5, 5, 1.5, 7.5, 7.5);
  const std::vector<float> c = raster.coverage(std::vector<Polygon>{box(1, 0, 2, 2)});
  EXPECT_FLOAT_EQ(at(c, 5, 0, 1), 0.0f);
  EXPECT_FLOAT_EQ(at(c, 5, 1, 1), 0.5f);
  EXPECT_FLOAT_EQ(at(c, 5, 2, 1), 1.0f);
  EXPECT_FLOAT_EQ(at(c, 5, 3, 1), 0.0f);
  EXPECT_NEAR(total(c), 1.5 * 3.0, 1e-6) << "the area, 1 x 2 board pixels at 1.5";
}

TEST(Rasterizer, ASlopedSideGivesTheAreaOfTheFigure) {
  // A right triangle with legs of 10 and 8 device pixels: 40 square pixels, partly covered all
  // along its hypotenuse.
  const Rasterizer raster(12, 10, 1.0, 12, 10);
  const std::vector<float> c = raster.coverage(std::vector<Polygon>{{{0, 0}, {10, 8}, {0, 8}}});
  EXPECT_NEAR(total(c), 40.0, 0.2);
  int partial = 0;
  // Pixels within 0.02 of empty or full are not counted as partial. The hypotenuse crosses ten
  // columns, so at least ten pixels must be.
  for (const float v : c) partial += v > 0.02f && v < 0.98f ? 1 : 0;
  EXPECT_GE(partial, 10) << "a smooth side, not a staircase";
}

TEST(Rasterizer, OverlappingPolygonsCountOnceWhicheverWayTheirPointsRun) {
  const Rasterizer raster(8, 4, 1.0, 8, 4);
  // The boxes overlap from 2.5 to 4 and run in opposite directions. Adding them up would give 16 +
  // 14 = 30 instead of 24, and letting directions cancel would leave a hole in the overlap.
  Polygon backwards = box(2.5, 0, 6, 4);
  std::reverse(backwards.begin(), backwards.end());
  const std::vector<float> c = raster.coverage(std::vector<Polygon>{box(0, 0, 4, 4), backwards});
  for (int x = 0; x < 6; ++x) EXPECT_FLOAT_EQ(at(c, 8, x, 2), 1.0f) << x;
  EXPECT_FLOAT_EQ(at(c, 8, 6, 2), 0.0f);
  EXPECT_NEAR(total(c), 6 * 4, 1e-6) << "the union, not the sum";
}

TEST(Rasterizer, NothingIsDrawnBeyondThePicturesBorder) {
  // A picture 3 board pixels wide at 1.5 ends in the middle of device pixel 4.
  const Rasterizer raster(5, 2, 1.5, 4.5, 3);
  // The box sticks out on both sides, from -3 to 13.5 in device pixels; it is cut at 0 and at the
  // border of 4.5, which leaves half of pixel 4.
  const std::vector<float> c = raster.coverage(std::vector<Polygon>{box(-2, 0, 9, 2)});
  EXPECT_FLOAT_EQ(at(c, 5, 0, 0), 1.0f);
  EXPECT_FLOAT_EQ(at(c, 5, 4, 0), 0.5f);
  EXPECT_NEAR(total(c), 4.5 * 2, 1e-6);
}

TEST(Sprite, ShapesLieOverEachOtherInOrderWithTheirCoverageAsOpacity) {
  const VectorArt art{4, 2, {{kWhite, {box(0, 0, 4, 2)}}, {kBlack, {box(1, 0, 2.5, 2)}}}};
  const Sprite sprite(art, 1.0);
  ASSERT_EQ(sprite.width(), 4);
  EXPECT_EQ(sprite.at(0, 0), 0xffffffffu);
  EXPECT_EQ(sprite.at(1, 0), 0xff000000u);
  EXPECT_EQ(sprite.at(2, 0), 0xff808080u) << "half black over white";
  EXPECT_EQ(sprite.at(3, 0), 0xffffffffu);
}

TEST(Sprite, WhatNoShapeCoversIsSeeThroughAndCostsNothing) {
  const VectorArt art{10, 3, {{kBlack, {box(3, 1, 5.5, 2)}}}};
  const Sprite sprite(art, 2.0);
  ASSERT_EQ(sprite.width(), 20);
  ASSERT_EQ(sprite.height(), 6);
  EXPECT_EQ(sprite.span(0).end, 0) << "an empty row holds nothing";
  // At scale 2 the box runs from column 6 to 11 and covers rows 2 and 3. The end is one past the
  // last word, so column 10 is the last one drawn.
  EXPECT_EQ(sprite.span(2).first, 6);
  EXPECT_EQ(sprite.span(2).end, 11);
  EXPECT_EQ(sprite.at(5, 2), 0u);
  EXPECT_EQ(sprite.at(10, 2) >> 24, 255u);
}

// A thin stick across its box keeps the words of its spans only, and reads the same as the
// picture drawn whole: see-through everywhere else.
TEST(Sprite, KeepsOnlyTheWordsOfItsSpans) {
  const VectorArt art{20, 20, {{kBlack, {{{{1, 0}, {3, 0}, {20, 17}, {20, 19}}}}}}};
  const Sprite sprite(art, 2.0);
  std::size_t spanned = 0;
  for (int y = 0; y < sprite.height(); ++y) {
    const Sprite::Span span = sprite.span(y);
    spanned += static_cast<std::size_t>(span.end - span.first);
    for (int x = 0; x < sprite.width(); ++x) {
      if (x >= span.first && x < span.end) continue;
      EXPECT_EQ(sprite.at(x, y), 0u) << x << ", " << y;
    }
    // Spans must be tight: a see-through word at either end would be memory kept for nothing.
    if (span.end > span.first) {
      EXPECT_NE(sprite.at(span.first, y) >> kAlphaShift, 0u) << "row " << y << " starts covered";
      EXPECT_NE(sprite.at(span.end - 1, y) >> kAlphaShift, 0u) << "row " << y << " ends covered";
    }
  }
  EXPECT_EQ(sprite.wordsKept(), spanned);
  // The sprite is 40 x 40, so fewer than 400 of its 1600 words may be kept.
  EXPECT_LT(sprite.wordsKept() * 4, static_cast<std::size_t>(sprite.width() * sprite.height()));
}

// Words given whole keep the same spans as the drawing would, and read back as given.
TEST(Sprite, WordsGivenWholeReadBackAsGiven) {
  const std::vector<std::uint32_t> words{0u,          0xff000000u, 0u, 0x80404040u,  //
                                         0u,          0u,          0u, 0u,           //
                                         0xffffffffu, 0u,          0u, 0u};
  const Sprite sprite(4, 3, words);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(sprite.at(x, y), words[static_cast<std::size_t>(y * 4 + x)]);
  EXPECT_EQ(sprite.span(0).first, 1);
  EXPECT_EQ(sprite.span(0).end, 4);
  EXPECT_EQ(sprite.span(1).end, 0) << "an empty row";
  EXPECT_EQ(sprite.span(2).first, 0);
  EXPECT_EQ(sprite.span(2).end, 1);
  // Row 0 keeps three words, as the see-through one at column 2 lies inside its span; row 1 keeps
  // none and row 2 one.
  EXPECT_EQ(sprite.wordsKept(), 4u);
}

TEST(Sprite, APartlyCoveredPixelBlendsWithWhatLiesBeneath) {
  const std::uint32_t grey = 0xfff0f0f0u;
  EXPECT_EQ(laidOver(0u, grey), grey);
  EXPECT_EQ(laidOver(0xff0087ffu, grey), 0xff0087ffu);
  // Half-covered blue (premultiplied: half of each channel) over the board's grey.
  const std::uint32_t halfBlue = 0x80004480u;
  const std::uint32_t mixed = laidOver(halfBlue, grey);
  // Opacity 0x80 is 128, which leaves 127 of 255 for the grey. 240 * 127 / 255, rounded, is 120,
  // so red becomes 0 + 120 and blue 128 + 120 = 248.
  EXPECT_EQ((mixed >> 16) & 0xff, 0x00u + (0xf0u * 127 + 127) / 255);
  EXPECT_EQ(mixed & 0xff, 0x80u + (0xf0u * 127 + 127) / 255);
  EXPECT_EQ(mixed >> 24, 0xffu);
}

}  // namespace
}  // namespace avl::platform
