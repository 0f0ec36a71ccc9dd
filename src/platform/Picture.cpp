#include "platform/Picture.h"

namespace avl::platform {

TPicture::TPicture(Bitmap bitmap) {
  auto data = std::make_shared<Data>();
  data->bitmap = std::move(bitmap);
  if (!data->bitmap.empty()) {
    const Rgb key = data->bitmap.at(0, data->bitmap.height() - 1);
    data->seeThrough.reserve(data->bitmap.pixels().size());
    for (const Rgb pixel : data->bitmap.pixels()) data->seeThrough.push_back(pixel == key ? 1 : 0);
  }
  data_ = std::move(data);
}

const Bitmap& TPicture::bitmap() const {
  static const Bitmap kEmpty;
  return data_ ? data_->bitmap : kEmpty;
}

Rgb TPicture::TransparentColor() const {
  if (Empty()) return kWhite;
  return data_->bitmap.at(0, data_->bitmap.height() - 1);
}

bool operator==(const TPicture& a, const TPicture& b) {
  return a.data_ == b.data_ || a.bitmap() == b.bitmap();
}

}  // namespace avl::platform
