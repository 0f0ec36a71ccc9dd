// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson worked through without a board: what each check counts (tries, credit, solved), the
// solution shown, the texts of the task panel, the status and the summary, moving on, starting
// again, and resuming from a saved progress, which is left alone when it cannot be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LayoutCode.h"
#include "check/CheckTestSupport.h"
#include "lesson/LessonRun.h"
#include "lesson/Report.h"
#include "lesson/SolutionShow.h"
#include "support/ScopedLanguage.h"

namespace avl::lesson {
namespace {

using check::test::caseCaptioned;

Lesson lessonOf(std::string_view text) {
  const LessonReading read = readLesson(text);
  EXPECT_TRUE(read.lesson.has_value()) << read.message;
  return read.lesson.value_or(Lesson{});
}

std::string codeOf(const app::Arrangement& arrangement) {
  return app::writeCode(arrangement).code;
}

// What a student does at the board while a task of "Fall 4.1" is shown.
enum class Act {
  Correct,     // lays out the solution and checks it
  Unbalanced,  // checks the case as it was laid out: a fault of the content
  Nothing,     // checks an empty work area: a fault of laying out
  ShowSolution,
};

// The check a student's act makes, judged as the host judges it, with the board's code.
struct Checked {
  check::Verdict verdict;
  std::string code;
};

// The code of the case's solution laid out.
std::string solvedCode(const cases::Case& chosen) {
  return codeOf(solutionArrangements(chosen).back());
}

Checked checkOf(const LessonRun& run, Act act) {
  const cases::Case& chosen = *run.currentTask().chosen;
  switch (act) {
    case Act::Correct:
      return {run.judge(chosen.solution.back().after), solvedCode(chosen)};
    case Act::Unbalanced:
      return {run.judge(chosen.table), codeOf(app::arrangementOfCase(chosen))};
    case Act::Nothing:
      return {run.judge({}), codeOf(app::homeArrangement())};
    case Act::ShowSolution:
      break;
  }
  return {};
}

std::vector<CheckEffect> play(LessonRun& run, const std::vector<Act>& acts) {
  std::vector<CheckEffect> effects;
  for (const Act act : acts) {
    if (act == Act::ShowSolution) {
      run.solutionShown();
      continue;
    }
    const Checked made = checkOf(run, act);
    effects.push_back(run.checked(made.verdict, made.code).effect);
  }
  return effects;
}

struct Flow {
  const char* name;
  std::vector<Act> acts;
  std::vector<CheckEffect> effects;
  int misses;
  bool solved;
  bool shown;
  int credit;
};

void PrintTo(const Flow& f, std::ostream* os) {
  *os << f.name;
}

using enum Act;
using enum CheckEffect;

// Three tries.
const Flow kFlows[] = {
    {"correctAtOnce", {Correct}, {Solved}, 0, true, false, kFullCredit},
    {"correctOnTheSecondTry",
     {Unbalanced, Correct},
     {TryUsed, Solved},
     1,
     true,
     false,
     kFullCredit / 2},
    {"correctOnTheLastTry",
     {Unbalanced, Unbalanced, Correct},
     {TryUsed, TryUsed, Solved},
     2,
     true,
     false,
     kFullCredit / 4},
    {"slipsOfLayingOutCostNothing",
     {Nothing, Nothing, Unbalanced, Nothing, Correct},
     {NoTryCost, NoTryCost, TryUsed, NoTryCost, Solved},
     1,
     true,
     false,
     kFullCredit / 2},
    {"everyTryUsed",
     {Unbalanced, Unbalanced, Unbalanced},
     {TryUsed, TryUsed, LastTryUsed},
     3,
     false,
     false,
     0},
    {"correctAfterTheLastTry",
     {Unbalanced, Unbalanced, Unbalanced, Unbalanced, Correct},
     {TryUsed, TryUsed, LastTryUsed, NoTryLeft, SolvedWithoutCredit},
     3,
     true,
     false,
     0},
    {"solutionShownFirst", {ShowSolution, Correct}, {AfterSolutionShown}, 0, false, true, 0},
    {"solutionShownAfterATry",
     {Unbalanced, ShowSolution, Unbalanced, Correct},
     {TryUsed, AfterSolutionShown, AfterSolutionShown},
     1,
     false,
     true,
     0},
    {"solutionShownAfterSolving",
     {Correct, ShowSolution, Unbalanced},
     {Solved, AlreadySolved},
     0,
     true,
     true,
     kFullCredit},
    {"checkedAgainAfterSolving",
     {Unbalanced, Correct, Unbalanced, Correct},
     {TryUsed, Solved, AlreadySolved, AlreadySolved},
     1,
     true,
     false,
     kFullCredit / 2},
};

class TaskFlow : public ::testing::TestWithParam<Flow> {};

TEST_P(TaskFlow, CountsTriesCreditAndSolvedByTheRule) {
  LessonRun run(lessonOf("tasks=4.1,5.2;tries=3"));
  EXPECT_EQ(play(run, GetParam().acts), GetParam().effects);
  const TaskProgress& task = run.currentProgress();
  EXPECT_EQ(task.misses, GetParam().misses);
  EXPECT_EQ(task.solved, GetParam().solved);
  EXPECT_EQ(task.solutionShown, GetParam().shown);
  EXPECT_EQ(task.credit, GetParam().credit);
  EXPECT_EQ(run.triesLeft(), 3 - GetParam().misses);
  // The second task is untouched.
  EXPECT_EQ(run.progress().tasks[1], TaskProgress{});
  // Whatever happened, the credit is what the rule gives, and the record is one the report
  // finds true.
  EXPECT_EQ(task.credit, creditEarned(task.solved, task.misses, 3));
  EXPECT_EQ(reportOn(run.progressText()).outcome, ReportOutcome::AllHold)
      << reportOn(run.progressText()).text;
}

INSTANTIATE_TEST_SUITE_P(Checks, TaskFlow, ::testing::ValuesIn(kFlows),
                         [](const auto& param) { return std::string(param.param.name); });

// The task keeps the last code checked until it is solved, then the code that solved it; a
// code that does not read is not kept.
TEST(LessonRun, KeepsTheLastCodeCheckedAndThenTheOneThatSolvedIt) {
  LessonRun run(lessonOf("tasks=4.1"));
  const cases::Case& chosen = caseCaptioned("Fall 4.1");
  const std::string laidOut = codeOf(app::arrangementOfCase(chosen));
  run.checked(run.judge(chosen.table), laidOut);
  EXPECT_EQ(run.currentProgress().lastCode, laidOut);
  run.checked(run.judge(chosen.table), "avl1.broken");
  EXPECT_EQ(run.currentProgress().lastCode, laidOut);
  run.checked(run.judge(chosen.solution.back().after), solvedCode(chosen));
  EXPECT_EQ(run.currentProgress().lastCode, solvedCode(chosen));
  run.checked(run.judge({}), codeOf(app::homeArrangement()));
  EXPECT_EQ(run.currentProgress().lastCode, solvedCode(chosen));
}

// A verdict against another case than the task's (the student chose one from the menu) counts
// nothing.
TEST(LessonRun, AVerdictAgainstAnotherCaseCountsNothing) {
  LessonRun run(lessonOf("tasks=4.1"));
  const cases::Case& other = caseCaptioned("Fall 4.2");
  const check::Verdict verdict = check::judge(other.table, &other);
  const CheckResult result = run.checked(verdict, codeOf(app::arrangementOfCase(other)));
  EXPECT_EQ(result.effect, OtherCase);
  EXPECT_EQ(result.status,
            "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3. Das zählt nicht "
            "für die Aufgabe: sie wird gegen „Fall 4.1“ geprüft.");
  EXPECT_EQ(run.currentProgress(), TaskProgress{});
}

// The status begins with the verdict's own message; what the check counted, the credit and the
// tries follow it.
struct Status {
  const char* name;
  std::vector<Act> before;
  Act act;
  std::string status;
};

void PrintTo(const Status& s, std::ostream* os) {
  *os << s.name;
}

const std::string kUnbalanced = "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3";
const std::string kCorrect = "Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher";
const std::string kEmpty = "Noch nichts gelegt: im Arbeitsbereich liegt kein Teil";

const Status kStatuses[] = {
    {"solved", {}, Correct, kCorrect + ". Gelöst im 1. Versuch, angerechnet: 1."},
    {"solvedLater",
     {Unbalanced, Unbalanced},
     Correct,
     kCorrect + ". Gelöst im 3. Versuch, angerechnet: 1/4."},
    {"tryUsed",
     {},
     Unbalanced,
     kUnbalanced + ". Das kostet einen Versuch: 2 von 3 übrig, richtig gelöst bringt die Aufgabe "
                   "jetzt 1/2."},
    {"noTryCost",
     {Unbalanced},
     Nothing,
     kEmpty + ". Das kostet keinen Versuch: 2 von 3 übrig, richtig gelöst bringt die Aufgabe "
              "1/2."},
    {"lastTryUsed",
     {Unbalanced, Unbalanced},
     Unbalanced,
     kUnbalanced + ". Das kostet den letzten Versuch: die Aufgabe bringt keine Anrechnung mehr."},
    {"noTryLeft",
     {Unbalanced, Unbalanced, Unbalanced},
     Unbalanced,
     kUnbalanced + ". Kein Versuch mehr übrig: die Aufgabe bringt keine Anrechnung mehr."},
    {"solvedWithoutCredit",
     {Unbalanced, Unbalanced, Unbalanced},
     Correct,
     kCorrect + ". Gelöst, aber ohne Anrechnung: es war kein Versuch mehr übrig."},
    {"afterSolutionShown",
     {ShowSolution},
     Correct,
     kCorrect + ". Die Lösung wurde gezeigt: diese Prüfung zählt nicht mehr."},
    {"alreadySolved",
     {Unbalanced, Correct},
     Unbalanced,
     kUnbalanced + ". Die Aufgabe ist schon gelöst, angerechnet: 1/2; diese Prüfung ändert "
                   "nichts."},
};

class StatusAfterCheck : public ::testing::TestWithParam<Status> {};

TEST_P(StatusAfterCheck, BeginsWithTheVerdictThenTellsTheCreditAndTheTries) {
  LessonRun run(lessonOf("tasks=4.1;tries=3"));
  play(run, GetParam().before);
  const Checked made = checkOf(run, GetParam().act);
  const CheckResult result = run.checked(made.verdict, made.code);
  EXPECT_TRUE(result.status.starts_with(made.verdict.message)) << result.status;
  EXPECT_EQ(result.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Checks, StatusAfterCheck, ::testing::ValuesIn(kStatuses),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LessonRun, TellsTheStatusInTheBoardsLanguage) {
  const testing::ScopedLanguage english(text::Language::English);
  LessonRun run(lessonOf("tasks=4.1;tries=3"));
  const Checked made = checkOf(run, Unbalanced);
  EXPECT_EQ(run.checked(made.verdict, made.code).status,
            "Node X is not balanced: height h-1 on the left, height h-3 on the right. This costs a "
            "try: 2 of 3 left; solved now, the task earns 1/2.");
  const CheckResult solved =
      run.checked(checkOf(run, Correct).verdict, solvedCode(caseCaptioned("Fall 4.1")));
  EXPECT_EQ(solved.status,
            "Correct: an AVL tree of height h-1, one lower than before. Solved on try 2, credit: "
            "1/2.");
}

// What the task panel says: the task's place in the lesson, then what to do.
TEST(LessonRun, TheTaskPanelSaysWhichTaskOfHowManyAndWhatToDo) {
  const std::string code = codeOf(app::arrangementOfCase(caseCaptioned("Fall 5.1")));
  LessonRun run(lessonOf("tasks=4.1,4.2,4.3.1,1," + code + "(Mein Baum)," + code));
  const std::vector<std::string> expected{
      "Aufgabe 1 von 6: Fall 4.1 – gleiche den Baum an x aus",
      "Aufgabe 2 von 6: Fall 4.2 – gleiche den Baum an x aus",
      "Aufgabe 3 von 6: Fall 4.3.1 – gleiche den Baum an x aus",
      "Aufgabe 4 von 6: Fall 1 – prüfe, ob der Baum ausgeglichen ist",
      "Aufgabe 5 von 6: Mein Baum – lege daraus einen AVL-Baum",
      "Aufgabe 6 von 6: eine Anordnung aus „Fall 5.1“ – lege daraus einen AVL-Baum",
  };
  for (const std::string& text : expected) {
    EXPECT_EQ(run.taskPanelText(), text);
    run.nextTask();
  }
  EXPECT_TRUE(run.finished());
  EXPECT_EQ(run.taskPanelText(), "0 von 6 Aufgaben gelöst, 0 von 100 Punkten: abgeschlossen");
}

TEST(LessonRun, TheTaskPanelSpeaksTheBoardsLanguage) {
  const testing::ScopedLanguage english(text::Language::English);
  LessonRun run(lessonOf("tasks=4.1,4.2,4.3.1"));
  run.nextTask();
  run.nextTask();
  EXPECT_EQ(run.taskPanelText(), "Task 3 of 3: Case 4.3.1 – rebalance the tree at x");
}

// Each task starts as its case command lays it out, or as its code does; the check judges it
// against that case.
TEST(LessonRun, EachTaskLaysOutItsArrangementAndIsJudgedAgainstItsCase) {
  app::Arrangement moved = app::arrangementOfCase(caseCaptioned("Fall 5.3.2"));
  moved.corners[0] = {600, 40};
  const std::string code = codeOf(moved);
  LessonRun run(lessonOf("tasks=4.3.3," + code));
  EXPECT_EQ(run.taskArrangement(), app::arrangementOfCase(caseCaptioned("Fall 4.3.3")));
  EXPECT_EQ(run.judge(caseCaptioned("Fall 4.3.3").table).chosen, &caseCaptioned("Fall 4.3.3"));
  run.nextTask();
  EXPECT_EQ(run.taskArrangement(), moved);
  EXPECT_EQ(run.judge({}).chosen, &caseCaptioned("Fall 5.3.2"));
}

// The end: per task the tries, solved, the credit; the score and passed or failed.
TEST(LessonRun, TheSummaryGivesEachTaskThenTheScoreAndTheOutcome) {
  LessonRun run(lessonOf("tasks=4.1,4.2,5.1,5.2;tries=2;mastery=60"));
  play(run, {Correct});
  run.nextTask();
  play(run, {Unbalanced, Correct});
  run.nextTask();
  play(run, {Unbalanced, ShowSolution});
  run.nextTask();
  play(run, {Unbalanced, Unbalanced, Correct});
  run.nextTask();
  ASSERT_TRUE(run.finished());

  const Summary summary = run.summary();
  ASSERT_EQ(summary.tasks.size(), 4u);
  const std::vector<std::tuple<int, bool, bool, int>> tasks{
      {1, true, false, kFullCredit},
      {2, true, false, kFullCredit / 2},
      {1, false, true, 0},
      {2, true, false, 0},
  };
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(summary.tasks[i].tries, std::get<0>(tasks[i]));
    EXPECT_EQ(summary.tasks[i].solved, std::get<1>(tasks[i]));
    EXPECT_EQ(summary.tasks[i].solutionShown, std::get<2>(tasks[i]));
    EXPECT_EQ(summary.tasks[i].credit, std::get<3>(tasks[i]));
  }
  EXPECT_EQ(summary.score, 37);  // 1.5 of 4
  EXPECT_EQ(summary.mastery, 60);
  EXPECT_EQ(summary.outcome, Outcome::Failed);
  EXPECT_EQ(run.summaryText(),
            "3 von 4 Aufgaben gelöst, 37 von 100 Punkten: nicht bestanden (zum Bestehen 60)\n"
            "Aufgabe 1, Fall 4.1: gelöst, 1 Versuch, angerechnet: 1\n"
            "Aufgabe 2, Fall 4.2: gelöst, 2 Versuche, angerechnet: 1/2\n"
            "Aufgabe 3, Fall 5.1: nicht gelöst, 1 Versuch, Lösung gezeigt, angerechnet: 0\n"
            "Aufgabe 4, Fall 5.2: gelöst, 2 Versuche, angerechnet: 0");
}

TEST(LessonRun, TheSummarySaysPassedAtTheMasteryAndCompletedWithoutOne) {
  LessonRun passed(lessonOf("title=Rotationen;tasks=4.1,5.1;mastery=75"));
  play(passed, {Correct});
  passed.nextTask();
  play(passed, {Unbalanced, Correct});
  EXPECT_EQ(passed.summary().score, 75);
  EXPECT_EQ(passed.summary().outcome, Outcome::Passed);
  EXPECT_TRUE(passed.summaryText().starts_with(
      "Rotationen: 2 von 2 Aufgaben gelöst, 75 von 100 Punkten: bestanden (zum Bestehen 75)\n"))
      << passed.summaryText();

  LessonRun completed(lessonOf("tasks=4.1"));
  EXPECT_EQ(completed.summary().outcome, Outcome::Completed);
  const testing::ScopedLanguage english(text::Language::English);
  EXPECT_EQ(completed.summaryText(),
            "0 of 1 tasks solved, 0 of 100 points: completed\n"
            "Task 1, Case 4.1: not solved, 0 tries, credit: 0");
}

TEST(LessonRun, AfterTheLastTaskChecksCountNothingAndStartingAgainBeginsAfresh) {
  LessonRun run(lessonOf("tasks=4.1"));
  play(run, {Correct});
  run.nextTask();
  ASSERT_TRUE(run.finished());
  run.nextTask();
  EXPECT_TRUE(run.finished());
  const Progress done = run.progress();
  const cases::Case& chosen = caseCaptioned("Fall 4.1");
  const CheckResult late = run.checked(check::judge(chosen.table, &chosen), "");
  EXPECT_EQ(late.effect, OtherCase);
  EXPECT_EQ(late.status, kUnbalanced + ". Das zählt nicht: alle Aufgaben sind bearbeitet.");
  run.solutionShown();
  EXPECT_EQ(run.progress(), done);

  run.startAgain();
  EXPECT_FALSE(run.finished());
  EXPECT_EQ(run.currentIndex(), 0u);
  EXPECT_EQ(run.progress(), freshProgress(lessonOf("tasks=4.1")));
}

// Saved and taken up again, a run goes on exactly where it stood.
TEST(LessonRun, ResumesFromItsSavedProgressWhereItStood) {
  const Lesson lesson = lessonOf("tasks=4.1,5.3.2;tries=4;mastery=50");
  LessonRun first(lesson);
  play(first, {Correct});
  first.nextTask();
  play(first, {Unbalanced, Nothing});
  LessonRun resumed(lesson);
  EXPECT_EQ(resumed.resume(first.progressText()), "");
  EXPECT_EQ(resumed.progress(), first.progress());
  EXPECT_EQ(play(resumed, {Unbalanced, Correct}), play(first, {Unbalanced, Correct}));
  EXPECT_EQ(resumed.progress(), first.progress());
}

// Saved progress that cannot be read, or that belongs to another lesson, is told and changes
// nothing: the host leaves it as it is until the student starts again.
TEST(LessonRun, AnUnreadableSavedProgressChangesNothing) {
  const Lesson lesson = lessonOf("tasks=4.1,5.1");
  LessonRun run(lesson);
  play(run, {Unbalanced});
  const Progress before = run.progress();
  const std::string saved = run.progressText();
  for (const std::string& broken :
       {std::string(), saved.substr(0, saved.size() - 3), saved + "!", std::string("avlp2.AAAA")}) {
    SCOPED_TRACE(broken);
    EXPECT_NE(run.resume(broken), "");
    EXPECT_EQ(run.progress(), before);
  }
  const std::string other = LessonRun(lessonOf("tasks=4.1,5.1;tries=2")).progressText();
  EXPECT_EQ(run.resume(other), "Der gespeicherte Fortschritt gehört zu einer anderen Lektion.");
  EXPECT_EQ(run.progress(), before);
}

}  // namespace
}  // namespace avl::lesson
