// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "platform/FrameBuffer.h"

namespace avl::host {

// A frame as a PNG file: 8-bit RGB, every pixel as it is.
std::vector<std::uint8_t> encodePng(const platform::FrameBuffer& frame);

}  // namespace avl::host
