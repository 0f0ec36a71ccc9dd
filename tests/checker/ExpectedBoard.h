// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <deque>
#include <string_view>

#include "app/Unit1.h"
#include "board/ControlId.h"
#include "board/StoredDescription.h"
#include "checker/FixedProperties.h"
#include "checker/Step.h"

namespace avl::checker {

// What holds the pointer between a press and its release.
enum class Hold { Nothing, Press, Drag };

// The board as the rules say it must be after each step, worked out from the steps alone and
// never read back from the board: where every control lies, which way each edge leans, the grab
// point, what holds the pointer, the pointer shape, and where the pointer was last reported.
//
// The rules are those of dragging (a left press on a piece starts a drag whose steps put the
// piece at the pointer minus the grab point wherever a piece or the form accepts it), of turning
// edges (a right or middle press on an edge), of the grab point (moves over a piece while nothing
// holds the pointer) and of the layouts (a command puts every piece where it puts it on a fresh
// board, whatever came before), of the case last chosen (a case command records it,
// "Grundstellung" clears it), of pasted layout codes, and of the history: whenever no drag runs
// and the board differs from the last arrangement recorded, that is a step; Ctrl+Z goes back one,
// Ctrl+Shift+Z or Ctrl+Y forth one, never during a drag; a new step drops what could be redone,
// and at most the last kMostUndoSteps are kept.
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
  const cases::Case* chosen_ = nullptr;
  std::deque<Arranged> history_;
  std::size_t current_ = 0;
  bool dropped_ = false;
  std::size_t recorded_ = 0;
};

}  // namespace avl::checker
