// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/Rasterizer.h"

namespace avl::platform {

namespace {

// Rounded to the nearest step; every value here is 0 or more.
std::uint32_t byte(float v) {
  return static_cast<std::uint32_t>(std::min(std::lround(v), 255L));
}

// One shape's colour, `covered` of the pixel, laid over what the shapes before it left there.
std::uint32_t laidOnto(std::uint32_t beneath, Rgb colour, float covered) {
  const float keep = 1 - covered;
  const auto channel = [&](int shift, std::uint8_t value) {
    return covered * value + keep * static_cast<float>((beneath >> shift) & 0xffu);
  };
  const std::uint32_t a = byte(covered * 255 + keep * static_cast<float>(beneath >> kAlphaShift));
  if (a == 0) return 0;
  // A premultiplied channel never exceeds the opacity, whatever the rounding did.
  const auto word = [&](int shift, std::uint8_t value) {
    return std::min(byte(channel(shift, value)), a) << shift;
  };
  return (a << kAlphaShift) | word(kPixelLayout.red, colour.r) |
         word(kPixelLayout.green, colour.g) | word(kPixelLayout.blue, colour.b);
}

}  // namespace

Sprite::Sprite(const VectorArt& art, double scale)
    : width_(static_cast<int>(std::ceil(art.width * scale))),
      height_(static_cast<int>(std::ceil(art.height * scale))),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      spans_(static_cast<std::size_t>(height_)) {
  const Rasterizer raster(width_, height_, scale, art.width * scale, art.height * scale);
  for (const FilledShape& shape : art.shapes) {
    raster.coverRows(shape.polygons, [&](int y, int first, int end, const float* covered) {
      std::uint32_t* line =
          pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
      const std::uint32_t solid = pixelWord(shape.colour);
      for (int x = first; x < end; ++x) {
        const float c = covered[x - first];
        // Most covered pixels are covered whole: the colour itself, whatever lay beneath.
        if (c == 1)
          line[x] = solid;
        else if (c != 0)
          line[x] = laidOnto(line[x], shape.colour, c);
      }
      widenSpan(y, first, end);
    });
  }
}

Sprite::Sprite(int width, int height, std::vector<std::uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  findSpans();
}

void Sprite::findSpans() {
  spans_.assign(static_cast<std::size_t>(height_), Span{});
  for (int y = 0; y < height_; ++y) widenSpan(y, 0, width_);
}

void Sprite::widenSpan(int y, int first, int end) {
  const std::uint32_t* line = row(y);
  const auto seeThrough = [&](int x) { return (line[x] >> kAlphaShift) == 0; };
  while (first < end && seeThrough(first)) ++first;
  while (end > first && seeThrough(end - 1)) --end;
  if (first == end) return;
  Span& span = spans_[static_cast<std::size_t>(y)];
  span =
      span.end == 0 ? Span{first, end} : Span{std::min(span.first, first), std::max(span.end, end)};
}

}  // namespace avl::platform
