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

// The width of the piece's picture, for its middle; every picture is as wide as its outlines.
int widthOf(board::ControlId id) {
  static const auto widths = [] {
    std::array<int, art::kAllPictures.size()> found{};
    for (const PictureId picture : art::kAllPictures)
      found[static_cast<std::size_t>(picture)] = art::outlineOf(picture).width;
    return found;
  }();
  const auto& picture = board::storedControl(id).picture;
  return picture ? widths[static_cast<std::size_t>(*picture)] : 1;
}

// A key point of the picture, in hundredths: the pictures' geometry is given to a hundredth.
Hundredths hundredths(double inPicture) {
  return std::llround(inPicture * kPixel);
}

Spot placed(const board::Placement& piece, art::Spot inPicture) {
  return {Hundredths{piece.left} * kPixel + hundredths(inPicture.x),
          Hundredths{piece.top} * kPixel + hundredths(inPicture.y)};
}

PictureId edgePicture(const board::Placement& edge) {
  return edge.orientation.value_or(board::Orientation::LeaningLeft) ==
                 board::Orientation::LeaningRight
             ? PictureId::edge_right
             : PictureId::edge_left;
}

}  // namespace

bool inWorkArea(const board::Placement& piece) {
  return board::sideOf({piece.left, piece.top, widthOf(piece.piece), 1}) == board::Side::WorkArea;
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
  return placed(
      subtree,
      art::treeTip(board::storedControl(subtree.piece).picture.value_or(PictureId::tree_h1)));
}

Spot labelPlaceOf(const board::Placement& node) {
  return {(Hundredths{node.left} + 50) * kPixel, Hundredths{node.top} * kPixel};
}

Spot cornerOf(const board::Placement& label) {
  return {Hundredths{label.left} * kPixel, Hundredths{label.top} * kPixel};
}

Hundredths distance(Spot from, const Area& to) {
  const Hundredths dx = std::max({to.left - from.x, Hundredths{0}, from.x - to.right});
  const Hundredths dy = std::max({to.top - from.y, Hundredths{0}, from.y - to.bottom});
  return std::max(dx, dy);
}

Hundredths distance(Spot from, Spot to) {
  return std::max(std::abs(from.x - to.x), std::abs(from.y - to.y));
}

}  // namespace avl::check
