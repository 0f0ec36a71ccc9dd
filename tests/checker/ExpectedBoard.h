// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <deque>
#include <string_view>
#include <vector>

#include "app/TForm1.h"
#include "board/ControlId.h"
#include "board/StoredDescription.h"
#include "checker/FixedProperties.h"
#include "checker/Step.h"

namespace avl::checker {

// What holds the pointer between a press and its release; a piece carried by clicks is moved by
// the drag machine but holds no button.
enum class Hold { Nothing, Press, Drag, Carry };

// The board as the rules say it must be after each step, worked out from the steps alone and
// never read back from the board: where every control lies, which way each edge leans, the grab
// point, what holds the pointer, the pointer shape, and where the pointer was last reported.
//
// The rules are those of dragging (a left press on a piece starts a drag whose steps put the
// piece at the pointer minus the grab point wherever a piece or the form accepts it), of turning
// edges (a right or middle press on an edge), of the grab point (moves over a piece while nothing
// holds the pointer), of the layouts (a command puts every piece where it puts it on a fresh
// board, whatever came before), of the keyboard (Tab in reading order, the palette first; arrows
// move the focused piece unless it would lie wholly outside the client area; Space and Enter turn
// a focused edge; the focus mark shows after keyboard use until a press), of clicking instead of
// dragging (M switches it; a left press carries a piece until the next left press, Esc puts it
// back), of the case last chosen (a case command records it, "Grundstellung" clears it), of
// pasted layout codes, and of the history: whenever no drag runs, no piece is carried, no run of
// arrow presses is open and the board differs from the last arrangement recorded, that is a step
// (a run is recorded before the input that ends it); Ctrl+Z goes back one, Ctrl+Shift+Z or Ctrl+Y
// forth one, never during a drag; a new step drops what could be redone, and at most the last
// kMostUndoSteps are kept.
class ExpectedBoard {
 public:
  // Stacking indices stand for controls; these two for what is no control.
  static constexpr int kBareForm = -1;
  static constexpr int kNothing = -2;  // outside the window: no drag target

  // Starts from a board just created, taking its fixed properties and its start-up layout.
  explicit ExpectedBoard(const app::TForm1& fresh);

  void apply(const Step& step);

  platform::Point corner(std::size_t control) const { return corner_[control]; }
  int tag(std::size_t control) const { return tag_[control]; }
  // The picture a control must show: an edge the template's for its Tag, any other its own.
  const platform::TPicture& picture(std::size_t control) const;
  platform::Point grab() const { return grab_; }
  Hold hold() const { return hold_; }
  int source() const { return source_; }
  platform::TCursor cursor() const { return cursor_; }
  // The last pointer position reported; outside after the pointer left the board.
  const platform::PointerPosition& pointer() const { return pointer_; }
  // The piece with the keyboard focus, or kNothing.
  int focused() const { return focused_; }
  // Whether the focus mark shows: a piece has the focus and the keyboard was used since the last
  // button press.
  bool markShown() const { return focused_ >= 0 && keyboardUsed_; }
  bool clickToMove() const { return clickToMove_; }
  // The client area's size in board pixels, which a keyboard move must not leave wholly.
  void setClient(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
  }

  const cases::Case* chosen() const { return chosen_; }
  std::size_t undoSteps() const { return current_; }
  std::size_t redoSteps() const { return history_.size() - 1 - current_; }
  // Back at the arrangement the board started with: every step undone, none dropped.
  bool atStart() const { return current_ == 0 && !dropped_; }
  // How many steps have been recorded so far: the newest arrangement changes with it.
  std::size_t recorded() const { return recorded_; }

  // The topmost visible and enabled control whose rectangle holds the point, by the expected
  // layout; kBareForm where none does.
  int controlAt(platform::Point at) const;
  // What a control keeps for good, as the board had it when it was created.
  const FixedProperties& fixed(std::size_t control) const { return fixed_[control]; }
  board::ControlKind kind(std::size_t control) const { return fixed_[control].kind; }
  bool isEdge(std::size_t control) const { return kind(control) == board::ControlKind::Edge; }
  bool isPiece(std::size_t control) const;

 private:
  void move(const platform::PointerPosition& to);
  void press(Button button, const platform::PointerPosition& at);
  void release(Button button);
  void keyDown(const KeyDown& key, HistoryKey history);
  void keyUp(Key key);
  void putBack();
  // The pieces in the order Tab visits them.
  std::vector<int> focusOrder() const;
  void captureLost();
  void choose(std::string_view item);
  void paste(const std::string& text);
  // The history's part of a step.
  struct Arranged {
    std::array<platform::Point, board::kControlCount> corner;
    std::array<int, board::kControlCount> tag;
    const cases::Case* chosen;
    bool operator==(const Arranged&) const = default;
  };
  Arranged arranged() const { return {corner_, tag_, chosen_}; }
  void arrange(const Arranged& to);
  void recordStep();

  void beginDrag(int piece, const platform::PointerPosition& at);
  void dragStep(const platform::PointerPosition& to);
  void endDrag();
  int targetAt(const platform::PointerPosition& at) const;
  bool accepts(int target) const {
    return target == kBareForm || (target >= 0 && isPiece(static_cast<std::size_t>(target)));
  }
  void placeSourceUnder(platform::Point pointer);

  std::array<FixedProperties, board::kControlCount> fixed_;
  std::array<platform::Point, board::kControlCount> corner_;
  std::array<int, board::kControlCount> tag_;
  platform::TPicture leaningLeft_;
  platform::TPicture leaningRight_;
  platform::Point grab_;
  Hold hold_ = Hold::Nothing;
  int source_ = kBareForm;
  int target_ = kNothing;
  platform::PointerPosition dragAt_;
  platform::TCursor cursor_ = platform::TCursor::crDefault;
  platform::TCursor cursorAtStart_ = platform::TCursor::crDefault;
  platform::PointerPosition pointer_{{0, 0}, PointerArea::Outside};
  int focused_ = kNothing;
  bool keyboardUsed_ = false;
  bool clickToMove_ = false;
  platform::Point pickedUpAt_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  const cases::Case* chosen_ = nullptr;
  std::deque<Arranged> history_;
  std::size_t current_ = 0;
  bool dropped_ = false;
  std::size_t recorded_ = 0;
  bool runOpen_ = false;  // a run of arrow presses that moved a piece, not yet a step
};

}  // namespace avl::checker
