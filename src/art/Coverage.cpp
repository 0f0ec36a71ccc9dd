// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Coverage.h"

#include <algorithm>
#include <limits>

namespace avl::art::detail {

namespace {

// Triangle slices: 20 per pixel row, measured in units of 1/200 pixel, so that a slice's centre
// ((2j + 1) / 40 of a row) and every corner given in hundredths lie on the same integer grid.
constexpr int kSlicesPerRow = 20;
constexpr std::int64_t kUnitsPerPixel = 200;
constexpr std::int64_t kUnitsPerHundredth = 2;

// Lettering samples: a 16 x 16 grid per pixel at odd multiples of 1/32 pixel, while outline points
// lie on even multiples (eighths); no sample ever sits on a horizontal or vertical outline edge.
constexpr int kSamplesPerAxis = 16;
constexpr int kSampleUnitsPerPixel = 32;
constexpr int kSampleUnitsPerEighth = 4;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Crossing test of a sample point against one closed contour, in sample units.
bool insideContour(Contour contour, std::int64_t px, std::int64_t py) {
  bool inside = false;
  const std::size_t n = contour.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const std::int64_t xi = std::int64_t{contour[i].x8} * kSampleUnitsPerEighth;
    const std::int64_t yi = std::int64_t{contour[i].y8} * kSampleUnitsPerEighth;
    const std::int64_t xj = std::int64_t{contour[j].x8} * kSampleUnitsPerEighth;
    const std::int64_t yj = std::int64_t{contour[j].y8} * kSampleUnitsPerEighth;
    if ((yi > py) == (yj > py)) continue;
    // The edge crosses the sample's row; is the crossing to the right of the sample?
    // px < xi + (py - yi) * (xj - xi) / (yj - yi), multiplied out with the sign of (yj - yi).
    const std::int64_t lhs = (px - xi) * (yj - yi);
    const std::int64_t rhs = (py - yi) * (xj - xi);
    if ((yj > yi) ? (lhs < rhs) : (lhs > rhs)) inside = !inside;
  }
  return inside;
}

struct Box {
  int left = std::numeric_limits<int>::max();
  int top = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min();  // exclusive, in pixels
  int bottom = std::numeric_limits<int>::min();
};

// The pixels that a contour can touch.
Box pixelBox(Contour contour, int left, int top) {
  Box box;
  for (const OutlinePoint& p : contour) {
    box.left = std::min(box.left, left + static_cast<int>(floorDiv(p.x8, 8)));
    box.top = std::min(box.top, top + static_cast<int>(floorDiv(p.y8, 8)));
    box.right = std::max(box.right, left + static_cast<int>(floorDiv(p.x8 + 7, 8)));
    box.bottom = std::max(box.bottom, top + static_cast<int>(floorDiv(p.y8 + 7, 8)));
  }
  return box;
}

}  // namespace

CoverageMap triangleCoverage(const UprightTriangle& t, int width, int height) {
  const std::int64_t ax = std::int64_t{t.apexX} * kUnitsPerHundredth;
  const std::int64_t ay = std::int64_t{t.apexY} * kUnitsPerHundredth;
  const std::int64_t by = std::int64_t{t.baseY} * kUnitsPerHundredth;
  const std::int64_t leftRun = std::int64_t{t.baseLeftX} * kUnitsPerHundredth - ax;
  const std::int64_t rightRun = std::int64_t{t.baseRightX} * kUnitsPerHundredth - ax;
  const std::int64_t rise = by - ay;  // > 0

  // Every x below is scaled by `rise`, so the sides' crossings stay whole numbers.
  const std::int64_t clipLeft = std::int64_t{t.clipLeft} * kUnitsPerHundredth * rise;
  const std::int64_t clipRight = std::int64_t{t.clipRight} * kUnitsPerHundredth * rise;
  const std::int64_t clipTop = std::int64_t{t.clipTop} * kUnitsPerHundredth;
  const std::int64_t clipBottom = std::int64_t{t.clipBottom} * kUnitsPerHundredth;
  const std::int64_t pixel = kUnitsPerPixel * rise;

  CoverageMap coverage(width, height, kSlicesPerRow * pixel);
  for (int y = 0; y < height; ++y) {
    for (int j = 0; j < kSlicesPerRow; ++j) {
      const std::int64_t sy = y * kUnitsPerPixel + (kUnitsPerPixel / kSlicesPerRow) * j +
                              kUnitsPerPixel / (2 * kSlicesPerRow);
      if (sy < ay || sy > by || sy < clipTop || sy > clipBottom) continue;
      const std::int64_t from = std::max(ax * rise + (sy - ay) * leftRun, clipLeft);
      const std::int64_t to = std::min(ax * rise + (sy - ay) * rightRun, clipRight);
      if (to <= from) continue;
      const int firstX = std::max(0, static_cast<int>(floorDiv(from, pixel)));
      const int lastX = std::min(width - 1, static_cast<int>(floorDiv(to - 1, pixel)));
      for (int x = firstX; x <= lastX; ++x) {
        const std::int64_t overlap = std::min(to, (x + 1) * pixel) - std::max(from, x * pixel);
        if (overlap > 0) coverage.add(x, y, overlap);
      }
    }
  }
  return coverage;
}

CoverageMap letteringCoverage(std::span<const PlacedGlyph> text, int width, int height) {
  CoverageMap coverage(width, height, kSamplesPerAxis * kSamplesPerAxis);
  // Glyphs never overlap, but the contours of one glyph may: a sample counts once for the glyph
  // when it falls inside any of its contours.
  for (const PlacedGlyph& placed : text) {
    Box box;
    for (Contour contour : placed.glyph.contours) {
      const Box b = pixelBox(contour, placed.left, placed.top);
      box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
             std::max(box.bottom, b.bottom)};
    }
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, height); ++y) {
      for (int x = std::max(box.left, 0); x < std::min(box.right, width); ++x) {
        std::int64_t hits = 0;
        for (int sj = 0; sj < kSamplesPerAxis; ++sj) {
          const std::int64_t py = std::int64_t{y - placed.top} * kSampleUnitsPerPixel + 2 * sj + 1;
          for (int si = 0; si < kSamplesPerAxis; ++si) {
            const std::int64_t px =
                std::int64_t{x - placed.left} * kSampleUnitsPerPixel + 2 * si + 1;
            for (Contour contour : placed.glyph.contours) {
              if (insideContour(contour, px, py)) {
                ++hits;
                break;
              }
            }
          }
        }
        if (hits > 0) coverage.add(x, y, hits);
      }
    }
  }
  return coverage;
}

}  // namespace avl::art::detail
