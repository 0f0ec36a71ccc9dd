// SPDX-License-Identifier: GPL-3.0-or-later

// The report on a saved progress: an honest record holds; a record that claims more than its codes
// and the credit rule give does not, and says which claim; a string that cannot be read is told
// as such. Each as text and as one line of JSON, with the exit code of the command line.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "app/CheckCommand.h"
#include "app/LayoutCode.h"
#include "app/TForm1.h"
#include "check/CheckTestSupport.h"
#include "lesson/LessonRun.h"
#include "lesson/Report.h"
#include "lesson/SolutionShow.h"

namespace avl::lesson {
namespace {

using check::test::caseCaptioned;

std::string codeOf(const app::Arrangement& arrangement) {
  return app::writeCode(arrangement).code;
}

// The code of the last arrangement in the case's solution, the finished tree, which is judged
// correct for that case.
std::string solvedCode(std::string_view caption) {
  return codeOf(solutionArrangements(caseCaptioned(caption)).back());
}

// The code of the case as it is first laid out, before any step of the solution. The tests use it
// as an attempt that is not correct.
std::string laidOutCode(std::string_view caption) {
  return codeOf(app::arrangementOfCase(caseCaptioned(caption)));
}

// "Fall 4.1" solved on the second try; a code task of "Fall 5.1" tried once and its solution
// shown; "Fall 5.2" not started.
LessonRun honestRun() {
  // The second task is given as a layout code with its title in brackets, so the run holds both
  // kinds of task.
  LessonRun run(*readLesson("tasks=4.1," + laidOutCode("Fall 5.1") +
                            "(Links),5.2;tries=3;"
                            "mastery=40")
                     .lesson);
  const cases::Case& fall41 = caseCaptioned("Fall 4.1");
  // The judgement and the code are passed separately and must describe the same board. The report
  // judges the stored code again, so a solved verdict paired with another board's code would make
  // the honest record fail.
  run.checked(run.judge(fall41.table), laidOutCode("Fall 4.1"));
  run.checked(run.judge(fall41.solution.back().after), solvedCode("Fall 4.1"));
  run.nextTask();
  const cases::Case& fall51 = caseCaptioned("Fall 5.1");
  run.checked(run.judge(fall51.table), laidOutCode("Fall 5.1"));
  run.solutionShown();
  // Moves on to the third task and leaves it untouched, which gives the report a task without a
  // code.
  run.nextTask();
  return run;
}

// The second task's last code is wrong, yet the record holds, because the task does not claim to
// be solved. The score is half a credit out of three tasks: 100 / 6 = 16.67, shown as 16.
TEST(Report, FindsEveryClaimOfAnHonestRecordTrue) {
  const LessonRun run = honestRun();
  const LessonReport report = reportOn(run.progressText());
  EXPECT_EQ(report.outcome, ReportOutcome::AllHold);
  EXPECT_EQ(report.text,
            run.summaryText() +
                "\nAufgabe 1, letzter Layout-Code: Richtig: ein AVL-Baum der Höhe h-1, eins "
                "niedriger als vorher"
                "\nAufgabe 2, letzter Layout-Code: Knoten X ist nicht ausgeglichen: links Höhe "
                "h-3, rechts Höhe h-1"
                "\nAufgabe 3: kein Layout-Code geprüft"
                "\nJede Angabe hält der Prüfung stand.");
  // The comparison above takes its beginning from the run's own summary, so this pins the wording
  // and the numbers independently.
  EXPECT_TRUE(report.text.starts_with(
      "1 von 3 Aufgaben gelöst, 16 von 100 Punkten: nicht bestanden (zum Bestehen 40)"))
      << report.text;
}

TEST(Report, WritesTheRecordAsOneLineOfJson) {
  // Without a mastery the JSON has null there and the outcome is "completed" instead of passed or
  // failed.
  LessonRun run(*readLesson("tasks=4.1").lesson);
  const cases::Case& fall41 = caseCaptioned("Fall 4.1");
  run.checked(run.judge(fall41.solution.back().after), solvedCode("Fall 4.1"));
  const std::string progress = run.progressText();
  const LessonReport report = reportOn(progress);
  EXPECT_EQ(report.json,
            "{\"input\": \"" + progress +
                "\", \"holds\": true, \"lesson\": \"tasks=4.1;tries=3\", \"title\": \"\", "
                "\"tries\": 3, \"mastery\": null, \"current\": 1, \"finished\": false, "
                "\"score\": 100, \"outcome\": \"completed\", \"summary\": \"1 von 1 Aufgaben "
                "gelöst, 100 von 100 Punkten: abgeschlossen\\u000aAufgabe 1, Fall 4.1: gelöst, 1 "
                "Versuch, angerechnet: 1\", \"tasks\": [{\"task\": \"4.1\", \"case\": \"Fall "
                "4.1\", \"tries\": 1, \"misses\": 0, \"solved\": true, \"solutionShown\": false, "
                "\"credit\": 1, \"creditAllowed\": 1, \"code\": \"" +
                solvedCode("Fall 4.1") +
                "\", \"verdict\": {\"correct\": true, \"kind\": \"correct\", \"message\": "
                "\"Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher\"}, \"holds\": "
                "true, \"problems\": []}]}");
  EXPECT_EQ(report.json.find('\n'), std::string::npos);
}

// A record changed by hand, each in one claim.
struct Forged {
  // The task index counts from 0, while the problem text counts from 1: task 2 is reported as
  // "Aufgabe 3".
  const char* name;
  std::size_t task;
  TaskProgress record;
  std::string problem;
};

void PrintTo(const Forged& f, std::ostream* os) {
  *os << f.name;
}

// Each row breaks exactly one claim. Credit halves with each miss, so one miss allows 1/2; after
// three misses of three tries it is 0, although halving alone would give 1/8. The credit allowed
// follows the recorded solved flag and not the code's verdict, so a row with a wrong code does not
// gain a second problem for its credit.
const Forged kForged[] = {
    {"solvedButTheCodeIsNotCorrect",
     0,
     {1, true, false, kFullCredit / 2, laidOutCode("Fall 4.1")},
     "Aufgabe 1: als gelöst vermerkt, aber ihr letzter Layout-Code ist nicht richtig"},
    // The solution of another case is no solution of this one.
    {"solvedWithAnotherCasesSolution",
     0,
     {0, true, false, kFullCredit, solvedCode("Fall 4.2")},
     "Aufgabe 1: als gelöst vermerkt, aber ihr letzter Layout-Code ist nicht richtig"},
    {"solvedWithoutACode",
     0,
     {0, true, false, kFullCredit, ""},
     "Aufgabe 1: als gelöst vermerkt, aber kein Layout-Code belegt es"},
    {"fullCreditOnTheSecondTry",
     0,
     {1, true, false, kFullCredit, solvedCode("Fall 4.1")},
     "Aufgabe 1: angerechnet 1, die Regel erlaubt höchstens 1/2"},
    {"creditWithoutSolving",
     2,
     {0, false, false, kFullCredit / 2, ""},
     "Aufgabe 3: angerechnet 1/2, die Regel erlaubt höchstens 0"},
    {"creditAfterTheLastTry",
     2,
     {3, true, false, kFullCredit / 8, solvedCode("Fall 5.2")},
     "Aufgabe 3: angerechnet 1/8, die Regel erlaubt höchstens 0"},
    // A layout-code task is judged against its code's case, "Fall 5.1".
    {"codeTaskSolvedWithTheWrongCase",
     1,
     {0, true, false, kFullCredit, solvedCode("Fall 4.1")},
     "Aufgabe 2: als gelöst vermerkt, aber ihr letzter Layout-Code ist nicht richtig"},
};

class ForgedRecord : public ::testing::TestWithParam<Forged> {};

TEST_P(ForgedRecord, DoesNotHoldAndSaysWhichClaim) {
  // Only one task of the honest run is replaced, so the failing claim can come from nowhere else.
  Progress progress = honestRun().progress();
  progress.tasks[GetParam().task] = GetParam().record;
  // The forged record still reads, because the reader checks form and ranges but not the credit
  // rule. That is why the outcome is ClaimFails and not Unreadable.
  const LessonReport report = reportOn(writeProgress(progress));
  EXPECT_EQ(report.outcome, ReportOutcome::ClaimFails);
  // The line breaks on both sides make the problem match as a whole line.
  EXPECT_NE(report.text.find("\n" + GetParam().problem + "\n"), std::string::npos) << report.text;
  EXPECT_TRUE(report.text.ends_with("\nEine Angabe hält der Prüfung nicht stand.")) << report.text;
  EXPECT_NE(report.json.find("\"holds\": false"), std::string::npos);
  // The closing bracket right after the text proves that the task has this one problem and no
  // other.
  EXPECT_NE(report.json.find("\"problems\": [\"" + GetParam().problem + "\"]"), std::string::npos)
      << report.json;
}

INSTANTIATE_TEST_SUITE_P(Claims, ForgedRecord, ::testing::ValuesIn(kForged),
                         [](const auto& param) { return std::string(param.param.name); });

// A solution shown and then laid out by the program itself is still no solving.
TEST(Report, CountsEveryClaimThatDoesNotHold) {
  Progress progress = honestRun().progress();
  // One claim fails here: the first task had one miss, so 1/2 is allowed and not 1.
  progress.tasks[0].credit = kFullCredit;
  // Two more claims fail here: solved, with a code that is not correct, and a full credit that the
  // rule does not give. Claims are counted, not tasks, which makes three.
  progress.tasks[1] = {1, true, true, kFullCredit, laidOutCode("Fall 5.1")};
  const LessonReport report = reportOn(writeProgress(progress));
  EXPECT_EQ(report.outcome, ReportOutcome::ClaimFails);
  EXPECT_TRUE(report.text.ends_with("\n3 Angaben halten der Prüfung nicht stand.")) << report.text;
}

TEST(Report, TellsOfAStringThatCannotBeRead) {
  // "avlp1." takes positions 1 to 6 and "zz" 7 and 8, so the quotation mark is at 9. The line
  // break after it is also not allowed, but only the first such character is reported. Both need
  // escaping in the JSON.
  const LessonReport report = reportOn("avlp1.zz\"\n");
  EXPECT_EQ(report.outcome, ReportOutcome::Unreadable);
  EXPECT_EQ(report.text,
            "Der Fortschritt enthält an Stelle 9 das Zeichen „\"“, das in keinem Fortschritt "
            "vorkommt.");
  EXPECT_EQ(report.json,
            "{\"input\": \"avlp1.zz\\\"\\u000a\", \"holds\": false, \"kind\": \"bad-input\", "
            "\"message\": \"Der Fortschritt enthält an Stelle 9 das Zeichen „\\\"“, das in keinem "
            "Fortschritt vorkommt.\"}");
  // The numbers serve as exit codes, so reordering the enumerators would change what the command
  // line returns.
  EXPECT_EQ(static_cast<int>(ReportOutcome::Unreadable), 2);
  EXPECT_EQ(static_cast<int>(ReportOutcome::ClaimFails), 1);
  EXPECT_EQ(static_cast<int>(ReportOutcome::AllHold), 0);
}

// The pieces of an arrangement are those the board shows when it is laid out.
TEST(Report, TakesAnArrangementsPiecesAsTheBoardShowsThem) {
  std::mt19937 random(7);
  std::vector<app::Arrangement> arrangements{app::homeArrangement()};
  for (const cases::Case& listed : cases::kCatalogue)
    arrangements.push_back(app::arrangementOfCase(listed));
  for (int i = 0; i < 20; ++i) {
    // Home, the catalogue's cases and 20 stirred boards are compared; the stirred ones have pieces
    // at arbitrary places with any leaning of the edges.
    app::Arrangement stirred = app::homeArrangement();
    for (auto& corner : stirred.corners)
      corner = {static_cast<int>(random() % 900), static_cast<int>(random() % 700)};
    stirred.edgesLeaningRight = static_cast<std::uint8_t>(random() % 64);
    arrangements.push_back(stirred);
  }
  // One form serves for all arrangements, so anything left over from the previous layout would
  // show up as a difference.
  app::TForm1 form;
  const auto byPiece = [](const board::Placement& a, const board::Placement& b) {
    return a.piece < b.piece;
  };
  for (const app::Arrangement& arrangement : arrangements) {
    app::layOut(form, arrangement);
    std::vector<board::Placement> shown = app::placementsOf(form);
    std::vector<board::Placement> taken = piecesOf(arrangement);
    // Both lists are sorted by piece because the order in which they name the pieces does not
    // matter here.
    std::sort(shown.begin(), shown.end(), byPiece);
    std::sort(taken.begin(), taken.end(), byPiece);
    // This must stop the test on a mismatch, since the loop uses the size of shown to index taken.
    ASSERT_EQ(taken.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(taken[i].piece, shown[i].piece);
      EXPECT_EQ(taken[i].left, shown[i].left);
      EXPECT_EQ(taken[i].top, shown[i].top);
      EXPECT_EQ(taken[i].orientation, shown[i].orientation);
    }
  }
}

}  // namespace
}  // namespace avl::lesson
