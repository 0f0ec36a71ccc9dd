// SPDX-License-Identifier: GPL-3.0-or-later

// The subtree triangles: an upright triangle in one fill colour without an outline, lettered in
// black near its base, smoothed against the white around it and against its lettering.

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "art/Coverage.h"
#include "art/Glyphs.h"
#include "art/Mixing.h"
#include "art/PictureParts.h"
#include "art/TreeDesigns.h"

namespace avl::art::detail {

namespace {

using platform::Bitmap;
using platform::Rgb;

bool anyNeighbour(const CoverageMap& map, int x, int y, bool (Share::*test)() const) {
  constexpr std::array<std::array<int, 2>, 8> steps{
      {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
  for (const auto& [dx, dy] : steps) {
    // Beyond the picture's border the figure is cut off, not ended: no neighbour there.
    if (map.contains(x + dx, y + dy) && (map.at(x + dx, y + dy).*test)()) return true;
  }
  return false;
}

Bitmap render(const TreeDesign& design) {
  const CoverageMap figure = triangleCoverage(design.triangle, design.width, design.height);
  const CoverageMap ink = letteringCoverage(design.text, design.width, design.height);

  Bitmap picture(design.width, design.height);
  for (int y = 0; y < design.height; ++y) {
    for (int x = 0; x < design.width; ++x) {
      Rgb colour = mixWithWhite(design.fill, figure.at(x, y));
      if (design.halo != nullptr && figure.at(x, y).full() && ink.at(x, y).none()) {
        if (anyNeighbour(figure, x, y, &Share::atMostHalf)) {
          colour = design.halo->nearEdge;
        } else if (anyNeighbour(ink, x, y, &Share::atLeastHalf)) {
          colour = design.halo->nearLettering;
        }
      }
      picture.set(x, y, mixWithBlack(colour, ink.at(x, y)));
    }
  }
  for (const FringeRun& run : design.fringe) {
    for (int x = run.first; x <= run.last; ++x) picture.set(x, run.row, run.colour);
  }
  return picture;
}

}  // namespace

Bitmap drawTree(PictureId id) {
  return render(treeDesign(id));
}

}  // namespace avl::art::detail
