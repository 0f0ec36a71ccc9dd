// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace avl::board {

// The 29 controls of the board in stacking order: the first lies lowest and is drawn first, the
// last lies on top and is found first under the pointer. The order never changes.
enum class ControlId {
  holz_links,
  holz_rechts,
  Shape1,
  baumh_1_2,
  baumh_1_1,
  baumh_2_2,
  baumh_2_1,
  baumh_3_4,
  baumh_3_3,
  baumh_3_2,
  baumh_3_1,
  baumh_4_1,
  baumh_4_2,
  Schrifth_2_3,
  Schrifth_2_2,
  Schrifth_2_1,
  Schrifth_1_2,
  Schrifth_1_1,
  Knotenx,
  Knoteny,
  Knotenz,
  Schrifth,
  Schrifth_2_4,
  holz6,
  holz5,
  holz4,
  holz3,
  holz2,
  holz1,
};

inline constexpr std::size_t kControlCount = 29;

constexpr std::size_t stackingIndex(ControlId id) {
  return static_cast<std::size_t>(id);
}

}  // namespace avl::board
