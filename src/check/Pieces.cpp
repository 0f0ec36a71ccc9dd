// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/Pieces.h"

#include <cassert>

namespace avl::check {

namespace {

using art::PictureId;

PictureId pictureOf(ControlId id) {
  const auto& picture = board::storedControl(id).picture;
  // Where asserts are compiled out, a control without a picture falls back to an edge's picture,
  // whose lettering is empty.
  assert(picture && "only the divider has no picture");
  return picture.value_or(PictureId::edge_left);
}

}  // namespace

ControlKind kindOf(ControlId id) {
  return board::storedControl(id).kind;
}

bool isPiece(ControlId id) {
  switch (kindOf(id)) {
    case ControlKind::Node:
    case ControlKind::Subtree:
    case ControlKind::HeightLabel:
    case ControlKind::Edge:
      return true;
    case ControlKind::Template:
    case ControlKind::Divider:
      return false;
  }
  return false;
}

std::string_view lettering(ControlId id) {
  // Templates and the divider have to leave here, before pictureOf asserts that there is a
  // picture.
  if (!isPiece(id)) return {};
  switch (pictureOf(id)) {
    case PictureId::node_x:
      return "X";
    case PictureId::node_y:
      return "Y";
    case PictureId::node_z:
      return "Z";
    case PictureId::label_h:
      return "h";
    // A label and a triangle of the same height share one lettering, which lets heightOf treat
    // both alike.
    case PictureId::label_h1:
    case PictureId::tree_h1:
      return "h-1";
    case PictureId::label_h2:
    case PictureId::tree_h2:
      return "h-2";
    case PictureId::tree_h3:
      return "h-3";
    case PictureId::tree_h4:
      return "h-4";
    case PictureId::edge_left:
    case PictureId::edge_right:
      return {};
  }
  return {};
}

int heightOf(ControlId id) {
  const std::string_view text = lettering(id);
  // One digit is read: "h-3" has '3' at index 2 and gives -3. Everything else gives 0, not just
  // "h" but also a node's letter or an edge's empty text, so ask this of labels and triangles
  // alone.
  if (text.size() == 3 && text.starts_with("h-")) return -(text[2] - '0');
  return 0;
}

std::string heightText(int height) {
  if (height == 0) return "h";
  // The wider type lets even the smallest int be negated without overflow. The sign is already in
  // the prefix, so -2 becomes "h-" followed by 2.
  const long long size = height;
  return (height < 0 ? "h-" : "h+") + std::to_string(height < 0 ? -size : size);
}

std::string positionText(int left, int top) {
  return "(" + std::to_string(left) + ", " + std::to_string(top) + ")";
}

}  // namespace avl::check
