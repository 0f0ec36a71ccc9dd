// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace avl::interaction {

// Where a dragged piece's corner goes along one axis: the pointer (the target's origin plus the
// pointer's position inside the target) minus the grab point. The sum wraps round like the
// signed 32-bit integers it is made of, so no pointer position can make it undefined.
constexpr int dragCorner(int targetOrigin, int pointerInTarget, int grab) {
  return static_cast<int>(static_cast<std::uint32_t>(targetOrigin) +
                          static_cast<std::uint32_t>(pointerInTarget) -
                          static_cast<std::uint32_t>(grab));
}

}  // namespace avl::interaction
