// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>

#include "board/Placement.h"

namespace avl::cases {

// The seventeen situations at node x. Each table lists its placements in the order the case
// command takes them, after putting every piece home; a piece that a table does not name stays
// at home, an edge it does not name leans left. Positions are form coordinates of a piece's
// top-left corner on one grid: levels 150 apart, a height label 50 right of its node. Beside each
// case that its own pieces can finish and that is out of balance stands its solution, on the same
// grid: the arrangement after each single rotation.
namespace tables {

using board::ControlId;
inline constexpr auto L = board::Orientation::LeaningLeft;
inline constexpr auto R = board::Orientation::LeaningRight;
using board::Placement;

// Which way a node turns in a single rotation: to the right, its left child rises into its place;
// to the left, its right child does.
enum class Turn { Left, Right };

// One single rotation of a case's solution: the node that turns, which way, and the whole
// arrangement after it, placed after the home layout as a case table is (every piece it does not
// name at home, every edge it does not name leaning left). A case that is balanced as it stands
// ("Fall 1" to "Fall 3") needs none, and one that its own pieces cannot finish ("Fall 4",
// "Fall 4.3", "Fall 5", "Fall 5.3") has none.
struct RotationStep {
  ControlId pivot;
  Turn turn;
  std::span<const Placement> after;
};

// "Fall 1"
inline constexpr std::array<Placement, 6> kBalance01{{
    {ControlId::Knotenx, 500, 10},     // node x (frame)
    {ControlId::Schrifth, 550, 10},    // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},    // edge from x to its left child (frame)
    {ControlId::baumh_1_1, 350, 160},  // left subtree of x, "h-1"
    {ControlId::holz2, 550, 60, R},    // edge from x to its right child (frame)
    {ControlId::baumh_2_1, 610, 160},  // right subtree of x, "h-2"
}};

// "Fall 2"
inline constexpr std::array<Placement, 6> kBalance11{{
    {ControlId::Knotenx, 500, 10},     // node x (frame)
    {ControlId::Schrifth, 550, 10},    // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},    // edge from x to its left child (frame)
    {ControlId::baumh_1_1, 350, 160},  // left subtree of x, "h-1"
    {ControlId::holz2, 550, 60, R},    // edge from x to its right child (frame)
    {ControlId::baumh_1_2, 600, 160},  // right subtree of x, "h-1"
}};

// "Fall 3"
inline constexpr std::array<Placement, 6> kBalance12{{
    {ControlId::Knotenx, 500, 10},     // node x (frame)
    {ControlId::Schrifth, 550, 10},    // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},    // edge from x to its left child (frame)
    {ControlId::baumh_2_1, 360, 160},  // left subtree of x, "h-2"
    {ControlId::holz2, 550, 60, R},    // edge from x to its right child (frame)
    {ControlId::baumh_1_1, 600, 160},  // right subtree of x, "h-1"
}};

// "Fall 4"
inline constexpr std::array<Placement, 6> kFall41{{
    {ControlId::Knotenx, 500, 10},     // node x (frame)
    {ControlId::Schrifth, 550, 10},    // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},    // edge from x to its left child (frame)
    {ControlId::baumh_1_1, 350, 160},  // left subtree of x, "h-1"
    {ControlId::holz2, 550, 60, R},    // edge from x to its right child (frame)
    {ControlId::baumh_3_1, 620, 160},  // right subtree of x, "h-3"
}};

// "Fall 4.1"
inline constexpr std::array<Placement, 11> kFall411{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::Knoteny, 370, 160},       // node y, left child of x
    {ControlId::Schrifth_1_1, 420, 160},  // height "h-1" of y
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::baumh_3_1, 620, 160},     // right subtree of x, "h-3"
    {ControlId::holz3, 270, 210, L},      // edge from y to its left child
    {ControlId::baumh_2_1, 230, 310},     // left subtree of y, "h-2"
    {ControlId::holz4, 420, 210, R},      // edge from y to its right child
    {ControlId::baumh_3_2, 490, 310},     // right subtree of y, "h-3"
}};

