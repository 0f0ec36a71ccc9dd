// SPDX-License-Identifier: GPL-3.0-or-later

// Outlines of the two-colour pictures: node boxes, height labels and edges. Each follows the
// pixels of its picture: drawn at scale 1 and cut at half coverage, the outlines give those
// pixels but for a few half-covered ones along a slope.

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "art/KeyPoints.h"
#include "art/PictureParts.h"

namespace avl::art::detail {

namespace {

using platform::FilledShape;
using platform::PathPoint;
using platform::Polygon;
using platform::VectorArt;

// Columns x0..x1 and rows y0..y1 of pixels (inclusive), as a rectangle.
Polygon pixelBlock(int x0, int y0, int x1, int y1) {
  const double left = x0, top = y0, right = x1 + 1, bottom = y1 + 1;
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

Polygon placed(std::span<const PathPoint> points, double left, double top) {
  Polygon out;
  out.reserve(points.size());
  for (const PathPoint& p : points) out.push_back({left + p.x, top + p.y});
  return out;
}

// ---------------------------------------------------------------------------------------------
// Node boxes: the frame's six runs of pixels, and the letter.

void addFrame(std::vector<Polygon>& ink) {
  ink.push_back(pixelBlock(3, 1, 48, 1));     // top, outer row
  ink.push_back(pixelBlock(1, 2, 48, 2));     // top, inner row
  ink.push_back(pixelBlock(1, 2, 1, 49));     // left
  ink.push_back(pixelBlock(47, 1, 48, 47));   // right, two columns
  ink.push_back(pixelBlock(47, 48, 47, 49));  // right, one column at the foot
  ink.push_back(pixelBlock(1, 49, 47, 49));   // foot
}

// Letters in their 23 x 27 boxes (22 x 27 for the Z). The X is two straight strokes 6 pixels
// across; the Y two arms 6 across that run into a funnel over a stem 5 wide; the Z two bars 4
// rows high joined by a diagonal 6 across.
constexpr std::array<PathPoint, 4> kXFalling{{{1, 0}, {7, 0}, {23, 27}, {17, 27}}};
constexpr std::array<PathPoint, 4> kXRising{{{16, 0}, {22, 0}, {6, 27}, {0, 27}}};

constexpr std::array<PathPoint, 13> kY{{{0, 0},
                                        {5.75, 0},
                                        {11.5, 11.5},
                                        {17.25, 0},
                                        {23, 0},
                                        {17.25, 11.5},
                                        {15.25, 13.5},
                                        {14, 15},
                                        {14, 27},
                                        {9, 27},
                                        {9, 15},
                                        {7.75, 13.5},
                                        {5.75, 11.5}}};

constexpr std::array<PathPoint, 4> kZTop{{{2, 0}, {21, 0}, {21, 4}, {2, 4}}};
constexpr std::array<PathPoint, 4> kZFoot{{{0, 23}, {22, 23}, {22, 27}, {0, 27}}};
// The diagonal's sides fall 15 columns over 18 rows, from the right end of the top bar to the
// left end of the foot.
constexpr double kZSlope = 15.0 / 18.0;
constexpr std::array<PathPoint, 6> kZDiagonal{
    {{15 + 0.5 * kZSlope, 4}, {21, 4}, {21, 4.5}, {21 - 18.5 * kZSlope, 23}, {0, 23}, {0, 22.5}}};

VectorArt nodeOutline(PictureId id) {
  FilledShape ink{platform::kBlack, {}};
  addFrame(ink.polygons);
  switch (id) {
    case PictureId::node_y:
      ink.polygons.push_back(placed(kY, 14, 14));
      break;
    case PictureId::node_z:
      for (std::span<const PathPoint> part :
           {std::span<const PathPoint>(kZTop), std::span<const PathPoint>(kZFoot),
            std::span<const PathPoint>(kZDiagonal)})
        ink.polygons.push_back(placed(part, 13, 11));
      break;
    default:
      ink.polygons.push_back(placed(kXFalling, 14, 12));
      ink.polygons.push_back(placed(kXRising, 14, 12));
      break;
  }
  return {50, 51, {ink}};
}

// ---------------------------------------------------------------------------------------------
// Height labels: glyphs 20 rows tall with strokes 4 pixels wide.

// The h: a stem over all 20 rows, and an arch from the stem's fifth row into a right leg.
constexpr std::array<PathPoint, 4> kHStem{{{0, 0}, {4, 0}, {4, 20}, {0, 20}}};
constexpr std::array<PathPoint, 19> kHArch{{{9, 20},
                                            {9, 9.5},
                                            {8.4, 8.8},
                                            {7.6, 8.35},
                                            {6.5, 8.2},
                                            {5.3, 8.45},
                                            {4.6, 8.9},
                                            {3.8, 9.6},
                                            {3.8, 6.7},
                                            {4.6, 5.8},
                                            {5.4, 5.25},
                                            {6.5, 5.0},
                                            {9, 5.0},
                                            {10.2, 5.35},
                                            {11.0, 6.1},
                                            {11.8, 7.0},
                                            {12.5, 8.0},
                                            {13, 9.3},
                                            {13, 20}}};
// The 1: a stem at its right, a flag sloping down to the left from the stem's top.
constexpr std::array<PathPoint, 4> kOneStem{{{5, 0}, {9, 0}, {9, 20}, {5, 20}}};
constexpr std::array<PathPoint, 4> kOneFlag{{{5, 0.3}, {5, 3.7}, {0, 6.5}, {0, 4.8}}};
// The 2: a round head, a diagonal down to the left, a foot 3 rows high.
constexpr std::array<PathPoint, 34> kTwo{{
    {0, 5.0},    {0, 3.6},     {0.55, 2.65}, {1.3, 1.75},  {2.2, 1.15}, {3.2, 0.75}, {4.4, 0.35},
    {6.5, 0.05}, {8.6, 0.35},  {9.8, 0.75},  {10.9, 1.25}, {11.8, 2.0}, {12.6, 3.0}, {13, 4.5},
    {13, 6.0},   {12.75, 6.9}, {12.35, 7.8}, {12.3, 8.6},  {3.9, 17},   {13, 17},    {13, 20},
    {0, 20},     {0, 16.4},    {0.9, 15.2},  {1.0, 14.5},  {8.9, 6.6},  {9.0, 4.8},  {8.5, 3.7},
    {7.6, 3.1},  {6.5, 2.9},   {5.2, 3.0},   {4.2, 3.4},   {3.5, 4.0},  {3.1, 5.0},
}};

VectorArt labelOutline(PictureId id) {
  FilledShape ink{platform::kBlack, {}};
  const auto letterH = [&](double left, double top) {
    ink.polygons.push_back(placed(kHStem, left, top));
    ink.polygons.push_back(placed(kHArch, left, top));
  };
  switch (id) {
    case PictureId::label_h1:
      letterH(10, 5);
      ink.polygons.push_back(pixelBlock(26, 16, 33, 19));  // the hyphen, 8 x 4
      ink.polygons.push_back(placed(kOneStem, 36, 5));
      ink.polygons.push_back(placed(kOneFlag, 36, 5));
      break;
    case PictureId::label_h2:
      letterH(10, 4);
      ink.polygons.push_back(pixelBlock(26, 15, 33, 18));
      ink.polygons.push_back(placed(kTwo, 35, 4));
      break;
    default:
      letterH(22, 4);
      break;
  }
  return {55, 28, {ink}};
}

// ---------------------------------------------------------------------------------------------
// Edges: a straight stick, 6 pixels across in every row, from the upper right down to the lower
// left, ending in two round ends 5 pixels across centred on pixels (97, 4) and (2, 94).

constexpr int kEdgeHeight = 99;

// The middle of the stick's rows: x 96 at row 6, x 7 at row 91.
double stickMiddle(double y) {
  return 96 - (y - 6.5) * 89.0 / 85.0;
}

Polygon roundEnd(Spot centre) {
  constexpr int kCorners = 32;
  Polygon disc;
  for (int i = 0; i < kCorners; ++i) {
    const double angle = 2 * std::numbers::pi * i / kCorners;
    disc.push_back({centre.x + kStickEndRadius * std::cos(angle),
                    centre.y + kStickEndRadius * std::sin(angle)});
  }
  return disc;
}

VectorArt edgeOutline(PictureId id) {
  constexpr double kTop = 5, kBottom = 96, kHalfRow = 3;
  const Polygon stick{{stickMiddle(kTop) - kHalfRow, kTop},
                      {stickMiddle(kTop) + kHalfRow, kTop},
                      {stickMiddle(kBottom) + kHalfRow, kBottom},
                      {stickMiddle(kBottom) - kHalfRow, kBottom}};
  // The lower end touches the picture's left border; the stick stops there too.
  FilledShape ink{platform::kBlack,
                  {platform::cutToBox(stick, 0, 0, kEdgeWidth, kEdgeHeight),
                   roundEnd(kLeaningLeftUpperEnd), roundEnd(kLeaningLeftLowerEnd)}};
  if (id == PictureId::edge_right) {
    // Leaning right is the same stick seen in a mirror.
    for (Polygon& polygon : ink.polygons)
      for (PathPoint& p : polygon) p.x = kEdgeWidth - p.x;
  }
  return {kEdgeWidth, kEdgeHeight, {ink}};
}

}  // namespace

VectorArt outlineTwoColour(PictureId id) {
  switch (id) {
    case PictureId::node_x:
    case PictureId::node_y:
    case PictureId::node_z:
      return nodeOutline(id);
    case PictureId::edge_left:
    case PictureId::edge_right:
      return edgeOutline(id);
    default:
      return labelOutline(id);
  }
}

}  // namespace avl::art::detail
