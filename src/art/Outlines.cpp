// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Outlines.h"

#include "art/PictureParts.h"

namespace avl::art {

platform::VectorArt outlineOf(PictureId id) {
  switch (id) {
    case PictureId::tree_h1:
    case PictureId::tree_h2:
    case PictureId::tree_h3:
    case PictureId::tree_h4:
      return detail::outlineTree(id);
    // Nodes, labels and edges all land here, so a further tree picture needs its own case above.
    default:
      return detail::outlineTwoColour(id);
  }
}

}  // namespace avl::art