// The solutions of the cases that their own pieces can finish and that are out of balance at x,
// each beside its case: every single rotation with the arrangement after it, on the cases' grid
// (the new root at (500, 10), levels 150 apart, a label 50 right of its node, a node's edges 50
// below it, the left one 100 left of it and the right one 50 right; a right child 150 right of
// its parent, a left child 130 left of the root or 150 left of a lower node; a triangle 130, 140
// or 150 left of its parent for "h-3" and "h-4", "h-2", "h-1", and 120, 110 or 100 right). An
// edge stays with the piece below it, but the edge into the turning node, which then leads to the
// node that rises, and the edge between the two, which joins them the other way round; an edge
// turns over where its child changes sides. Each height label goes to the node whose height it
// states.

// "Fall 4.1" turned to the right at x: y rises to the root, its right subtree goes to x.
inline constexpr std::array<Placement, 11> kFall411Solved{{
    {ControlId::Knoteny, 500, 10},        // node y, the root
    {ControlId::Schrifth_1_1, 550, 10},   // height "h-1" of y
    {ControlId::holz3, 400, 60, L},       // edge from y to its left child
    {ControlId::baumh_2_1, 360, 160},     // left subtree of y, "h-2"
    {ControlId::holz1, 550, 60, R},       // edge from y to x, turned over
    {ControlId::Knotenx, 650, 160},       // node x, right child of y
    {ControlId::Schrifth_2_1, 700, 160},  // height "h-2" of x
    {ControlId::holz4, 550, 210, L},      // edge from x to its left child, turned over
    {ControlId::baumh_3_2, 520, 310},     // left subtree of x, "h-3"
    {ControlId::holz2, 700, 210, R},      // edge from x to its right child
    {ControlId::baumh_3_1, 770, 310},     // right subtree of x, "h-3"
}};
inline constexpr std::array<RotationStep, 1> kFall411Solution{{
    {ControlId::Knotenx, Turn::Right, kFall411Solved},
}};

// "Fall 4.2"
inline constexpr std::array<Placement, 11> kFall421{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::Knoteny, 370, 160},       // node y, left child of x
    {ControlId::Schrifth_1_1, 420, 160},  // height "h-1" of y
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::baumh_3_1, 620, 160},     // right subtree of x, "h-3"
    {ControlId::holz3, 270, 210, L},      // edge from y to its left child
    {ControlId::baumh_2_1, 230, 310},     // left subtree of y, "h-2"
    {ControlId::holz4, 420, 210, R},      // edge from y to its right child
    {ControlId::baumh_2_2, 480, 310},     // right subtree of y, "h-2"
}};

// "Fall 4.2" turned to the right at x: y rises to the root and keeps height "h".
inline constexpr std::array<Placement, 11> kFall421Solved{{
    {ControlId::Knoteny, 500, 10},        // node y, the root
    {ControlId::Schrifth, 550, 10},       // height "h" of y
    {ControlId::holz3, 400, 60, L},       // edge from y to its left child
    {ControlId::baumh_2_1, 360, 160},     // left subtree of y, "h-2"
    {ControlId::holz1, 550, 60, R},       // edge from y to x, turned over
    {ControlId::Knotenx, 650, 160},       // node x, right child of y
    {ControlId::Schrifth_1_1, 700, 160},  // height "h-1" of x
    {ControlId::holz4, 550, 210, L},      // edge from x to its left child, turned over
    {ControlId::baumh_2_2, 510, 310},     // left subtree of x, "h-2"
    {ControlId::holz2, 700, 210, R},      // edge from x to its right child
    {ControlId::baumh_3_1, 770, 310},     // right subtree of x, "h-3"
}};
inline constexpr std::array<RotationStep, 1> kFall421Solution{{
    {ControlId::Knotenx, Turn::Right, kFall421Solved},
}};

// "Fall 4.3"
inline constexpr std::array<Placement, 11> kFall432{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::Knoteny, 370, 160},       // node y, left child of x
    {ControlId::Schrifth_1_1, 420, 160},  // height "h-1" of y
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::baumh_3_1, 620, 160},     // right subtree of x, "h-3"
    {ControlId::holz3, 270, 210, L},      // edge from y to its left child
    {ControlId::baumh_3_2, 240, 310},     // left subtree of y, "h-3"
    {ControlId::holz4, 420, 210, R},      // edge from y to its right child
    {ControlId::baumh_2_1, 480, 310},     // right subtree of y, "h-2"
}};

