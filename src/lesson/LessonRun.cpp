// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/LessonRun.h"

#include "app/LayoutCode.h"
#include "lesson/Messages.h"

namespace avl::lesson {

// Carries a student through a lesson by changing one Progress value, from which the queries, the
// texts and the saved form are made. checked() sorts a verdict into one effect and books misses,
// solving and credit on the current task, while nextTask() moves the index on until it reaches the
// number of tasks and finished() holds. summaryOf() derives score and outcome from the booked
// credits.
Summary summaryOf(const Progress& progress) {
  Summary summary;
  std::vector<int> credits;
  const int tries = progress.lesson.tries;
  for (const TaskProgress& task : progress.tasks) {
    // With 3 tries, 2 misses and then a solution count as 3; solving after 3 misses adds nothing,
    // so the count stays at 3.
    const bool solvedInTime = task.solved && task.misses < tries;
    summary.tasks.push_back(
        {task.misses + (solvedInTime ? 1 : 0), task.solved, task.solutionShown, task.credit});
    credits.push_back(task.credit);
  }
  summary.score = scoreOf(credits);
  summary.mastery = progress.lesson.mastery;
  summary.outcome = outcomeOf(summary.score, summary.mastery);
  return summary;
}

LessonRun::LessonRun(Lesson lesson) : progress_(freshProgress(std::move(lesson))) {}

LessonRun::LessonRun(Progress progress) : progress_(std::move(progress)) {}

std::string LessonRun::progressText() const {
  return writeProgress(progress_);
}

std::string LessonRun::resume(std::string_view savedProgress) {
  ProgressReading read = readProgress(savedProgress);
  if (!read.progress) return read.message;
  // Tested before the assignment, so that a refused progress leaves the running one untouched.
  if (read.progress->lesson != progress_.lesson) return progressOfAnotherLesson();
  progress_ = std::move(*read.progress);
  return {};
}

bool LessonRun::finished() const {
  return progress_.current >= progress_.tasks.size();
}

// Indexes without a check, so finished() must be false; the same holds for currentProgress() and
// all that builds on the two.
const Task& LessonRun::currentTask() const {
  return progress_.lesson.tasks[progress_.current];
}

const TaskProgress& LessonRun::currentProgress() const {
  return progress_.tasks[progress_.current];
}

int LessonRun::triesLeft() const {
  return progress_.lesson.tries - currentProgress().misses;
}

app::Arrangement LessonRun::taskArrangement() const {
  return startOf(currentTask());
}

check::Verdict LessonRun::judge(std::span<const board::Placement> pieces) const {
  return check::judge(pieces, currentTask().chosen);
}

CheckResult LessonRun::checked(const check::Verdict& verdict, std::string_view layoutCode) {
  // Called only after the task was changed, so the status text describes the progress as it stands
  // after the check.
  const auto counted = [&](CheckEffect effect) {
    return CheckResult{effect, statusAfterCheck(verdict.message, effect, progress_)};
  };
  // finished() has to come first: past the last task, currentTask() would index beyond the end.
  if (finished() || verdict.chosen != currentTask().chosen) return counted(CheckEffect::OtherCase);
  TaskProgress& task = current();
  if (task.solved) return counted(CheckEffect::AlreadySolved);
  // Stored ahead of the branches below, so a check after the solution was shown, or with no try
  // left, still updates the last code.
  if (app::readCode(layoutCode).arrangement) task.lastCode = std::string(layoutCode);
  if (task.solutionShown) return counted(CheckEffect::AfterSolutionShown);
  const int tries = progress_.lesson.tries;
  if (verdict.correct()) {
    task.solved = true;
    task.credit = creditEarned(true, task.misses, tries);
    return counted(task.credit > 0 ? CheckEffect::Solved : CheckEffect::SolvedWithoutCredit);
  }
  if (costOf(verdict.kind) == TryCost::None) return counted(CheckEffect::NoTryCost);
  // Keeps misses from growing past tries, and so triesLeft() from falling below zero here.
  if (task.misses >= tries) return counted(CheckEffect::NoTryLeft);
  ++task.misses;
  return counted(task.misses < tries ? CheckEffect::TryUsed : CheckEffect::LastTryUsed);
}

void LessonRun::solutionShown() {
  if (!finished()) current().solutionShown = true;
}

void LessonRun::nextTask() {
  if (!finished()) ++progress_.current;
}

void LessonRun::startAgain() {
  progress_ = freshProgress(std::move(progress_.lesson));
}

std::string LessonRun::taskPanelText() const {
  return lesson::taskPanelText(progress_);
}

std::string LessonRun::summaryText() const {
  return lesson::summaryText(progress_);
}

}  // namespace avl::lesson
