// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "art/PictureId.h"

// Where the pieces meet one another: the node box's frame, the centres of a stick's two round
// ends and the tip of a triangle, taken from the geometry the pictures are drawn from. All in a
// picture's own continuous coordinates: pixel (x, y) covers the square from x to x + 1 and from
// y to y + 1, so the centre of pixel (97, 4) is (97.5, 4.5).

namespace avl::art {

struct Spot {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Spot, Spot) = default;
};

// A rectangle from (left, top) to (right, bottom).
struct Area {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  friend constexpr bool operator==(const Area&, const Area&) = default;
};

// The outer sides of a node box's frame: columns 1 to 48 and rows 1 to 49.
inline constexpr Area kNodeFrame{1, 1, 49, 50};

// The stick of edge_left runs from its upper right end down to its lower left end; edge_right is
// its mirror image across the picture's width.
inline constexpr int kEdgeWidth = 103;
inline constexpr Spot kLeaningLeftUpperEnd{97.5, 4.5};
inline constexpr Spot kLeaningLeftLowerEnd{2.5, 94.5};
inline constexpr double kStickEndRadius = 2.5;

// The centres of the stick's upper and lower end in edge_left or edge_right.
Spot stickUpperEnd(PictureId edge);
Spot stickLowerEnd(PictureId edge);

// The tip of tree_h1 to tree_h4: the middle of the figure's top row, where it is cut off by the
// picture's border or by its own cut.
Spot treeTip(PictureId tree);

// The figure of tree_h1 to tree_h4: the triangle from its apex down to its base corners, as far
// as it lies within `within` (the picture's border and the figure's own cuts).
struct TreeFigure {
  Spot apex;
  Spot baseLeft;
  Spot baseRight;
  Area within;
};

TreeFigure treeFigure(PictureId tree);

}  // namespace avl::art
