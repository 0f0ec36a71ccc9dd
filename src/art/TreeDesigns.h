// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "art/Coverage.h"
#include "art/PictureId.h"
#include "platform/Color.h"

// The designs of the four subtree triangles: the figure, its fill, its lettering and the light
// base line it leaves, shared by the stored pictures and the outlines they are drawn from at
// other scales.

namespace avl::art::detail {

// A run of one colour in a row below the base: the light line the base leaves under the figure.
struct FringeRun {
  int row = 0;
  int first = 0;
  int last = 0;
  platform::Rgb colour;
};

// A faint shimmer just inside the figure, next to the sides and the base (a little darker than
// the fill) and next to the lettering (a little lighter).
struct Halo {
  platform::Rgb nearEdge;
  platform::Rgb nearLettering;
};

struct TreeDesign {
  int width = 0;
  int height = 0;
  platform::Rgb fill;
  UprightTriangle triangle;
  // Where the figure's outline ends below, in hundredths of a pixel: the light base line that
  // the pixels show under the figure is, drawn from the outline, the last sliver of the figure
  // itself (its share of the pixel row is the share of fill in the line's colour).
  int outlineBaseY = 0;
  std::vector<PlacedGlyph> text;
  std::vector<FringeRun> fringe;
  const Halo* halo = nullptr;
};

// The design of tree_h1 to tree_h4.
const TreeDesign& treeDesign(PictureId id);

}  // namespace avl::art::detail
