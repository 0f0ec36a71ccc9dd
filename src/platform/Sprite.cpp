#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/Rasterizer.h"

namespace avl::platform {

Sprite::Sprite(const VectorArt& art, double scale)
    : width_(static_cast<int>(std::ceil(art.width * scale))),
      height_(static_cast<int>(std::ceil(art.height * scale))) {
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  // Premultiplied colour and opacity while the shapes are laid one over the other.
  std::vector<float> red(count), green(count), blue(count), alpha(count);
  const Rasterizer raster(width_, height_, scale, art.width * scale, art.height * scale);
  for (const FilledShape& shape : art.shapes) {
    const std::vector<float> covered = raster.coverage(shape.polygons);
    for (std::size_t i = 0; i < count; ++i) {
      const float c = covered[i];
      if (c == 0) continue;
      const float keep = 1 - c;
      red[i] = c * shape.colour.r + keep * red[i];
      green[i] = c * shape.colour.g + keep * green[i];
      blue[i] = c * shape.colour.b + keep * blue[i];
      alpha[i] = c + keep * alpha[i];
    }
  }
  const auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
  };
  pixels_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t a = byte(alpha[i] * 255);
    // A premultiplied channel never exceeds the opacity, whatever the rounding did.
    const auto channel = [&](float v) { return std::min(byte(v), a); };
    pixels_[i] =
        a == 0 ? 0u
               : (a << 24) | (channel(red[i]) << 16) | (channel(green[i]) << 8) | channel(blue[i]);
  }
  findSpans();
}

Sprite::Sprite(int width, int height, std::vector<std::uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  findSpans();
}

void Sprite::findSpans() {
  spans_.assign(static_cast<std::size_t>(height_), Span{});
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* line = row(y);
    Span span{width_, 0};
    for (int x = 0; x < width_; ++x) {
      if ((line[x] >> 24) == 0) continue;
      span.first = std::min(span.first, x);
      span.end = x + 1;
    }
    spans_[static_cast<std::size_t>(y)] = span.end == 0 ? Span{} : span;
  }
}

}  // namespace avl::platform
