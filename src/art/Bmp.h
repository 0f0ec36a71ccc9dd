// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Bitmap.h"

namespace avl::art {

// The stored form of a picture: an uncompressed 24-bit BMP file with the 40-byte information
// header, rows bottom first, each row padded with zero bytes to a multiple of 4 bytes, 96 dpi.
std::vector<std::uint8_t> encodeBmp(const platform::Bitmap& bitmap);

// Reads that stored form back. Anything else (another depth, compression, a colour table, a
// top-down or truncated file) is not a stored picture and gives no bitmap.
std::optional<platform::Bitmap> decodeBmp(std::span<const std::uint8_t> file);

}  // namespace avl::art
