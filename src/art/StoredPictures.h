// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>

#include "art/PictureId.h"

namespace avl::art {

// The stored BMP form of each picture, carried inside the program (written at build time by the
// picture generator from drawPicture).
std::span<const std::uint8_t> storedBmp(PictureId id);

}  // namespace avl::art
