// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HintService.h"

#include <algorithm>

namespace avl::platform {

// Decides when a hint opens and closes, from pointer moves and the clock. pointerMoved() starts a
// rest, tick() opens the hint once the rest is long enough and later closes it, and nextDeadline()
// tells when tick() is next due. over_ holds the control with a hint last under the pointer, and
// timedOut_ the one whose hint ran out.
bool showsHint(const TControl& control, bool formShowHint) {
  const bool show = control.ParentShowHint ? formShowHint : control.ShowHint;
  return show && !control.Hint.empty();
}

void HintService::pointerMoved(const TControl* withHint, Point at) {
  lastPointer_ = at;
  if (!withHint) {
    shown_.reset();
    forgetControl();
    return;
  }
  if (withHint != over_) {
    shown_.reset();
    shownSince_.reset();
    restingSince_.reset();
    timedOut_ = nullptr;
    over_ = withHint;
    if (hintsFollowOnAtOnce_) {
      open(*withHint, at);
      return;
    }
  }
  if (shown_ || timedOut_ == withHint) return;
  restingSince_ = clock_.now();
}

void HintService::pointerLeft() {
  shown_.reset();
  forgetControl();
}

// over_ is kept, so the next move on the same control starts a full rest instead of counting as a
// new control.
void HintService::dismiss() {
  shown_.reset();
  restingSince_.reset();
  shownSince_.reset();
  timedOut_ = nullptr;
  hintsFollowOnAtOnce_ = false;
}

void HintService::tick() {
  const Clock::Time now = clock_.now();
  if (restingSince_ && over_ && now - *restingSince_ >= kHintPause) open(*over_, lastPointer_);
  if (shown_ && shownSince_ && now - *shownSince_ >= kHintHidePause) {
    // hintsFollowOnAtOnce_ stays set here, so moving on to another control with a hint still opens
    // that one at once.
    timedOut_ = shown_->control;
    shown_.reset();
    shownSince_.reset();
  }
}

std::optional<Clock::Time> HintService::nextDeadline() const {
  std::optional<Clock::Time> next;
  if (restingSince_) next = *restingSince_ + kHintPause;
  if (shown_ && shownSince_) {
    // A rest begun at 1000 is due at 1500; a hint opened then is due to close at 4000.
    const Clock::Time closing = *shownSince_ + kHintHidePause;
    next = next ? std::min(*next, closing) : closing;
  }
  return next;
}

void HintService::open(const TControl& control, Point at) {
  shown_ = Shown{&control, control.Hint, at};
  shownSince_ = clock_.now();
  restingSince_.reset();
  hintsFollowOnAtOnce_ = true;
}

void HintService::forgetControl() {
  over_ = nullptr;
  restingSince_.reset();
  shownSince_.reset();
  timedOut_ = nullptr;
  hintsFollowOnAtOnce_ = false;
}

}  // namespace avl::platform
