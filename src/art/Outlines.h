// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "art/PictureId.h"
#include "platform/VectorArt.h"

namespace avl::art {

// The outlines of a picture, from which it is drawn at device scales other than 1 and written
// as a vector drawing: the figure, frame, strokes and lettering of its pixels as polygons in the
// picture's own coordinates, in the picture's colours. Where the pixels are given pixel for pixel
// the outlines follow them: the same boxes, stroke widths and stick ends.
platform::VectorArt outlineOf(PictureId id);

}  // namespace avl::art
