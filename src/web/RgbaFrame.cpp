// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/RgbaFrame.h"

#include <cstring>

namespace avl::web {

namespace {

// 0xffRRGGBB to the word whose little-endian bytes are R, G, B, 0xff.
constexpr std::uint32_t toRgbaBytes(std::uint32_t word) {
  // Green and alpha stay put while red and blue change places: 0xff112233 gives 0xff002200 | 0x11
  // | 0x330000 = 0xff332211.
  return (word & 0xff00ff00u) | ((word >> 16) & 0xffu) | ((word & 0xffu) << 16);
}

static_assert(toRgbaBytes(0xff112233u) == 0xff332211u);

}  // namespace

void RgbaFrame::resize(int width, int height) {
  width_ = width;
  height_ = height;
  // Every pixel becomes 0, even at an unchanged size, so the whole area must be converted again
  // afterwards.
  words_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
}

void RgbaFrame::convert(const platform::FrameBuffer& frame, const platform::Rect& area) {
  // Clips to this frame's size only; the source must cover the clipped area too, since both are
  // indexed by the same coordinates.
  const platform::Rect inside = area.intersected({0, 0, width_, height_});
  if (inside.empty()) return;
  const auto stride = static_cast<std::size_t>(width_);
  for (int y = inside.top; y < inside.top + inside.height; ++y) {
    const std::uint32_t* from = frame.row(y) + inside.left;
    std::uint32_t* to = words_.data() + static_cast<std::size_t>(y) * stride +
                        static_cast<std::size_t>(inside.left);
    for (int x = 0; x < inside.width; ++x) to[x] = toRgbaBytes(from[x]);
  }
}

// The pointer is good only until the next resize, which may reallocate the words.
const std::uint8_t* RgbaFrame::bytes() const {
  return reinterpret_cast<const std::uint8_t*>(words_.data());
}

}  // namespace avl::web
