// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/LessonJson.h"

#include <cstdio>

#include "lesson/Credit.h"
#include "lesson/Messages.h"
#include "lesson/Progress.h"
#include "web/MenuJson.h"

namespace avl::web {

namespace {

std::string flag(bool on) {
  return on ? "true" : "false";
}

// A share of a whole task: credit is counted in parts of kFullCredit, a power of two, so every
// share is a short decimal fraction, written exactly.
std::string shareOfTask(int credit) {
  // %.10g drops trailing zeros, so no credit gives 0, half of kFullCredit gives 0.5 and full
  // credit gives 1, each a valid JSON number without quotes.
  char written[32];
  // Both sides become double before the division; dividing whole numbers would cut every share
  // below full credit down to 0.
  std::snprintf(written, sizeof written, "%.10g",
                static_cast<double>(credit) / static_cast<double>(lesson::kFullCredit));
  return written;
}

}  // namespace

std::string lessonPanelJson(const app::Session& board) {
  // Held in one local, so that the text and the switches below all describe the same moment.
  // Whether saved progress was refused is asked of the board itself, and counts only while a
  // lesson runs.
  const app::LessonPanel panel = board.lessonPanel();
  return "{\"inLesson\":" + flag(board.inLesson()) + ",\"text\":" + jsonString(panel.text) +
         ",\"finished\":" + flag(panel.finished) + ",\"canCheck\":" + flag(panel.canCheck) +
         ",\"canShowSolution\":" + flag(panel.canShowSolution) +
         ",\"canGoOn\":" + flag(panel.canGoOn) + ",\"canStartAgain\":" + flag(panel.canStartAgain) +
         ",\"readOnly\":" + flag(panel.readOnly) + ",\"showing\":" + flag(board.showingSolution()) +
         ",\"savedProgressRefused\":" + flag(board.inLesson() && board.savedProgressRefused()) +
         "}";
}

std::string lessonStateJson(const lesson::LessonRun& run) {
  const lesson::Progress& progress = run.progress();
  const lesson::Summary summary = run.summary();
  std::string tasks;
  for (std::size_t i = 0; i < progress.tasks.size(); ++i) {
    const lesson::TaskProgress& task = progress.tasks[i];
    // One index serves three lists: the progress, the summary and the lesson's own tasks. They
    // must have the same length and order, or a task would be reported with another's title or
    // tries.
    const lesson::TaskSummary& summed = summary.tasks[i];
    if (!tasks.empty()) tasks += ",";
    // Tries come from the summary, the other results from the progress. A task counts as checked
    // on any one of three signs, so one with 0 misses, unsolved, but with a last code still gives
    // true.
    tasks += "{\"title\":" + jsonString(lesson::taskName(progress.lesson.tasks[i])) +
             ",\"tries\":" + std::to_string(summed.tries) + ",\"solved\":" + flag(task.solved) +
             ",\"solutionShown\":" + flag(task.solutionShown) +
             ",\"credit\":" + shareOfTask(task.credit) +
             ",\"lastCode\":" + jsonString(task.lastCode) +
             ",\"checked\":" + flag(task.misses > 0 || task.solved || !task.lastCode.empty()) + "}";
  }
  return "{\"current\":" + std::to_string(progress.current) +
         ",\"finished\":" + flag(run.finished()) + ",\"score\":" + std::to_string(summary.score) +
         ",\"tasks\":[" + tasks + "]}";
}

// Mastery is tested for being there, not for its value: a mastery of 0 is written as 0, and only a
// lesson without one gets null.
std::string lessonAboutJson(const lesson::Lesson& lesson) {
  return "{\"text\":" + jsonString(lesson::writeLesson(lesson)) +
         ",\"title\":" + jsonString(lesson.title) + ",\"mastery\":" +
         (lesson.mastery ? std::to_string(*lesson.mastery) : std::string("null")) +
         ",\"scorm12Refusal\":" + jsonString(lesson::scorm12Refusal(lesson)) + "}";
}

}  // namespace avl::web