// "Fall 4.3.1" to "Fall 4.3.3" differ only in z's two subtrees, B on its left and C on its right.
// First turned to the left at y: z rises to x's left child, y becomes z's left child and takes B.
// The tree stands 150 further right, so that y's left subtree stays right of the divider.
constexpr std::array<Placement, 16> fall43TurnedAtY(ControlId zLeft, ControlId zRight) {
  return {{
      {ControlId::Knotenx, 650, 10},        // node x, the root
      {ControlId::Schrifth, 700, 10},       // height "h" of x
      {ControlId::holz1, 550, 60, L},       // edge from x to z
      {ControlId::Knotenz, 520, 160},       // node z, left child of x
      {ControlId::Schrifth_1_1, 570, 160},  // height "h-1" of z
      {ControlId::holz4, 420, 210, L},      // edge from z to y, turned over
      {ControlId::Knoteny, 370, 310},       // node y, left child of z
      {ControlId::Schrifth_2_1, 420, 310},  // height "h-2" of y
      {ControlId::holz3, 270, 360, L},      // edge from y to its left child
      {ControlId::baumh_3_2, 240, 460},     // left subtree of y, "h-3"
      {ControlId::holz5, 420, 360, R},      // edge from y to B, turned over
      {zLeft, 490, 460},                    // B, right subtree of y
      {ControlId::holz6, 570, 210, R},      // edge from z to C
      {zRight, 640, 310},                   // C, right subtree of z
      {ControlId::holz2, 700, 60, R},       // edge from x to its right child
      {ControlId::baumh_3_1, 770, 160},     // right subtree of x, "h-3"
  }};
}

// Then turned to the right at x: z rises to the root, x becomes its right child and takes C.
constexpr std::array<Placement, 16> fall43Solved(ControlId zLeft, ControlId zRight) {
  return {{
      {ControlId::Knotenz, 500, 10},        // node z, the root
      {ControlId::Schrifth_1_1, 550, 10},   // height "h-1" of z
      {ControlId::holz4, 400, 60, L},       // edge from z to y
      {ControlId::Knoteny, 370, 160},       // node y, left child of z
      {ControlId::Schrifth_2_1, 420, 160},  // height "h-2" of y
      {ControlId::holz3, 270, 210, L},      // edge from y to its left child
      {ControlId::baumh_3_2, 240, 310},     // left subtree of y, "h-3"
      {ControlId::holz5, 420, 210, R},      // edge from y to B
      {zLeft, 490, 310},                    // B, right subtree of y
      {ControlId::holz1, 550, 60, R},       // edge from z to x, turned over
      {ControlId::Knotenx, 650, 160},       // node x, right child of z
      {ControlId::Schrifth_2_2, 700, 160},  // height "h-2" of x
      {ControlId::holz6, 550, 210, L},      // edge from x to C, turned over
      {zRight, 520, 310},                   // C, left subtree of x
      {ControlId::holz2, 700, 210, R},      // edge from x to its right child
      {ControlId::baumh_3_1, 770, 310},     // right subtree of x, "h-3"
  }};
}

// "Fall 4.3.1"
inline constexpr std::array<Placement, 16> kFall4311{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::Knoteny, 370, 160},       // node y, left child of x
    {ControlId::Schrifth_1_1, 420, 160},  // height "h-1" of y
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::baumh_3_1, 620, 160},     // right subtree of x, "h-3"
    {ControlId::holz3, 270, 210, L},      // edge from y to its left child
    {ControlId::baumh_3_2, 240, 310},     // left subtree of y, "h-3"
    {ControlId::holz4, 420, 210, R},      // edge from y to its right child
    {ControlId::Knotenz, 520, 310},       // node z, right child of y
    {ControlId::Schrifth_2_1, 570, 310},  // height "h-2" of z
    {ControlId::holz5, 420, 360, L},      // edge from z to its left child
    {ControlId::baumh_3_3, 385, 460},     // left subtree of z, "h-3"
    {ControlId::holz6, 570, 360, R},      // edge from z to its right child
    {ControlId::baumh_4_1, 640, 460},     // right subtree of z, "h-4"
}};

