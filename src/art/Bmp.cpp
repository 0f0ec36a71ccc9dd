// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Bmp.h"

#include <cstddef>

namespace avl::art {

namespace {

using platform::Bitmap;
using platform::Rgb;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;  // 54: no colour table
constexpr std::uint32_t kPixelsPerMetre = 3780;                          // 96 dots per inch

// Bytes of one stored row: blue, green, red per pixel, padded to a multiple of 4.
std::uint64_t rowBytes(std::uint64_t width) {
  return (3 * width + 3) / 4 * 4;
}

void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  put16(out, at, v & 0xFFFF);
  put16(out, at + 2, v >> 16);
}

std::uint32_t get16(std::span<const std::uint8_t> in, std::size_t at) {
  return std::uint32_t{in[at]} | (std::uint32_t{in[at + 1]} << 8);
}
std::uint32_t get32(std::span<const std::uint8_t> in, std::size_t at) {
  return get16(in, at) | (get16(in, at + 2) << 16);
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(const Bitmap& bitmap) {
  const auto width = static_cast<std::uint64_t>(bitmap.width());
  const auto height = static_cast<std::uint64_t>(bitmap.height());
  const std::uint64_t stride = rowBytes(width);
  const std::uint64_t imageSize = stride * height;

  std::vector<std::uint8_t> out(kPixelOffset + static_cast<std::size_t>(imageSize), 0);
  out[0] = 'B';
  out[1] = 'M';
  put32(out, 2, static_cast<std::uint32_t>(out.size()));
  put32(out, 6, 0);  // two reserved words
  put32(out, 10, static_cast<std::uint32_t>(kPixelOffset));
  put32(out, 14, static_cast<std::uint32_t>(kInfoHeaderSize));
  put32(out, 18, static_cast<std::uint32_t>(width));
  put32(out, 22, static_cast<std::uint32_t>(height));  // positive: bottom row first
  put16(out, 26, 1);                                   // planes
  put16(out, 28, 24);                                  // bits per pixel
  put32(out, 30, 0);                                   // BI_RGB, no compression
  put32(out, 34, static_cast<std::uint32_t>(imageSize));
  put32(out, 38, kPixelsPerMetre);
  put32(out, 42, kPixelsPerMetre);
  put32(out, 46, 0);  // colours used
  put32(out, 50, 0);  // important colours

  for (int y = 0; y < bitmap.height(); ++y) {
    std::size_t at = kPixelOffset + static_cast<std::size_t>(stride) *
                                        static_cast<std::size_t>(bitmap.height() - 1 - y);
    for (int x = 0; x < bitmap.width(); ++x) {
      const Rgb c = bitmap.at(x, y);
      out[at++] = c.b;
      out[at++] = c.g;
      out[at++] = c.r;
    }
  }
  return out;
}

std::optional<Bitmap> decodeBmp(std::span<const std::uint8_t> file) {
  if (file.size() < kPixelOffset) return std::nullopt;
  if (file[0] != 'B' || file[1] != 'M') return std::nullopt;
  if (get32(file, 2) != file.size() || get32(file, 6) != 0) return std::nullopt;
  if (get32(file, 10) != kPixelOffset || get32(file, 14) != kInfoHeaderSize) return std::nullopt;

  // Width and height are signed; a negative height would mean rows stored top first.
  const auto width = static_cast<std::int32_t>(get32(file, 18));
  const auto height = static_cast<std::int32_t>(get32(file, 22));
  if (width <= 0 || height <= 0) return std::nullopt;
  if (get16(file, 26) != 1 || get16(file, 28) != 24 || get32(file, 30) != 0) return std::nullopt;
  if (get32(file, 46) != 0 || get32(file, 50) != 0) return std::nullopt;

  // Both factors are below 2^33 and 2^31, so the product cannot overflow 64 bits; the file must
  // hold exactly the rows that the header promises.
  const std::uint64_t stride = rowBytes(static_cast<std::uint64_t>(width));
  const std::uint64_t imageSize = stride * static_cast<std::uint64_t>(height);
  if (get32(file, 34) != imageSize) return std::nullopt;
  if (file.size() - kPixelOffset != imageSize) return std::nullopt;

  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    std::size_t at =
        kPixelOffset + static_cast<std::size_t>(stride) * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t b = file[at++];
      const std::uint8_t g = file[at++];
      const std::uint8_t r = file[at++];
      bitmap.set(x, y, Rgb{r, g, b});
    }
  }
  return bitmap;
}

}  // namespace avl::art
