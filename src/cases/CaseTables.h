// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "board/Placement.h"

namespace avl::cases {

// The seventeen situations at node x. Each table lists its placements in the order the case
// command takes them, after putting every piece home; a piece that a table does not name stays
// at home, an edge it does not name leans left. Positions are form coordinates of a piece's
// top-left corner on one grid: levels 150 apart, a height label 50 right of its node.
namespace tables {

using board::ControlId;
inline constexpr auto L = board::Orientation::LeaningLeft;
inline constexpr auto R = board::Orientation::LeaningRight;
using board::Placement;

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

}  // namespace tables

}  // namespace avl::cases
