// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Control.h"

#include <cassert>
#include <cstdint>

#include "platform/Form.h"

namespace avl::platform {

// Keeps a control's rectangle and passes its changes and drag requests to the parent form; without
// a parent, a change is only stored and a drag request does nothing. The subtraction here is
// unsigned because signed overflow would be undefined.
Point toLocal(Point formPoint, const TControl& control) {
  const auto wrapDifference = [](int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
  };
  return {wrapDifference(formPoint.x, control.Left()), wrapDifference(formPoint.y, control.Top())};
}

void TControl::SetLeft(int value) {
  changeBounds({value, top_, width_, height_});
}
void TControl::SetTop(int value) {
  changeBounds({left_, value, width_, height_});
}
void TControl::SetBounds(int left, int top, int width, int height) {
  changeBounds({left, top, width, height});
}

void TControl::changeBounds(Rect bounds) {
  if (bounds == BoundsRect()) return;
  // Taken before the fields are overwritten: the form gets the old rectangle as an argument and
  // can read the new one from the control.
  const Rect old = BoundsRect();
  left_ = bounds.left;
  top_ = bounds.top;
  width_ = bounds.width;
  height_ = bounds.height;
  if (parent_ && Visible) parent_->boundsChanged(*this, old);
}

void TControl::BeginDrag(bool Immediate) {
  // Every drag on this board starts at once, so no distance threshold is ever waited for.
  assert(Immediate);
  (void)Immediate;
  if (parent_) parent_->beginDragOf(*this);
}

}  // namespace avl::platform
