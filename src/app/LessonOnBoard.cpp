// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LessonOnBoard.h"

#include <utility>

#include "app/StatusArea.h"
#include "app/TForm1.h"
#include "lesson/Messages.h"
#include "text/Translation.h"

namespace avl::app {

// Joins a lesson's run and the playing of a solution to the pieces on the form and the status
// area. A solution can also be shown without a lesson, for a case the caller names. What changes
// or checks the task first finishes a playing show, which leaves the board in the show's last
// arrangement; otherwise tick moves the show on, and deadline says when it is next due. check,
// nextTask and startAgain expect a lesson to be there. In a read-only run a check is only
// announced, and the run does not change.
LessonOnBoard::LessonOnBoard(TForm1& form, StatusArea& status, const platform::Clock& clock)
    : form_(form), status_(status), clock_(clock) {}

void LessonOnBoard::start(lesson::Lesson lesson) {
  // Comes before the task is laid out, or the show's pieces would be laid over it.
  finishShow();
  run_.emplace(std::move(lesson));
  readOnly_ = false;
  layOutTask();
  announcePanel();
  progressChanged(ProgressChange::Started);
}

std::string LessonOnBoard::resume(const lesson::Lesson& lesson, std::string_view savedProgress) {
  // The saved progress is tried on a run of its own: if it cannot be read, the present lesson and
  // a playing show stay as they were.
  lesson::LessonRun resumed(lesson);
  std::string problem = resumed.resume(savedProgress);
  if (!problem.empty()) return problem;
  finishShow();
  run_.emplace(std::move(resumed));
  readOnly_ = false;
  layOutTask();
  announcePanel();
  return {};
}

void LessonOnBoard::leave() {
  finishShow();
  run_.reset();
  readOnly_ = false;
}

void LessonOnBoard::layOutTask() {
  // A finished run has no task to lay out, so the pieces stay where they are.
  if (!run_->finished()) layOut(form_, run_->taskArrangement());
}

void LessonOnBoard::announcePanel() {
  status_.announce(run_->finished() ? run_->summaryText() : run_->taskPanelText());
}

check::Verdict LessonOnBoard::check(std::string_view layoutCode) {
  // The verdict reads the pieces from the form, so they must first lie where the show ends, not
  // halfway through a step.
  finishShow();
  check::Verdict verdict = run_->judge(placementsOf(form_));
  if (readOnly_) {
    status_.announce(verdict.message);
    return verdict;
  }
  const lesson::CheckResult result = run_->checked(verdict, layoutCode);
  status_.announce(result.status);
  progressChanged(ProgressChange::Checked);
  return verdict;
}

void LessonOnBoard::nextTask() {
  if (readOnly_ || run_->finished()) return;
  finishShow();
  run_->nextTask();
  layOutTask();
  announcePanel();
  progressChanged(ProgressChange::NewTask);
}

void LessonOnBoard::startAgain() {
  if (readOnly_) return;
  finishShow();
  run_->startAgain();
  layOutTask();
  announcePanel();
  progressChanged(ProgressChange::StartedAgain);
}

LessonPanel LessonOnBoard::panel() const {
  LessonPanel shown;
  if (!run_) return shown;
  shown.finished = run_->finished();
  shown.text = shown.finished ? run_->summaryText() : run_->taskPanelText();
  shown.readOnly = readOnly_;
  // Not tied to readOnly_: check still gives a verdict then, without entering it in the run.
  shown.canCheck = !shown.finished;
  shown.canShowSolution = !shown.finished && !readOnly_;
  shown.canGoOn = !shown.finished && !readOnly_;
  shown.canStartAgain = !readOnly_;
  return shown;
}

bool LessonOnBoard::showSolution(const cases::Case* chosen, const Arrangement& from) {
  if (run_) {
    if (readOnly_ || run_->finished()) return false;
    // In a lesson the task's case counts, whatever case the caller passed.
    chosen = run_->currentTask().chosen;
  }
  if (!chosen) {
    status_.announce(
        std::string(text::tr("Keine Lösung zu zeigen: erst einen Fall aus dem Menü auslegen.")));
    return false;
  }
  finishShow();
  show_.emplace(*chosen, from, clock_,
                reducedMotion_ ? lesson::Motion::Jump : lesson::Motion::Glide);
  if (show_->stepCount() == 0) {
    // A case its own pieces cannot finish: the check says which cases open it.
    show_.reset();
    status_.announce(check::judge(chosen->table, chosen).message);
    return false;
  }
  // Reached only once the show has steps, so a solution that cannot be shown is not counted in the
  // lesson.
  if (run_) {
    run_->solutionShown();
    progressChanged(ProgressChange::SolutionShown);
  }
  // Remembered so that tick does not announce this caption again.
  stepAnnounced_ = show_->stepNow();
  status_.announce(show_->caption());
  // Jumping, the first step's arrangement shows at once: the next deadline is the second
  // step's. Gliding starts where the pieces lie.
  if (reducedMotion_) layOut(form_, show_->arrangementNow());
  return true;
}

void LessonOnBoard::finishShow() {
  if (!show_) return;
  show_->finish();
  // The arrangement comes from the show, so it is laid out before the show is dropped.
  layOut(form_, show_->last());
  show_.reset();
}

void LessonOnBoard::tick() {
  if (!show_) return;
  layOut(form_, show_->arrangementNow());
  // If more than one step passed since the last tick, only the caption of the present one is
  // announced.
  if (show_->stepNow() != stepAnnounced_) {
    stepAnnounced_ = show_->stepNow();
    status_.announce(show_->caption());
  }
  // Comes last, so that the pieces have been laid out before the show goes.
  if (show_->finished()) show_.reset();
}

std::optional<platform::Clock::Time> LessonOnBoard::deadline() const {
  return show_ ? show_->nextDeadline() : std::nullopt;
}

}  // namespace avl::app
