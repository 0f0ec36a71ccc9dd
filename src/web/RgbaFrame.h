// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "platform/FrameBuffer.h"
#include "platform/Geometry.h"

namespace avl::web {

// The frame as a canvas takes it: the bytes R, G, B, A for each pixel, row by row. Only the
// areas the core has repainted are converted from its 0xffRRGGBB words.
class RgbaFrame {
 public:
  void resize(int width, int height);
  void convert(const platform::FrameBuffer& frame, const platform::Rect& area);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint8_t* bytes() const;

 private:
  int width_ = 0;
  int height_ = 0;
  // One word per pixel whose bytes in memory (little-endian) read R, G, B, A.
  std::vector<std::uint32_t> words_;
};

}  // namespace avl::web
