#include "platform/FrameBuffer.h"

#include <algorithm>

namespace avl::platform {

void FrameBuffer::resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  words_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), word(kBlack));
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
    std::uint32_t* line = target_.row(y);
    std::fill(line + area.left, line + area.right(), w);
  }
}

void Canvas::drawPicture(Point at, const TPicture& picture, bool transparent) {
  const Rect area = Rect{at.x, at.y, picture.Width(), picture.Height()}.intersected(clip_);
  if (area.empty()) return;
  const Bitmap& bitmap = picture.bitmap();
  for (int y = area.top; y < area.bottom(); ++y) {
    std::uint32_t* line = target_.row(y);
    // Inside `area` the picture offsets fit in 32 bits: they are less than its size.
    const int py = static_cast<int>(std::int64_t{y} - at.y);
    for (int x = area.left; x < area.right(); ++x) {
      const int px = static_cast<int>(std::int64_t{x} - at.x);
      if (transparent && picture.isSeeThrough(px, py)) continue;
      line[x] = FrameBuffer::word(bitmap.at(px, py));
    }
  }
}

}  // namespace avl::platform
