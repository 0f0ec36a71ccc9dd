// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>

#include "art/TreeDesigns.h"
#include "board/HomeLayout.h"
#include "board/StoredDescription.h"
#include "platform/Geometry.h"

// The red h-2 subtree on the palette, which the start-up benchmark waits to see on the screen:
// the board's first frame shows it, and the bare window paints a block of its red in the same
// place.

namespace avl::bench {

inline constexpr board::ControlId kRedSubtree = board::ControlId::baumh_2_1;

// Its picture's design: size, fill and the apex of its figure.
inline const art::detail::TreeDesign& redDesign() {
  const auto stored =
      std::find_if(board::stored::kControls.begin(), board::stored::kControls.end(),
                   [](const board::StoredControl& c) { return c.id == kRedSubtree; });
  return art::detail::treeDesign(*stored->picture);
}

// Its rectangle at home, in board pixels.
inline platform::Rect redBlock() {
  const auto home = std::find_if(board::kHomeLayout.begin(), board::kHomeLayout.end(),
                                 [](const board::Placement& p) { return p.piece == kRedSubtree; });
  return {home->left, home->top, redDesign().width, redDesign().height};
}

// The device column, counted from the board's left edge, that runs down through the middle of
// the figure: below its apex it is the fill colour, whether the picture's own pixels show it
// (scale 1) or its outlines drawn at the scale.
inline int redColumn(double scale) {
  const int apex = redBlock().left + redDesign().triangle.apexX / 100;
  return static_cast<int>(std::floor((apex + 0.5) * scale));
}

}  // namespace avl::bench
