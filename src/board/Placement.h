// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "board/ControlId.h"

namespace avl::board {

// An edge leans left (towards a left child below) or right (towards a right child below); the
// value is the edge's Tag.
enum class Orientation { LeaningLeft = -1, LeaningRight = 1 };

// One step of a layout: where a piece goes (form coordinates of its top-left corner) and, for
// an edge, which way it leans.
struct Placement {
  ControlId piece;
  int left;
  int top;
  std::optional<Orientation> orientation = std::nullopt;
};

}  // namespace avl::board
