// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "board/BoardGeometry.h"
#include "platform/Geometry.h"

namespace avl::interaction {

// An arrow key moves the focused piece by one board pixel, with Shift by ten.
inline constexpr int kKeyStep = 1;
inline constexpr int kShiftKeyStep = 10;

// Where a keyboard move puts a piece's corner: moved by (dx, dy), as one complete move. A drag
// refuses pointer positions, never piece positions, so a piece may end partly outside the client
// area; the move is refused (nothing) only when the piece would lie wholly outside it, where the
// keyboard could not bring it back, or when the corner would leave the 32-bit range.
inline std::optional<platform::Point> keyboardMoveCorner(const platform::Rect& piece, int dx,
                                                         int dy, int clientWidth,
                                                         int clientHeight) {
  const std::int64_t left = std::int64_t{piece.left} + dx;
  const std::int64_t top = std::int64_t{piece.top} + dy;
  constexpr std::int64_t kLowest = INT32_MIN;
  constexpr std::int64_t kHighest = INT32_MAX;
  if (left < kLowest || left > kHighest || top < kLowest || top > kHighest) return std::nullopt;
  const platform::Rect moved{static_cast<int>(left), static_cast<int>(top), piece.width,
                             piece.height};
  if (board::whollyOutside(moved, clientWidth, clientHeight)) return std::nullopt;
  return platform::Point{moved.left, moved.top};
}

}  // namespace avl::interaction
