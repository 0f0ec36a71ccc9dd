// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "platform/Color.h"

namespace avl::platform {

// A pixel of a frame or a drawing as one 32-bit word: its opacity in the top byte and its three
// colours below, in the order in which the host shows the words as they are, without a pass that
// converts them. The desktop's images hold 0xAARRGGBB. A canvas in the page takes the bytes R, G,
// B, A in memory, which the little-endian word 0xAABBGGRR holds: in WebAssembly the board draws
// its words in that order, so that the canvas takes the frame's memory as it is.
struct PixelLayout {
  int red;
  int green;
  int blue;
};
inline constexpr int kAlphaShift = 24;
#ifdef __EMSCRIPTEN__
inline constexpr PixelLayout kPixelLayout{0, 8, 16};
#else
inline constexpr PixelLayout kPixelLayout{16, 8, 0};
#endif

// A colour as a word, with an opacity (premultiplied drawings carry less than 255).
constexpr std::uint32_t pixelWord(Rgb colour, std::uint32_t alpha = 255) {
  return (alpha << kAlphaShift) | (std::uint32_t{colour.r} << kPixelLayout.red) |
         (std::uint32_t{colour.g} << kPixelLayout.green) |
         (std::uint32_t{colour.b} << kPixelLayout.blue);
}

// The colour of an opaque word.
constexpr Rgb colourOf(std::uint32_t word) {
  return {static_cast<std::uint8_t>(word >> kPixelLayout.red),
          static_cast<std::uint8_t>(word >> kPixelLayout.green),
          static_cast<std::uint8_t>(word >> kPixelLayout.blue)};
}

static_assert(colourOf(pixelWord({0x12, 0x34, 0x56})) == Rgb{0x12, 0x34, 0x56});
static_assert(pixelWord({}, 0) == 0u);

}  // namespace avl::platform
