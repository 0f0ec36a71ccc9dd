// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"
#include "platform/Pointer.h"

namespace avl::platform {

// The drag machinery: while a drag runs it holds the dragged control (the Source of every
// notification), the current target and the last pointer position, and tells targets what
// happens in drag-over notifications. The program's handlers do the moving.
//
// | event                          | what the drag does                                   |
// |--------------------------------|------------------------------------------------------|
// | begin                          | remembers the pointer shape, takes the first step at |
// |                                | the pointer's position at once                       |
// | step (pointer move, Ctrl)      | target := topmost enabled control under the pointer, |
// |                                | the form where none, no target outside the window;   |
// |                                | on a change: leave (old position) to the old target, |
// |                                | enter (new position) to the new; then move; the      |
// |                                | answer sets the pointer shape (accepted: the source's |
// |                                | drag shape, refused or no target: no-drop)           |
// | end (drop or cancel)           | last leave to the current target at the last         |
// |                                | position; the pointer shape of the start comes back  |
class DragController {
 public:
  explicit DragController(TForm& form) : form_(form) {}

  bool active() const { return source_ != nullptr; }
  TControl* source() const { return source_; }
  // The current target: a control, the form, or nullptr for none.
  TObject* target() const { return target_; }
  TCursor cursor() const { return cursor_; }

  void begin(TControl& source, PointerPosition pointer, TCursor cursorInForce);
  void step(PointerPosition pointer);
  // The drag-over step again at the last pointer position.
  void repeatStep() { step(last_); }
  // Ends the drag, as a drop or as a cancel: for the board both end alike, since neither
  // reaches a handler of the program and the piece stays where the last step put it.
  void end();

 private:
  TObject* targetAt(const PointerPosition& pointer) const;
  // Sends one notification; true when the target accepts.
  bool notify(TObject* target, Point at, TDragState state);

  TForm& form_;
  TControl* source_ = nullptr;
  TObject* target_ = nullptr;
  PointerPosition last_;
  TCursor cursor_ = TCursor::crDefault;
  TCursor cursorAtStart_ = TCursor::crDefault;
};

}  // namespace avl::platform
