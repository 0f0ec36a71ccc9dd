// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace avl::platform {

// The areas of the form that need repainting, collected while a handler runs and taken by the
// window once it has returned.
class DirtyRegion {
 public:
  void add(const Rect& r);
  bool empty() const { return rects_.empty(); }
  const std::vector<Rect>& rects() const { return rects_; }
  std::vector<Rect> take();

 private:
  std::vector<Rect> rects_;
};

}  // namespace avl::platform
