// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Control.h"

namespace avl::platform {

// The hint window of the controls that show a hint, with the platform's default timing.
//
// | situation                                          | what happens                          |
// |----------------------------------------------------|---------------------------------------|
// | pointer rests 500 ms on a control with a hint      | its hint opens below the pointer      |
// | hint open for 2500 ms                              | it closes; not again on that control  |
// |                                                    | until the pointer leaves it           |
// | pointer moves within the control                   | an open hint stays; otherwise the     |
// |                                                    | 500 ms rest starts again              |
// | pointer onto another control with a hint, after a  | its hint opens at once                |
// | hint was shown and no hintless control was crossed |                                       |
// | pointer over a hintless control or the bare form,  | the hint closes; the next one waits   |
// | or out of the client area                          | the full 500 ms again                 |
// | any button, key or wheel, anywhere; a drag starts  | the hint closes; nothing opens before |
// |                                                    | the next pointer move                 |
class HintService {
 public:
  static constexpr Clock::Time kHintPause{500};
  static constexpr Clock::Time kHintHidePause{2500};

  struct Shown {
    const TControl* control;
    std::string text;
    Point at;  // the pointer when the hint opened, form coordinates
  };

  explicit HintService(const Clock& clock) : clock_(clock) {}

  // The pointer moved in the client area; `withHint` is the topmost control under it if that
  // control shows a hint, else nullptr.
  void pointerMoved(const TControl* withHint, Point at);
  void pointerLeft();
  void dismiss();
  // Opens or closes what is due by now.
  void tick();

  const std::optional<Shown>& shown() const { return shown_; }
  // When tick() next has something to do.
  std::optional<Clock::Time> nextDeadline() const;

 private:
  void open(const TControl& control, Point at);
  void forgetControl();

  const Clock& clock_;
  const TControl* over_ = nullptr;
  Point lastPointer_;
  std::optional<Clock::Time> restingSince_;
  std::optional<Clock::Time> shownSince_;
  std::optional<Shown> shown_;
  const TControl* timedOut_ = nullptr;
  bool hintsFollowOnAtOnce_ = false;
};

// Whether a control shows its hint: its own setting, or the form's where it takes its parent's.
bool showsHint(const TControl& control, bool formShowHint);

}  // namespace avl::platform
