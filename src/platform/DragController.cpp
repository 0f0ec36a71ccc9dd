// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DragController.h"

namespace avl::platform {

// Runs one drag at a time, from begin through any number of steps to end; a begin during a drag is
// ignored, as are step and end outside one. The source must be set before the first step, which
// would otherwise return at once.
void DragController::begin(TControl& source, PointerPosition pointer, TCursor cursorInForce) {
  if (active()) return;
  source_ = &source;
  target_ = nullptr;
  cursorAtStart_ = cursorInForce;
  cursor_ = cursorInForce;
  last_ = pointer;
  step(pointer);
}

void DragController::step(PointerPosition pointer) {
  if (!active()) return;
  const PointerPosition previous = last_;
  last_ = pointer;
  TObject* found = targetAt(pointer);
  if (found != target_) {
    if (target_) notify(target_, previous.at, TDragState::dsDragLeave);
    target_ = found;
    if (target_) notify(target_, pointer.at, TDragState::dsDragEnter);
  }
  // Sent on every step with a target, even right after an enter; only this answer sets the cursor.
  const bool accepted = target_ && notify(target_, pointer.at, TDragState::dsDragMove);
  cursor_ = accepted ? source_->DragCursor : TCursor::crNoDrop;
}

void DragController::end() {
  if (!active()) return;
  // Goes out while source_ is still set, since the handler receives it.
  if (target_) notify(target_, last_.at, TDragState::dsDragLeave);
  cursor_ = cursorAtStart_;
  source_ = nullptr;
  target_ = nullptr;
}

TObject* DragController::targetAt(const PointerPosition& pointer) const {
  if (pointer.area == PointerArea::Outside) return nullptr;
  if (TControl* control = form_.ControlAtPos(pointer.at, false)) return control;
  return &form_;
}

bool DragController::notify(TObject* target, Point at, TDragState state) {
  // A handler that leaves accept alone accepts; a target without a handler refuses.
  bool accept = true;
  if (target == &form_) {
    if (!form_.OnDragOver) return false;
    form_.OnDragOver(&form_, source_, at.x, at.y, state, accept);
    return accept;
  }
  auto* control = static_cast<TControl*>(target);
  if (!control->OnDragOver) return false;
  const Point local = toLocal(at, *control);
  control->OnDragOver(control, source_, local.x, local.y, state, accept);
  return accept;
}

}  // namespace avl::platform
