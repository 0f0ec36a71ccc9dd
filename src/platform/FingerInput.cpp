// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FingerInput.h"

#include <cmath>

namespace avl::platform {

// Turns one touch into router calls with a small state machine: down() records the place and time,
// and moved(), up(), cancelled() or tick() decides what the touch becomes. Those four check the
// state first, so they do nothing without a finger down. A touch that ends by up() or cancelled()
// goes through finish().
void FingerInput::down(PointerPosition at, double onScreenX, double onScreenY) {
  if (state_ != State::None) return;
  state_ = State::Resting;
  restingAt_ = at;
  screenX_ = onScreenX;
  screenY_ = onScreenY;
  since_ = clock_.now();
}

void FingerInput::moved(PointerPosition at, double onScreenX, double onScreenY) {
  switch (state_) {
    case State::None:
      return;
    case State::Resting:
    case State::Held:
      // The drift is a straight line from where the finger came down: 6 across and 5 down is about
      // 7.8 and still rests, 6 and 6 is about 8.5 and drags.
      if (std::hypot(onScreenX - screenX_, onScreenY - screenY_) <= kRestingDrift) return;
      pressLeftWhereItRested();
      state_ = State::Dragging;
      break;
    case State::Dragging:
      break;
  }
  router_.pointerMoved(at, ssLeft);
}

void FingerInput::up(PointerPosition at) {
  switch (state_) {
    case State::None:
      return;
    case State::Resting:
      pressLeftWhereItRested();
      router_.buttonReleased(Button::Left, at);
      break;
    case State::Dragging:
      router_.buttonReleased(Button::Left, at);
      break;
    case State::Held:
      break;
  }
  finish();
}

void FingerInput::cancelled() {
  if (state_ == State::None) return;
  if (router_.holdsPointer()) router_.captureLost();
  finish();
}

void FingerInput::takenByHost() {
  // While the finger rests the router has been told nothing, so no pointerLeft() is due.
  state_ = State::None;
}

void FingerInput::tick() {
  if (state_ != State::Resting || clock_.now() < since_ + kLongPress) return;
  // Leaving Resting means a later tick cannot click again, and up() then adds no left click.
  state_ = State::Held;
  router_.pointerMoved(restingAt_, 0);
  router_.buttonPressed(Button::Right, restingAt_, ssRight);
  router_.buttonReleased(Button::Right, restingAt_);
}

std::optional<Clock::Time> FingerInput::nextDeadline() const {
  if (state_ != State::Resting) return std::nullopt;
  return since_ + kLongPress;
}

void FingerInput::pressLeftWhereItRested() {
  router_.pointerMoved(restingAt_, 0);
  router_.buttonPressed(Button::Left, restingAt_, ssLeft);
}

void FingerInput::finish() {
  state_ = State::None;
  router_.pointerLeft();
}

}  // namespace avl::platform
