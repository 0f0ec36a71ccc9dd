// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "platform/FrameBuffer.h"

namespace avl::web {

// A canvas takes the bytes R, G, B, A of each pixel, row by row. In the page the board draws its
// frames in just that order (PixelWord.h), their rows one right after the other, so the page's
// ImageData views a frame in the module's memory as it is: no copy, no conversion.
static_assert(platform::pixelWord({0x11, 0x22, 0x33}) == 0xff332211u,
              "the words' bytes in memory read R, G, B, A");

inline const std::uint8_t* canvasBytes(const platform::FrameBuffer& frame) {
  return reinterpret_cast<const std::uint8_t*>(frame.data());
}

}  // namespace avl::web
