// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DirtyRegion.h"

#include <algorithm>

namespace avl::platform {

// Collects rectangles to repaint and drops any that lies inside another; ones that merely overlap
// both stay. Taking the list leaves it empty.
void DirtyRegion::add(const Rect& r) {
  if (r.empty()) return;
  for (const Rect& known : rects_)
    if (known.contains(r)) return;
  std::erase_if(rects_, [&](const Rect& known) { return r.contains(known); });
  rects_.push_back(r);
}

std::vector<Rect> DirtyRegion::take() {
  std::vector<Rect> taken;
  taken.swap(rects_);
  return taken;
}

}  // namespace avl::platform
