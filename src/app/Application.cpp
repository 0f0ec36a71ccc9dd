// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"

namespace avl::app {

Application::Application(const platform::Clock& clock) : input_(form_, clock) {}

void Application::resizeClient(int width, int height) {
  if (width == clientWidth_ && height == clientHeight_) return;
  const int oldWidth = clientWidth_;
  const int oldHeight = clientHeight_;
  clientWidth_ = width;
  clientHeight_ = height;
  frame_.resize(scale_.frameExtent(width), scale_.frameExtent(height));
  // What the frame showed stays as it was: a pixel depends on the board alone, not on the size
  // of the window. Only what comes into view needs painting.
  if (width > oldWidth) form_.Invalidate({oldWidth, 0, width - oldWidth, height});
  if (height > oldHeight) form_.Invalidate({0, oldHeight, width, height - oldHeight});
}

void Application::setScale(double scale) {
  if (scale == scale_.factor()) return;
  scale_ = platform::DeviceScale(scale);
  frame_.resize(scale_.frameExtent(clientWidth_), scale_.frameExtent(clientHeight_));
  form_.Invalidate({0, 0, clientWidth_, clientHeight_});
}

std::vector<platform::Rect> Application::repaint() {
  std::vector<platform::Rect> painted;
  for (const platform::Rect& area : form_.TakeInvalidated()) {
    const platform::Rect visible = scale_.covering(area).intersected(frame_.bounds());
    if (visible.empty()) continue;
    form_.PaintArea(frame_, visible, scale_);
    painted.push_back(visible);
  }
  return painted;
}

platform::FrameBuffer Application::freshFrame() const {
  platform::FrameBuffer fresh(frame_.width(), frame_.height());
  form_.PaintArea(fresh, fresh.bounds(), scale_);
  return fresh;
}

}  // namespace avl::app
