// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Form.h"

#include <algorithm>
#include <cmath>

namespace avl::platform {

namespace {

// How far a mark reaches beyond its control, in board pixels: the ring's width at scale 1 (two
// pixels of colour, one of white) and one pixel more for the rounding at other scales.
constexpr int kMarkReach = 4;

// The ring's parts in device pixels: wide enough to see at scale 1, as wide in board pixels at
// every other scale.
int colourWidth(const DeviceScale& scale) {
  return std::max(2, static_cast<int>(std::lround(2 * scale.factor())));
}
int whiteWidth(const DeviceScale& scale) {
  return std::max(1, static_cast<int>(std::lround(scale.factor())));
}

Rect grown(const Rect& r, int by) {
  return {r.left - by, r.top - by, r.width + 2 * by, r.height + 2 * by};
}

// Fills the ring between `outer` and `inner` (inner inside outer) where the canvas may draw.
void fillRing(Canvas& canvas, const Rect& outer, const Rect& inner, Rgb colour) {
  const auto top = static_cast<int>(inner.top - outer.top);
  const auto bottom = static_cast<int>(outer.bottom() - inner.bottom());
  const auto left = static_cast<int>(inner.left - outer.left);
  const auto right = static_cast<int>(outer.right() - inner.right());
  canvas.fillRect({outer.left, outer.top, outer.width, top}, colour);
  canvas.fillRect({outer.left, inner.top + inner.height, outer.width, bottom}, colour);
  canvas.fillRect({outer.left, inner.top, left, inner.height}, colour);
  canvas.fillRect({inner.left + inner.width, inner.top, right, inner.height}, colour);
}

}  // namespace

Rect markedArea(const Rect& bounds) {
  return grown(bounds, kMarkReach);
}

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

void TForm::boundsChanged(const TControl& control, const Rect& old) {
  bool marked = false;
  for (const Mark& mark : marks_) marked = marked || mark.control == &control;
  Invalidate(marked ? markedArea(old) : old);
  Invalidate(marked ? markedArea(control.BoundsRect()) : control.BoundsRect());
}

void TForm::SetMarks(std::vector<Mark> marks) {
  if (marks == marks_) return;
  for (const Mark& mark : marks_)
    if (mark.control) Invalidate(markedArea(mark.control->BoundsRect()));
  marks_ = std::move(marks);
  for (const Mark& mark : marks_)
    if (mark.control) Invalidate(markedArea(mark.control->BoundsRect()));
}

void TForm::paintMark(FrameBuffer& frame, const Rect& area, const DeviceScale& scale, Point origin,
                      const Mark& mark) const {
  if (!mark.control || !mark.control->Visible) return;
  const Rect piece = scale.box(mark.control->BoundsRect());
  const Rect white = grown(piece, whiteWidth(scale));
  const Rect ring = grown(white, colourWidth(scale));
  Canvas canvas(frame, area.intersected(ring), origin);
  if (canvas.clip().empty()) return;
  fillRing(canvas, white, piece, kWhite);
  fillRing(canvas, ring, white, mark.colour);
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
  for (const Mark& mark : marks_) paintMark(frame, background.clip(), scale, origin, mark);
}

}  // namespace avl::platform
