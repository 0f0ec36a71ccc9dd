// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// "Fall 4.1" turned once to the right by hand, as a student drags it: ten drags of the left
// button, each from a point on the piece that lies uppermost there to where that point goes
// (board pixels). Worked out on paper from the case's table and the pieces' stacking: edges lie
// over nodes and labels, those over subtrees. After them y is the root at (500, 10) with "h-1"
// beside it, its left subtree "h-2" at (360, 160); x its right child at (650, 160), labelled
// "h-2" from the palette, "h" back on the palette; x's subtrees are y's former right one at
// (520, 310) and x's own at (770, 310); the edges under x at (550, 210) and (700, 210). The core's
// tests and the real window's take the same drags.

namespace avl::testing {

struct BoardDrag {
  int fromX, fromY;
  int toX, toY;
  const char* what;
};

inline constexpr BoardDrag kSingleRotationOfFall41[] = {
    {560, 20, 20, 80, "x's label \"h\" back to the palette"},
    {660, 200, 810, 350, "x's right subtree h-3 from (620, 160) to (770, 310)"},
    {520, 30, 670, 180, "x from (500, 10) to (650, 160)"},
    {150, 80, 720, 170, "a label \"h-2\" from the palette to (700, 160), beside x"},
    {390, 180, 520, 30, "y from (370, 160) to the root's place (500, 10)"},
    {440, 170, 570, 20, "y's label \"h-1\" from (420, 160) to (550, 10)"},
    {250, 350, 380, 200, "y's left subtree h-2 from (230, 310) to (360, 160)"},
    {300, 250, 580, 250, "the edge below y on the left from (270, 210) to (550, 210), below x"},
    {450, 250, 730, 250, "the edge below y on the right from (420, 210) to (700, 210), below x"},
    {520, 340, 550, 340, "y's right subtree h-3 from (490, 310) to (520, 310), x's left one"},
};

}  // namespace avl::testing
