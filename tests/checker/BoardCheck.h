// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Session.h"
#include "checker/ExpectedBoard.h"
#include "checker/FrameCompare.h"
#include "checker/Step.h"
#include "checker/Violation.h"
#include "support/FakeClock.h"

namespace avl::checker {

// A deliberate fault laid into the board after a step has been delivered and before the board
// is repainted, to show that the rules catch it. Only the checker's own tests lay one.
using Tamper = std::function<void(app::Session& board, const Step& step)>;

// What happened on a board, to show that the steps reach what they are meant to reach.
struct Tally {
  std::size_t dragsStarted = 0;
  std::size_t dragSteps = 0;  // steps taken while a drag ran
  std::size_t piecesMoved = 0;
  std::size_t flips = 0;
  std::size_t hintsOpened = 0;
  std::size_t commands = 0;
  std::size_t resizes = 0;
  std::size_t keyboardMoves = 0;          // pieces moved or turned by a key
  std::size_t carries = 0;                // pieces picked up by a click
  std::size_t undos = 0;                  // undo keys that went back a step
  std::size_t redos = 0;                  // redo keys that went forth a step
  std::size_t pastes = 0;                 // pasted layout codes that changed the board
  std::size_t historyEnds = 0;            // frames compared with the start frame or the end frame
  std::size_t lessonsStarted = 0;         // afresh or from a saved progress
  std::size_t lessonsResumed = 0;         // from a saved progress taken up
  std::size_t lessonSteps = 0;            // steps taken while a lesson ran
  std::size_t checksCounted = 0;          // checks in a lesson, whatever they counted
  std::size_t triesUsed = 0;              // checks that cost a try
  std::size_t creditsEarned = 0;          // checks that solved a task with credit
  std::size_t checksAfterShown = 0;       // checks that earned nothing, the solution shown
  std::size_t showsPlayedOut = 0;         // shows that ended when their time was up
  std::size_t showsCutShort = 0;          // shows that a key, a click or a command ended
  std::size_t devicePixelsRepainted = 0;  // by the board's own repaints
  std::size_t devicePixelsCompared = 0;   // by the checks, whole frames included

  Tally& operator+=(const Tally& other);
};

struct ClientSize {
  int width = 900;
  int height = 680;
};

// One board at one device scale, fed steps as a host feeds them (the input, then a repaint),
// with every rule checked after each step.
//
// The frame is compared with a fresh paint where the step could have changed it: around the
// old and the new rectangle of every control that moved, showed or hid, or changed its picture,
// and over every area the repaint says it painted. No other pixel can have gone wrong in that
// step, since nothing there changed and nothing was painted there, so a board whose frame was
// right before the step is right after it. The whole frame is compared every `wholeFrameEvery`
// steps and at the end of every script, which also catches painting outside the areas a
// repaint reports.
//
// The history's ends are compared byte for byte: when an undo brings the board back to the
// arrangement it started with (nothing dropped) at the client size it started with, the frame is
// the start frame; when redo brings it to the newest arrangement again at the size it had when
// the first undo left it, the frame is the one it showed then.
//
// The check's verdict (Ctrl+Enter while no drag runs) is followed as a model of its own: it shows
// the pieces the judging names, marked, and its panel with the judging's message, until its time
// is up, a drag starts or the arrangement changes. Frames that show its marks are no history
// frames; around its marks the frame is compared whenever they come or go.
//
// A lesson's progress is read off the board after every step and held against the rules that
// need no model (a task's credit is lesson::creditEarned for its misses and tries, and never
// rises once its solution was shown, and no task has more tries than the lesson; the progress
// string reads back to the same progress, is written again as the same text, and is no longer
// than the lesson's longest (for a lesson of case tasks, what a SCORM 1.2 package keeps); the
// progress never changes without a new number for the host to save it by, and the number rises
// only at a lesson's command), then against the model: the panel, the whole progress, and
// whether a solution's show runs.
class BoardCheck {
 public:
  BoardCheck(double scale, ClientSize client, int wholeFrameEvery, Tamper tamper = {});
  BoardCheck(const BoardCheck&) = delete;
  BoardCheck& operator=(const BoardCheck&) = delete;

  // Delivers the step, repaints, and returns the first rule broken, if any.
  std::optional<Violation> feed(const Step& step);
  std::optional<Violation> checkWholeFrame() const;

