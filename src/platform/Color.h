// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace avl::platform {

// A 24-bit colour, 8 bits per channel.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// The colour of 3-D faces that fills the form behind every piece.
inline constexpr Rgb clBtnFace{240, 240, 240};

}  // namespace avl::platform
