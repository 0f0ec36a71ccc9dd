// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace avl::app {

// What the client area must show at least: the palette, the divider and every case layout lie
// within its first 844 columns and 633 rows.
inline constexpr int kMinimumClientWidth = 844;
inline constexpr int kMinimumClientHeight = 633;

}  // namespace avl::app