  const app::Session& board() const { return board_; }
  const testing::FakeClock& clock() const { return clock_; }
  const ExpectedBoard& expected() const { return expected_; }
  double scale() const { return scale_; }
  std::size_t steps() const { return steps_; }
  // Processor time spent feeding and checking this board.
  std::chrono::nanoseconds busy() const { return busy_; }
  const Tally& tally() const { return tally_; }

 private:
  // What a control shows: where, whether, and which picture.
  struct Look {
    platform::Rect bounds;
    bool visible;
    platform::TPicture picture;
  };
  using Looks = std::array<Look, board::kControlCount>;
  struct SeenHint {
    const platform::TControl* control;
    platform::Point at;
  };

  Looks looks() const;
  void count(const Step& step, const Looks& before, bool draggingBefore,
             const std::vector<platform::Rect>& painted);
  std::optional<Violation> checkControls() const;
  std::optional<Violation> checkInput() const;
  std::optional<Violation> checkHint(const Step& step, const std::optional<SeenHint>& before);
  std::optional<Violation> checkHintOpensAtRest(const Step& step,
                                                const std::optional<SeenHint>& before);
  int indexOf(const platform::TControl* control) const;
  std::optional<Violation> checkFocus() const;
  // Follows the verdict's model through a step.
  void followVerdict();
  std::optional<Violation> checkVerdict() const;
  // The pieces the verdict marks now, as the model has it.
  std::vector<board::ControlId> verdictMarks() const;
  std::optional<Violation> checkFrameAround(const Looks& before, int focusedBefore,
                                            const std::vector<platform::Rect>& painted);
  std::optional<Violation> checkResizedFrame();
  std::optional<Violation> checkHomeFrame();
  std::optional<Violation> checkHistory() const;
  std::optional<Violation> checkHistoryFrames(const Step& step);
  std::optional<Violation> checkCredit(const Step& step) const;
  std::optional<Violation> checkProgressText(const Step& step) const;
  std::optional<Violation> checkLessonPanel() const;
  std::optional<Violation> checkProgress() const;
  std::optional<Violation> checkShow() const;
  Violation broken(Rule rule, std::string detail) const;

  double scale_;
  testing::FakeClock clock_;
  app::Session board_{clock_};
  ExpectedBoard expected_{board_.form()};
  std::array<const platform::TControl*, board::kControlCount> stacking_{};
  platform::FrameBuffer home_;  // a fresh board's frame at the client size homeClient_
  ClientSize homeClient_;
  platform::FrameBuffer start_;  // the frame the board started with, at the size startClient_
  ClientSize startClient_;
  // The frame of the newest arrangement, kept as the first undo from it left it, at the size
  // endClient_; valid while no further step has been recorded (endRecorded_).
  platform::FrameBuffer end_;
  ClientSize endClient_;
  std::optional<std::size_t> endRecorded_;
  bool endMarked_ = false;  // the focus mark or a verdict's marks showed in the end frame
  // The verdict as the model has it.
  struct ExpectedVerdict {
    std::string text;
    std::vector<board::ControlId> pieces;
    platform::Clock::Time until;
    app::Arrangement judged;
  };
  std::optional<ExpectedVerdict> verdict_;
  platform::FrameBuffer scratch_;
  TileRegion changed_{{}};
  Tamper tamper_;
  int wholeFrameEvery_;
  std::size_t steps_ = 0;
  platform::Clock::Time lastMoveAt_{};
  platform::Clock::Time hintOpenedAt_{};
  // The pointer at rest: the edge the last move put it on while nothing held it, if no input
  // but the clock came since; whether that edge's hint has shown since; and the edge whose hint
  // closed after its time while the pointer stayed on it.
  int restingOn_ = ExpectedBoard::kBareForm;
  bool hintShownInRest_ = false;
  int timedOutOn_ = ExpectedBoard::kBareForm;
  // Whether a solution's show ran before the step being checked.
  bool showedBefore_ = false;
  // The lesson as the board showed it after the step before: its progress (none without a
  // lesson), its string, and the number that tells a host to save it.
  std::optional<lesson::Progress> progressSeen_;
  std::string progressTextSeen_;
  std::uint64_t progressChangesSeen_ = 0;
  std::chrono::nanoseconds busy_{};
  mutable Tally tally_;
};

}  // namespace avl::checker
