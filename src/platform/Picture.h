// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "platform/VectorArt.h"

namespace avl::platform {

// A picture control's picture. Copies share pixel data that nobody can change, so replacing one
// control's picture never changes another's. Its see-through colour is the colour of its
// bottom-left pixel; the see-through mask marks every pixel that equals it exactly.
//
// Besides its pixels a picture may carry its outlines, from which it is drawn at device scales
// other than 1. Hit tests and sizes always go by the pixels.
class TPicture {
 public:
  TPicture() = default;
  explicit TPicture(Bitmap bitmap, std::shared_ptr<const VectorArt> outline = nullptr);

  int Width() const { return data_ ? data_->bitmap.width() : 0; }
  int Height() const { return data_ ? data_->bitmap.height() : 0; }
  bool Empty() const { return Width() == 0 || Height() == 0; }

  // The pixels; an empty bitmap for an empty picture.
  const Bitmap& bitmap() const;

  Rgb TransparentColor() const;
  bool isSeeThrough(int x, int y) const {
    return data_->seeThrough[static_cast<std::size_t>(y) *
                                 static_cast<std::size_t>(data_->bitmap.width()) +
                             static_cast<std::size_t>(x)] != 0;
  }

  const VectorArt* outline() const { return data_ ? data_->outline.get() : nullptr; }
  // The picture drawn at a device scale: from its outlines where it has them, else its pixels
  // enlarged. Drawn once per scale and kept for the copies that share the picture.
  const Sprite& spriteAt(double scale) const;
  // The same drawing made afresh and not kept. It reads only what no one changes, so any
  // thread may make it while the picture is in use elsewhere.
  std::shared_ptr<const Sprite> drawnAt(double scale) const;
  // A drawing made by drawnAt, kept for spriteAt; one kept for that scale already stays. On the
  // thread that paints only.
  void keep(double scale, std::shared_ptr<const Sprite> sprite) const;
  // Whether two pictures share their data, as copies of one picture do.
  bool sharesDataWith(const TPicture& other) const { return data_ == other.data_; }

  // Takes a copy of the other picture.
  void Assign(const TPicture& source) { data_ = source.data_; }

  // Equal pixels, whether or not the data is shared.
  friend bool operator==(const TPicture& a, const TPicture& b);

 private:
  struct Data {
    Bitmap bitmap;
    std::vector<std::uint8_t> seeThrough;
    std::shared_ptr<const VectorArt> outline;
    // Drawn sprites by scale, read and changed only on the thread that paints.
    mutable std::vector<std::pair<double, std::shared_ptr<const Sprite>>> sprites;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace avl::platform
