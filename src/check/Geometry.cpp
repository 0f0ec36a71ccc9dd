// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "art/Outlines.h"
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

Spot placed(const board::Placement& piece, Spot inPicture) {
  return {piece.left + inPicture.x, piece.top + inPicture.y};
}

PictureId edgePicture(const board::Placement& edge) {
  return edge.orientation.value_or(board::Orientation::LeaningLeft) ==
                 board::Orientation::LeaningRight
             ? PictureId::edge_right
             : PictureId::edge_left;
}

}  // namespace

bool inWorkArea(const board::Placement& piece) {
  // The middle, doubled so that it stays whole: right of the divider's column.
  const std::int64_t twiceMiddle = 2 * std::int64_t{piece.left} + widthOf(piece.piece);
  return twiceMiddle > 2 * std::int64_t{kDividerColumn + 1};
}

Spot upperEnd(const board::Placement& edge) {
  return placed(edge, art::stickUpperEnd(edgePicture(edge)));
}

Spot lowerEnd(const board::Placement& edge) {
  return placed(edge, art::stickLowerEnd(edgePicture(edge)));
}

Area frameOf(const board::Placement& node) {
  const Area& frame = art::kNodeFrame;
  return {node.left + frame.left, node.top + frame.top, node.left + frame.right,
          node.top + frame.bottom};
}

Spot tipOf(const board::Placement& subtree) {
  return placed(
      subtree,
      art::treeTip(board::storedControl(subtree.piece).picture.value_or(PictureId::tree_h1)));
}

Spot labelPlaceOf(const board::Placement& node) {
  return {node.left + 50.0, static_cast<double>(node.top)};
}

Spot cornerOf(const board::Placement& label) {
  return {static_cast<double>(label.left), static_cast<double>(label.top)};
}

double distance(Spot from, const Area& to) {
  const double dx = std::max({to.left - from.x, 0.0, from.x - to.right});
  const double dy = std::max({to.top - from.y, 0.0, from.y - to.bottom});
  return std::max(dx, dy);
}

double distance(Spot from, Spot to) {
  return std::max(std::abs(from.x - to.x), std::abs(from.y - to.y));
}

}  // namespace avl::check
