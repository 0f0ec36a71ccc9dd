// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace avl::art {

// The twelve fixed pictures that the pieces and the two edge templates show.
enum class PictureId {
  // The values count up from 0 in this order, and pictureName uses them as indices.
  node_x,
  node_y,
  node_z,
  label_h,
  label_h1,
  label_h2,
  tree_h1,
  tree_h2,
  tree_h3,
  tree_h4,
  edge_left,
  edge_right,
};

// Too many entries for the size fail to compile, but too few leave the rest as node_x.
inline constexpr std::array<PictureId, 12> kAllPictures{
    PictureId::node_x,   PictureId::node_y,   PictureId::node_z,    PictureId::label_h,
    PictureId::label_h1, PictureId::label_h2, PictureId::tree_h1,   PictureId::tree_h2,
    PictureId::tree_h3,  PictureId::tree_h4,  PictureId::edge_left, PictureId::edge_right,
};

constexpr std::string_view pictureName(PictureId id) {
  constexpr std::array<std::string_view, 12> names{
      "node_x",  "node_y",  "node_z",  "label_h", "label_h1",  "label_h2",
      "tree_h1", "tree_h2", "tree_h3", "tree_h4", "edge_left", "edge_right",
  };
  // The names must keep the enumerators' order: tree_h1 has the value 6 and picks the seventh
  // name.
  return names[static_cast<std::size_t>(id)];
}

}  // namespace avl::art
