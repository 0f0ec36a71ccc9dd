// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"
#include "platform/Sprite.h"

namespace avl::platform {

// The pixels of the form's client area, each a 32-bit 0xffRRGGBB word, row by row from the
// top. The host shows these words as they are.
class FrameBuffer {
 public:
  FrameBuffer() = default;
  FrameBuffer(int width, int height) { resize(width, height); }

  // A frame of the new size, to be painted whole before it is shown: its words are left as
  // they come.
  void resize(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  Rgb pixel(int x, int y) const;
  std::uint32_t* row(int y) { return words_.data() + static_cast<std::size_t>(y) * stride(); }
  const std::uint32_t* row(int y) const {
    return words_.data() + static_cast<std::size_t>(y) * stride();
  }
  const std::uint32_t* data() const { return words_.data(); }
  std::size_t bytesPerLine() const { return stride() * sizeof(std::uint32_t); }

  static constexpr std::uint32_t word(Rgb c) {
    return 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  }

  friend bool operator==(const FrameBuffer&, const FrameBuffer&) = default;

 private:
  std::size_t stride() const { return static_cast<std::size_t>(width_); }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> words_;
};

// Draws into a frame buffer, never outside the clip rectangle.
class Canvas {
 public:
  Canvas(FrameBuffer& target, Rect clip)
      : target_(target), clip_(clip.intersected(target.bounds())) {}

  const Rect& clip() const { return clip_; }

  void fillRect(const Rect& r, Rgb colour);

  // Draws a picture unscaled with its top-left corner at `at`. With `transparent` set, the
  // pixels of its see-through colour are left undrawn, so what lies beneath shows; there is no
  // blending, every other pixel replaces the one beneath.
  void drawPicture(Point at, const TPicture& picture, bool transparent);

  // Lays a sprite over what lies beneath, its top-left corner at `at`: each pixel covers the one
  // beneath as much as the outlines cover it.
  void drawSprite(Point at, const Sprite& sprite);

 private:
  FrameBuffer& target_;
  Rect clip_;
};

}  // namespace avl::platform
