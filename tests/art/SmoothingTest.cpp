// SPDX-License-Identifier: GPL-3.0-or-later

// The whole-number arithmetic under the triangles' smoothing: coverage of pixels by a triangle and
// by lettering outlines, and the mixing of colours by those shares.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "PictureTestSupport.h"
#include "art/Coverage.h"
#include "art/Mixing.h"

namespace avl::art::detail {
namespace {

using picture_test::channels;
using platform::Rgb;

constexpr Rgb kBlue{0, 135, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kMagenta{255, 0, 255};

struct MixCase {
  std::string name;
  Rgb colour;
  Share share;
  Rgb expected;
};

void PrintTo(const MixCase& c, std::ostream* os) {
  *os << c.name;
}

class WhiteMix : public testing::TestWithParam<MixCase> {};

TEST_P(WhiteMix, MovesTheCoveredShareFromWhiteTowardsTheFill) {
  const MixCase& c = GetParam();
  EXPECT_EQ(channels(mixWithWhite(c.colour, c.share)), channels(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, WhiteMix,
                         testing::Values(MixCase{"uncovered", kBlue, {0, 10}, {255, 255, 255}},
                                         MixCase{"covered", kBlue, {10, 10}, {0, 135, 255}},
                                         // 255 * 0.9 = 229.5: halves go towards the fill.
                                         MixCase{"redTenth", kRed, {1, 10}, {255, 229, 229}},
                                         MixCase{"blueHalf", kBlue, {1, 2}, {127, 195, 255}},
                                         MixCase{"greenAlmostFull", kGreen, {97, 100}, {8, 255, 8}},
                                         MixCase{"magentaHalf", kMagenta, {1, 2}, {255, 127, 255}},
                                         // Rounds to white, but a touched pixel must stay visible.
                                         MixCase{"blueTouched", kBlue, {1, 1000}, {254, 255, 255}},
                                         MixCase{"redTouched", kRed, {1, 100000}, {255, 254, 255}}),
                         [](const testing::TestParamInfo<MixCase>& param) {
                           return param.param.name;
                         });

class BlackMix : public testing::TestWithParam<MixCase> {};

TEST_P(BlackMix, MovesTheInkedShareTowardsBlack) {
  const MixCase& c = GetParam();
  EXPECT_EQ(channels(mixWithBlack(c.colour, c.share)), channels(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlackMix,
    testing::Values(MixCase{"noInk", kBlue, {0, 256}, {0, 135, 255}},
                    MixCase{"fullInk", kBlue, {256, 256}, {0, 0, 0}},
                    // 135 / 2 = 67.5 and 255 / 2 = 127.5 go towards black.
                    MixCase{"blueHalf", kBlue, {128, 256}, {0, 67, 127}},
                    MixCase{"redQuarter", kRed, {64, 256}, {191, 0, 0}},
                    MixCase{"onAWhiteMix", Rgb{255, 229, 229}, {1, 2}, {127, 114, 114}},
                    MixCase{"blueTouched", kBlue, {1, 1000}, {0, 135, 254}},
                    MixCase{"blackStaysBlack", Rgb{0, 0, 0}, {1, 1000}, {0, 0, 0}}),
    [](const testing::TestParamInfo<MixCase>& param) { return param.param.name; });

// Shares as exact fractions: a * denominator == b * numerator.
bool shareIs(Share s, std::int64_t numerator, std::int64_t denominator) {
  return s.numerator * denominator == numerator * s.denominator;
}

TEST(TriangleCoverage, MeasuresAreasExactly) {
  // Apex (1, 0), base from (0, 2) to (2, 2): area 2 over four pixels.
  const UprightTriangle t{
      .apexX = 100, .apexY = 0, .baseY = 200, .baseLeftX = 0, .baseRightX = 200};
  const CoverageMap c = triangleCoverage(t, 2, 2);
  EXPECT_TRUE(shareIs(c.at(0, 0), 1, 4));
  EXPECT_TRUE(shareIs(c.at(1, 0), 1, 4));
  EXPECT_TRUE(shareIs(c.at(0, 1), 3, 4));
  EXPECT_TRUE(shareIs(c.at(1, 1), 3, 4));
}

TEST(TriangleCoverage, BaseBetweenRowsCoversItsShareOfTheRow) {
  // A wide triangle whose base lies a tenth into row 1.
  const UprightTriangle t{
      .apexX = 150, .apexY = -10000, .baseY = 110, .baseLeftX = -10000, .baseRightX = 10300};
  const CoverageMap c = triangleCoverage(t, 3, 3);
  for (int x = 0; x < 3; ++x) {
    EXPECT_TRUE(c.at(x, 0).full()) << x;
    EXPECT_TRUE(shareIs(c.at(x, 1), 1, 10)) << x;
    EXPECT_TRUE(c.at(x, 2).none()) << x;
  }
}

TEST(TriangleCoverage, CutsAtTheClipBox) {
  const UprightTriangle t{.apexX = 100,
                          .apexY = 0,
                          .baseY = 200,
                          .baseLeftX = 0,
                          .baseRightX = 200,
                          .clipLeft = 100,
                          .clipBottom = 150};
  const CoverageMap c = triangleCoverage(t, 2, 2);
  EXPECT_TRUE(c.at(0, 0).none());
  EXPECT_TRUE(c.at(0, 1).none());
  EXPECT_TRUE(shareIs(c.at(1, 0), 1, 4));
  // Right pixel, row 1, above the cut at y = 1.5: the triangle spans x from 1 to 1 + y / 2, so
  // the covered area is the integral of y / 2 from 1 to 1.5.
  EXPECT_TRUE(shareIs(c.at(1, 1), 5, 16));
}

TEST(TriangleCoverage, CutOffByThePictureBorder) {
  // Corners far outside the picture: every pixel is covered in full.
  const UprightTriangle t{
      .apexX = 100, .apexY = -100000, .baseY = 100000, .baseLeftX = -100000, .baseRightX = 100000};
  const CoverageMap c = triangleCoverage(t, 2, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 2; ++x) EXPECT_TRUE(c.at(x, y).full()) << x << ", " << y;
  }
}

constexpr std::array<OutlinePoint, 4> kSquare{
    {{0.25, 0.25}, {1.75, 0.25}, {1.75, 1.75}, {0.25, 1.75}}};
constexpr std::array<Contour, 1> kSquareGlyph{Contour{kSquare}};
constexpr std::array<OutlinePoint, 3> kWedge{{{0, 0}, {2, 0}, {0, 2}}};
// Two overlapping contours count once.
constexpr std::array<Contour, 2> kOverlap{Contour{kWedge}, Contour{kSquare}};

TEST(LetteringCoverage, CountsSamplesInsideTheOutline) {
  const std::array<PlacedGlyph, 1> text{PlacedGlyph{{kSquareGlyph}, 1, 0}};
  const CoverageMap c = letteringCoverage(text, 4, 3);
  EXPECT_TRUE(c.at(0, 0).none());
  EXPECT_TRUE(shareIs(c.at(1, 0), 9, 16));
  EXPECT_TRUE(shareIs(c.at(2, 0), 9, 16));
  EXPECT_TRUE(shareIs(c.at(1, 1), 9, 16));
  EXPECT_TRUE(shareIs(c.at(2, 1), 9, 16));
  EXPECT_TRUE(c.at(3, 0).none());
  EXPECT_TRUE(c.at(1, 2).none());
}

TEST(LetteringCoverage, OverlappingContoursCountOnce) {
  const std::array<PlacedGlyph, 1> text{PlacedGlyph{{kOverlap}, 0, 0}};
  const CoverageMap c = letteringCoverage(text, 2, 2);
  EXPECT_TRUE(c.at(0, 0).full());
  // The wedge's diagonal halves pixel (1, 1); the square adds its quarter inside the other half.
  EXPECT_GT(c.at(1, 1).numerator * 2, c.at(1, 1).denominator);
  EXPECT_LT(c.at(1, 1).numerator, c.at(1, 1).denominator);
}

TEST(LetteringCoverage, GlyphsPartlyOutsideThePictureAreCut) {
  const std::array<PlacedGlyph, 1> text{PlacedGlyph{{kSquareGlyph}, -1, -1}};
  const CoverageMap c = letteringCoverage(text, 2, 2);
  EXPECT_TRUE(shareIs(c.at(0, 0), 9, 16));
  EXPECT_TRUE(c.at(1, 0).none());
  EXPECT_TRUE(c.at(0, 1).none());
}

}  // namespace
}  // namespace avl::art::detail
