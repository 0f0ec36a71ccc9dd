// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/Arrangement.h"
#include "check/Judging.h"
#include "lesson/LessonRun.h"
#include "lesson/SolutionShow.h"
#include "platform/Clock.h"

namespace avl::app {

class StatusArea;
class TForm1;

// What a lesson's panel shows, for a host to show it: the task's text (or the summary once the
// lesson is done) and which of its controls work now.
struct LessonPanel {
  std::string text;
  bool finished = false;
  bool canCheck = false;
  bool canShowSolution = false;
  bool canGoOn = false;  // "Nächste Aufgabe": the task was solved, or the student gives up on it
  bool canStartAgain = false;  // "Neu beginnen": not in review
  bool readOnly = false;
};

// What changed a lesson's progress last, for a host that reports the lesson to a course as it
// goes: a check, a new task (or the summary), starting again; starting the lesson, and the
// solution shown.
enum class ProgressChange { None, Started, Checked, NewTask, StartedAgain, SolutionShown };

// A lesson on the board, and a case's solution shown: the lesson's run (lesson::LessonRun) with
// the board beside it, each of its steps laid out on the board, and the solution's show played
// on the board. The board without a lesson is exactly as it is without this.
class LessonOnBoard {
 public:
  LessonOnBoard(TForm1& form, StatusArea& status, const platform::Clock& clock);

  bool running() const { return run_.has_value(); }
  const lesson::LessonRun* run() const { return run_ ? &*run_ : nullptr; }

  // A lesson from its first task: its first task laid out, the panel's text announced.
  void start(lesson::Lesson lesson);
  // The lesson resumed from a saved progress of it; the message when it cannot be, and then
  // nothing changes (the host leaves what it saved as it is).
  std::string resume(const lesson::Lesson& lesson, std::string_view savedProgress);
  // Back to the free board; the progress stays where the host saved it.
  void leave();
  // Review: the progress shows, and nothing changes it (a course's review mode).
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool readOnly() const { return readOnly_; }

  // A check in the lesson: judged against the task, counted, and the status says the verdict
  // with what it counted. The verdict, for the board to show as every check's. Not on the
  // summary, where there is no task to judge against.
  check::Verdict check(std::string_view layoutCode);
  // On to the next task (its arrangement laid out), or to the summary.
  void nextTask();
  void startAgain();
  LessonPanel panel() const;

  // Changes whenever the progress changes (a check, a new task, the solution shown, starting
  // again): a host saves the progress when it sees a new number.
  std::uint64_t progressChanges() const { return progressChanges_; }
  ProgressChange lastChange() const { return lastChange_; }
  std::string progressText() const { return run_ ? run_->progressText() : std::string(); }

  // The solution shown: in a lesson the task's, else the case last chosen (`chosen`). Whether
  // there was one to show; the status says why not where there was none.
  bool showSolution(const cases::Case* chosen, const Arrangement& from);
  bool showing() const { return show_.has_value(); }
  // A click or a key ends the show where it ends.
  void finishShow();
  // The show's arrangement laid out for now, and its step announced when a new one begins; the
  // show ends when over.
  void tick();
  std::optional<platform::Clock::Time> deadline() const;
  // Where the user asked for less motion, the pieces jump from step to step.
  void setReducedMotion(bool reduced) { reducedMotion_ = reduced; }

 private:
  void layOutTask();
  void announcePanel();
  void progressChanged(ProgressChange why) {
    ++progressChanges_;
    lastChange_ = why;
  }

  TForm1& form_;
  StatusArea& status_;
  const platform::Clock& clock_;
  std::optional<lesson::LessonRun> run_;
  std::optional<lesson::SolutionShow> show_;
  std::size_t stepAnnounced_ = 0;
  std::uint64_t progressChanges_ = 0;
  ProgressChange lastChange_ = ProgressChange::None;
  bool readOnly_ = false;
  bool reducedMotion_ = false;
};

}  // namespace avl::app
