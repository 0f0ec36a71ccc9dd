// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FrameBuffer.h"

#include <algorithm>

namespace avl::platform {

void FrameBuffer::resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const auto wide = static_cast<std::size_t>(width);
  const auto high = static_cast<std::size_t>(height);
  if (wide <= stride_ && high * stride_ <= words_.size()) {
    width_ = width;
    height_ = height;
    return;
  }
  decltype(words_) grown(wide * high);
  const auto keptWidth = static_cast<std::size_t>(std::min(width, width_));
  for (int y = 0; y < std::min(height, height_); ++y)
    std::copy_n(row(y), keptWidth, grown.data() + static_cast<std::size_t>(y) * wide);
  words_.swap(grown);
  stride_ = wide;
  width_ = width;
  height_ = height;
}

bool operator==(const FrameBuffer& a, const FrameBuffer& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  for (int y = 0; y < a.height_; ++y)
    if (!std::equal(a.row(y), a.row(y) + a.width_, b.row(y))) return false;
  return true;
}

Rgb FrameBuffer::pixel(int x, int y) const {
  const std::uint32_t w = row(y)[x];
  return {static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(w)};
}

void Canvas::fillRect(const Rect& r, Rgb colour) {
  const Rect area = r.intersected(clip_);
  if (area.empty()) return;
  const std::uint32_t w = FrameBuffer::word(colour);
  for (int y = area.top; y < area.bottom(); ++y) {
    std::uint32_t* words = line(y, area.left);
    std::fill(words, words + area.width, w);
  }
}

void Canvas::drawPicture(Point at, const TPicture& picture, bool transparent) {
  const Rect area = Rect{at.x, at.y, picture.Width(), picture.Height()}.intersected(clip_);
  if (area.empty()) return;
  const Bitmap& bitmap = picture.bitmap();
  for (int y = area.top; y < area.bottom(); ++y) {
    std::uint32_t* words = line(y, area.left);
    // Inside `area` the picture offsets fit in 32 bits: they are less than its size.
    const int py = static_cast<int>(std::int64_t{y} - at.y);
    for (int x = area.left; x < area.right(); ++x) {
      const int px = static_cast<int>(std::int64_t{x} - at.x);
      if (transparent && picture.isSeeThrough(px, py)) continue;
      words[x - area.left] = FrameBuffer::word(bitmap.at(px, py));
    }
  }
}

void Canvas::drawSprite(Point at, const Sprite& sprite) {
  const Rect area = Rect{at.x, at.y, sprite.width(), sprite.height()}.intersected(clip_);
  if (area.empty()) return;
  for (int y = area.top; y < area.bottom(); ++y) {
    const int sy = static_cast<int>(std::int64_t{y} - at.y);
    const Sprite::Span span = sprite.span(sy);
    // Only the columns of this row that hold anything, inside the clip.
    const std::int64_t from = std::max<std::int64_t>(area.left, std::int64_t{at.x} + span.first);
    const std::int64_t to = std::min<std::int64_t>(area.right(), std::int64_t{at.x} + span.end);
    if (from >= to) continue;
    std::uint32_t* words = line(y, static_cast<int>(from));
    const std::uint32_t* source = sprite.row(sy) + (from - at.x);
    for (std::int64_t i = 0; i < to - from; ++i) words[i] = laidOver(source[i], words[i]);
  }
}

}  // namespace avl::platform
