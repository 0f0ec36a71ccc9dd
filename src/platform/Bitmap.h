// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cassert>
#include <vector>

#include "platform/Color.h"

namespace avl::platform {

// A raster of 24-bit pixels, row by row from the top, pixel (x, y) at column x of row y.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Rgb fill = kWhite)
      : width_(width < 0 ? 0 : width),
        height_(height < 0 ? 0 : height),
        pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgb at(int x, int y) const {
    assert(contains(x, y));
    return pixels_[index(x, y)];
  }
  void set(int x, int y, Rgb colour) {
    assert(contains(x, y));
    pixels_[index(x, y)] = colour;
  }

  const std::vector<Rgb>& pixels() const { return pixels_; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

}  // namespace avl::platform
