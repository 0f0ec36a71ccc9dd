// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "board/Placement.h"

// Where pieces touch, measured on the board in form coordinates from the pictures' own key
// points: the centres of a stick's two ends, the frame of a node box, the tip of a triangle, and
// the place beside a node where its height label goes. Positions are whole hundredths of a
// board pixel, so that every measure is exact and the same wherever on the board the pieces lie.

namespace avl::check {

using Hundredths = std::int64_t;
inline constexpr Hundredths kPixel = 100;

struct Spot {
  Hundredths x = 0;
  Hundredths y = 0;
};

// A rectangle from (left, top) to (right, bottom).
struct Area {
  Hundredths left = 0;
  Hundredths top = 0;
  Hundredths right = 0;
  Hundredths bottom = 0;
};

// How far a stick's end may lie from what it joins, horizontally and vertically, in board
// pixels. In every case layout each end lies within 8 pixels of the box or tip it joins, and no
// end comes within 96 pixels of any other; 16 takes a joint made by hand that is twice as rough
// as the layouts' own and still leaves 80 pixels between a joint and the nearest piece it does
// not join. A height label belongs to a node when its corner lies as near to the place beside
// the node.
inline constexpr int kTolerance = 16;

// An end that misses what it was meant to join by no more than this is told as nearly touching
// it; beyond, the piece just lies loose. Half the distance to the nearest wrong joint.
inline constexpr int kNearMiss = 48;

// Whether the piece takes part: it lies in the work area, by the board's one rule for which side
// of the divider a piece is on (board/BoardGeometry.h).
bool inWorkArea(const board::Placement& piece);

// The centres of an edge's upper and lower end, by the way it leans.
Spot upperEnd(const board::Placement& edge);
Spot lowerEnd(const board::Placement& edge);

// The outer sides of a node's frame.
Area frameOf(const board::Placement& node);

// The tip of a triangle.
Spot tipOf(const board::Placement& subtree);

// Where a node's height label has its top-left corner: beside the box, at the node's Top and
// 50 right of its Left.
Spot labelPlaceOf(const board::Placement& node);
Spot cornerOf(const board::Placement& label);

// The larger of the horizontal and the vertical distance: 0 inside the area.
Hundredths distance(Spot from, const Area& to);
Hundredths distance(Spot from, Spot to);

// In board pixels, for people.
inline double pixels(Hundredths length) {
  return static_cast<double>(length) / kPixel;
}

}  // namespace avl::check
