// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/PieceAccess.h"
#include "board/ControlId.h"
#include "platform/Geometry.h"
#include "platform/InputRouter.h"

namespace avl::app {

class BoardView;
class StatusArea;
class StepRecorder;
class TForm1;

// The board by keyboard: whether the board has the keyboard, the piece with the focus and its
// mark, and runs of arrow presses. Keyboard moves obey the same rule as a drag's drop, without the
// drag machine.
class KeyboardFocus {
 public:
  KeyboardFocus(TForm1& form, const platform::InputRouter& input, const BoardView& view,
                StepRecorder& steps, StatusArea& status);

  // Whether the board has the keyboard: the host's board (the widget, the page's pieces) has the
  // keyboard focus. Only then do the board's keys work and the focus mark show.
  void setBoardFocused(bool focused);
  bool boardFocused() const { return boardFocused_; }

  std::optional<board::ControlId> focusedPiece() const { return focused_; }
  // The focus put on a piece, or taken off, from outside or by a key. A piece that changes the
  // focus closes a run of arrow presses.
  void setFocus(std::optional<board::ControlId> piece);
  // The keyboard was used: the focus mark shows until the next button press.
  void keyboardUsed();
  // Whether the focus mark is drawn: the board has the keyboard, a piece has the focus, and the
  // keyboard was used since the last button press (as a browser's :focus-visible).
  bool focusMarkShown() const;
  // The pieces in the order Tab visits them, as they lie now.
  std::vector<board::ControlId> focusOrder() const;

  // Tab and Shift+Tab: the focus to the next or previous piece. Whether the key was the board's:
  // past the last (first) piece the focus leaves the board, for the host to move its own on.
  bool moveFocus(bool backwards);
  // An arrow: the focused piece moves by (dx, dy), refused only where it would lie wholly outside
  // the client area; its new place is announced. Whether a piece had the focus.
  bool moveFocused(int dx, int dy);
  // Space or Enter: the focused edge turns over. Whether a focused edge was there to turn.
  bool turnFocused();

  // A run of arrow presses on one piece: open from the first press until the focus moves or any
  // other input comes (pointer, button, another key, a command). Shift pressed or released by
  // itself, and the arrows' own releases, leave it open.
  struct KeyboardRun {
    board::ControlId piece;
    platform::Point from;  // the piece's corner before the run's first press
  };
  std::optional<KeyboardRun> keyboardRun() const;
  // The run goes on through this key: the input it was counted as belongs to it.
  void continueRun() { inputsAtRun_ = input_.inputsSeen(); }
  // Ends a run as other input does.
  void endRun() { run_.reset(); }
  // Ends a run before the input that ends it is handled: the run is a step of its own, whatever
  // that input then changes.
  void closeRun();

 private:
  TForm1& form_;
  const platform::InputRouter& input_;
  const BoardView& view_;
  StepRecorder& steps_;
  StatusArea& status_;
  bool boardFocused_ = false;
  std::optional<board::ControlId> focused_;
  bool keyboardUsed_ = false;
  std::uint64_t pressesAtKeyboardUse_ = 0;
  std::optional<KeyboardRun> run_;
  std::uint64_t inputsAtRun_ = 0;
};

}  // namespace avl::app
