// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "art/Draw.h"
#include "art/Outlines.h"
#include "art/PictureId.h"
#include "platform/Rasterizer.h"
#include "platform/Sprite.h"
#include "support/CarriedPictures.h"

namespace avl::art {
namespace {

using platform::Bitmap;
using platform::Rgb;
using platform::Sprite;
using platform::VectorArt;

std::string nameOf(PictureId id) {
  return std::string(pictureName(id));
}

bool twoColour(PictureId id) {
  return id != PictureId::tree_h1 && id != PictureId::tree_h2 && id != PictureId::tree_h3 &&
         id != PictureId::tree_h4;
}

// How much of each pixel one shape of the outlines covers, at scale 1.
std::vector<float> coverageAtOne(const VectorArt& art, std::size_t shape) {
  const platform::Rasterizer raster(art.width, art.height, 1.0, art.width, art.height);
  return raster.coverage(art.shapes[shape].polygons);
}

class EveryOutline : public ::testing::TestWithParam<PictureId> {
 protected:
  PictureId id = GetParam();
  VectorArt outline = outlineOf(GetParam());
  Bitmap pixels = drawPicture(GetParam());
};

TEST_P(EveryOutline, HasTheSizeOfItsPixelsAndLiesInsideThem) {
  EXPECT_EQ(outline.width, pixels.width());
  EXPECT_EQ(outline.height, pixels.height());
  ASSERT_FALSE(outline.shapes.empty());
  for (const platform::FilledShape& shape : outline.shapes) {
    ASSERT_FALSE(shape.polygons.empty());
    for (const platform::Polygon& polygon : shape.polygons) {
      EXPECT_GE(polygon.size(), 3u);
      for (const platform::PathPoint& p : polygon) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, outline.width);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, outline.height);
      }
    }
  }
}

TEST_P(EveryOutline, IsDrawnInThePicturesColours) {
  // The ink is black; a triangle's figure comes first, in its fill, under the black lettering.
  EXPECT_EQ(outline.shapes.back().colour, platform::kBlack);
  if (twoColour(id)) {
    EXPECT_EQ(outline.shapes.size(), 1u);
    return;
  }
  ASSERT_EQ(outline.shapes.size(), 2u);
  const Rgb middle = pixels.at(pixels.width() / 2, pixels.height() / 3);
  EXPECT_EQ(outline.shapes.front().colour, middle) << "the fill of the figure";
}

// Drawn at scale 1 and cut at half coverage, the outlines give the picture's pixels: a pixel may
// come out the other way only where the outline runs through it (along a slope, or where the
// straight strokes of the X and the Y fill a one-pixel notch of the pixels), never one that the
// outline misses or covers whole.
class TwoColourOutline : public EveryOutline {};

TEST_P(TwoColourOutline, AtScaleOneTheOutlinesFollowThePixels) {
  const std::vector<float> ink = coverageAtOne(outline, 0);
  int inked = 0;
  int astray = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const bool black = pixels.at(x, y) == platform::kBlack;
      const float covered =
          ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width()) +
              static_cast<std::size_t>(x)];
      inked += black ? 1 : 0;
      if (black == (covered >= 0.5f)) continue;
      ++astray;
      EXPECT_GT(covered, 0.0f) << x << "," << y << ": the outline misses a pixel of ink";
      EXPECT_LT(covered, 1.0f) << x << "," << y << ": the outline covers a white pixel";
    }
  }
  EXPECT_LE(astray * 20, inked) << astray << " of " << inked;
}

INSTANTIATE_TEST_SUITE_P(Outlines, EveryOutline, ::testing::ValuesIn(kAllPictures),
                         [](const auto& param) { return nameOf(param.param); });

// The triangles' pixels are themselves smoothed from their geometry, so only the two-colour
// pictures, given pixel for pixel, are compared this way.
INSTANTIATE_TEST_SUITE_P(Outlines, TwoColourOutline,
                         ::testing::Values(PictureId::node_x, PictureId::node_y, PictureId::node_z,
                                           PictureId::label_h, PictureId::label_h1,
                                           PictureId::label_h2, PictureId::edge_left,
                                           PictureId::edge_right),
                         [](const auto& param) { return nameOf(param.param); });

// The sprite laid over white and reduced back to board pixels with a box filter: each board
// pixel the area-weighted mean of the device pixels it covers.
Bitmap reducedBack(const Sprite& sprite, int width, int height, double scale) {
  Bitmap out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double sum[3] = {0, 0, 0};
      double weights = 0;
      for (auto dy = static_cast<int>(std::floor(y * scale));
           dy < std::min(sprite.height(), static_cast<int>(std::ceil((y + 1) * scale))); ++dy) {
        for (auto dx = static_cast<int>(std::floor(x * scale));
             dx < std::min(sprite.width(), static_cast<int>(std::ceil((x + 1) * scale))); ++dx) {
          const double w =
              (std::min<double>(dx + 1, (x + 1) * scale) - std::max<double>(dx, x * scale)) *
              (std::min<double>(dy + 1, (y + 1) * scale) - std::max<double>(dy, y * scale));
          const platform::Rgb p = platform::colourOf(
              platform::laidOver(sprite.at(dx, dy), platform::pixelWord(platform::kWhite)));
          sum[0] += w * p.r;
          sum[1] += w * p.g;
          sum[2] += w * p.b;
          weights += w;
        }
      }
      const auto channel = [&](int i) {
        return static_cast<std::uint8_t>(std::lround(sum[i] / weights));
      };
      out.set(x, y, {channel(0), channel(1), channel(2)});
    }
  }
  return out;
}

