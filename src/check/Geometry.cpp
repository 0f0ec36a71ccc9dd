// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "art/KeyPoints.h"
#include "art/Outlines.h"
#include "board/BoardGeometry.h"
#include "board/StoredDescription.h"

namespace avl::check {

namespace {

using art::PictureId;

// A key point of the picture, in hundredths: the pictures' geometry is given to a hundredth.
Hundredths hundredths(double inPicture) {
  // Rounding to the nearest whole number absorbs the small error of the binary fraction: 12.34
  // gives 1234 even if the product comes out just below it.
  return std::llround(inPicture * kPixel);
}

// The piece's corner is in whole pixels and the key point in picture coordinates, so a piece at
// left 20 with a point at x 3.5 gives 2000 + 350 = 2350.
Spot placed(const board::Placement& piece, art::Spot inPicture) {
  return {Hundredths{piece.left} * kPixel + hundredths(inPicture.x),
          Hundredths{piece.top} * kPixel + hundredths(inPicture.y)};
}

// An edge stored without an orientation counts as leaning left.
PictureId edgePicture(const board::Placement& edge) {
  return edge.orientation.value_or(board::Orientation::LeaningLeft) ==
                 board::Orientation::LeaningRight
             ? PictureId::edge_right
             : PictureId::edge_left;
}

// The fallback keeps the result usable as a key for figureOf, which fills in the tree pictures
// alone.
PictureId treePicture(const board::Placement& subtree) {
  return board::storedControl(subtree.piece).picture.value_or(PictureId::tree_h1);
}

// The default of one by one pixel serves pieces without a picture, so that they still cover a
// spot.
struct Size {
  int width = 1;
  int height = 1;
};

// The size of the piece's picture; every picture is as large as its outlines.
Size sizeOf(board::ControlId id) {
  // Built once, at the first call, because drawing up an outline just to learn its size would be
  // repeated for each piece measured.
  static const auto sizes = [] {
    std::array<Size, art::kAllPictures.size()> found{};
    for (const PictureId picture : art::kAllPictures) {
      const platform::VectorArt outline = art::outlineOf(picture);
      found[static_cast<std::size_t>(picture)] = {outline.width, outline.height};
    }
    return found;
  }();
  const auto& picture = board::storedControl(id).picture;
  return picture ? sizes[static_cast<std::size_t>(*picture)] : Size{};
}

// A triangle's figure in hundredths of its picture's own coordinates.
struct Figure {
  // The apex is where the two slanting sides meet and serves the test for lying on the figure;
  // tipY is the joining point, from which depth is counted.
  Spot apex;
  Hundredths baseY = 0;
  Hundredths baseLeftX = 0;
  Hundredths baseRightX = 0;
  Area within;
  Hundredths tipY = 0;
};

const Figure& figureOf(PictureId tree) {
  // Entries for other pictures stay all zero, so the argument must be one of the four tree
  // pictures.
  static const auto figures = [] {
    std::array<Figure, art::kAllPictures.size()> found{};
    for (const PictureId picture :
         {PictureId::tree_h1, PictureId::tree_h2, PictureId::tree_h3, PictureId::tree_h4}) {
      const art::TreeFigure figure = art::treeFigure(picture);
      found[static_cast<std::size_t>(picture)] = {
          {hundredths(figure.apex.x), hundredths(figure.apex.y)},
          hundredths(figure.baseLeft.y),
          hundredths(figure.baseLeft.x),
          hundredths(figure.baseRight.x),
          {hundredths(figure.within.left), hundredths(figure.within.top),
           hundredths(figure.within.right), hundredths(figure.within.bottom)},
          hundredths(art::treeTip(picture).y)};
    }
    return found;
  }();
  return figures[static_cast<std::size_t>(tree)];
}

}  // namespace

bool inWorkArea(const board::Placement& piece) {
  // The width is the picture's own, while a height of 1 is enough to stand for the piece's row.
  return board::sideOf({piece.left, piece.top, sizeOf(piece.piece).width, 1}) ==
         board::Side::WorkArea;
}

Spot upperEnd(const board::Placement& edge) {
  return placed(edge, art::stickUpperEnd(edgePicture(edge)));
}

Spot lowerEnd(const board::Placement& edge) {
  return placed(edge, art::stickLowerEnd(edgePicture(edge)));
}

Area frameOf(const board::Placement& node) {
  const art::Area& frame = art::kNodeFrame;
  const Hundredths left = Hundredths{node.left} * kPixel;
  const Hundredths top = Hundredths{node.top} * kPixel;
  return {left + hundredths(frame.left), top + hundredths(frame.top),
          left + hundredths(frame.right), top + hundredths(frame.bottom)};
}

Spot tipOf(const board::Placement& subtree) {
  return placed(subtree, art::treeTip(treePicture(subtree)));
}

// The result is negative for a spot on the figure that lies above the tip.
std::optional<Hundredths> depthOnFigure(Spot at, const board::Placement& subtree) {
  const Figure& figure = figureOf(treePicture(subtree));
  // In the picture's own coordinates: the same wherever the triangle lies.
  const Hundredths x = at.x - Hundredths{subtree.left} * kPixel;
  const Hundredths y = at.y - Hundredths{subtree.top} * kPixel;
  const Area& within = figure.within;
  if (x < within.left || x > within.right || y < within.top || y > within.bottom) return {};
  // Right of the left side and left of the right side, both running from the apex down to the
  // base: compared across, in whole hundredths.
  const Hundredths down = figure.baseY - figure.apex.y;
  // Both sides of the comparison are multiplied by the triangle's height, which avoids a division
  // and its rounding; this needs the base to lie below the apex. With the apex at x 2000, the
  // base's left end at 0 and a height of 4000, the left side is at x 1500 when 1000 down: x 1400
  // gives -2400000, less than -2000000, and is off the figure.
  const Hundredths across = (x - figure.apex.x) * down;
  const Hundredths below = y - figure.apex.y;
  if (across < (figure.baseLeftX - figure.apex.x) * below ||
      across > (figure.baseRightX - figure.apex.x) * below)
    return {};
  return y - figure.tipY;
}

Hundredths reach(Spot end, const board::Placement& nodeOrSubtree) {
  if (board::storedControl(nodeOrSubtree.piece).kind == board::ControlKind::Node)
    return distance(end, frameOf(nodeOrSubtree));
  const std::optional<Hundredths> depth = depthOnFigure(end, nodeOrSubtree);
  // A spot on the figure but deeper than this falls through to the distance from the tip, so 40
  // pixels down gives at least 4000 and not 0.
  if (depth && *depth <= kSubtreeDepth * kPixel) return 0;
  return distance(end, tipOf(nodeOrSubtree));
}

// The area has no width, as the label's left side has one ideal place. A node at top 50 with a box
// 60 high and labels 20 high lets the corner lie from 5000 to 9000.
Area labelPlaceOf(const board::Placement& node) {
  const Size box = sizeOf(node.piece);
  // Every height label is as tall as "h"'s.
  static const int labelHeight = art::outlineOf(PictureId::label_h).height;
  const Hundredths right = (Hundredths{node.left} + box.width) * kPixel;
  const Hundredths top = Hundredths{node.top} * kPixel;
  return {right, top, right, top + Hundredths{box.height - labelHeight} * kPixel};
}

Spot cornerOf(const board::Placement& label) {
  return {Hundredths{label.left} * kPixel, Hundredths{label.top} * kPixel};
}

Hundredths distance(Spot from, const Area& to) {
  // At most one of the outer terms is positive, and the 0 wins between the two sides. For an area
  // from 0 to 1000 both ways, the spot (1200, -300) gives dx 200 and dy 300, so the distance is
  // 300.
  const Hundredths dx = std::max({to.left - from.x, Hundredths{0}, from.x - to.right});
  const Hundredths dy = std::max({to.top - from.y, Hundredths{0}, from.y - to.bottom});
  return std::max(dx, dy);
}

Hundredths distance(Spot from, Spot to) {
  return std::max(std::abs(from.x - to.x), std::abs(from.y - to.y));
}

}  // namespace avl::check
