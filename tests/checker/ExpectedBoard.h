// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "app/Arrangement.h"
#include "app/TForm1.h"
#include "board/ControlId.h"
#include "board/StoredDescription.h"
#include "checker/FixedProperties.h"
#include "checker/Step.h"
#include "lesson/LessonRun.h"
#include "lesson/Progress.h"
#include "lesson/SolutionShow.h"
#include "support/FakeClock.h"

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
//
// And the rules of a lesson and of a solution's show. A lesson started from its text lays out its
// first task, or takes up the progress saved of it where that progress reads and belongs to the
// same lesson (where it does not, the lesson starts afresh and the saved progress is refused). A
// check (Ctrl+Enter, or the toolbar's control) judges the pieces against the task's case and
// counts as the credit rule says: nothing once the task is solved; the layout code checked kept
// as the task's last where it reads; nothing earned once the solution was shown; a right answer
// solves the task with lesson::creditEarned for the tries it missed; a fault of laying out costs
// no try; a fault of the tree's content costs one while any is left. The next task lays out the
// next one, after the last the summary, where no task can be checked or shown any more; starting
// again starts the same lesson afresh; leaving keeps the board as it lies. The solution
// (Ctrl+Shift+ Enter, or the toolbar's control) of the task, or without a lesson of the case last
// chosen, plays from the arrangement the board has: the pieces move only when the clock is read,
// and the show ends on the solved arrangement when its time is up, at a key other than a modifier
// (which then does nothing else), at any press (a left one then holds the pointer until its
// release), or at any command of the lesson; a menu command or a pasted code during the show is
// laid out until the show's next frame. While the show runs the board is not at rest: the show is
// one step, its end, and no frame of it on the way.
class ExpectedBoard {
 public:
  // Stacking indices stand for controls; these two for what is no control.
  static constexpr int kBareForm = -1;
  static constexpr int kNothing = -2;  // outside the window: no drag target

  // Starts from a board just created, taking its fixed properties and its start-up layout.
  explicit ExpectedBoard(const app::TForm1& fresh);
  // The show reads the model's own clock.
  ExpectedBoard(const ExpectedBoard&) = delete;
  ExpectedBoard& operator=(const ExpectedBoard&) = delete;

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
  // The arrangement the history holds as the current step.
  app::Arrangement recordedArrangement() const { return appArrangement(history_[current_]); }
  // The arrangement the board must have now.
  app::Arrangement arrangement() const { return appArrangement(arranged()); }

  // -- A lesson and a solution's show.
  // The lesson's progress as the rules count it; none without a lesson.
  const std::optional<lesson::Progress>& lesson() const { return lesson_; }
  bool lessonFinished() const { return lesson_ && lesson_->current >= lesson_->tasks.size(); }
  // Whether the saved progress the lesson last started with was refused, until it starts again.
  bool savedProgressRefused() const { return savedProgressRefused_; }
  // How the last step started a lesson, if it did.
  enum class Started { No, Afresh, Resumed };
  Started started() const { return started_; }
  // The case whose solution is playing; nullptr while none plays.
  const cases::Case* showing() const { return showing_; }
  // How the last step ended a show, if it did: its time was up, or input cut it short.
  enum class ShowEnd { No, PlayedOut, CutShort };
  ShowEnd showEnded() const { return showEnded_; }
  // Whether the last step checked the board, the case it judged against, and what the check
  // counted in a lesson.
  bool checked() const { return checked_; }
  const cases::Case* checkedAgainst() const { return checkedAgainst_; }
  std::optional<lesson::CheckEffect> checkEffect() const { return checkEffect_; }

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
  // The same arrangement, as the board's arrangements and the layout codes name the pieces.
  void arrange(const app::Arrangement& to);
  static app::Arrangement appArrangement(const Arranged& from);
  void recordStep();

  void startLesson(const StartLesson& start);
  void lessonCommand(LessonControl control);
  // The pieces as the check takes them, in stacking order.
  std::vector<board::Placement> placements() const;
  void check();
  void showSolution();
  void layOutTask();
  // The clock read: a show lays out its frame, and ends when its time is up.
  void tick();
  // A show ended before its time, on the solved arrangement.
  void cutShowShort();
  bool machineRuns() const { return hold_ == Hold::Drag || hold_ == Hold::Carry; }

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

  // The model's own clock, moved by the waits as the board's is, for the show's frames.
  testing::FakeClock clock_;
  std::optional<lesson::SolutionShow> show_;
  const cases::Case* showing_ = nullptr;
  ShowEnd showEnded_ = ShowEnd::No;
  std::optional<lesson::Progress> lesson_;
  bool savedProgressRefused_ = false;
  Started started_ = Started::No;
  bool checked_ = false;
  const cases::Case* checkedAgainst_ = nullptr;
  std::optional<lesson::CheckEffect> checkEffect_;
};

}  // namespace avl::checker
