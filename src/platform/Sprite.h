// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "platform/PixelWord.h"
#include "platform/VectorArt.h"

namespace avl::platform {

// A picture drawn from its outlines at one device scale: premultiplied pixel words (PixelWord.h),
// row by row from the top, laid over what lies beneath with their coverage as opacity. Each row
// knows the columns that hold anything, so the see-through rest costs nothing to draw.
class Sprite {
 public:
  Sprite() = default;
  // Draws the outlines `scale` times their size: ceil(width * scale) x ceil(height * scale)
  // device pixels, cut off at the picture's border.
  Sprite(const VectorArt& art, double scale);
  // Premultiplied words as they are.
  Sprite(int width, int height, std::vector<std::uint32_t> pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t at(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  const std::uint32_t* row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  // The columns [first, end) of row y outside which everything is see-through.
  struct Span {
    int first = 0;
    int end = 0;
  };
  Span span(int y) const { return spans_[static_cast<std::size_t>(y)]; }

 private:
  void findSpans();
  // Widens row y's span to the columns of [first, end) that hold anything.
  void widenSpan(int y, int first, int end);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<Span> spans_;
};

// A premultiplied word laid over an opaque word.
inline std::uint32_t laidOver(std::uint32_t source, std::uint32_t beneath) {
  const std::uint32_t alpha = source >> kAlphaShift;
  if (alpha == 255) return source;
  if (alpha == 0) return beneath;
  const std::uint32_t keep = 255 - alpha;
  const auto channel = [&](int shift) {
    const std::uint32_t s = (source >> shift) & 0xffu;
    const std::uint32_t d = (beneath >> shift) & 0xffu;
    return (s + (d * keep + 127) / 255) << shift;
  };
  return (0xffu << kAlphaShift) | channel(kPixelLayout.red) | channel(kPixelLayout.green) |
         channel(kPixelLayout.blue);
}

}  // namespace avl::platform
