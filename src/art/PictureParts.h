// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "art/PictureId.h"
#include "platform/Bitmap.h"
#include "platform/VectorArt.h"

// The drawing of each family of pictures; drawPicture picks one.

namespace avl::art::detail {

platform::Bitmap drawNode(PictureId id);   // node_x, node_y, node_z
platform::Bitmap drawLabel(PictureId id);  // label_h, label_h1, label_h2
platform::Bitmap drawTree(PictureId id);   // tree_h1 to tree_h4
platform::Bitmap drawEdge(PictureId id);   // edge_left, edge_right

// Their outlines.
platform::VectorArt outlineTwoColour(PictureId id);  // nodes, labels and edges
platform::VectorArt outlineTree(PictureId id);       // tree_h1 to tree_h4

}  // namespace avl::art::detail
