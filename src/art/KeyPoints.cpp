// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/KeyPoints.h"

#include <algorithm>

#include "art/TreeDesigns.h"

namespace avl::art {

namespace {

// Reflects a spot across the picture's vertical middle: x 97.5 becomes 103 - 97.5 = 5.5, while y
// stays.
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
  const TreeFigure figure = treeFigure(tree);
  // The apex may lie above the visible figure: tree_h1 has it at y -2.9, so the border's 0 wins;
  // tree_h3 has it at 0.5, so its cut at 2 wins.
  return {figure.apex.x, std::max(figure.apex.y, figure.within.top)};
}

TreeFigure treeFigure(PictureId tree) {
  const detail::TreeDesign& design = detail::treeDesign(tree);
  const detail::UprightTriangle& t = design.triangle;
  constexpr double kHundredth = 0.01;
  const auto at = [&](int hundredths) { return hundredths * kHundredth; };
  // The bottom also stops at the base, so tree_h1 ends no lower than 104 although its picture is
  // 108 high.
  const Area within{std::max(0.0, at(t.clipLeft)), std::max(0.0, at(t.clipTop)),
                    std::min(static_cast<double>(design.width), at(t.clipRight)),
                    std::min({static_cast<double>(design.height), at(t.clipBottom), at(t.baseY)})};
  // The corners stay uncut and can lie outside `within`.
  return {{at(t.apexX), at(t.apexY)},
          {at(t.baseLeftX), at(t.baseY)},
          {at(t.baseRightX), at(t.baseY)},
          within};
}

}  // namespace avl::art
