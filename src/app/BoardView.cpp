// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BoardView.h"

namespace avl::app {

void BoardView::resizeClient(int width, int height) {
  if (width == clientWidth_ && height == clientHeight_) return;
  const int oldWidth = clientWidth_;
  const int oldHeight = clientHeight_;
  clientWidth_ = width;
  clientHeight_ = height;
  // What the window showed stays as it was: a pixel depends on the board alone, not on the size
  // of the window. Only what comes into view needs painting.
  if (width > oldWidth) form_.Invalidate({oldWidth, 0, width - oldWidth, height});
  if (height > oldHeight) form_.Invalidate({0, oldHeight, width, height - oldHeight});
}

void BoardView::setScale(double scale) {
  if (scale == scale_.factor()) return;
  scale_ = platform::DeviceScale(scale);
  form_.Invalidate({0, 0, clientWidth_, clientHeight_});
}

platform::Rect BoardView::deviceBounds() const {
  return {0, 0, scale_.frameExtent(clientWidth_), scale_.frameExtent(clientHeight_)};
}

std::vector<platform::Rect> BoardView::takeChangedAreas() {
  const platform::Rect bounds = deviceBounds();
  std::vector<platform::Rect> changed;
  for (const platform::Rect& area : form_.TakeInvalidated()) {
    const platform::Rect visible = scale_.covering(area).intersected(bounds);
    if (!visible.empty()) changed.push_back(visible);
  }
  return changed;
}

void BoardView::paintArea(platform::FrameBuffer& target, platform::Point origin,
                          const platform::Rect& area) const {
  form_.PaintArea(target, area.intersected(deviceBounds()), scale_, origin);
}

std::vector<platform::Rect> BoardView::repaint() {
  // The frame follows the client's size and scale only here, so that a window that keeps the
  // pixels itself never has it filled.
  const platform::Rect bounds = deviceBounds();
  frame_.resize(bounds.width, bounds.height);
  std::vector<platform::Rect> painted = takeChangedAreas();
  for (const platform::Rect& area : painted) form_.PaintArea(frame_, area, scale_);
  return painted;
}

platform::FrameBuffer BoardView::freshFrame() const {
  const platform::Rect bounds = deviceBounds();
  platform::FrameBuffer fresh(bounds.width, bounds.height);
  form_.PaintArea(fresh, bounds, scale_);
  return fresh;
}

}  // namespace avl::app
