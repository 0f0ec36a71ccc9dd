// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Picture.h"

#include <algorithm>
#include <cmath>

#include "platform/PixelWord.h"

namespace avl::platform {

// The mask is worked out once, in the bitmap's own pixel order, since the data is const from then
// on and shared by copies. An empty bitmap has no bottom-left pixel to read and gets no mask.
TPicture::TPicture(Bitmap bitmap, std::shared_ptr<const VectorArt> outline) {
  auto data = std::make_shared<Data>();
  data->bitmap = std::move(bitmap);
  data->outline = std::move(outline);
  if (!data->bitmap.empty()) {
    const Rgb key = data->bitmap.at(0, data->bitmap.height() - 1);
    data->seeThrough.reserve(data->bitmap.pixels().size());
    for (const Rgb pixel : data->bitmap.pixels()) data->seeThrough.push_back(pixel == key ? 1 : 0);
  }
  data_ = std::move(data);
}

const Bitmap& TPicture::bitmap() const {
  // Static, because a reference to it is returned.
  static const Bitmap kEmpty;
  return data_ ? data_->bitmap : kEmpty;
}

namespace {

// The pixels enlarged without smoothing: each device pixel shows the picture's pixel that holds
// it; see-through pixels stay see-through.
std::shared_ptr<const Sprite> enlarged(const TPicture& picture, double scale) {
  // Rounded up to keep a partly covered last column: 10 pixels at 1.25 give 12.5, so 13.
  const int width = static_cast<int>(std::ceil(picture.Width() * scale));
  const int height = static_cast<int>(std::ceil(picture.Height() * scale));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Row 12 at 1.25 gives 9.6, so row 9; the limit catches a quotient that rounding lifts to the
    // height.
    const int py = std::min(static_cast<int>(y / scale), picture.Height() - 1);
    for (int x = 0; x < width; ++x) {
      const int px = std::min(static_cast<int>(x / scale), picture.Width() - 1);
      // The word stays 0, which is fully transparent.
      if (picture.isSeeThrough(px, py)) continue;
      const Rgb c = picture.bitmap().at(px, py);
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
             static_cast<std::size_t>(x)] = pixelWord(c);
    }
  }
  return std::make_shared<const Sprite>(width, height, pixels);
}

}  // namespace

const Sprite& TPicture::spriteAt(double scale) const {
  static const Sprite kNothing;
  if (Empty()) return kNothing;
  for (const auto& [drawnAt, sprite] : data_->sprites)
    if (drawnAt == scale) return *sprite;
  // Nothing is kept for this scale yet, so keep appends the sprite and back() is the new one. The
  // returned reference is good only until later scales push that sprite out.
  keep(scale, drawnAt(scale));
  return *data_->sprites.back().second;
}

std::shared_ptr<const Sprite> TPicture::drawnAt(double scale) const {
  if (Empty()) return std::make_shared<const Sprite>();
  return data_->outline ? std::make_shared<const Sprite>(*data_->outline, scale)
                        : enlarged(*this, scale);
}

void TPicture::keep(double scale, std::shared_ptr<const Sprite> sprite) const {
  if (Empty() || !sprite) return;
  for (const auto& kept : data_->sprites)
    if (kept.first == scale) return;
  // A window moved between screens, or a browser zoomed step by step, asks for a few scales;
  // the oldest make way.
  constexpr std::size_t kScalesKept = 4;
  // Age counts from when a scale was kept, not last used: with 1.25, 1.5, 2 and 3 kept in that
  // order, adding 4 drops 1.25.
  if (data_->sprites.size() == kScalesKept) data_->sprites.erase(data_->sprites.begin());
  data_->sprites.emplace_back(scale, std::move(sprite));
}

Rgb TPicture::TransparentColor() const {
  if (Empty()) return kWhite;
  return data_->bitmap.at(0, data_->bitmap.height() - 1);
}

bool operator==(const TPicture& a, const TPicture& b) {
  // Copies are settled by the pointer without comparing pixels; outlines play no part.
  return a.data_ == b.data_ || a.bitmap() == b.bitmap();
}

}  // namespace avl::platform
