// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/FrameBuffer.h"

namespace avl::checker {

// The device pixels a control lying on board rectangle `r` can touch at a scale, worked out
// here and not by the board's own mapping: the rectangle scaled outward with two device pixels
// to spare on every side, then cut to the frame.
platform::Rect deviceAround(const platform::Rect& r, double scale, const platform::Rect& frame);

// Areas of a frame gathered on a grid of square tiles, so that where areas overlap the pixels
// are painted and compared once.
class TileRegion {
 public:
  explicit TileRegion(const platform::Rect& frame);

  void add(const platform::Rect& area);
  // The marked tiles as rectangles, a run of neighbouring tiles in a row of tiles each, cut to
  // the frame; the region is empty again afterwards.
  std::vector<platform::Rect> take();

 private:
  static constexpr int kTile = 32;

  std::size_t tile(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }

  platform::Rect frame_;
  int columns_;
  int rows_;
  std::vector<std::uint8_t> marked_;
  int firstRow_;
  int lastRow_;
};

// The first pixel, row by row, in which two frames of one size differ inside the area.
std::optional<platform::Point> firstDifference(const platform::FrameBuffer& a,
                                               const platform::FrameBuffer& b,
                                               const platform::Rect& area);

// "device pixel (x, y): 0x<pixel word>, expected 0x<pixel word>"
std::string pixelDifference(const platform::FrameBuffer& seen, const platform::FrameBuffer& right,
                            platform::Point at);

}  // namespace avl::checker
