// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/Glyphs.h"

// How much of each pixel a figure covers, measured with whole numbers only, so that the drawn
// pictures come out byte for byte the same with every compiler and on every machine.

namespace avl::art::detail {

// A share of pixel coverage: numerator / denominator, 0 <= numerator <= denominator.
struct Share {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;

  bool none() const { return numerator == 0; }
  bool full() const { return numerator == denominator; }
  bool atMostHalf() const { return 2 * numerator <= denominator; }
  bool atLeastHalf() const { return 2 * numerator >= denominator; }
};

// Coverage of every pixel of a width x height picture.
class CoverageMap {
 public:
  CoverageMap(int width, int height, std::int64_t denominator)
      : width_(width),
        height_(height),
        denominator_(denominator),
        numerators_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Share at(int x, int y) const { return {numerators_[index(x, y)], denominator_}; }
  void add(int x, int y, std::int64_t amount) { numerators_[index(x, y)] += amount; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::int64_t denominator_;
  std::vector<std::int64_t> numerators_;
};

// An upright triangle with a horizontal base, in hundredths of a pixel (continuous coordinates:
// pixel (x, y) covers the square from x to x + 1 and from y to y + 1). It is cut off at the
// picture's border, and further by the cut lines when they lie inside the picture.
struct UprightTriangle {
  static constexpr int kNoCut = 1'000'000;

  int apexX = 0;
  int apexY = 0;
  int baseY = 0;  // below the apex
  int baseLeftX = 0;
  int baseRightX = 0;
  // Nothing is drawn left of clipLeft, above clipTop, right of clipRight or below clipBottom.
  int clipLeft = -kNoCut;
  int clipTop = -kNoCut;
  int clipRight = kNoCut;
  int clipBottom = kNoCut;
};

// Area coverage of the triangle: each pixel is cut into horizontal slices, and the length of each
// slice inside the triangle is measured exactly.
CoverageMap triangleCoverage(const UprightTriangle& triangle, int width, int height);

// A glyph put at a whole-pixel position: its box's top-left corner at (left, top).
struct PlacedGlyph {
  OutlineGlyph glyph;
  int left = 0;
  int top = 0;
};

// Coverage of a line of lettering: the share of a 16 x 16 grid of sample points in each pixel that
// falls inside any contour of any glyph.
CoverageMap letteringCoverage(std::span<const PlacedGlyph> text, int width, int height);

}  // namespace avl::art::detail
