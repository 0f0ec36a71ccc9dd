// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Form.h"

namespace avl::platform {

void TForm::adopt(std::unique_ptr<TControl> control) {
  control->parent_ = this;
  controls_.push_back(control.get());
  if (control->Visible) Invalidate(control->BoundsRect());
  components_.push_back(std::move(control));
}

TComponent* TForm::FindComponent(std::string_view name) const {
  for (const auto& component : components_)
    if (component->Name == name) return component.get();
  return nullptr;
}

TControl* TForm::ControlAtPos(Point p, bool AllowDisabled) const {
  // Topmost first: the last control in stacking order lies on top.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* control = *it;
    if (!control->Visible || (!control->Enabled && !AllowDisabled)) continue;
    if (control->BoundsRect().contains(p)) return control;
  }
  return nullptr;
}

void TForm::Invalidate(const Rect& r) {
  dirty_.add(r);
}

void TForm::PaintArea(FrameBuffer& frame, const Rect& area, const DeviceScale& scale,
                      Point origin) const {
  Canvas background(frame, area, origin);
  if (background.clip().empty()) return;
  background.fillRect(background.clip(), Color);
  for (const TControl* control : controls_) {
    if (!control->Visible) continue;
    Canvas canvas(frame, background.clip().intersected(scale.box(control->BoundsRect())), origin);
    if (canvas.clip().empty()) continue;
    control->Paint(canvas, scale);
  }
}

}  // namespace avl::platform
