// SPDX-License-Identifier: GPL-3.0-or-later

// What the history holds in memory: the bytes still allocated after a thousand steps, beyond
// those of the board before them, counted by this program's own operator new and delete.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/Session.h"
#include "platform/Clock.h"

namespace {

std::atomic<long long> liveBytes{0};

}  // namespace

void* operator new(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) throw std::bad_alloc();
  liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
  return block;
}

void operator delete(void* block) noexcept {
  if (!block) return;
  liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
  operator delete(block);
}

namespace {

using avl::platform::Button;
using avl::platform::PointerArea;

// A thousand drags of node X, each to a place of its own: a thousand steps, all kept.
void BM_ThousandStepsHeld(benchmark::State& state) {
  constexpr int kSteps = 1000;
  for (auto _ : state) {
    state.PauseTiming();
    const avl::platform::SteadyClock clock;
    avl::app::Session board(clock);
    board.resizeClient(898, 650);
    board.repaint();
    state.ResumeTiming();
    const long long before = liveBytes.load();
    for (int i = 0; i < kSteps; ++i) {
      auto& input = board.input();
      const avl::platform::Point from{board.form().Knotenx->Left() + 20,
                                      board.form().Knotenx->Top() + 25};
      input.pointerMoved({from, PointerArea::Client}, 0);
      input.buttonPressed(Button::Left, {from, PointerArea::Client}, 0);
      const avl::platform::Point to{220 + i % 600, 100 + i / 2};
      input.pointerMoved({to, PointerArea::Client}, avl::platform::ssLeft);
      input.buttonReleased(Button::Left, {to, PointerArea::Client});
      board.repaint();
    }
    const long long held = liveBytes.load() - before;
    if (board.history().undoSteps() != kSteps) state.SkipWithError("not every drag was a step");
    state.counters["steps"] = static_cast<double>(board.history().undoSteps());
    state.counters["bytesHeld"] = static_cast<double>(held);
    state.counters["bytesPerStep"] = static_cast<double>(held) / kSteps;
  }
}
BENCHMARK(BM_ThousandStepsHeld)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
