// SPDX-License-Identifier: GPL-3.0-or-later

// Outlines of the subtree triangles: the figure as a polygon cut off at the picture's border and
// its cut lines, and the lettering in black over it.

#include <algorithm>

#include "art/Glyphs.h"
#include "art/PictureParts.h"
#include "art/TreeDesigns.h"

namespace avl::art::detail {

namespace {

using platform::FilledShape;
using platform::Polygon;
using platform::VectorArt;

constexpr double kHundredth = 0.01;

// The figure down to its outline's base, its sides running on as they slope.
Polygon figure(const TreeDesign& design) {
  const UprightTriangle& t = design.triangle;
  const double apexX = t.apexX * kHundredth, apexY = t.apexY * kHundredth;
  const double baseY = t.baseY * kHundredth;
  const double outlineBase = design.outlineBaseY * kHundredth;
  const double reach = (outlineBase - apexY) / (baseY - apexY);
  const Polygon triangle{{apexX, apexY},
                         {apexX + (t.baseRightX * kHundredth - apexX) * reach, outlineBase},
                         {apexX + (t.baseLeftX * kHundredth - apexX) * reach, outlineBase}};
  const double left = std::max(0.0, t.clipLeft * kHundredth);
  const double top = std::max(0.0, t.clipTop * kHundredth);
  const double right = std::min(static_cast<double>(design.width), t.clipRight * kHundredth);
  const double bottom = std::min(static_cast<double>(design.height), t.clipBottom * kHundredth);
  return platform::cutToBox(triangle, left, top, right, bottom);
}

constexpr double kEighth = 1.0 / 8;

void addLettering(const TreeDesign& design, std::vector<Polygon>& ink) {
  for (const PlacedGlyph& placed : design.text) {
    for (Contour contour : placed.glyph.contours) {
      Polygon polygon;
      for (const OutlinePoint& p : contour)
        polygon.push_back({placed.left + p.x8 * kEighth, placed.top + p.y8 * kEighth});
      ink.push_back(std::move(polygon));
    }
  }
}

}  // namespace

VectorArt outlineTree(PictureId id) {
  const TreeDesign& design = treeDesign(id);
  FilledShape fill{design.fill, {figure(design)}};
  FilledShape lettering{platform::kBlack, {}};
  addLettering(design, lettering.polygons);
  return {design.width, design.height, {fill, lettering}};
}

}  // namespace avl::art::detail
