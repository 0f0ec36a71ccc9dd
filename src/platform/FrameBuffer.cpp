// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FrameBuffer.h"

#include <algorithm>

namespace avl::platform {

// Keeps a frame's pixels in place across size changes and draws fills, pictures and sprites into
// it. resize() moves rows from the old row length to the new one, inside the same store when that
// is large enough. Each drawing call cuts its area to the clip first and returns if nothing is
// left; the clip lies inside the frame, so the words line() gives can then be written without
// further checks. Fills and pictures replace words, while sprites are laid over those already
// there.
void FrameBuffer::resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const auto wide = static_cast<std::size_t>(width);
  const auto high = static_cast<std::size_t>(height);
  const auto was = static_cast<std::size_t>(width_);
  const auto keptWidth = std::min(wide, was);
  const int keptRows = std::min(height, height_);
  if (wide * high > words_.size()) {
    decltype(words_) grown(wide * high);
    for (int y = 0; y < keptRows; ++y)
      std::copy_n(row(y), keptWidth, grown.data() + static_cast<std::size_t>(y) * wide);
    words_.swap(grown);
  } else if (wide < was) {
    // Narrower rows move towards the start, the top one first: no row lands on one not yet
    // moved.
    for (int y = 1; y < keptRows; ++y) {
      // With rows cut from 4 words to 2, row 1 moves from word 4 to word 2 and row 2 from word 8
      // to word 4. Row 0 already lies at the start.
      const std::uint32_t* from = row(y);
      std::copy(from, from + keptWidth, words_.data() + static_cast<std::size_t>(y) * wide);
    }
  } else if (wide > was) {
    // Wider rows move towards the end, the bottom one first.
    for (int y = keptRows - 1; y > 0; --y) {
      const std::uint32_t* from = row(y);
      // The old and new places can overlap, so the last word goes first: from 2 words a row to 3,
      // row 1 moves from words 2 and 3 to words 3 and 4.
      std::copy_backward(from, from + keptWidth,
                         words_.data() + static_cast<std::size_t>(y) * wide + keptWidth);
    }
  }
  // Set only now, since row() finds the old rows by the old width.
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
  return colourOf(row(y)[x]);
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
    // The span's words begin at its first column, not the sprite's: with at.x 10, span.first 3 and
    // from 15, the source starts 2 words in.
    const std::uint32_t* source = sprite.spanWords(sy) + (from - at.x - span.first);
    for (std::int64_t i = 0; i < to - from; ++i) words[i] = laidOver(source[i], words[i]);
  }
}

}  // namespace avl::platform
