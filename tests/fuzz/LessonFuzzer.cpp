// SPDX-License-Identifier: GPL-3.0-or-later

// The readers of a lesson's text and of a saved progress, fed anything at all by libFuzzer: both
// come from outside (a link's query, a file, the page's storage, a student's mail). Besides what
// the sanitizers catch, every input must keep these rules, or the run stops here:
//   - a text that is not read gets a message;
//   - a lesson that is read is written as a canonical text that reads as the same lesson, and is
//     written again as itself; each of its tasks is a case its pieces can finish;
//   - a progress that is read is the one spelling of its state: writing it gives it back; it has
//     a record for each task of its lesson and is no longer than its lesson's longest progress;
//   - a run that takes up a progress it cannot read, or one of another lesson, stays as it was;
//     one it can read stands exactly where the progress says;
//   - the report tells an unreadable text as such, and a readable one as holding or not.
//
// With AVL_FUZZ_WRITE_SEEDS=<folder> in the environment it writes its seed corpus there and ends:
// lessons good and bad, progress strings of runs, the longest progress, and a few broken ones.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "SeedWriter.h"
#include "app/LayoutCode.h"
#include "cases/Catalogue.h"
#include "lesson/LessonRun.h"
#include "lesson/Progress.h"
#include "lesson/Report.h"
#include "lesson/SolutionShow.h"

namespace {

using namespace avl;

void require(bool rule, const char* what) {
  if (rule) return;
  std::fprintf(stderr, "lesson fuzzer: broken: %s\n", what);
  std::abort();
}

lesson::Lesson seedLesson() {
  return *lesson::readLesson("title=Übung;tasks=4.1,4.3.1,1;tries=3;mastery=80").lesson;
}

std::vector<std::string> seeds() {
  const std::string code =
      app::writeCode(app::arrangementOfCase(*cases::caseOfItem("Fall5311"))).code;
  std::vector<std::string> made{
      "tasks=4.1,4.2,5.3.1;tries=3;mastery=80",
      "title=Übung 3: Doppelrotation!;tasks=" + code + "(Mein Baum),5.2;tries=9",
      lesson::writeLesson(lesson::defaultLesson()),
      "tasks=4;tries=0",
      "tasks=4.1,,4.2;mastery=101",
  };
  lesson::LessonRun run(seedLesson());
  made.push_back(run.progressText());
  const cases::Case& first = *run.currentTask().chosen;
  run.checked(run.judge(first.table), app::writeCode(app::arrangementOfCase(first)).code);
  run.checked(run.judge(first.solution.back().after),
              app::writeCode(lesson::solutionArrangements(first).back()).code);
  run.nextTask();
  run.solutionShown();
  made.push_back(run.progressText());
  lesson::Progress longest = lesson::freshProgress(lesson::defaultLesson());
  app::Arrangement everyPieceMoved = app::homeArrangement();
  for (std::size_t i = 0; i < app::kPieceCount; ++i)
    everyPieceMoved.corners[i] = {app::kHighestPosition - static_cast<int>(i),
                                  app::kLowestPosition};
  for (lesson::TaskProgress& task : longest.tasks)
    task = {2, true, true, lesson::kFullCredit / 4, app::writeCode(everyPieceMoved).code};
  made.push_back(lesson::writeProgress(longest));
  // Broken: another version, a character no progress has, cut short.
  made.insert(made.end(), {"avlp2.AAAA.A.AAAA", "avlp1.dGFza3M9NC4x.A.AAA=", "avlp1.dGFza3M9"});
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  avl::fuzz::writeSeedsIfAsked("lesson fuzzer", seeds());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const lesson::LessonReading lessonRead = lesson::readLesson(text);
  if (!lessonRead.lesson) {
    require(!lessonRead.message.empty(), "a lesson that is not read gets a message");
  } else {
    const lesson::Lesson& read = *lessonRead.lesson;
    require(lessonRead.message.empty(), "a lesson that is read gets no message");
    require(!read.tasks.empty() && read.tasks.size() <= lesson::kMostTasks,
            "a lesson holds one task or more, up to its limit");
    for (const lesson::Task& task : read.tasks)
      require(task.chosen && lesson::canBeTask(*task.chosen), "every task can be finished");
    const std::string canonical = lesson::writeLesson(read);
    const lesson::LessonReading again = lesson::readLesson(canonical);
    require(again.lesson && *again.lesson == read, "the canonical text reads as the same lesson");
    require(lesson::writeLesson(*again.lesson) == canonical, "the canonical text is written back");
  }

  const lesson::ProgressReading progressRead = lesson::readProgress(text);
  lesson::LessonRun run(seedLesson());
  run.checked(run.judge({}), "");
  const lesson::Progress before = run.progress();
  const std::string resumed = run.resume(text);
  if (!progressRead.progress) {
    require(!progressRead.message.empty(), "a progress that is not read gets a message");
    require(!resumed.empty() && run.progress() == before,
            "a progress that is not read changes nothing");
  } else {
    const lesson::Progress& read = *progressRead.progress;
    require(progressRead.message.empty(), "a progress that is read gets no message");
    require(lesson::writeProgress(read) == text, "one spelling for each progress");
    require(read.tasks.size() == read.lesson.tasks.size(), "a record for every task");
    require(read.current <= read.tasks.size(), "the task shown is one of the lesson's");
    require(text.size() <= lesson::longestProgressOf(read.lesson),
            "no progress is longer than its lesson's longest");
    if (read.lesson == before.lesson)
      require(resumed.empty() && run.progress() == read, "a run takes up its own progress");
    else
      require(!resumed.empty() && run.progress() == before,
              "a progress of another lesson changes nothing");
  }

  const lesson::LessonReport report = lesson::reportOn(text);
  require((report.outcome == lesson::ReportOutcome::Unreadable) == !progressRead.progress,
          "the report tells an unreadable progress as such");
  require(!report.text.empty() && !report.json.empty(), "the report says something");
  return 0;
}