inline constexpr auto kFall4311TurnedAtY =
    fall43TurnedAtY(ControlId::baumh_3_3, ControlId::baumh_4_1);
inline constexpr auto kFall4311Solved = fall43Solved(ControlId::baumh_3_3, ControlId::baumh_4_1);
inline constexpr std::array<RotationStep, 2> kFall4311Solution{{
    {ControlId::Knoteny, Turn::Left, kFall4311TurnedAtY},
    {ControlId::Knotenx, Turn::Right, kFall4311Solved},
}};

// "Fall 4.3.2"
inline constexpr std::array<Placement, 16> kFall4321{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::Knoteny, 370, 160},       // node y, left child of x
    {ControlId::Schrifth_1_1, 420, 160},  // height "h-1" of y
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::baumh_3_1, 620, 160},     // right subtree of x, "h-3"
    {ControlId::holz3, 270, 210, L},      // edge from y to its left child
    {ControlId::baumh_3_2, 240, 310},     // left subtree of y, "h-3"
    {ControlId::holz4, 420, 210, R},      // edge from y to its right child
    {ControlId::Knotenz, 520, 310},       // node z, right child of y
    {ControlId::Schrifth_2_1, 570, 310},  // height "h-2" of z
    {ControlId::holz5, 420, 360, L},      // edge from z to its left child
    {ControlId::baumh_3_3, 390, 460},     // left subtree of z, "h-3"
    {ControlId::holz6, 570, 360, R},      // edge from z to its right child
    {ControlId::baumh_3_4, 640, 460},     // right subtree of z, "h-3"
}};

inline constexpr auto kFall4321TurnedAtY =
    fall43TurnedAtY(ControlId::baumh_3_3, ControlId::baumh_3_4);
inline constexpr auto kFall4321Solved = fall43Solved(ControlId::baumh_3_3, ControlId::baumh_3_4);
inline constexpr std::array<RotationStep, 2> kFall4321Solution{{
    {ControlId::Knoteny, Turn::Left, kFall4321TurnedAtY},
    {ControlId::Knotenx, Turn::Right, kFall4321Solved},
}};

// "Fall 4.3.3"
inline constexpr std::array<Placement, 16> kFall4331{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::Knoteny, 370, 160},       // node y, left child of x
    {ControlId::Schrifth_1_1, 420, 160},  // height "h-1" of y
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::baumh_3_1, 620, 160},     // right subtree of x, "h-3"
    {ControlId::holz3, 270, 210, L},      // edge from y to its left child
    {ControlId::baumh_3_2, 240, 310},     // left subtree of y, "h-3"
    {ControlId::holz4, 420, 210, R},      // edge from y to its right child
    {ControlId::Knotenz, 520, 310},       // node z, right child of y
    {ControlId::Schrifth_2_1, 570, 310},  // height "h-2" of z
    {ControlId::holz5, 420, 360, L},      // edge from z to its left child
    {ControlId::baumh_4_1, 390, 460},     // left subtree of z, "h-4"
    {ControlId::holz6, 570, 360, R},      // edge from z to its right child
    {ControlId::baumh_3_3, 635, 460},     // right subtree of z, "h-3"
}};

inline constexpr auto kFall4331TurnedAtY =
    fall43TurnedAtY(ControlId::baumh_4_1, ControlId::baumh_3_3);
inline constexpr auto kFall4331Solved = fall43Solved(ControlId::baumh_4_1, ControlId::baumh_3_3);
inline constexpr std::array<RotationStep, 2> kFall4331Solution{{
    {ControlId::Knoteny, Turn::Left, kFall4331TurnedAtY},
    {ControlId::Knotenx, Turn::Right, kFall4331Solved},
}};

// "Fall 5"
inline constexpr std::array<Placement, 6> kFAll51{{
    {ControlId::Knotenx, 500, 10},     // node x (frame)
    {ControlId::Schrifth, 550, 10},    // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},    // edge from x to its left child (frame)
    {ControlId::baumh_3_1, 370, 160},  // left subtree of x, "h-3"
    {ControlId::holz2, 550, 60, R},    // edge from x to its right child (frame)
    {ControlId::baumh_1_1, 600, 160},  // right subtree of x, "h-1"
}};

