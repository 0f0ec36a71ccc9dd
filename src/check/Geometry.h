// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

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

// The joining rules, in board pixels, each measured as the larger of the horizontal and the
// vertical distance. In every case layout each joint lies within 8 pixels, and no stick end or
// label comes within 96 pixels of a piece it does not join, by these same rules; they take a
// joint made by hand that is rough, as a finger's drag on a touch screen is, and still keep
// every joint that is not meant out.
//
// A stick's end joins a node when it lies within kTolerance of the node's box (inside it
// counts); its lower end joins a triangle when it lies within kTolerance of the triangle's tip,
// or anywhere on the triangle's figure down to kSubtreeDepth below the tip: the triangle's upper
// part, which in every triangle lies above its lettering (h-4's starts 29 pixels below its tip).
// A height label belongs to the node it lies beside: its left side within kTolerance of the
// node's right side, its top at most kTolerance above the node's top and its foot at most
// kTolerance below the node's foot. Nearest wins.
inline constexpr int kTolerance = 16;
inline constexpr int kSubtreeDepth = 28;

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

// How far below its tip a spot lies on a triangle's figure; none where the spot is off the
// figure.
std::optional<Hundredths> depthOnFigure(Spot at, const board::Placement& subtree);

// How far a stick's end lies from joining a node or a triangle: 0 inside a node's box or on a
// triangle's upper part, else the distance to the box or to the tip. It joins within kTolerance.
Hundredths reach(Spot end, const board::Placement& nodeOrSubtree);

// Where a height label's top-left corner may lie to sit flush beside a node's right side: from
// level with the node's top to level with its foot. It belongs to the node within kTolerance.
Area labelPlaceOf(const board::Placement& node);
Spot cornerOf(const board::Placement& label);

// The larger of the horizontal and the vertical distance: 0 inside the area.
Hundredths distance(Spot from, const Area& to);
Hundredths distance(Spot from, Spot to);

// In board pixels, for people.
inline double pixels(Hundredths length) {
  return static_cast<double>(length) / kPixel;
}

}  // namespace avl::check
