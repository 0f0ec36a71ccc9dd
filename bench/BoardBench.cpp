// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "app/LayoutCode.h"
#include "app/Session.h"
#include "art/Bmp.h"
#include "art/Outlines.h"
#include "art/StoredPictures.h"
#include "board/ControlId.h"
#include "cases/Catalogue.h"
#include "cases/MenuTree.h"
#include "platform/Clock.h"
#include "platform/Sprite.h"
#include "text/LanguageChoice.h"
#include "text/Translation.h"

namespace {

using avl::app::Session;
using avl::platform::PointerArea;
using avl::platform::SteadyClock;

constexpr int kClientWidth = 898;
constexpr int kClientHeight = 650;

// The device scale of a run, given in thousandths: 1000 is 1x, 1500 is 1.5x and so on.
double scaleOf(const benchmark::State& state) {
  return static_cast<double>(state.range(0)) / 1000.0;
}

void atScales(benchmark::internal::Benchmark* b) {
  for (int thousandths : {1000, 1500, 2000, 3000}) b->Arg(thousandths);
}

// A board whose client area has been painted once, as the window first shows it.
struct ShownBoard {
  explicit ShownBoard(double scale = 1.0) {
    board.resizeClient(kClientWidth, kClientHeight);
    board.setScale(scale);
    board.repaint();
  }
  const SteadyClock clock;
  Session board{clock};
};

// From nothing to the first frame: the form with its 29 controls, the home layout, the whole
// client area painted (the pictures at other scales were drawn by an earlier run: see
// BM_DrawOutlines for that once-per-program cost).
void BM_StartUpToFirstFrame(benchmark::State& state) {
  const SteadyClock clock;
  for (auto _ : state) {
    Session board(clock);
    board.resizeClient(kClientWidth, kClientHeight);
    board.setScale(scaleOf(state));
    benchmark::DoNotOptimize(board.repaint());
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Apply(atScales)->Unit(benchmark::kMicrosecond);

// The board made in a language, as the program starts: the language chosen from the locale, then
// the form with its caption, menu and hints in it. 0: LANG=C (German, the texts as written),
// 1: LANG=en_US.UTF-8 (English, every text looked up).
void BM_MakeTheBoardInALanguage(benchmark::State& state) {
  const char* locale = state.range(0) == 0 ? "C" : "en_US.UTF-8";
  const auto variable = [&](const char* name) -> const char* {
    return std::string_view(name) == "LANG" ? locale : nullptr;
  };
  const SteadyClock clock;
  for (auto _ : state) {
    const auto sources = avl::text::sourcesFromEnvironment(variable);
    avl::text::setLanguage(avl::text::chooseLanguage(sources).board);
    Session board(clock);
    benchmark::DoNotOptimize(board.form().Caption.data());
  }
  avl::text::setLanguage(avl::text::Language::German);
}
BENCHMARK(BM_MakeTheBoardInALanguage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Drawing all twelve pictures from their outlines at a scale: done once per program and scale.
void BM_DrawOutlines(benchmark::State& state) {
  std::vector<avl::platform::VectorArt> outlines;
  for (const auto id : avl::art::kAllPictures) outlines.push_back(avl::art::outlineOf(id));
  for (auto _ : state)
    for (const auto& outline : outlines)
      benchmark::DoNotOptimize(avl::platform::Sprite(outline, scaleOf(state)));
}
BENCHMARK(BM_DrawOutlines)->Arg(1500)->Arg(2000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// Reading the twelve stored pictures (done once per run of the program).
void BM_ReadStoredPictures(benchmark::State& state) {
  for (auto _ : state)
    for (const auto id : avl::art::kAllPictures)
      benchmark::DoNotOptimize(avl::art::decodeBmp(avl::art::storedBmp(id)));
}
BENCHMARK(BM_ReadStoredPictures)->Unit(benchmark::kMicrosecond);

// One pointer move of a drag across the work area, with the repaint that follows it.
void BM_DragStepWithRepaint(benchmark::State& state) {
  ShownBoard shown(scaleOf(state));
  Session& board = shown.board;
  auto& input = board.input();
  input.pointerMoved({{120, 330}}, 0);  // a green triangle on the palette
  input.buttonPressed(avl::platform::Button::Left, {{120, 330}}, 0);
  int step = 0;
  for (auto _ : state) {
    const int x = 200 + (step % 500);
    const int y = 100 + (step * 7 % 400);
    input.pointerMoved({{x, y}, PointerArea::Client}, avl::platform::ssLeft);
    benchmark::DoNotOptimize(board.repaint());
    ++step;
  }
}
BENCHMARK(BM_DragStepWithRepaint)->Apply(atScales)->Unit(benchmark::kMicrosecond);

// One arrow press on the focused piece (node X, its focus mark drawn), with the repaint that
// follows it: to the right and back, so that the piece stays in the work area.
void BM_KeyboardMoveWithRepaint(benchmark::State& state) {
  ShownBoard shown(scaleOf(state));
  Session& board = shown.board;
  board.setBoardFocused(true);
  board.focusPiece(avl::board::ControlId::Knotenx);
  board.form().Knotenx->SetLeft(400);
  board.repaint();
  int step = 0;
  for (auto _ : state) {
    const auto key = (step / 200) % 2 == 0 ? avl::platform::Key::Right : avl::platform::Key::Left;
    board.keyPressed(key, 0);
    board.keyReleased(key, 0);
    benchmark::DoNotOptimize(board.repaint());
    ++step;
  }
}
BENCHMARK(BM_KeyboardMoveWithRepaint)->Apply(atScales)->Unit(benchmark::kMicrosecond);

// The biggest case command, with the repaint that shows it.
void BM_CaseCommandWithRepaint(benchmark::State& state) {
  ShownBoard shown(scaleOf(state));
  Session& board = shown.board;
  for (auto _ : state) {
    board.choose(avl::cases::menuItemNamed(board.form(), "Fall5331"));
    benchmark::DoNotOptimize(board.repaint());
  }
}
BENCHMARK(BM_CaseCommandWithRepaint)->Apply(atScales)->Unit(benchmark::kMicrosecond);

// Two cases in turn, each command with the repaint that shows it: the measure for laying out a
// layout code, below.
void BM_CaseCommandsInTurnWithRepaint(benchmark::State& state) {
  ShownBoard shown(scaleOf(state));
  Session& board = shown.board;
  avl::platform::TMenuItem* const commands[] = {
      &avl::cases::menuItemNamed(board.form(), "Fall5331"),
      &avl::cases::menuItemNamed(board.form(), "Fall4331")};
  int turn = 0;
  for (auto _ : state) {
    board.choose(*commands[turn++ % 2]);
    benchmark::DoNotOptimize(board.repaint());
  }
}
BENCHMARK(BM_CaseCommandsInTurnWithRepaint)->Apply(atScales)->Unit(benchmark::kMicrosecond);

// The codes of the same two cases in turn, pasted as Ctrl+V pastes them: read, laid out as one
// step of the history, repainted.
void BM_LayoutCodesInTurnWithRepaint(benchmark::State& state) {
  ShownBoard shown(scaleOf(state));
  Session& board = shown.board;
  const std::string codes[] = {
      avl::app::writeCode(avl::app::arrangementOfCase(*avl::cases::caseOfItem("Fall5331"))).code,
      avl::app::writeCode(avl::app::arrangementOfCase(*avl::cases::caseOfItem("Fall4331"))).code};
  int turn = 0;
  for (auto _ : state) {
    if (board.paste(codes[turn++ % 2]).what != avl::app::Pasted::LaidOut)
      state.SkipWithError("the code was not laid out");
    benchmark::DoNotOptimize(board.repaint());
  }
}
BENCHMARK(BM_LayoutCodesInTurnWithRepaint)->Apply(atScales)->Unit(benchmark::kMicrosecond);

// Reading the longest code there is: every piece moved.
void BM_ReadLongestLayoutCode(benchmark::State& state) {
  avl::app::Arrangement far = avl::app::homeArrangement();
  for (std::size_t i = 0; i < avl::app::kPieceCount; ++i)
    far.corners[i] = {300 + static_cast<int>(i), 200};
  const std::string code = avl::app::writeCode(far).code;
  for (auto _ : state) benchmark::DoNotOptimize(avl::app::readCode(code));
  state.counters["characters"] = static_cast<double>(code.size());
}
BENCHMARK(BM_ReadLongestLayoutCode)->Unit(benchmark::kMicrosecond);

// Undo of one step, a drag of a triangle across the work area, with the repaint that shows it;
// redo in turn, so that every round has a step to take back. The measure is a drag step (the
// same triangle, in the work area too).
void BM_UndoStepWithRepaint(benchmark::State& state) {
  ShownBoard shown(scaleOf(state));
  Session& board = shown.board;
  auto& input = board.input();
  const auto drag = [&](avl::platform::Point from, avl::platform::Point to) {
    input.pointerMoved({from}, 0);
    input.buttonPressed(avl::platform::Button::Left, {from}, 0);
    input.pointerMoved({to, PointerArea::Client}, avl::platform::ssLeft);
    input.buttonReleased(avl::platform::Button::Left, {to});
  };
  drag({120, 330}, {300, 150});  // a green triangle from the palette into the work area
  drag({300, 150}, {600, 400});  // the step taken back and forth
  board.repaint();
  bool back = true;
  for (auto _ : state) {
    if (!(back ? board.undo() : board.redo())) state.SkipWithError("nothing to undo or redo");
    back = !back;
    benchmark::DoNotOptimize(board.repaint());
  }
}
BENCHMARK(BM_UndoStepWithRepaint)->Apply(atScales)->Unit(benchmark::kMicrosecond);

// Repainting the whole client area, as after a resize or an uncovering.
void BM_FullRepaint(benchmark::State& state) {
  ShownBoard shown(scaleOf(state));
  Session& board = shown.board;
  board.choose(avl::cases::menuItemNamed(board.form(), "Fall4331"));
  for (auto _ : state) {
    board.form().Invalidate({0, 0, kClientWidth, kClientHeight});
    benchmark::DoNotOptimize(board.repaint());
  }
}
BENCHMARK(BM_FullRepaint)->Apply(atScales)->Unit(benchmark::kMicrosecond);

}  // namespace
