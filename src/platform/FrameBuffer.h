// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"
#include "platform/PixelWord.h"
#include "platform/Sprite.h"

namespace avl::platform {

// Storage whose words are not set when it grows: a frame's words are always painted before
// they are shown, so setting them first would be work thrown away (on a large screen at a high
// scale, tens of megabytes of it).
template <typename T>
struct UnsetStorage : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnsetStorage<U>;
  };
  using std::allocator<T>::allocator;
  template <typename U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;
  }
  // Copies are made as usual (std::allocator has no construct of its own since C++20).
  template <typename U, typename... Arguments>
  void construct(U* place, Arguments&&... arguments) {
    std::construct_at(place, std::forward<Arguments>(arguments)...);
  }
};

// The pixels of the form's client area, each an opaque pixel word (PixelWord.h), row by row from
// the top, each row right after the one above: the host shows these words as they are, and can
// hand the whole frame on as one block.
class FrameBuffer {
 public:
  FrameBuffer() = default;
  FrameBuffer(int width, int height) { resize(width, height); }

  // The frame at a new size. The pixels it had keep their places, so that only the part that
  // was not there before needs painting; the new part holds anything until painted. A frame that
  // needs more room moves to a larger store; otherwise it keeps its memory and its rows move up
  // or down within it.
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

  static constexpr std::uint32_t word(Rgb c) { return pixelWord(c); }

  // Equal sizes and equal pixels (whatever lies past the end of a row).
  friend bool operator==(const FrameBuffer& a, const FrameBuffer& b);

 private:
  std::size_t stride() const { return static_cast<std::size_t>(width_); }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t, UnsetStorage<std::uint32_t>> words_;
};

// Draws into a frame buffer, never outside the clip rectangle. Positions are device pixels of
// the whole client area; the frame may hold just a part of it, with its first pixel showing the
// device pixel `origin`, so that a host can paint any area into a small buffer of its own.
class Canvas {
 public:
  Canvas(FrameBuffer& target, Rect clip, Point origin = {})
      : target_(target),
        origin_(origin),
        clip_(clip.intersected({origin.x, origin.y, target.width(), target.height()})) {}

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
  // The frame's words of device row y, from device column `left` on.
  std::uint32_t* line(int y, int left) { return target_.row(y - origin_.y) + (left - origin_.x); }

  FrameBuffer& target_;
  Point origin_;
  Rect clip_;
};

}  // namespace avl::platform
