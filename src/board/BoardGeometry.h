// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "board/StoredDescription.h"
#include "platform/Geometry.h"

// The board's geometry, written once: the divider, the palette left of it, the work area right of
// it, and the client area that shows them all. Everyone who asks where a piece lies (a screen
// reader, Tab's order, the check, a keyboard move, a picture of the board) asks here.

namespace avl::board {

// The divider's column: Shape1's own, as the stored description places it.
inline constexpr int kDividerColumn = storedControl(ControlId::Shape1).bounds.left;

// What the client area must show at least: the palette, the divider and every case layout lie
// within its first 844 columns and 633 rows.
inline constexpr int kMinimumClientWidth = 844;
inline constexpr int kMinimumClientHeight = 633;

// Where everything the program places lies: the palette, the divider and every case layout.
inline constexpr platform::Rect kLayoutArea{0, 0, kMinimumClientWidth, kMinimumClientHeight};
// The part of it right of the divider: the work area, where the cases are laid out.
inline constexpr platform::Rect kWorkArea{
    kDividerColumn + 1, 0, kMinimumClientWidth - (kDividerColumn + 1), kMinimumClientHeight};

// Where a piece lies, for everyone alike. A piece belongs to the side of the divider that its
// middle column lies on: left of the divider's column it is on the palette, on that column or
// right of it in the work area. So a piece that straddles the divider counts where most of it
// lies, and one exactly halved by it counts to the work area, where the student put it.
enum class Side { Palette, WorkArea };

constexpr Side sideOf(const platform::Rect& bounds) {
  // The middle doubled, so that it stays whole.
  const std::int64_t twiceMiddle = 2 * std::int64_t{bounds.left} + bounds.width;
  return twiceMiddle < 2 * std::int64_t{kDividerColumn} ? Side::Palette : Side::WorkArea;
}

constexpr bool onPalette(const platform::Rect& bounds) {
  return sideOf(bounds) == Side::Palette;
}

// A piece that no pixel of the client area shows: the keyboard cannot bring it back, and a
// screen reader says it lies outside the window.
constexpr bool whollyOutside(const platform::Rect& bounds, int clientWidth, int clientHeight) {
  return !bounds.intersects({0, 0, clientWidth, clientHeight});
}

}  // namespace avl::board
