// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/Report.h"

#include <optional>

#include "app/LayoutCode.h"
#include "check/Judging.h"
#include "check/VerdictJson.h"
#include "lesson/LessonRun.h"
#include "lesson/Messages.h"
#include "lesson/Progress.h"

namespace avl::lesson {

namespace {

using check::jsonString;

// Checks a saved progress text against fresh judgements of its layout codes and writes the
// findings twice, as plain text and as one line of JSON. reportOn drives it: for each task, in
// order, examine gathers a TaskFinding, and from that come the task's text line, its share of the
// problem list and its JSON object. The collected problems alone choose between AllHold and
// ClaimFails. A text that cannot be read ends the report before any task is looked at.
std::string_view outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Passed:
      return "passed";
    case Outcome::Failed:
      return "failed";
    case Outcome::Completed:
      return "completed";
  }
  // Reached only by a value that is none of the enumerators above.
  return "";
}

// A credit as a fraction of a task, written exactly: 1, 0.5, 0.25, ... A credit counts in
// parts of a power of two, so its decimals end.
std::string creditNumber(int credit) {
  // Long division, digit by digit. Were kFullCredit 4, a credit of 3 would give 0 and rest 3, then
  // 30 / 4 = 7 rest 2, then 20 / 4 = 5 rest 0: "0.75". The loop ends only because kFullCredit is a
  // power of two; a divisor such as 3 would leave a rest for ever. The credit must not be
  // negative, or the digits would fall below '0'.
  std::string written = std::to_string(credit / kFullCredit);
  int rest = credit % kFullCredit;
  if (rest != 0) written += '.';
  while (rest != 0) {
    rest *= 10;
    written += static_cast<char>('0' + rest / kFullCredit);
    rest %= kFullCredit;
  }
  return written;
}

std::string jsonBool(bool value) {
  return value ? "true" : "false";
}

// What the report finds for one task.
struct TaskFinding {
  std::optional<check::Verdict> verdict;  // of its last code, if it holds one
  int allowed = 0;                        // the most credit the rule gives it
  std::vector<std::string> problems;      // each claim that does not hold
};

// Only claims that say too much become problems: an unsolved task whose code is correct passes,
// and so does a credit below the allowed one.
TaskFinding examine(const Progress& progress, std::size_t index) {
  const TaskProgress& task = progress.tasks[index];
  TaskFinding found;
  // A code that cannot be read leaves the verdict empty, just like no code at all, so a solved
  // task fails the next check either way. The case judged against comes from the lesson's task,
  // not from what the code itself names.
  if (!task.lastCode.empty())
    if (const app::CodeReading read = app::readCode(task.lastCode); read.arrangement)
      found.verdict =
          check::judge(piecesOf(*read.arrangement), progress.lesson.tasks[index].chosen);
  if (task.solved && !found.verdict) found.problems.push_back(reportSolvedWithoutCode(index));
  if (task.solved && found.verdict && !found.verdict->correct())
    found.problems.push_back(reportSolvedButNotCorrect(index));
  found.allowed = creditEarned(task.solved, task.misses, progress.lesson.tries);
  if (task.credit > found.allowed)
    found.problems.push_back(reportCreditTooHigh(index, task.credit, found.allowed));
  return found;
}

// Needs task.chosen to be set, since the caption is read through it. A null "verdict" stands both
// for no code and for an unreadable one; "code" tells the two apart, being null only when none was
// recorded.
std::string taskJson(const Progress& progress, std::size_t index, const TaskSummary& summary,
                     const TaskFinding& found) {
  const Task& task = progress.lesson.tasks[index];
  const TaskProgress& record = progress.tasks[index];
  std::string json = "{\"task\": " + jsonString(writeTask(task));
  json += ", \"case\": " + jsonString(task.chosen->caption);
  json += ", \"tries\": " + std::to_string(summary.tries);
  json += ", \"misses\": " + std::to_string(record.misses);
  json += ", \"solved\": " + jsonBool(record.solved);
  json += ", \"solutionShown\": " + jsonBool(record.solutionShown);
  json += ", \"credit\": " + creditNumber(record.credit);
  json += ", \"creditAllowed\": " + creditNumber(found.allowed);
  json += ", \"code\": " + (record.lastCode.empty() ? "null" : jsonString(record.lastCode));
  json += ", \"verdict\": ";
  if (found.verdict) {
    json += "{\"correct\": " + jsonBool(found.verdict->correct()) +
            ", \"kind\": " + jsonString(check::kindName(found.verdict->kind)) +
            ", \"message\": " + jsonString(found.verdict->message) + "}";
  } else {
    json += "null";
  }
  json += ", \"holds\": " + jsonBool(found.problems.empty());
  json += ", \"problems\": [";
  for (std::size_t i = 0; i < found.problems.size(); ++i)
    json += (i > 0 ? ", " : "") + jsonString(found.problems[i]);
  return json + "]}";
}

}  // namespace