// "Fall 5.1"
inline constexpr std::array<Placement, 11> kFall511{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::baumh_3_1, 370, 160},     // left subtree of x, "h-3"
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::Knoteny, 650, 160},       // node y, right child of x
    {ControlId::Schrifth_1_1, 700, 160},  // height "h-1" of y
    {ControlId::holz3, 550, 210, L},      // edge from y to its left child
    {ControlId::baumh_3_2, 520, 310},     // left subtree of y, "h-3"
    {ControlId::holz4, 700, 210, R},      // edge from y to its right child
    {ControlId::baumh_2_1, 760, 310},     // right subtree of y, "h-2"
}};

// "Fall 5.1" turned to the left at x: y rises to the root, its left subtree goes to x.
inline constexpr std::array<Placement, 11> kFall511Solved{{
    {ControlId::Knoteny, 500, 10},        // node y, the root
    {ControlId::Schrifth_1_1, 550, 10},   // height "h-1" of y
    {ControlId::holz2, 400, 60, L},       // edge from y to x, turned over
    {ControlId::Knotenx, 370, 160},       // node x, left child of y
    {ControlId::Schrifth_2_1, 420, 160},  // height "h-2" of x
    {ControlId::holz1, 270, 210, L},      // edge from x to its left child
    {ControlId::baumh_3_1, 240, 310},     // left subtree of x, "h-3"
    {ControlId::holz3, 420, 210, R},      // edge from x to its right child, turned over
    {ControlId::baumh_3_2, 490, 310},     // right subtree of x, "h-3"
    {ControlId::holz4, 550, 60, R},       // edge from y to its right child
    {ControlId::baumh_2_1, 610, 160},     // right subtree of y, "h-2"
}};
inline constexpr std::array<RotationStep, 1> kFall511Solution{{
    {ControlId::Knotenx, Turn::Left, kFall511Solved},
}};

// "Fall 5.2"
inline constexpr std::array<Placement, 11> kFall521{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::baumh_3_1, 370, 160},     // left subtree of x, "h-3"
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::Knoteny, 650, 160},       // node y, right child of x
    {ControlId::Schrifth_1_1, 700, 160},  // height "h-1" of y
    {ControlId::holz3, 550, 210, L},      // edge from y to its left child
    {ControlId::baumh_2_1, 510, 310},     // left subtree of y, "h-2"
    {ControlId::holz4, 700, 210, R},      // edge from y to its right child
    {ControlId::baumh_2_2, 760, 310},     // right subtree of y, "h-2"
}};

// "Fall 5.2" turned to the left at x: y rises to the root and keeps height "h".
inline constexpr std::array<Placement, 11> kFall521Solved{{
    {ControlId::Knoteny, 500, 10},        // node y, the root
    {ControlId::Schrifth, 550, 10},       // height "h" of y
    {ControlId::holz2, 400, 60, L},       // edge from y to x, turned over
    {ControlId::Knotenx, 370, 160},       // node x, left child of y
    {ControlId::Schrifth_1_1, 420, 160},  // height "h-1" of x
    {ControlId::holz1, 270, 210, L},      // edge from x to its left child
    {ControlId::baumh_3_1, 240, 310},     // left subtree of x, "h-3"
    {ControlId::holz3, 420, 210, R},      // edge from x to its right child, turned over
    {ControlId::baumh_2_1, 480, 310},     // right subtree of x, "h-2"
    {ControlId::holz4, 550, 60, R},       // edge from y to its right child
    {ControlId::baumh_2_2, 610, 160},     // right subtree of y, "h-2"
}};
inline constexpr std::array<RotationStep, 1> kFall521Solution{{
    {ControlId::Knotenx, Turn::Left, kFall521Solved},
}};

// "Fall 5.3"
inline constexpr std::array<Placement, 11> kFall532{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::baumh_3_1, 370, 160},     // left subtree of x, "h-3"
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::Knoteny, 650, 160},       // node y, right child of x
    {ControlId::Schrifth_1_1, 700, 160},  // height "h-1" of y
    {ControlId::holz3, 550, 210, L},      // edge from y to its left child
    {ControlId::baumh_2_1, 510, 310},     // left subtree of y, "h-2"
    {ControlId::holz4, 700, 210, R},      // edge from y to its right child
    {ControlId::baumh_3_2, 770, 310},     // right subtree of y, "h-3"
}};

