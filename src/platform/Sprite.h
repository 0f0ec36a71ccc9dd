// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "platform/PixelWord.h"
#include "platform/VectorArt.h"

namespace avl::platform {

// A picture drawn from its outlines at one device scale: premultiplied pixel words (PixelWord.h),
// laid over what lies beneath with their coverage as opacity. Each row keeps only the columns
// that hold anything, one row's after the other's: the see-through rest costs nothing to draw and
// takes no memory (an edge's stick, drawn across its whole box, fills a tenth of it).
class Sprite {
 public:
  Sprite() = default;
  // Draws the outlines `scale` times their size: ceil(width * scale) x ceil(height * scale)
  // device pixels, cut off at the picture's border.
  Sprite(const VectorArt& art, double scale);
  // Premultiplied words as they are, row by row from the top.
  Sprite(int width, int height, const std::vector<std::uint32_t>& pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  // The word at (x, y); 0 (see-through) outside the row's span.
  std::uint32_t at(int x, int y) const {
    const Span s = span(y);
    return x >= s.first && x < s.end ? spanWords(y)[x - s.first] : 0u;
  }
  // The columns [first, end) of row y outside which everything is see-through.
  struct Span {
    int first = 0;
    int end = 0;
  };
  Span span(int y) const { return spans_[static_cast<std::size_t>(y)]; }
  // How many words the sprite keeps: the columns of its rows' spans.
  std::size_t wordsKept() const { return pixels_.size(); }
  // The words of row y's span, from its first column on.
  const std::uint32_t* spanWords(int y) const {
    return pixels_.data() + starts_[static_cast<std::size_t>(y)];
  }

 private:
  // Keeps the rows' spans, each row's words given from column `from` on.
  void keepRows(const std::vector<std::vector<std::uint32_t>>& rows, const std::vector<int>& from);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<Span> spans_;
  std::vector<std::size_t> starts_;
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
