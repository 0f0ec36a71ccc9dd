// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/KeyPoints.h"

#include <algorithm>

#include "art/TreeDesigns.h"

namespace avl::art {

namespace {

Spot mirrored(Spot spot) {
  return {kEdgeWidth - spot.x, spot.y};
}

}  // namespace

Spot stickUpperEnd(PictureId edge) {
  return edge == PictureId::edge_right ? mirrored(kLeaningLeftUpperEnd) : kLeaningLeftUpperEnd;
}

Spot stickLowerEnd(PictureId edge) {
  return edge == PictureId::edge_right ? mirrored(kLeaningLeftLowerEnd) : kLeaningLeftLowerEnd;
}

Spot treeTip(PictureId tree) {
  const detail::UprightTriangle& figure = detail::treeDesign(tree).triangle;
  constexpr double kHundredth = 0.01;
  const double top = std::max({0.0, figure.apexY * kHundredth, figure.clipTop * kHundredth});
  return {figure.apexX * kHundredth, top};
}

}  // namespace avl::art