// "Fall 5.3.1" to "Fall 5.3.3" differ only in z's two subtrees, B on its left and C on its right.
// First turned to the right at y: z rises to x's right child, y becomes z's right child and takes
// C. The tree stands 150 further left, so that y's right subtree stays inside the window.
constexpr std::array<Placement, 16> fall53TurnedAtY(ControlId zLeft, ControlId zRight) {
  return {{
      {ControlId::Knotenx, 350, 10},        // node x, the root
      {ControlId::Schrifth, 400, 10},       // height "h" of x
      {ControlId::holz1, 250, 60, L},       // edge from x to its left child
      {ControlId::baumh_3_1, 220, 160},     // left subtree of x, "h-3"
      {ControlId::holz2, 400, 60, R},       // edge from x to z
      {ControlId::Knotenz, 500, 160},       // node z, right child of x
      {ControlId::Schrifth_1_1, 550, 160},  // height "h-1" of z
      {ControlId::holz5, 400, 210, L},      // edge from z to B
      {zLeft, 370, 310},                    // B, left subtree of z
      {ControlId::holz3, 550, 210, R},      // edge from z to y, turned over
      {ControlId::Knoteny, 650, 310},       // node y, right child of z
      {ControlId::Schrifth_2_1, 700, 310},  // height "h-2" of y
      {ControlId::holz6, 550, 360, L},      // edge from y to C, turned over
      {zRight, 520, 460},                   // C, left subtree of y
      {ControlId::holz4, 700, 360, R},      // edge from y to its right child
      {ControlId::baumh_3_2, 770, 460},     // right subtree of y, "h-3"
  }};
}

// Then turned to the left at x: z rises to the root, x becomes its left child and takes B.
constexpr std::array<Placement, 16> fall53Solved(ControlId zLeft, ControlId zRight) {
  return {{
      {ControlId::Knotenz, 500, 10},        // node z, the root
      {ControlId::Schrifth_1_1, 550, 10},   // height "h-1" of z
      {ControlId::holz2, 400, 60, L},       // edge from z to x, turned over
      {ControlId::Knotenx, 370, 160},       // node x, left child of z
      {ControlId::Schrifth_2_2, 420, 160},  // height "h-2" of x
      {ControlId::holz1, 270, 210, L},      // edge from x to its left child
      {ControlId::baumh_3_1, 240, 310},     // left subtree of x, "h-3"
      {ControlId::holz5, 420, 210, R},      // edge from x to B, turned over
      {zLeft, 490, 310},                    // B, right subtree of x
      {ControlId::holz3, 550, 60, R},       // edge from z to y
      {ControlId::Knoteny, 650, 160},       // node y, right child of z
      {ControlId::Schrifth_2_1, 700, 160},  // height "h-2" of y
      {ControlId::holz6, 550, 210, L},      // edge from y to C
      {zRight, 520, 310},                   // C, left subtree of y
      {ControlId::holz4, 700, 210, R},      // edge from y to its right child
      {ControlId::baumh_3_2, 770, 310},     // right subtree of y, "h-3"
  }};
}

// "Fall 5.3.1"
inline constexpr std::array<Placement, 16> kFall5311{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::baumh_3_1, 370, 160},     // left subtree of x, "h-3"
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::Knoteny, 650, 160},       // node y, right child of x
    {ControlId::Schrifth_1_1, 700, 160},  // height "h-1" of y
    {ControlId::holz4, 700, 210, R},      // edge from y to its right child
    {ControlId::baumh_3_2, 770, 310},     // right subtree of y, "h-3"
    {ControlId::holz3, 550, 210, L},      // edge from y to its left child
    {ControlId::Knotenz, 500, 310},       // node z, left child of y
    {ControlId::Schrifth_2_1, 550, 310},  // height "h-2" of z
    {ControlId::holz5, 400, 360, L},      // edge from z to its left child
    {ControlId::baumh_3_3, 365, 460},     // left subtree of z, "h-3"
    {ControlId::holz6, 550, 360, R},      // edge from z to its right child
    {ControlId::baumh_4_1, 620, 460},     // right subtree of z, "h-4"
}};

