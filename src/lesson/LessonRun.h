// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Arrangement.h"
#include "board/Placement.h"
#include "check/Judging.h"
#include "lesson/Credit.h"
#include "lesson/Progress.h"

// A lesson as a student works through it, with no board: the task shown, the checks and what
// they count, the solution shown, the next task, the summary, starting again. A host lays out
// what it is told (taskArrangement), judges with judge(), hands each verdict to checked(), and
// shows the texts; it saves progressText() after every check and every new task.

namespace avl::lesson {

// What a check did to its task.
enum class CheckEffect {
  Solved,               // correct: the task is solved, with its credit
  SolvedWithoutCredit,  // correct, but after the last try: solved, with no credit
  AlreadySolved,        // the task was solved before: nothing changes
  AfterSolutionShown,   // the solution was shown before: nothing changes, nothing is earned
  NoTryCost,            // a fault of laying out: no try used
  TryUsed,              // a fault of the tree's content: one try used, some left
  LastTryUsed,          // a fault of the tree's content: the last try used
  NoTryLeft,            // a fault of the tree's content with no try left to lose
  OtherCase,            // judged against another case than the task's: not counted
};

struct CheckResult {
  CheckEffect effect = CheckEffect::OtherCase;
  // The status area's text: the verdict's own message, then the credit and the tries.
  std::string status;
};

// Per task: the tries that counted, whether it was solved, its credit; then the score and the
// outcome.
struct TaskSummary {
  // The checks that cost a try, and the one that solved it while tries were left.
  int tries = 0;
  bool solved = false;
  bool solutionShown = false;
  int credit = 0;
};

struct Summary {
  std::vector<TaskSummary> tasks;
  int score = 0;  // 0 to 100
  std::optional<int> mastery;
  Outcome outcome = Outcome::Completed;
};

Summary summaryOf(const Progress& progress);

class LessonRun {
 public:
  // A lesson from its first task, nothing tried.
  explicit LessonRun(Lesson lesson);
  // A lesson resumed where its progress stands; the progress as readProgress gives it.
  explicit LessonRun(Progress progress);

  const Progress& progress() const { return progress_; }
  const Lesson& lesson() const { return progress_.lesson; }
  // What the host saves: writeProgress(progress()).
  std::string progressText() const;
  // Takes up a saved progress of this lesson. When it cannot be read, or belongs to another
  // lesson, nothing changes and the message says why; the host then leaves what it saved as it
  // is, until the student starts again.
  std::string resume(std::string_view savedProgress);

  // Every task has been left with "Next task": the summary shows.
  bool finished() const;
  // The task being worked on, counted from 0; not while finished().
  std::size_t currentIndex() const { return progress_.current; }
  const Task& currentTask() const;
  const TaskProgress& currentProgress() const;
  int triesLeft() const;

  // What the task lays out when it starts, as its case command or its code does.
  app::Arrangement taskArrangement() const;
  // The pieces judged against the task's case.
  check::Verdict judge(std::span<const board::Placement> pieces) const;
  // A check of the board: its verdict (from judge()) and the board's layout code, which becomes
  // the task's last code until the task is solved; a code that does not read is not kept.
  CheckResult checked(const check::Verdict& verdict, std::string_view layoutCode);
  // The solution of the task was shown: from now on the task earns nothing it has not earned.
  void solutionShown();
  // On to the next task, or to the summary after the last.
  void nextTask();
  // The same lesson afresh, from its first task.
  void startAgain();

  Summary summary() const { return summaryOf(progress_); }
  // The task panel's text ("Aufgabe 3 von 10: ..."), or the summary's first line once finished.
  std::string taskPanelText() const;
  std::string summaryText() const;

 private:
  TaskProgress& current() { return progress_.tasks[progress_.current]; }

  Progress progress_;
};

}  // namespace avl::lesson
