// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

#include "platform/Clock.h"
#include "platform/DragController.h"
#include "platform/Form.h"
#include "platform/HintService.h"
#include "platform/Pointer.h"

namespace avl::platform {

// Turns the window system's pointer, button and key input into what the form's controls see:
// mouse moves and presses for the control under the pointer, drags, and hints.
//
// | state    | input                                  | what happens                          |
// |----------|----------------------------------------|---------------------------------------|
// | idle     | move in the client area                | OnMouseMove of the control under it   |
// | idle     | left press on a control that drags     | a drag starts, no mouse-down reported |
// |          | itself (dmAutomatic)                   |                                       |
// | idle     | any other press on a control           | its OnMouseDown (an edge may start a  |
// |          |                                        | drag or turn over)                    |
// | idle     | left press on the bare form or a       | that control holds the pointer until  |
// |          | control without OnMouseDown            | the left release: moves reach no one  |
// | dragging | pointer move, anywhere, left held       | drag-over step                        |
// | dragging | pointer move without the left button   | the drag ends (cancel), its release   |
// |          |                                        | went elsewhere; then the move as idle |
// | dragging | Ctrl pressed or released               | drag-over step at the last position   |
// | dragging | left or right release                  | the drag ends (drop)                  |
// | dragging | Esc, or the pointer capture lost       | the drag ends (cancel)                |
// | dragging | any press, middle release, other keys  | nothing                               |
//
// Esc and Ctrl belong to a running drag: the router says it took them, and a host then keeps
// them from anyone else.
//
// Clicking instead of dragging (off unless switched on): a left press that would start a drag
// picks the piece up instead. The drag machine carries it with the grab point kept, so it
// follows the pointer as in a drag, with no button held:
//
// | state    | input                                  | what happens                          |
// |----------|----------------------------------------|---------------------------------------|
// | carrying | pointer move, with or without buttons  | drag-over step                        |
// | carrying | left press in the client area          | a step at the press, then the drag    |
// |          |                                        | ends there (placed); the press holds  |
// |          |                                        | the pointer until its release         |
// | carrying | Esc, or the mode switched off          | the drag ends and the piece goes back |
// |          |                                        | where it was picked up                |
// | carrying | Ctrl pressed or released               | drag-over step at the last position   |
// | carrying | releases, other presses, other keys,   | nothing                               |
// |          | the pointer capture lost               |                                       |
class InputRouter {
 public:
  InputRouter(TForm& form, const Clock& clock);
  ~InputRouter();
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  // A move, with the keys and buttons held as the window system reports them: a drag always
  // holds the left button, so a move without it ends the drag.
  void pointerMoved(PointerPosition pointer, TShiftState Shift);
  // The pointer left the client area while no button holds it.
  void pointerLeft();
  // A press in the client area; the second press of a double click carries ssDouble in Shift.
  void buttonPressed(Button button, PointerPosition pointer, TShiftState Shift);
  void buttonReleased(Button button, PointerPosition pointer);
  // Whether the drag took the key: then nobody else may have it. Shift holds the modifiers.
  bool keyPressed(Key key, TShiftState Shift);
  bool keyReleased(Key key, TShiftState Shift);
  // A wheel turn anywhere, or a press or release outside the client area: only closes the hint.
  void otherInput();
  // Another window took the pointer capture.
  void captureLost();
  // Time has passed: the hint opens or closes when due.
  void tick() { hints_.tick(); }
  // The pieces moved under the pointer by themselves: what it came to rest on may have gone, so
  // no hint opens until the pointer moves again.
  void piecesMovedUnderPointer() { hints_.dismiss(); }

  // Clicking instead of dragging; switched off while a piece is carried, the piece goes back.
  void setClickToMove(bool on);
  bool clickToMove() const { return clickToMove_; }
  // A piece picked up by a click, carried until the next left press.
  bool carrying() const { return carrying_; }
  // Puts a carried piece back where it was picked up; nothing when none is carried.
  void putBack();

  // How many inputs (pointer, buttons, keys, the wheel, the capture lost) and how many button
  // presses the router was told of: those who watch the board see from them that input came.
  std::uint64_t inputsSeen() const { return inputsSeen_; }
  std::uint64_t pressesSeen() const { return pressesSeen_; }

  // Called before and once after any input is handled (a move, a button, a key, the wheel, the
  // pointer leaving, a lost capture): whoever keeps track of the board's steps looks then, before
  // to close what the input ends, after to take what it changed.
  void setBeforeInput(std::function<void()> beforeInput) { beforeInput_ = std::move(beforeInput); }
  void setAfterInput(std::function<void()> afterInput) { afterInput_ = std::move(afterInput); }
  // Asked at every press: whether someone takes it for something a click ends (a show on the
  // board), so that it reaches no control.
  void setPressTaker(std::function<bool()> pressTaker) { pressTaker_ = std::move(pressTaker); }

  // The drag machine runs: a drag, or a piece carried by clicks.
  bool dragging() const { return drag_.active(); }
  // The buttons pressed on the board and not released since, as ssLeft, ssRight and ssMiddle:
  // what a move reports in its shift state while nothing went astray.
  TShiftState buttonsHeld() const { return buttonsHeld_; }
  const DragController& drag() const { return drag_; }
  // Whether a press holds the pointer until its release (a drag does too; a carried piece
  // holds no button).
  bool holdsPointer() const { return (drag_.active() && !carrying_) || pressHeld_; }
  TCursor cursor() const { return drag_.active() ? drag_.cursor() : cursor_; }
  const HintService& hints() const { return hints_; }

 private:
  // Tells whoever asked that an input comes and, when it goes out of scope, that it has been
  // handled.
  class Handled {
   public:
    explicit Handled(const InputRouter& router) : router_(router) {
      if (router_.beforeInput_) router_.beforeInput_();
    }
    ~Handled() {
      if (router_.afterInput_) router_.afterInput_();
    }
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

   private:
    const InputRouter& router_;
  };

  void startDrag(TControl& control);
  // Ends carrying a piece with a step at the press that places it.
  void place(PointerPosition pointer);
  TControl* controlAt(Point at) const { return form_.ControlAtPos(at, false); }

  TForm& form_;
  DragController drag_;
  HintService hints_;
  PointerPosition last_;
  TCursor cursor_ = TCursor::crDefault;
  bool pressHeld_ = false;
  TShiftState buttonsHeld_ = 0;
  bool clickToMove_ = false;
  bool carrying_ = false;
  Point pickedUpAt_;
  std::uint64_t inputsSeen_ = 0;
  std::uint64_t pressesSeen_ = 0;
  std::function<void()> beforeInput_;
  std::function<void()> afterInput_;
  std::function<bool()> pressTaker_;
};

}  // namespace avl::platform