struct Scaled {
  const char* name;
  double scale;
  // The bound on the mean difference per channel (of 255) between the picture and its drawing
  // reduced back. At 1.5 every 1-pixel line of a frame or a stroke straddles device pixels and
  // comes back blurred; at whole scales only the outline's own departures from the pixels
  // remain.
  double meanBound;
};

const Scaled kScales[] = {{"oneAndAHalf", 1.5, 16}, {"two", 2.0, 4}, {"three", 3.0, 4}};

void PrintTo(const Scaled& s, std::ostream* os) {
  *os << s.name;
}

// A picture at a scale: the picture's own name, then the scale's in camelCase ("node_xAtTwo").
std::string nameAtScale(const std::tuple<PictureId, Scaled>& param) {
  std::string scale = std::get<1>(param).name;
  scale[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(scale[0])));
  return nameOf(std::get<0>(param)) + "At" + scale;
}

class OutlineAtScale : public ::testing::TestWithParam<std::tuple<PictureId, Scaled>> {};

TEST_P(OutlineAtScale, ReducedBackItStaysCloseToItsPixels) {
  const auto& [id, scaled] = GetParam();
  const Bitmap pixels = drawPicture(id);
  const Sprite sprite(outlineOf(id), scaled.scale);
  const Bitmap back = reducedBack(sprite, pixels.width(), pixels.height(), scaled.scale);
  double total = 0;
  int far = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const Rgb a = pixels.at(x, y), b = back.at(x, y);
      const double difference =
          (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0;
      total += difference;
      far += difference > 128 ? 1 : 0;
    }
  }
  const int count = pixels.width() * pixels.height();
  EXPECT_LE(total / count, scaled.meanBound);
  EXPECT_LE(far * 100, count) << "more than 1 in 100 pixels off by over half: " << far;
}

// Painting a drawing skips what lies outside each row's span: the span must hold every pixel
// that is not see-through, and start and end on one.
TEST_P(OutlineAtScale, EachRowsSpanIsExactlyTheColumnsThatHoldAnything) {
  const auto& [id, scaled] = GetParam();
  const Sprite sprite(outlineOf(id), scaled.scale);
  for (int y = 0; y < sprite.height(); ++y) {
    int first = sprite.width(), end = 0;
    for (int x = 0; x < sprite.width(); ++x) {
      if ((sprite.at(x, y) >> 24) == 0) continue;
      first = std::min(first, x);
      end = x + 1;
    }
    const Sprite::Span span = sprite.span(y);
    if (end == 0) {
      EXPECT_EQ(span.end, 0) << "row " << y << " holds nothing";
      continue;
    }
    EXPECT_EQ(span.first, first) << "row " << y;
    EXPECT_EQ(span.end, end) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Outlines, OutlineAtScale,
                         ::testing::Combine(::testing::ValuesIn(kAllPictures),
                                            ::testing::ValuesIn(kScales)),
                         [](const auto& param) { return nameAtScale(param.param); });

// Where an outline runs through a pixel (a slope, a curve, a triangle's side), the drawing at a
// higher scale shows it running through: the device pixels of that board pixel differ. A
// picture merely enlarged would show them all alike.
class Smoothness : public ::testing::TestWithParam<std::tuple<PictureId, Scaled>> {};

TEST_P(Smoothness, WhereAnOutlineCrossesAPixelItsDevicePixelsDiffer) {
  const auto& [id, scaled] = GetParam();
  const VectorArt outline = outlineOf(id);
  const std::vector<float> edge = coverageAtOne(outline, 0);
  const Sprite sprite(outline, scaled.scale);
  const double s = scaled.scale;
  int crossed = 0;
  int shown = 0;
  for (int y = 0; y < outline.height; ++y) {
    for (int x = 0; x < outline.width; ++x) {
      const float covered =
          edge[static_cast<std::size_t>(y) * static_cast<std::size_t>(outline.width) +
               static_cast<std::size_t>(x)];
      if (covered < 0.05f || covered > 0.95f) continue;
      ++crossed;
      const auto x0 = static_cast<int>(std::floor(x * s)), y0 = static_cast<int>(std::floor(y * s));
      bool alike = true;
      for (int dy = y0; dy < std::min(sprite.height(), static_cast<int>(std::ceil((y + 1) * s)));
           ++dy)
        for (int dx = x0; dx < std::min(sprite.width(), static_cast<int>(std::ceil((x + 1) * s)));
             ++dx)
          alike = alike && sprite.at(dx, dy) == sprite.at(x0, y0);
      shown += alike ? 0 : 1;
    }
  }
  ASSERT_GT(crossed, 20) << "the picture has sloped or curved outlines";
  EXPECT_GE(shown * 10, crossed * 9) << shown << " of " << crossed;
}

INSTANTIATE_TEST_SUITE_P(Outlines, Smoothness,
                         ::testing::Combine(::testing::Values(PictureId::label_h1,
                                                              PictureId::node_x,
                                                              PictureId::tree_h1),
                                            ::testing::ValuesIn(kScales)),
                         [](const auto& param) { return nameAtScale(param.param); });

}  // namespace
}  // namespace avl::art
