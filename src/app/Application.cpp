#include "app/Application.h"

namespace avl::app {

Application::Application(const platform::Clock& clock) : input_(form_, clock) {}

void Application::resizeClient(int width, int height) {
  if (width == frame_.width() && height == frame_.height()) return;
  frame_.resize(width, height);
  form_.Invalidate(frame_.bounds());
}

std::vector<platform::Rect> Application::repaint() {
  std::vector<platform::Rect> painted;
  for (const platform::Rect& area : form_.TakeInvalidated()) {
    const platform::Rect visible = area.intersected(frame_.bounds());
    if (visible.empty()) continue;
    form_.PaintArea(frame_, visible);
    painted.push_back(visible);
  }
  return painted;
}

}  // namespace avl::app
