#pragma once

#include <optional>

#include "art/PictureId.h"
#include "platform/Bitmap.h"

namespace avl::art {

// The picture as the program carries it: its stored form, decoded once. An empty bitmap, and a
// test failure, where the stored form does not decode.
const platform::Bitmap& carried(PictureId id);

// Which of the twelve pictures these pixels are; none if they are none of them.
std::optional<PictureId> pictureOf(const platform::Bitmap& pixels);

}  // namespace avl::art