inline constexpr auto kFall5311TurnedAtY =
    fall53TurnedAtY(ControlId::baumh_3_3, ControlId::baumh_4_1);
inline constexpr auto kFall5311Solved = fall53Solved(ControlId::baumh_3_3, ControlId::baumh_4_1);
inline constexpr std::array<RotationStep, 2> kFall5311Solution{{
    {ControlId::Knoteny, Turn::Right, kFall5311TurnedAtY},
    {ControlId::Knotenx, Turn::Left, kFall5311Solved},
}};

// "Fall 5.3.2"
inline constexpr std::array<Placement, 16> kFall5321{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::baumh_3_1, 370, 160},     // left subtree of x, "h-3"
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::Knoteny, 650, 160},       // node y, right child of x
    {ControlId::Schrifth_1_1, 700, 160},  // height "h-1" of y
    {ControlId::holz4, 700, 210, R},      // edge from y to its right child
    {ControlId::baumh_3_2, 770, 310},     // right subtree of y, "h-3"
    {ControlId::holz3, 550, 210, L},      // edge from y to its left child
    {ControlId::Knotenz, 500, 310},       // node z, left child of y
    {ControlId::Schrifth_2_1, 550, 310},  // height "h-2" of z
    {ControlId::holz5, 400, 360, L},      // edge from z to its left child
    {ControlId::baumh_3_3, 370, 460},     // left subtree of z, "h-3"
    {ControlId::holz6, 550, 360, R},      // edge from z to its right child
    {ControlId::baumh_3_4, 620, 460},     // right subtree of z, "h-3"
}};

inline constexpr auto kFall5321TurnedAtY =
    fall53TurnedAtY(ControlId::baumh_3_3, ControlId::baumh_3_4);
inline constexpr auto kFall5321Solved = fall53Solved(ControlId::baumh_3_3, ControlId::baumh_3_4);
inline constexpr std::array<RotationStep, 2> kFall5321Solution{{
    {ControlId::Knoteny, Turn::Right, kFall5321TurnedAtY},
    {ControlId::Knotenx, Turn::Left, kFall5321Solved},
}};

// "Fall 5.3.3"
inline constexpr std::array<Placement, 16> kFall5331{{
    {ControlId::Knotenx, 500, 10},        // node x (frame)
    {ControlId::Schrifth, 550, 10},       // height "h" of x (frame)
    {ControlId::holz1, 400, 60, L},       // edge from x to its left child (frame)
    {ControlId::baumh_3_1, 370, 160},     // left subtree of x, "h-3"
    {ControlId::holz2, 550, 60, R},       // edge from x to its right child (frame)
    {ControlId::Knoteny, 650, 160},       // node y, right child of x
    {ControlId::Schrifth_1_1, 700, 160},  // height "h-1" of y
    {ControlId::holz4, 700, 210, R},      // edge from y to its right child
    {ControlId::baumh_3_2, 770, 310},     // right subtree of y, "h-3"
    {ControlId::holz3, 550, 210, L},      // edge from y to its left child
    {ControlId::Knotenz, 500, 310},       // node z, left child of y
    {ControlId::Schrifth_2_1, 550, 310},  // height "h-2" of z
    {ControlId::holz5, 400, 360, L},      // edge from z to its left child
    {ControlId::baumh_4_1, 370, 460},     // left subtree of z, "h-4"
    {ControlId::holz6, 550, 360, R},      // edge from z to its right child
    {ControlId::baumh_3_3, 615, 460},     // right subtree of z, "h-3"
}};

inline constexpr auto kFall5331TurnedAtY =
    fall53TurnedAtY(ControlId::baumh_4_1, ControlId::baumh_3_3);
inline constexpr auto kFall5331Solved = fall53Solved(ControlId::baumh_4_1, ControlId::baumh_3_3);
inline constexpr std::array<RotationStep, 2> kFall5331Solution{{
    {ControlId::Knoteny, Turn::Right, kFall5331TurnedAtY},
    {ControlId::Knotenx, Turn::Left, kFall5331Solved},
}};

}  // namespace tables

}  // namespace avl::cases
