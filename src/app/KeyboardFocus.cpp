// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/KeyboardFocus.h"

#include <algorithm>
#include <string>

#include "app/BoardView.h"
#include "app/StatusArea.h"
#include "app/StepRecorder.h"
#include "app/TForm1.h"
#include "board/Board.h"
#include "board/StoredDescription.h"
#include "interaction/Flip.h"
#include "interaction/KeyboardMove.h"
#include "text/Translation.h"

namespace avl::app {

// Moves the keyboard focus between the pieces, moves the focused piece by arrow presses and turns
// a focused edge. Successive arrow presses on one piece form a run: it stays open while the
// router's input count equals the one stored at the run's last press. A change of focus, or the
// board losing the keyboard, closes an open run and records it as one step. The focus mark rests
// on a similar comparison, with the count of button presses.
KeyboardFocus::KeyboardFocus(TForm1& form, const platform::InputRouter& input,
                             const BoardView& view, StepRecorder& steps, StatusArea& status)
    : form_(form), input_(input), view_(view), steps_(steps), status_(status) {}

void KeyboardFocus::setBoardFocused(bool focused) {
  if (!focused) closeRun();
  boardFocused_ = focused;
}

void KeyboardFocus::setFocus(std::optional<board::ControlId> piece) {
  // Putting the focus on the piece that already has it leaves its run open.
  if (piece != focused_) closeRun();
  focused_ = piece;
}

void KeyboardFocus::keyboardUsed() {
  keyboardUsed_ = true;
  pressesAtKeyboardUse_ = input_.pressesSeen();
}

bool KeyboardFocus::focusMarkShown() const {
  // A later button press makes the two counts differ, so the mark goes without anything having to
  // clear keyboardUsed_.
  return boardFocused_ && focused_ && keyboardUsed_ &&
         input_.pressesSeen() == pressesAtKeyboardUse_;
}

std::vector<board::ControlId> KeyboardFocus::focusOrder() const {
  return app::focusOrder(form_, view_.clientWidth(), view_.clientHeight());
}

bool KeyboardFocus::moveFocus(bool backwards) {
  const std::optional<board::ControlId> before = focused_;
  const std::vector<board::ControlId> order = focusOrder();
  if (!focused_) {
    setFocus(backwards ? order.back() : order.front());
  } else if (const auto at = std::find(order.begin(), order.end(), *focused_); at == order.end()) {
    // The order depends on how the pieces lie now, so the focused piece may be absent from it;
    // either direction then starts at the front.
    setFocus(order.front());
  } else if (backwards) {
    setFocus(at == order.begin() ? std::nullopt : std::optional(*(at - 1)));
  } else {
    setFocus(at + 1 == order.end() ? std::nullopt : std::optional(*(at + 1)));
  }
  keyboardUsed();
  // Past the last piece the focus leaves the board: the host moves its own focus on.
  return focused_.has_value() || !before;
}

bool KeyboardFocus::moveFocused(int dx, int dy) {
  if (!focused_) return false;
  keyboardUsed();
  platform::TImage& piece = board::image(form_, *focused_);
  const std::optional<platform::Point> corner = interaction::keyboardMoveCorner(
      piece.BoundsRect(), dx, dy, view_.clientWidth(), view_.clientHeight());
  // A refused press still belongs to the run it came in (run_ is set only while one is open).
  if (run_) continueRun();
  // A refused press moves nothing, yet returns true: the key was the board's.
  if (!corner) {
    status_.announce(std::string(text::tr("Nicht weiter: das Teil verließe das Fenster.")));
    return true;
  }
  // Must come before placePiece, since the run keeps the corner from before its first press.
  if (!run_ || run_->piece != *focused_) run_ = KeyboardRun{*focused_, {piece.Left(), piece.Top()}};
  continueRun();
  board::placePiece(piece, corner->x, corner->y);
  status_.announce(placeOf(piece.BoundsRect(), view_.clientWidth(), view_.clientHeight()));
  return true;
}

bool KeyboardFocus::turnFocused() {
  if (!focused_ || board::storedControl(*focused_).kind != board::ControlKind::Edge) return false;
  keyboardUsed();
  platform::TImage& edge = board::image(form_, *focused_);
  interaction::flipEdge(edge, *form_.holz_links, *form_.holz_rechts);
  status_.announce(accessOf(form_, *focused_, view_.clientWidth(), view_.clientHeight()).name);
  return true;
}

std::optional<KeyboardFocus::KeyboardRun> KeyboardFocus::keyboardRun() const {
  // run_ may still be set after other input has come; only the equal count shows that the run is
  // open.
  if (run_ && input_.inputsSeen() == inputsAtRun_) return run_;
  return std::nullopt;
}

void KeyboardFocus::closeRun() {
  // Asked before endRun, which clears what the answer depends on.
  const bool open = keyboardRun().has_value();
  endRun();
  if (open && !input_.dragging()) steps_.record();
}

}  // namespace avl::app
