// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/CarriedPictures.h"

#include <array>

#include <gtest/gtest.h>

#include "art/Bmp.h"
#include "art/StoredPictures.h"

namespace avl::art {

// Decodes every picture of kAllPictures on the first call into a static array indexed by the id's
// number, so the references handed out stay valid for later calls. pictureOf searches the same
// array through carried.
const platform::Bitmap& carried(PictureId id) {
  static const auto decoded = [] {
    std::array<std::optional<platform::Bitmap>, kAllPictures.size()> all;
    for (const PictureId picture : kAllPictures)
      all[static_cast<std::size_t>(picture)] = decodeBmp(storedBmp(picture));
    return all;
  }();
  static const platform::Bitmap none;
  const std::optional<platform::Bitmap>& picture = decoded[static_cast<std::size_t>(id)];
  if (picture) return *picture;
  ADD_FAILURE() << "stored form of " << pictureName(id) << " does not decode";
  return none;
}

void PrintTo(PictureId id, std::ostream* os) {
  *os << pictureName(id);
}

std::optional<PictureId> pictureOf(const platform::Bitmap& pixels) {
  // A picture that does not decode comes back from carried as an empty bitmap, so empty pixels
  // must not reach the comparison.
  if (pixels.empty()) return std::nullopt;
  for (const PictureId id : kAllPictures)
    if (pixels == carried(id)) return id;
  return std::nullopt;
}

}  // namespace avl::art
