// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/FrameCompare.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace avl::checker {

// Works out which device pixels a control can touch, gathers areas on a tile grid, and finds and
// words the first pixel in which two frames differ. TileRegion::add marks tiles, and take turns
// them into rectangles that do not overlap, clearing the marks for the next round. The comparing
// functions read both buffers at the same coordinates, so the frames must have one size.
platform::Rect deviceAround(const platform::Rect& r, double scale, const platform::Rect& frame) {
  if (r.empty()) return {};
  constexpr double kSpare = 2;
  // Far beyond any frame; keeps the arithmetic inside 32 bits.
  constexpr double kFar = 1 << 29;
  // The limit is applied before the cast, because converting a double that does not fit an int is
  // undefined. With both ends within 2^29 of zero, the differences below are at most 2^30.
  const auto clamp = [&](double v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
  const int left = clamp(std::floor(r.left * scale) - kSpare);
  const int top = clamp(std::floor(r.top * scale) - kSpare);
  // At scale 1.5, a rectangle from 3 to 10 covers 4.5 to 15, so left becomes 4 - 2 = 2 and right
  // 15 + 2 = 17.
  const int right = clamp(std::ceil(static_cast<double>(r.right()) * scale) + kSpare);
  const int bottom = clamp(std::ceil(static_cast<double>(r.bottom()) * scale) + kSpare);
  return platform::Rect{left, top, right - left, bottom - top}.intersected(frame);
}

// Rounding up gives a partly filled last tile its own column: a width of 900 needs 931 / 32 = 29.
// A firstRow_ above lastRow_ means that nothing is marked.
TileRegion::TileRegion(const platform::Rect& frame)
    : frame_(frame),
      columns_((frame.width + kTile - 1) / kTile),
      rows_((frame.height + kTile - 1) / kTile),
      marked_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)),
      firstRow_(rows_),
      lastRow_(-1) {}

void TileRegion::add(const platform::Rect& area) {
  const platform::Rect inside = area.intersected(frame_);
  if (inside.empty()) return;
  const int left = (inside.left - frame_.left) / kTile;
  // The last pixel inside is right() - 1. Without the subtraction, an area ending at offset 64
  // would also mark tile 2, though its last pixel, 63, lies in tile 1.
  const int right = static_cast<int>((inside.right() - 1 - frame_.left) / kTile);
  const int top = (inside.top - frame_.top) / kTile;
  const int bottom = static_cast<int>((inside.bottom() - 1 - frame_.top) / kTile);
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) marked_[tile(row, column)] = 1;
  firstRow_ = std::min(firstRow_, top);
  lastRow_ = std::max(lastRow_, bottom);
}

std::vector<platform::Rect> TileRegion::take() {
  std::vector<platform::Rect> rects;
  for (int row = firstRow_; row <= lastRow_; ++row) {
    std::uint8_t* tiles = marked_.data() + tile(row, 0);
    for (int column = 0; column < columns_;) {
      if (!tiles[column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns_ && tiles[column]) tiles[column++] = 0;
      rects.push_back(platform::Rect{frame_.left + first * kTile, frame_.top + row * kTile,
                                     (column - first) * kTile, kTile}
                          .intersected(frame_));
    }
  }
  firstRow_ = rows_;
  lastRow_ = -1;
  return rects;
}

std::optional<platform::Point> firstDifference(const platform::FrameBuffer& a,
                                               const platform::FrameBuffer& b,
                                               const platform::Rect& area) {
  const platform::Rect inside = area.intersected(a.bounds());
  const auto width = static_cast<std::size_t>(inside.width);
  for (int y = inside.top; y < inside.bottom(); ++y) {
    const std::uint32_t* rowA = a.row(y) + inside.left;
    const std::uint32_t* rowB = b.row(y) + inside.left;
    // Equal rows are skipped in one call, so the search by pixel runs only in a row that is sure
    // to hold a difference.
    if (std::memcmp(rowA, rowB, width * sizeof(std::uint32_t)) == 0) continue;
    for (std::size_t x = 0; x < width; ++x)
      if (rowA[x] != rowB[x]) return platform::Point{inside.left + static_cast<int>(x), y};
  }
  return std::nullopt;
}

std::string pixelDifference(const platform::FrameBuffer& seen, const platform::FrameBuffer& right,
                            platform::Point at) {
  std::ostringstream text;
  text << "device pixel (" << at.x << ", " << at.y << "): 0x" << std::hex << seen.row(at.y)[at.x]
       << ", expected 0x" << right.row(at.y)[at.x];
  return text.str();
}

}  // namespace avl::checker
