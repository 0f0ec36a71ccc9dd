// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Draw.h"

#include "art/PictureParts.h"

namespace avl::art {

// Hands each id to the drawing routine of its family, which gets the id again to tell the family's
// members apart.
platform::Bitmap drawPicture(PictureId id) {
  switch (id) {
    case PictureId::node_x:
    case PictureId::node_y:
    case PictureId::node_z:
      return detail::drawNode(id);
    case PictureId::label_h:
    case PictureId::label_h1:
    case PictureId::label_h2:
      return detail::drawLabel(id);
    case PictureId::tree_h1:
    case PictureId::tree_h2:
    case PictureId::tree_h3:
    case PictureId::tree_h4:
      return detail::drawTree(id);
    case PictureId::edge_left:
    case PictureId::edge_right:
      return detail::drawEdge(id);
  }
  // Reached only by a value outside the cases above; it gives a default-made bitmap.
  return {};
}

}  // namespace avl::art
