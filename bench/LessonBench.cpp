// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/LayoutCode.h"
#include "app/Session.h"
#include "cases/Catalogue.h"
#include "cases/MenuTree.h"
#include "lesson/LessonRun.h"
#include "lesson/Progress.h"
#include "lesson/SolutionShow.h"
#include "platform/Clock.h"

namespace {

using avl::app::Session;
using avl::platform::Clock;

constexpr int kClientWidth = 898;
constexpr int kClientHeight = 650;

// A clock that moves only when the benchmark says so, as a show's frames come.
class StepClock final : public Clock {
 public:
  Time now() const override { return now_; }
  void advance(Time by) { now_ += by; }

 private:
  Time now_{0};
};

double scaleOf(const benchmark::State& state) {
  return static_cast<double>(state.range(0)) / 1000.0;
}

// A board whose client area has been painted once.
struct ShownBoard {
  explicit ShownBoard(double scale) {
    board.resizeClient(kClientWidth, kClientHeight);
    board.setScale(scale);
    board.repaint();
  }
  const avl::platform::SteadyClock clock;
  Session board{clock};
};

const avl::cases::Case& caseOf(const char* item) {
  return *avl::cases::caseOfItem(item);
}

// The median and the slowest of the frames measured, in milliseconds.
void reportFrames(benchmark::State& state, std::vector<double>& milliseconds) {
  if (milliseconds.empty()) return;
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["frame_median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["frame_p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["frame_max_ms"] = milliseconds.back();
}

// One frame of the solution of "Fall 4.3.1" gliding, a double rotation in which every piece of
// the tree moves: the frame's arrangement laid out and what changed repainted, as the host does
// every 16 ms. When the show is over the board goes back to the case, unmeasured, and it starts
// again.
void BM_SolutionFrameWithRepaint(benchmark::State& state) {
  ShownBoard shown(scaleOf(state));
  Session& board = shown.board;
  const avl::cases::Case& solved = caseOf("Fall4311");
  board.choose(avl::cases::menuItemNamed(board.form(), "Fall4311"));
  board.repaint();
  const avl::app::Arrangement from = board.arrangement();
  StepClock clock;
  std::optional<avl::lesson::SolutionShow> show;
  show.emplace(solved, from, clock, avl::lesson::Motion::Glide);
  std::vector<double> frames;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    avl::app::layOut(board.form(), show->arrangementNow());
    benchmark::DoNotOptimize(board.repaint());
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
    clock.advance(avl::lesson::SolutionShow::kFrameTime);
    if (show->finished()) {
      state.PauseTiming();
      avl::app::layOut(board.form(), from);
      board.repaint();
      show.emplace(solved, from, clock, avl::lesson::Motion::Glide);
      state.ResumeTiming();
    }
  }
  reportFrames(state, frames);
}
BENCHMARK(BM_SolutionFrameWithRepaint)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A task laid out with the repaint that shows it: the same two cases in turn as the case
// commands' measure (BM_CaseCommandsInTurnWithRepaint), as case tasks and as layout-code tasks.
void tasksInTurn(benchmark::State& state, const std::string& lessonText) {
  ShownBoard shown(scaleOf(state));
  Session& board = shown.board;
  const avl::lesson::LessonReading read = avl::lesson::readLesson(lessonText);
  if (!read.lesson) {
    state.SkipWithError(read.message.c_str());
    return;
  }
  int turn = 0;
  for (auto _ : state) {
    const avl::lesson::Task& task = read.lesson->tasks[static_cast<std::size_t>(turn++ % 2)];
    avl::app::layOut(board.form(), avl::lesson::startOf(task));
    benchmark::DoNotOptimize(board.repaint());
  }
}

void BM_CaseTasksInTurnWithRepaint(benchmark::State& state) {
  tasksInTurn(state, "tasks=5.3.3,4.3.3");
}
BENCHMARK(BM_CaseTasksInTurnWithRepaint)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_CodeTasksInTurnWithRepaint(benchmark::State& state) {
  const auto codeOf = [](const char* item) {
    return avl::app::writeCode(avl::app::arrangementOfCase(caseOf(item))).code;
  };
  tasksInTurn(state, "tasks=" + codeOf("Fall5331") + "," + codeOf("Fall4331"));
}
BENCHMARK(BM_CodeTasksInTurnWithRepaint)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The longest progress of case tasks: seventeen tasks, each holding a code of every piece moved,
// and a title of sixty four-byte characters.
avl::lesson::Progress longestProgress() {
  avl::lesson::Lesson lesson;
  for (std::size_t i = 0; i < avl::lesson::kMostTasks; ++i)
    lesson.tasks.push_back({&caseOf("Fall5331"), {}, {}});
  for (std::size_t i = 0; i < avl::lesson::kLongestTitle; ++i) lesson.title += "\U0001D11E";
  lesson.tries = avl::lesson::kMostTries;
  lesson.mastery = 100;
  avl::app::Arrangement everyPieceMoved = avl::app::homeArrangement();
  for (std::size_t i = 0; i < avl::app::kPieceCount; ++i)
    everyPieceMoved.corners[i] = {300 + static_cast<int>(i), 200};
  const std::string code = avl::app::writeCode(everyPieceMoved).code;
  avl::lesson::Progress progress = avl::lesson::freshProgress(lesson);
  for (avl::lesson::TaskProgress& task : progress.tasks) task = {3, true, false, 32, code};
  return progress;
}

void BM_WriteLongestProgress(benchmark::State& state) {
  const avl::lesson::Progress progress = longestProgress();
  for (auto _ : state) benchmark::DoNotOptimize(avl::lesson::writeProgress(progress));
  state.counters["characters"] = static_cast<double>(avl::lesson::writeProgress(progress).size());
}
BENCHMARK(BM_WriteLongestProgress)->Unit(benchmark::kMicrosecond);

void BM_ReadLongestProgress(benchmark::State& state) {
  const std::string text = avl::lesson::writeProgress(longestProgress());
  for (auto _ : state) {
    const avl::lesson::ProgressReading read = avl::lesson::readProgress(text);
    if (!read.progress) state.SkipWithError(read.message.c_str());
    benchmark::DoNotOptimize(read);
  }
  state.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadLongestProgress)->Unit(benchmark::kMicrosecond);

// The default lesson after its first task was solved: what a student's saved progress is like.
void BM_ReadAndWriteDefaultLessonProgress(benchmark::State& state) {
  avl::lesson::LessonRun run(avl::lesson::defaultLesson());
  const avl::cases::Case& first = *run.currentTask().chosen;
  run.checked(run.judge(first.solution.back().after),
              avl::app::writeCode(avl::lesson::solutionArrangements(first).back()).code);
  run.nextTask();
  const std::string text = run.progressText();
  for (auto _ : state) {
    const avl::lesson::ProgressReading read = avl::lesson::readProgress(text);
    benchmark::DoNotOptimize(avl::lesson::writeProgress(*read.progress));
  }
  state.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadAndWriteDefaultLessonProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
