// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Board.h"

namespace avl::interaction {

// Turns an edge over in place: leaning left becomes leaning right and back. Only a Tag of -1
// counts as leaning left; any other is turned to leaning left.
inline void flipEdge(platform::TImage& edge, const platform::TImage& holz_links,
                     const platform::TImage& holz_rechts) {
  const auto turned = board::orientationOf(edge) == board::Orientation::LeaningLeft
                          ? board::Orientation::LeaningRight
                          : board::Orientation::LeaningLeft;
  board::setOrientation(edge, turned, holz_links, holz_rechts);
}

}  // namespace avl::interaction
