// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <ostream>

#include "art/PictureId.h"
#include "platform/Bitmap.h"

namespace avl::art {

// The picture as the program carries it: its stored form, decoded once. An empty bitmap, and a
// test failure, where the stored form does not decode.
const platform::Bitmap& carried(PictureId id);

// Which of the twelve pictures these pixels are; none if they are none of them.
std::optional<PictureId> pictureOf(const platform::Bitmap& pixels);

// A picture in test names and messages: its own name.
void PrintTo(PictureId id, std::ostream* os);

}  // namespace avl::art
