// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "art/PictureId.h"
#include "platform/Bitmap.h"

namespace avl::art {

// Draws one picture from its geometry. Pure: the same picture every call. Used by the build-time
// generator of the stored pictures and by the tests, never at run time.
platform::Bitmap drawPicture(PictureId id);

}  // namespace avl::art
