// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Glyphs.h"

#include <array>

namespace avl::art::detail {

namespace {

// Node letters: bold capitals 27 rows tall. The X's two strokes are 6 pixels across in every row
// and cross in a waist 7 pixels wide; the Y's arms meet in a fork above its 5-pixel stem; the Z's
// diagonal hangs from the right end of its top bar down to the left end of its foot.

constexpr std::array<std::string_view, 27> kNodeX{
    ".######.........######.",  //
    "..######.......######..",  //
    "..######.......######..",  //
    "...######.....######...",  //
    "...######.....######...",  //
    "....######...######....",  //
    ".....######.######.....",  //
    ".....######.######.....",  //
    "......###########......",  //
    ".......#########.......",  //
    ".......#########.......",  //
    "........#######........",  //
    "........#######........",  //
    "........#######........",  //
    ".......#########.......",  //
    ".......#########.......",  //
    "......###########......",  //
    ".....######.######.....",  //
    ".....######.######.....",  //
    "....######...######....",  //
    "....######...######....",  //
    "...######.....######...",  //
    "..######.......######..",  //
    "..######.......######..",  //
    ".######.........######.",  //
    ".######.........######.",  //
    "######...........######",  //
};

// Every row is 23 wide and mirrors about column 11. The arms run apart through row 10, join in row
// 11 at 11 pixels across, and narrow through 9 and 7 to the stem, which starts in row 15. A row
// left out would still compile and leave an empty string at the end, so count 27 after an edit.
constexpr std::array<std::string_view, 27> kNodeY{
    "#####.............#####",  //
    ".######.........######.",  //
    ".######.........######.",  //
    "..######.......######..",  //
    "..######.......######..",  //
    "...######.....######...",  //
    "...######.....######...",  //
    "....######...######....",  //
    "....######...######....",  //
    ".....######.######.....",  //
    ".....######.######.....",  //
    "......###########......",  //
    ".......#########.......",  //
    "........#######........",  //
    "........#######........",  //
    ".........#####.........",  //
    ".........#####.........",  //
    ".........#####.........",  //
    ".........#####.........",  //
    ".........#####.........",  //
    ".........#####.........",  //
    ".........#####.........",  //
    ".........#####.........",  //
    ".........#####.........",  //
    ".........#####.........",  //
    ".........#####.........",  //
    ".........#####.........",  //
};

// One column narrower than X and Y: 22 against 23. Bar and foot are 4 rows each. The 19 rows
// between them hold a stroke 6 wide whose left end goes from column 15 to column 0; it stands
// still for one row at columns 12, 7 and 2, which spreads 15 steps over 18 row changes.
constexpr std::array<std::string_view, 27> kNodeZ{
    "..###################.",  //
    "..###################.",  //
    "..###################.",  //
    "..###################.",  //
    "...............######.",  //
    "..............######..",  //
    ".............######...",  //
    "............######....",  //
    "............######....",  //
    "...........######.....",  //
    "..........######......",  //
    ".........######.......",  //
    "........######........",  //
    ".......######.........",  //
    ".......######.........",  //
    "......######..........",  //
    ".....######...........",  //
    "....######............",  //
    "...######.............",  //
    "..######..............",  //
    "..######..............",  //
    ".######...............",  //
    "######................",  //
    "######################",  //
    "######################",  //
    "######################",  //
    "######################",  //
};

// Height label glyphs: 20 rows tall, strokes 4 pixels wide. The h's arch starts 5 rows below the
// top of its stem; the 1 carries its flag on the left of its stem; the 2 stands on a 3-row foot.
// None of them closes in any white.

constexpr std::array<std::string_view, 20> kLabelH{
    "####.........",  //
    "####.........",  //
    "####.........",  //
    "####.........",  //
    "####.........",  //
    "####.#####...",  //
    "###########..",  //
    "############.",  //
    "#####...#####",  //
    "####.....####",  //
    "####.....####",  //
    "####.....####",  //
    "####.....####",  //
    "####.....####",  //
    "####.....####",  //
    "####.....####",  //
    "####.....####",  //
    "####.....####",  //
    "####.....####",  //
    "####.....####",  //
};

// Only 9 columns wide, where the h and the 2 take 13. The stem fills columns 5 to 8 in every row.
// The flag parts from it in row 4, and the gap stays open downwards.
constexpr std::array<std::string_view, 20> kLabelOne{
    ".....####",  //
    "....#####",  //
    "...######",  //
    ".########",  //
    "####.####",  //
    "##...####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
    ".....####",  //
};

// From row 8 to row 14 the slanting stroke moves one column left per row, from column 7 to column
// 1. The left tip of the bow stops in row 4, which keeps the white inside open to the left.
constexpr std::array<std::string_view, 20> kLabelTwo{
    "....#####....",  //
    "..#########..",  //
    ".###########.",  //
    "####....#####",  //
    "###......####",  //
    ".........####",  //
    ".........####",  //
    "........####.",  //
    ".......#####.",  //
    "......#####..",  //
    ".....#####...",  //
    "....#####....",  //
    "...#####.....",  //
    "..#####......",  //
    ".#####.......",  //
    ".####........",  //
    "####.........",  //
    "#############",  //
    "#############",  //
    "#############",  //
};

// Triangle lettering, 19 rows tall. Stems are 3.5 pixels wide and sit a quarter pixel inside the
// glyph's columns, so that both outer columns are partly covered and the smoothing shows; tops,
// feet and bars lie on whole rows.

constexpr std::array<OutlinePoint, 4> kTreeHStem{{{0.25, 0}, {3.75, 0}, {3.75, 19}, {0.25, 19}}};
// The outline follows the outer edge over the top and down to the foot, then the inner edge back
// up. It starts at x 3.5, a quarter pixel inside the stem's right edge at 3.75, so no seam can
// show between them. The leg, from 8.25 to 11.75, is as wide as the stem. Coordinates must be
// multiples of an eighth.
constexpr std::array<OutlinePoint, 20> kTreeHArch{{
    {3.5, 7.5},    {4.25, 6.5},    {5.25, 5.75},   {6.5, 5.25},  {7.75, 5.125},
    {9, 5.25},     {10.25, 5.875}, {11.125, 6.75}, {11.625, 8},  {11.75, 9.5},
    {11.75, 19},   {8.25, 19},     {8.25, 10.25},  {8, 9.375},   {7.5, 8.875},
    {6.75, 8.625}, {5.875, 8.75},  {5, 9.125},     {4.25, 9.75}, {3.5, 10.625},
}};
// Stem and arch stay separate contours because they overlap: letteringCoverage counts a sample
// once if any contour holds it, whereas within a single contour insideContour would take an area
// covered twice for outside.
constexpr std::array<Contour, 2> kTreeH{Contour{kTreeHStem}, Contour{kTreeHArch}};

// Its top is at 0, so the height at which it stands in the line must come from the position it is
// placed at. Its edges lie on whole pixels: each of its 7 x 3 pixels gets all 256 samples and none
// is smoothed.
constexpr std::array<OutlinePoint, 4> kTreeHyphenBar{{{0, 0}, {7, 0}, {7, 3}, {0, 3}}};
constexpr std::array<Contour, 1> kTreeHyphen{Contour{kTreeHyphenBar}};

// The stem runs from 5.25 to 8.75. Below the flag, columns 5 and 8 are three quarters covered, 12
// x 16 = 192 of 256 samples, and columns 6 and 7 fully.
constexpr std::array<OutlinePoint, 8> kTreeOneOutline{{
    {4.5, 0},
    {8.75, 0},
    {8.75, 19},
    {5.25, 19},
    {5.25, 5.5},
    {0.25, 8.25},
    {0.25, 4.75},
    {3, 2.75},
}};
constexpr std::array<Contour, 1> kTreeOne{Contour{kTreeOneOutline}};

// Starts at the foot's lower left corner, goes up the outer edge to the tip at (0.25, 5.5), and
// returns along the inner edge. The foot reaches up to 15.75, so where it lies alone in row 15 a
// pixel gets 4 x 16 = 64 of 256 samples.
constexpr std::array<OutlinePoint, 30> kTreeTwoOutline{{
    {0.25, 19},     {11.75, 19},   {11.75, 15.75}, {5.375, 15.75}, {9.5, 11.5},   {10.75, 10},
    {11.5, 8.5},    {11.75, 6.75}, {11.5, 4.75},   {10.75, 3},     {9.5, 1.5},    {7.875, 0.5},
    {6, 0},         {4.125, 0.25}, {2.375, 1},     {1.125, 2.25},  {0.5, 3.75},   {0.25, 5.5},
    {3.875, 5.875}, {4.25, 4.625}, {4.875, 3.875}, {6, 3.5},       {7.125, 3.75}, {7.875, 4.625},
    {8.25, 6},      {8, 7.625},    {7.25, 8.875},  {5.75, 10.625}, {1.5, 14.375}, {0.25, 15.75},
}};
constexpr std::array<Contour, 1> kTreeTwo{Contour{kTreeTwoOutline}};

// One contour round the whole figure: from the upper tip over the outer edge, with the notch
// between the bows at (8.625, 8.375), to the lower tip, then back inside. The points from (4.5,
// 10.625) to (4.5, 7.5) are the blunt end of the middle bar. The last point joins the first by
// itself, so it is not repeated.
constexpr std::array<OutlinePoint, 44> kTreeThreeOutline{{
    {0.5, 4.5},      {1.25, 2.5},    {2.625, 1},      {4.375, 0.25},    {6.25, 0},
    {8.25, 0.25},    {9.875, 1.125}, {11, 2.5},       {11.375, 4.25},   {11, 6},
    {10, 7.375},     {8.625, 8.375}, {10.25, 9.25},   {11.375, 10.625}, {11.75, 12.5},
    {11.375, 14.75}, {10.25, 16.75}, {8.5, 18.375},   {6.25, 19},       {4, 18.75},
    {2.125, 17.75},  {0.875, 16.25}, {0.25, 14.125},  {3.75, 13.75},    {4.25, 15},
    {5.125, 15.75},  {6.25, 16},     {7.25, 15.625},  {8, 14.75},       {8.25, 13.375},
    {7.875, 11.875}, {6.875, 11},    {5.625, 10.625}, {4.5, 10.625},    {4.5, 7.5},
    {5.625, 7.375},  {6.75, 6.875},  {7.5, 6},        {7.75, 4.875},    {7.375, 3.875},
    {6.375, 3.25},   {5.25, 3.375},  {4.375, 4},      {3.875, 5},
}};
constexpr std::array<Contour, 1> kTreeThree{Contour{kTreeThreeOutline}};

// The small triangle's lettering, 16 rows tall with strokes 3 wide on whole columns.

constexpr std::array<OutlinePoint, 4> kSmallHStem{{{0, 0}, {3, 0}, {3, 16}, {0, 16}}};
// Built like the larger arch and again begun a quarter pixel inside its stem, at 2.75 of 3. The
// leg from 8 to 11 covers whole columns, so smoothing shows on the curve and not along the leg.
constexpr std::array<OutlinePoint, 20> kSmallHArch{{
    {2.75, 6.25}, {3.5, 5.25},   {4.5, 4.5},      {5.625, 4.125}, {6.75, 4.125},
    {8, 4.5},     {9.25, 5.125}, {10.375, 6.125}, {10.875, 7.25}, {11, 8.5},
    {11, 16},     {8, 16},       {8, 8.875},      {7.75, 8.125},  {7.25, 7.625},
    {6.5, 7.375}, {5.625, 7.5},  {4.625, 7.875},  {3.75, 8.5},    {2.75, 9.5},
}};
constexpr std::array<Contour, 2> kSmallH{Contour{kSmallHStem}, Contour{kSmallHArch}};

// Three pixels wide but set on half columns: below the bar, columns 7 and 10 get 128 of 256
// samples each, columns 8 and 9 all of them.
constexpr std::array<OutlinePoint, 4> kSmallFourStem{{{7.5, 0}, {10.5, 0}, {10.5, 16}, {7.5, 16}}};
// Crosses the stem and stands out 1.25 pixels to its right. Its upper edge at 9 is where the slant
// ends, so a change to one needs the same change to the other.
constexpr std::array<OutlinePoint, 4> kSmallFourBar{{{0, 9}, {11.75, 9}, {11.75, 12}, {0, 12}}};
// 3.5 pixels across at every height, moving 7 pixels left over 9 rows: halfway down, at 4.5, it
// spans 3.5 to 7.
constexpr std::array<OutlinePoint, 4> kSmallFourSlant{{{7, 0}, {10.5, 0}, {3.5, 9}, {0, 9}}};
// The white inside the 4 needs no contour of its own; it is what the three parts leave free. Where
// slant and stem overlap at the top, a sample still counts once.
constexpr std::array<Contour, 3> kSmallFour{Contour{kSmallFourStem}, Contour{kSmallFourBar},
                                            Contour{kSmallFourSlant}};

}  // namespace

// The tables above are local to this file, and these functions are the way to them. Node and label
// characters are given as rows of pixels, the triangle lettering as outlines for
// letteringCoverage.
PixelGlyph nodeLetterX() {
  return {kNodeX};
}
PixelGlyph nodeLetterY() {
  return {kNodeY};
}
PixelGlyph nodeLetterZ() {
  return {kNodeZ};
}

PixelGlyph labelLetterH() {
  return {kLabelH};
}
PixelGlyph labelDigitOne() {
  return {kLabelOne};
}
PixelGlyph labelDigitTwo() {
  return {kLabelTwo};
}

OutlineGlyph treeLetterH() {
  return {kTreeH};
}
OutlineGlyph treeHyphen() {
  return {kTreeHyphen};
}
OutlineGlyph treeDigitOne() {
  return {kTreeOne};
}
OutlineGlyph treeDigitTwo() {
  return {kTreeTwo};
}
OutlineGlyph treeDigitThree() {
  return {kTreeThree};
}

// These two are 16 rows tall against the 19 of the other outline characters, so a line that mixed
// both sets would need different tops to share a foot line.
OutlineGlyph smallTreeLetterH() {
  return {kSmallH};
}
OutlineGlyph smallTreeDigitFour() {
  return {kSmallFour};
}

}  // namespace avl::art::detail
