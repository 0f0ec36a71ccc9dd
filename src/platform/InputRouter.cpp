// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/InputRouter.h"

namespace avl::platform {

namespace {

// Presses of further buttons reach no control, so they never come here.
TMouseButton toMouseButton(Button button) {
  switch (button) {
    case Button::Left:
    case Button::Other:
      return TMouseButton::mbLeft;
    case Button::Right:
      return TMouseButton::mbRight;
    case Button::Middle:
      return TMouseButton::mbMiddle;
  }
  return TMouseButton::mbLeft;
}

TShiftState buttonFlag(Button button) {
  switch (button) {
    case Button::Left:
      return ssLeft;
    case Button::Right:
      return ssRight;
    case Button::Middle:
      return ssMiddle;
    case Button::Other:
      return 0;
  }
  return 0;
}

constexpr TShiftState kButtonFlags = ssLeft | ssRight | ssMiddle;

// The keys that a running drag takes: Esc ends it, Ctrl repeats its last step.
bool belongsToADrag(Key key) {
  return key == Key::Escape || key == Key::Control;
}

}  // namespace

InputRouter::InputRouter(TForm& form, const Clock& clock)
    : form_(form), drag_(form), hints_(clock) {
  form_.SetDragStarter([this](TControl& control) { startDrag(control); });
}

InputRouter::~InputRouter() {
  form_.SetDragStarter(nullptr);
}

void InputRouter::pointerMoved(PointerPosition pointer, TShiftState Shift) {
  const Handled handled(*this);
  ++inputsSeen_;
  buttonsHeld_ = Shift & kButtonFlags;
  // The left button's release went elsewhere: the drag lost the pointer before this move, which
  // then reaches the board as any move does. A carried piece holds no button.
  if (drag_.active() && !carrying_ && !(Shift & ssLeft)) captureLost();
  last_ = pointer;
  if (drag_.active()) {
    drag_.step(pointer);
    return;
  }
  if (pointer.area != PointerArea::Client) {
    hints_.pointerLeft();
    return;
  }
  // After a press on the bare form or the divider, moves go to what was pressed, which takes
  // no notice of them.
  if (pressHeld_) return;
  TControl* control = controlAt(pointer.at);
  cursor_ = control ? control->Cursor : TCursor::crDefault;
  hints_.pointerMoved(control && showsHint(*control, form_.ShowHint) ? control : nullptr,
                      pointer.at);
  if (!control || !control->OnMouseMove) return;
  const Point local = toLocal(pointer.at, *control);
  control->OnMouseMove(control, Shift, local.x, local.y);
}

void InputRouter::pointerLeft() {
  const Handled handled(*this);
  ++inputsSeen_;
  if (drag_.active() || pressHeld_) return;
  hints_.pointerLeft();
}

void InputRouter::buttonPressed(Button button, PointerPosition pointer, TShiftState Shift) {
  const Handled handled(*this);
  ++inputsSeen_;
  ++pressesSeen_;
  buttonsHeld_ |= buttonFlag(button);
  last_ = pointer;
  hints_.dismiss();
  // Something the board shows that a click ends (a solution's show) takes the press: it goes no
  // further, and holds the pointer as a press on the bare form does.
  if (pressTaker_ && pressTaker_()) {
    if (button == Button::Left) pressHeld_ = true;
    return;
  }
  if (carrying_) {
    if (button == Button::Left && pointer.area == PointerArea::Client) place(pointer);
    return;
  }
  if (drag_.active() || pressHeld_) return;  // the pointer belongs to the drag or the press
  if (pointer.area != PointerArea::Client || button == Button::Other) return;
  TControl* control = controlAt(pointer.at);
  if (button == Button::Left) {
    if (control && control->DragMode == TDragMode::dmAutomatic) {
      startDrag(*control);
      return;
    }
    if (!control || !control->OnMouseDown) {
      pressHeld_ = true;
      return;
    }
  }
  if (!control || !control->OnMouseDown) return;
  const Point local = toLocal(pointer.at, *control);
  control->OnMouseDown(control, toMouseButton(button), Shift, local.x, local.y);
}

void InputRouter::buttonReleased(Button button, PointerPosition pointer) {
  const Handled handled(*this);
  ++inputsSeen_;
  buttonsHeld_ &= ~buttonFlag(button);
  last_ = pointer;
  hints_.dismiss();
  if (carrying_) return;
  if (drag_.active()) {
    // The release position is never applied by itself: the piece stays where the last step
    // put it.
    if (button == Button::Left || button == Button::Right) drag_.end();
    return;
  }
  if (button == Button::Left) pressHeld_ = false;
}

bool InputRouter::keyPressed(Key key, TShiftState) {
  const Handled handled(*this);
  ++inputsSeen_;
  hints_.dismiss();
  if (!drag_.active() || !belongsToADrag(key)) return false;
  if (key != Key::Escape)
    drag_.repeatStep();
  else if (carrying_)
    putBack();
  else
    drag_.end();
  return true;
}

bool InputRouter::keyReleased(Key key, TShiftState) {
  const Handled handled(*this);
  ++inputsSeen_;
  hints_.dismiss();
  if (!drag_.active() || !belongsToADrag(key)) return false;
  // Esc ended the drag on its press; a drag that runs at its release began after it and keeps
  // the key all the same.
  if (key == Key::Control) drag_.repeatStep();
  return true;
}

void InputRouter::otherInput() {
  const Handled handled(*this);
  ++inputsSeen_;
  hints_.dismiss();
}

void InputRouter::captureLost() {
  const Handled handled(*this);
  ++inputsSeen_;
  pressHeld_ = false;
  if (!carrying_) drag_.end();
}

void InputRouter::setClickToMove(bool on) {
  if (!on) putBack();
  clickToMove_ = on;
}

void InputRouter::putBack() {
  if (!carrying_) return;
  TControl* carried = drag_.source();
  drag_.end();
  carrying_ = false;
  if (!carried) return;
  carried->SetLeft(pickedUpAt_.x);
  carried->SetTop(pickedUpAt_.y);
}

void InputRouter::place(PointerPosition pointer) {
  drag_.step(pointer);
  drag_.end();
  carrying_ = false;
  // Until its release the placing press holds the pointer, as a press on the bare form does.
  pressHeld_ = true;
}

void InputRouter::startDrag(TControl& control) {
  hints_.dismiss();
  if (clickToMove_) {
    carrying_ = true;
    pickedUpAt_ = {control.Left(), control.Top()};
  }
  drag_.begin(control, last_, cursor());
}

}  // namespace avl::platform