std::vector<board::Placement> piecesOf(const app::Arrangement& arrangement) {
  std::vector<board::Placement> pieces;
  for (std::size_t i = 0; i < app::kPieceCount; ++i) {
    // Corner i belongs to the piece at place i of the home layout, so both tables must keep the
    // same order.
    board::Placement piece{board::kHomeLayout[i].piece, arrangement.corners[i].x,
                           arrangement.corners[i].y};
    // Bit e of edgesLeaningRight belongs to edge e, and kEdgePlaces[e] is that edge's index among
    // the pieces. With only bit 2 set, the piece at kEdgePlaces[2] leans right and the other edges
    // lean left. A piece that is no edge matches nothing here and keeps its default orientation.
    for (std::size_t e = 0; e < app::kEdgeCount; ++e)
      if (app::kEdgePlaces[e] == i)
        piece.orientation = (arrangement.edgesLeaningRight >> e & 1u) != 0
                                ? board::Orientation::LeaningRight
                                : board::Orientation::LeaningLeft;
    pieces.push_back(piece);
  }
  return pieces;
}

LessonReport reportOn(std::string_view progressText) {
  const ProgressReading read = readProgress(progressText);
  if (!read.progress)
    return {ReportOutcome::Unreadable, read.message,
            "{\"input\": " + jsonString(progressText) +
                ", \"holds\": false, \"kind\": \"bad-input\", \"message\": " +
                jsonString(read.message) + "}"};

  const Progress& progress = *read.progress;
  const Summary summary = summaryOf(progress);
  std::string text = summaryText(progress);
  std::string tasksJson;
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < progress.tasks.size(); ++i) {
    const TaskFinding found = examine(progress, i);
    text +=
        "\n" + (found.verdict ? reportCodeLine(i, found.verdict->message) : reportNoCodeLine(i));
    problems.insert(problems.end(), found.problems.begin(), found.problems.end());
    tasksJson += (i > 0 ? ", " : "") + taskJson(progress, i, summary.tasks[i], found);
  }
  for (const std::string& problem : problems) text += "\n" + problem;
  text += "\n" + (problems.empty() ? reportAllHold() : reportSomeFail(problems.size()));

  // current counts from 0 and the JSON from 1: with three tasks, 0 is written as 1, while 3 means
  // finished and is written as null.
  const bool finished = progress.current >= progress.tasks.size();
  std::string json = "{\"input\": " + jsonString(progressText);
  json += ", \"holds\": " + jsonBool(problems.empty());
  json += ", \"lesson\": " + jsonString(writeLesson(progress.lesson));
  json += ", \"title\": " + jsonString(progress.lesson.title);
  json += ", \"tries\": " + std::to_string(progress.lesson.tries);
  json += ", \"mastery\": " +
          (progress.lesson.mastery ? std::to_string(*progress.lesson.mastery) : "null");
  json += ", \"current\": " + (finished ? "null" : std::to_string(progress.current + 1));
  json += ", \"finished\": " + jsonBool(finished);
  json += ", \"score\": " + std::to_string(summary.score);
  json += ", \"outcome\": " + jsonString(outcomeName(summary.outcome));
  // Built afresh, because text has by now grown by the code lines, the problems and the closing
  // line.
  json += ", \"summary\": " + jsonString(summaryText(progress));
  json += ", \"tasks\": [" + tasksJson + "]}";
  return {problems.empty() ? ReportOutcome::AllHold : ReportOutcome::ClaimFails, text, json};
}

}  // namespace avl::lesson
