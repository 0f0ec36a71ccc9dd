// SPDX-License-Identifier: GPL-3.0-or-later

// The page's JSON of a lesson, read by its panel and by a course: written exactly, from a lesson
// run through checks, a solution shown and its summary.

#include <gtest/gtest.h>

#include <string>

#include "app/LayoutCode.h"
#include "app/Session.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonText.h"
#include "lesson/Report.h"
#include "lesson/SolutionShow.h"
#include "support/FakeClock.h"
#include "web/LessonJson.h"
#include "web/MenuJson.h"

namespace avl::web {
namespace {

// Compares the JSON of a lesson's state, its description and the session's panel with literal
// text, so field names, their order and the form of numbers are all fixed here. The state tests
// drive a LessonRun by hand: an arrangement is judged, the verdict is recorded with a board code,
// and nextTask moves on. Recording acts on the current task, so the order of these calls decides
// which task gets a try or a credit. The lookup helpers record a failure and still return a value,
// so a bad text or number does not end the test there.
lesson::Lesson lessonOf(std::string_view text) {
  lesson::LessonReading read = lesson::readLesson(text);
  EXPECT_TRUE(read.lesson.has_value()) << read.message;
  return read.lesson ? *read.lesson : lesson::Lesson{};
}

// lesson::caseNumbered gives a null pointer for a number it does not know; this one falls back to
// the first case of the catalogue so that it can return a reference. The call inside must stay
// qualified, or it would find this function itself.
const cases::Case& caseNumbered(std::string_view number) {
  const cases::Case* found = lesson::caseNumbered(number);
  EXPECT_NE(found, nullptr) << number;
  return found ? *found : cases::kCatalogue.front();
}

// Judging leaves the run unchanged; a verdict counts as a try only once it is passed to
// run.checked.
check::Verdict judgedAs(const lesson::LessonRun& run, const app::Arrangement& arrangement) {
  return run.judge(lesson::piecesOf(arrangement));
}

// A solution is a sequence of arrangements, and the last of them is the solved board.
std::string solvedCode(std::string_view number) {
  return app::writeCode(lesson::solutionArrangements(caseNumbered(number)).back()).code;
}

// The limits tries=2 and mastery=50 do not appear in the state; they belong to the lesson, not to
// its progress.
TEST(LessonJson, AFreshLessonHasEveryTaskUntouched) {
  const lesson::LessonRun run(lessonOf("tasks=4.1,5.3.3;tries=2;mastery=50"));
  EXPECT_EQ(lessonStateJson(run),
            "{\"current\":0,\"finished\":false,\"score\":0,\"tasks\":["
            "{\"title\":\"Fall 4.1\",\"tries\":0,\"solved\":false,\"solutionShown\":false,"
            "\"credit\":0,\"lastCode\":\"\",\"checked\":false},"
            "{\"title\":\"Fall 5.3.3\",\"tries\":0,\"solved\":false,\"solutionShown\":false,"
            "\"credit\":0,\"lastCode\":\"\",\"checked\":false}]}");
}

TEST(LessonJson, ChecksTheSolutionShownAndTheSummaryAreWrittenAsTheyCount) {
  lesson::LessonRun run(
      lessonOf("tasks=4.1,5.3.3,avl1.BCAEQwJC-gQKDEwQKCyAQ8DEwQ8CrwSgDMQSg("
               "Mein Baum);tries=3"));
  // Task 1: the case as laid out (a try), then its solution: solved on the second try, half.
  const app::Arrangement start = run.taskArrangement();
  run.checked(judgedAs(run, start), app::writeCode(start).code);
  const app::Arrangement solved = lesson::solutionArrangements(caseNumbered("4.1")).back();
  run.checked(judgedAs(run, solved), solvedCode("4.1"));
  // Needed before solutionShown, which marks the current task: without it the mark would land on
  // the first task.
  run.nextTask();
  // Task 2: its solution shown, never checked; task 3 left as it is.
  run.solutionShown();
  run.nextTask();
  // The score is a percentage over all three tasks, untouched ones included: (0.5 + 0 + 0) / 3 is
  // 16.67 %, written as 16, so it is cut off and not rounded.
  EXPECT_EQ(lessonStateJson(run),
            "{\"current\":2,\"finished\":false,\"score\":16,\"tasks\":["
            "{\"title\":\"Fall 4.1\",\"tries\":2,\"solved\":true,\"solutionShown\":false,"
            "\"credit\":0.5,\"lastCode\":\"" +
                solvedCode("4.1") +
                "\",\"checked\":true},"
                "{\"title\":\"Fall 5.3.3\",\"tries\":0,\"solved\":false,\"solutionShown\":true,"
                "\"credit\":0,\"lastCode\":\"\",\"checked\":false},"
                "{\"title\":\"Mein Baum\",\"tries\":0,\"solved\":false,\"solutionShown\":false,"
                "\"credit\":0,\"lastCode\":\"\",\"checked\":false}]}");
  run.nextTask();
  // Moving on from the last task finishes the lesson and leaves "current" at 3, one past the last
  // index, so it names no task then. rfind from position 0 can match only at the start, which
  // makes this a test of the prefix.
  EXPECT_EQ(lessonStateJson(run).rfind("{\"current\":3,\"finished\":true,\"score\":16,", 0), 0u)
      << lessonStateJson(run);
}

// Credit halves with every try used: the smallest share is still written exactly.
TEST(LessonJson, TheSmallestCreditIsWrittenExactly) {
  lesson::LessonRun run(lessonOf("tasks=4.1;tries=9"));
  const app::Arrangement start = run.taskArrangement();
  // Eight misses leave the ninth and last try for the solution, so the credit is 1 halved eight
  // times, 1 / 256 = 0.00390625. Six fixed decimals would cut it to 0.003906.
  for (int miss = 0; miss < 8; ++miss) run.checked(judgedAs(run, start), "");
  run.checked(judgedAs(run, lesson::solutionArrangements(caseNumbered("4.1")).back()), "");
  const std::string state = lessonStateJson(run);
  EXPECT_NE(state.find("\"tries\":9,\"solved\":true"), std::string::npos) << state;
  EXPECT_NE(state.find("\"credit\":0.00390625,"), std::string::npos) << state;
  EXPECT_NE(state.find("\"checked\":true"), std::string::npos)
      << "checks that kept no code still count: " << state;
}

// Blanks around keys, values and separators go, those inside the title stay, and the keys come out
// as title, tasks, tries, mastery. A missing tries is written out as 3. A missing mastery is left
// out of the text and is null in its field, which keeps it apart from 0.
TEST(LessonJson, WhatALessonIsGoesWithItsCanonicalText) {
  EXPECT_EQ(
      lessonAboutJson(lessonOf(" mastery = 80 ; tasks = 4.1 , 4.2 ; title = Übung 3: Rotation! ")),
      "{\"text\":\"title=Übung 3: Rotation!;tasks=4.1,4.2;tries=3;mastery=80\","
      "\"title\":\"Übung 3: Rotation!\",\"mastery\":80,\"scorm12Refusal\":\"\"}");
  EXPECT_EQ(lessonAboutJson(lessonOf("tasks=5.1")),
            "{\"text\":\"tasks=5.1;tries=3\",\"title\":\"\",\"mastery\":null,"
            "\"scorm12Refusal\":\"\"}");
}

TEST(LessonJson, ThePanelFollowsTheSession) {
  testing::FakeClock clock;
  app::Session board(clock);
  EXPECT_EQ(lessonPanelJson(board),
            "{\"inLesson\":false,\"text\":\"\",\"finished\":false,\"canCheck\":false,"
            "\"canShowSolution\":false,\"canGoOn\":false,\"canStartAgain\":false,"
            "\"readOnly\":false,\"showing\":false,\"savedProgressRefused\":false}");
  // An empty string means that the lesson started. Saved progress that cannot be read does not
  // prevent that; it only sets savedProgressRefused.
  ASSERT_EQ(board.startLesson("tasks=4.1", "avlp1.not what was saved"), "");
  // Nothing advances the clock before the next comparison, so the panel is read while the solution
  // is still showing.
  board.showSolution();
  // The panel's text is taken from the session itself, so its wording is not fixed here, only its
  // place and its escaping.
  EXPECT_EQ(lessonPanelJson(board),
            "{\"inLesson\":true,\"text\":" + jsonString(board.lessonPanel().text) +
                ",\"finished\":false,\"canCheck\":true,\"canShowSolution\":true,"
                "\"canGoOn\":true,\"canStartAgain\":true,\"readOnly\":false,\"showing\":true,"
                "\"savedProgressRefused\":true}");
  board.leaveLesson();
  EXPECT_EQ(lessonPanelJson(board).rfind("{\"inLesson\":false,", 0), 0u);
  EXPECT_NE(lessonPanelJson(board).find("\"savedProgressRefused\":false}"), std::string::npos)
      << "a refusal belongs to the lesson it was made for";
}

}  // namespace
}  // namespace avl::web
