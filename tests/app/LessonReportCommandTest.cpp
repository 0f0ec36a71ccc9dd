// SPDX-License-Identifier: GPL-3.0-or-later

// --lesson-report as the command line runs it: the progress string itself, a file of them (the
// desktop's saved file holds one), or standard input; each report as text or one line of JSON,
// and the exit code for a script: 0 when every claim of every progress holds, 1 when one does
// not, 2 for input that cannot be read.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/LayoutCode.h"
#include "app/LessonReportCommand.h"
#include "check/CheckTestSupport.h"
#include "lesson/Credit.h"
#include "lesson/LessonRun.h"
#include "lesson/Progress.h"
#include "lesson/Report.h"
#include "lesson/SolutionShow.h"
#include "support/ScopedLanguage.h"

namespace avl::app {
namespace {

using check::test::caseCaptioned;

// "Fall 4.1" solved on its second try, "Fall 4.2" not started: every claim holds.
std::string honestProgress() {
  lesson::LessonRun run(*lesson::readLesson("tasks=4.1,4.2;tries=3;mastery=80").lesson);
  const cases::Case& fall41 = caseCaptioned("Fall 4.1");
  run.checked(run.judge(fall41.table), writeCode(arrangementOfCase(fall41)).code);
  run.checked(run.judge(fall41.solution.back().after),
              writeCode(lesson::solutionArrangements(fall41).back()).code);
  run.nextTask();
  return run.progressText();
}

// The same record claiming full credit for the task solved on its second try.
std::string forgedProgress() {
  lesson::Progress progress = *lesson::readProgress(honestProgress()).progress;
  progress.tasks[0].credit = lesson::kFullCredit;
  return lesson::writeProgress(progress);
}

const std::string kUnreadable = "avlp1.zz\"";

struct ReportRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ReportRun report(std::string_view state, bool json = false, const std::string& standardInput = "") {
  // The command line's messages in German, as the reports are.
  const avl::testing::ScopedLanguage german(text::Language::German);
  std::istringstream in(standardInput);
  std::ostringstream out;
  std::ostringstream err;
  ReportRun run;
  run.exitCode = runLessonReport(state, json, in, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::string textOf(const std::string& progress) {
  const avl::testing::ScopedLanguage german(text::Language::German);
  return lesson::reportOn(progress).text + "\n";
}
std::string jsonOf(const std::string& progress) {
  const avl::testing::ScopedLanguage german(text::Language::German);
  return lesson::reportOn(progress).json + "\n";
}

TEST(LessonReportCommand, TheFixturesAreWhatTheyClaimToBe) {
  EXPECT_EQ(lesson::reportOn(honestProgress()).outcome, lesson::ReportOutcome::AllHold);
  EXPECT_EQ(lesson::reportOn(forgedProgress()).outcome, lesson::ReportOutcome::ClaimFails);
  EXPECT_EQ(lesson::reportOn(kUnreadable).outcome, lesson::ReportOutcome::Unreadable);
}

// STATE on the command line as the progress string itself.
TEST(LessonReportCommand, ReportsTheProgressGivenAsItsArgument) {
  const struct {
    const char* name;
    std::string state;
    bool json;
    int exitCode;
    std::string out;
  } cases[] = {
      {"honest", honestProgress(), false, 0, textOf(honestProgress())},
      {"honest as JSON", honestProgress(), true, 0, jsonOf(honestProgress())},
      {"honest with the line end a shell adds", honestProgress() + "\n", false, 0,
       textOf(honestProgress())},
      {"forged", forgedProgress(), false, 1, textOf(forgedProgress())},
      {"forged as JSON", forgedProgress(), true, 1, jsonOf(forgedProgress())},
      {"unreadable", kUnreadable, false, 2, textOf(kUnreadable)},
      // Another version of the progress is reported as such, not looked for as a file.
      {"another version", "avlp9.AAAA", false, 2, textOf("avlp9.AAAA")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportRun run = report(c.state, c.json);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
  EXPECT_TRUE(isProgressText(" avlp1.x"));
  EXPECT_FALSE(isProgressText("progress.avlp"));
}

// A list, one progress a line, from standard input or a file: each reported, the worst outcome
// the exit code, standard error ends with the count.
struct ListCase {
  const char* name;
  std::string lines;
  bool json;
  int exitCode;
  std::string out;
  std::string errTail;
};

std::vector<ListCase> listCases() {
  const std::string honest = honestProgress();
  const std::string forged = forgedProgress();
  return {
      {"the desktop's file: one progress and its line end", honest + "\n", false, 0, textOf(honest),
       "Berichte: 1, davon hält jede Angabe: 1, mit einer Angabe, die nicht hält: 0, nicht "
       "lesbar: 0; übersprungene Zeilen: 0\n"},
      {"blank lines and comments skipped, reports a blank line apart",
       "# Gruppe A\n" + honest + "\n\n" + honest + "\r\n", false, 0,
       textOf(honest) + "\n" + textOf(honest),
       "Berichte: 2, davon hält jede Angabe: 2, mit einer Angabe, die nicht hält: 0, nicht "
       "lesbar: 0; übersprungene Zeilen: 2\n"},
      {"JSON one a line", honest + "\n" + forged + "\n", true, 1, jsonOf(honest) + jsonOf(forged),
       "Berichte: 2, davon hält jede Angabe: 1, mit einer Angabe, die nicht hält: 1, nicht "
       "lesbar: 0; übersprungene Zeilen: 0\n"},
      {"an unreadable one is the worst, the others reported all the same",
       kUnreadable + "\n" + forged + "\n" + honest, true, 2,
       jsonOf(kUnreadable) + jsonOf(forged) + jsonOf(honest),
       "Berichte: 3, davon hält jede Angabe: 1, mit einer Angabe, die nicht hält: 1, nicht "
       "lesbar: 1; übersprungene Zeilen: 0\n"},
      {"nothing but comments", "# nichts\n\n", false, 2, "",
       "las keinen Fortschritt: einen je Zeile\n"},
  };
}

class LessonReportList : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("avl-lesson-report-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string fileHolding(const std::string& content) const {
    const std::filesystem::path path = folder_ / "progress.avlp";
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  std::filesystem::path folder_;
};

TEST_F(LessonReportList, FromStandardInputAndFromAFileAlike) {
  for (const ListCase& c : listCases()) {
    SCOPED_TRACE(c.name);
    const ReportRun fromInput = report("-", c.json, c.lines);
    EXPECT_EQ(fromInput.exitCode, c.exitCode);
    EXPECT_EQ(fromInput.out, c.out);
    EXPECT_TRUE(fromInput.err.starts_with("avl-board: --lesson-report -")) << fromInput.err;
    EXPECT_TRUE(fromInput.err.ends_with(c.errTail)) << fromInput.err;

    const std::string path = fileHolding(c.lines);
    const ReportRun fromFile = report(path, c.json);
    EXPECT_EQ(fromFile.exitCode, c.exitCode);
    EXPECT_EQ(fromFile.out, c.out);
    EXPECT_TRUE(fromFile.err.starts_with("avl-board: --lesson-report " + path)) << fromFile.err;
    EXPECT_TRUE(fromFile.err.ends_with(c.errTail)) << fromFile.err;
  }
}

TEST_F(LessonReportList, AFileThatCannotBeReadIsUnreadableInput) {
  const struct {
    const char* name;
    std::string path;
    const char* reason;
  } cases[] = {
      {"missing", (folder_ / "none.avlp").string(), "No such file or directory"},
      {"a folder", folder_.string(), "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportRun run = report(c.path);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "avl-board: --lesson-report: „" + c.path +
                           "“ ist kein Fortschritt (der beginnt mit „avlp“), und als Datei lässt "
                           "es sich nicht lesen: " +
                           c.reason + "\n");
  }
}

}  // namespace
}  // namespace avl::app
