// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "platform/Clock.h"
#include "platform/InputRouter.h"
#include "platform/Pointer.h"

namespace avl::platform {

// A finger on a touch screen, told to the board as a mouse would tell it. A touch has no hover,
// so the board hears of the finger only once the touch shows what it is:
//
// | state   | input                                     | what the board hears                  |
// |---------|-------------------------------------------|---------------------------------------|
// | none    | a finger comes down                       | nothing yet: it rests                 |
// | resting | it moves no further than kRestingDrift    | nothing                               |
// | resting | it moves further                          | a move to where it came down, a left  |
// |         |                                           | press there, then the move: it drags  |
// | resting | it stays down for kLongPress              | a right click where it rests (an edge |
// |         |                                           | turns over): it is held               |
// | held    | it moves further than kRestingDrift       | as from resting: it drags from where  |
// |         |                                           | it rested                             |
// | any     | it lifts                                  | resting: a left click; dragging: the  |
// |         |                                           | left release; then the pointer leaves |
// | any     | the touch is cancelled                    | a lost capture if the pointer is held;|
// |         |                                           | the pointer leaves                    |
//
// One finger at a time: a second finger is the host's (a zoom gesture, say), which may take the
// first away from the board while it still rests.
class FingerInput {
 public:
  // How long a finger rests before it counts as a long press.
  static constexpr Clock::Time kLongPress{500};
  // How far a resting finger may wander and still rest, in the host's logical pixels (a CSS pixel
  // in a page): a finger's own size, whatever the board's zoom.
  static constexpr double kRestingDrift = 8;

  FingerInput(InputRouter& router, const Clock& clock) : router_(router), clock_(clock) {}

  // `at`: on the board; `onScreen`: in the host's logical pixels, for the drift. A finger that
  // comes down while one is down is ignored.
  void down(PointerPosition at, double onScreenX, double onScreenY);
  void moved(PointerPosition at, double onScreenX, double onScreenY);
  void up(PointerPosition at);
  void cancelled();
  // The host takes the finger for a gesture of its own: the board hears nothing more of it.
  void takenByHost();

  bool touching() const { return state_ != State::None; }
  // Down and neither dragging nor held: a second finger may still make a gesture of the host's.
  bool resting() const { return state_ == State::Resting; }

  // The long press comes when due.
  void tick();
  std::optional<Clock::Time> nextDeadline() const;

 private:
  enum class State { None, Resting, Held, Dragging };

  void pressLeftWhereItRested();
  void finish();

  InputRouter& router_;
  const Clock& clock_;
  State state_ = State::None;
  PointerPosition restingAt_;
  double screenX_ = 0;
  double screenY_ = 0;
  Clock::Time since_{};
};

}  // namespace avl::platform
