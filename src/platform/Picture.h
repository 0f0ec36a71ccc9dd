#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"

namespace avl::platform {

// A picture control's picture. Copies share pixel data that nobody can change, so replacing one
// control's picture never changes another's. Its see-through colour is the colour of its
// bottom-left pixel; the see-through mask marks every pixel that equals it exactly.
class TPicture {
 public:
  TPicture() = default;
  explicit TPicture(Bitmap bitmap);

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

  // Takes a copy of the other picture.
  void Assign(const TPicture& source) { data_ = source.data_; }

  // Equal pixels, whether or not the data is shared.
  friend bool operator==(const TPicture& a, const TPicture& b);

 private:
  struct Data {
    Bitmap bitmap;
    std::vector<std::uint8_t> seeThrough;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace avl::platform
