// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/Rasterizer.h"

namespace avl::platform {

namespace {

// Rounded to the nearest step; every value here is 0 or more.
std::uint32_t byte(float v) {
  // A value that rounds to 256 would spill into the neighbouring channel once shifted into the
  // word, so the result stops at 255.
  return static_cast<std::uint32_t>(std::min(std::lround(v), 255L));
}

// One shape's colour, `covered` of the pixel, laid over what the shapes before it left there.
std::uint32_t laidOnto(std::uint32_t beneath, Rgb colour, float covered) {
  // The words are premultiplied, so what lies beneath only shrinks by the share left open: a
  // channel of 100 under a value of 200 at coverage 0.25 becomes 50 + 75 = 125.
  const float keep = 1 - covered;
  const auto channel = [&](int shift, std::uint8_t value) {
    return covered * value + keep * static_cast<float>((beneath >> shift) & 0xffu);
  };
  // Opacity follows the same sum with 255 as the colour's value: half coverage over nothing gives
  // 127.5, kept as 128. The shift has no mask, so opacity must be the topmost part of the word.
  const std::uint32_t a = byte(covered * 255 + keep * static_cast<float>(beneath >> kAlphaShift));
  if (a == 0) return 0;
  // A premultiplied channel never exceeds the opacity, whatever the rounding did.
  const auto word = [&](int shift, std::uint8_t value) {
    return std::min(byte(channel(shift, value)), a) << shift;
  };
  return (a << kAlphaShift) | word(kPixelLayout.red, colour.r) |
         word(kPixelLayout.green, colour.g) | word(kPixelLayout.blue, colour.b);
}

}  // namespace

// Sizes round up while the raster's limits stay exact: 10 units at scale 1.25 make 13 columns cut
// off at 12.5, so the last column is at most half covered.
Sprite::Sprite(const VectorArt& art, double scale)
    : width_(static_cast<int>(std::ceil(art.width * scale))),
      height_(static_cast<int>(std::ceil(art.height * scale))) {
  const Rasterizer raster(width_, height_, scale, art.width * scale, art.height * scale);
  // Each row holds the columns the shapes have reached so far, from[y] on.
  std::vector<std::vector<std::uint32_t>> rows(static_cast<std::size_t>(height_));
  std::vector<int> from(static_cast<std::size_t>(height_), 0);
  for (const FilledShape& shape : art.shapes) {
    const std::uint32_t solid = pixelWord(shape.colour);
    raster.coverRows(shape.polygons, [&](int y, int first, int end, const float* covered) {
      std::vector<std::uint32_t>& line = rows[static_cast<std::size_t>(y)];
      int& lineFrom = from[static_cast<std::size_t>(y)];
      // Taken before the row grows. Adding columns at the front leaves this end where it was, so
      // the test against `end` below still holds.
      const int lineEnd = lineFrom + static_cast<int>(line.size());
      if (line.empty()) {
        line.assign(static_cast<std::size_t>(end - first), 0u);
        lineFrom = first;
      } else {
        // A row holding columns 5 to 7 that gets 3 to 9 gains two zeros in front and two behind.
        // Columns in a gap between old and new stay 0, see-through.
        if (first < lineFrom) {
          line.insert(line.begin(), static_cast<std::size_t>(lineFrom - first), 0u);
          lineFrom = first;
        }
        if (end > lineEnd) line.resize(static_cast<std::size_t>(end - lineFrom), 0u);
      }
      // Set only after the row has its final size, as insert and resize may move its storage.
      std::uint32_t* words = line.data() + (first - lineFrom);
      for (int x = 0; x < end - first; ++x) {
        const float c = covered[x];
        // Most covered pixels are covered whole: the colour itself, whatever lay beneath.
        if (c == 1)
          words[x] = solid;
        else if (c != 0)
          words[x] = laidOnto(words[x], shape.colour, c);
      }
    });
  }
  keepRows(rows, from);
}

// `pixels` must hold width * height words, as each row is copied by its offset alone.
Sprite::Sprite(int width, int height, const std::vector<std::uint32_t>& pixels)
    : width_(width), height_(height) {
  std::vector<std::vector<std::uint32_t>> rows(static_cast<std::size_t>(height_));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const auto row =
        pixels.begin() + static_cast<std::ptrdiff_t>(y * static_cast<std::size_t>(width));
    rows[y].assign(row, row + width);
  }
  keepRows(rows, std::vector<int>(static_cast<std::size_t>(height_), 0));
}

// Works in two passes: the first finds each row's span and the total, so that the second can
// append all words after a single reservation.
void Sprite::keepRows(const std::vector<std::vector<std::uint32_t>>& rows,
                      const std::vector<int>& from) {
  spans_.assign(rows.size(), Span{});
  starts_.assign(rows.size(), 0);
  const auto seeThrough = [](std::uint32_t word) { return (word >> kAlphaShift) == 0; };
  std::size_t kept = 0;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::vector<std::uint32_t>& line = rows[y];
    // Only the ends are trimmed: from column 4 on, see-through, solid, see-through, solid,
    // see-through gives the span [5, 8), gap included. The backward search stops at `first`, so a
    // wholly see-through row comes out empty.
    const auto first = std::find_if_not(line.begin(), line.end(), seeThrough);
    const auto end =
        std::find_if_not(line.rbegin(), std::make_reverse_iterator(first), seeThrough).base();
    if (first == end) continue;
    spans_[y] = {from[y] + static_cast<int>(first - line.begin()),
                 from[y] + static_cast<int>(end - line.begin())};
    kept += static_cast<std::size_t>(end - first);
  }
  pixels_.reserve(kept);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    // Set for empty rows too, so that spanWords has a valid offset for every row.
    starts_[y] = pixels_.size();
    const Span s = spans_[y];
    // With columns counted from 0, a span that holds anything ends at 1 or later, so an end of 0
    // marks an empty row.
    if (s.end == 0) continue;
    const auto first = rows[y].begin() + (s.first - from[y]);
    pixels_.insert(pixels_.end(), first, first + (s.end - s.first));
  }
}

}  // namespace avl::platform
