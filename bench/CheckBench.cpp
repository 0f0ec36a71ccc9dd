// SPDX-License-Identifier: GPL-3.0-or-later

// A check as the board runs it: the 26 pieces read off the form, the arrangement read as a tree
// and judged. The budget is 1 ms.

#include <benchmark/benchmark.h>

#include <vector>

#include "app/CheckCommand.h"
#include "app/TForm1.h"
#include "check/Judging.h"
#include "check/PieceReading.h"
#include "check/VerdictJson.h"

namespace {

using avl::app::TForm1;

// The largest case as it stands (0: out of balance at x) or "Fall 1" (1: correct, every step of
// the judging taken).
const char* itemOf(const benchmark::State& state) {
  return state.range(0) == 0 ? "Fall5331" : "Balance01";
}

const TForm1& laidOut(TForm1& form, const char* item) {
  dynamic_cast<avl::platform::TMenuItem&>(*form.FindComponent(item)).Click();
  return form;
}

void BM_CheckFromTheForm(benchmark::State& state) {
  TForm1 form;
  const TForm1& board = laidOut(form, itemOf(state));
  const avl::cases::Case* chosen = avl::cases::caseOfItem(itemOf(state));
  for (auto _ : state) {
    const std::vector<avl::board::Placement> pieces = avl::app::placementsOf(board);
    benchmark::DoNotOptimize(avl::check::judge(pieces, chosen));
  }
}
BENCHMARK(BM_CheckFromTheForm)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Reading alone, and the reading of every piece for the accessible descriptions.
void BM_ReadAndDescribeEveryPiece(benchmark::State& state) {
  TForm1 form;
  const std::vector<avl::board::Placement> pieces =
      avl::app::placementsOf(laidOut(form, "Fall5331"));
  for (auto _ : state) {
    const avl::check::Reading reading = avl::check::readArrangement(pieces);
    for (const avl::board::Placement& piece : pieces)
      benchmark::DoNotOptimize(avl::check::pieceReading(reading, piece.piece));
  }
}
BENCHMARK(BM_ReadAndDescribeEveryPiece)->Unit(benchmark::kMicrosecond);

// The verdict as JSON, as --check --json writes it.
void BM_VerdictAsJson(benchmark::State& state) {
  TForm1 form;
  const avl::check::Verdict verdict = avl::check::judge(
      avl::app::placementsOf(laidOut(form, "Fall5331")), avl::cases::caseOfItem("Fall5331"));
  for (auto _ : state) benchmark::DoNotOptimize(avl::check::verdictJson(verdict, "Fall 5.3.3"));
}
BENCHMARK(BM_VerdictAsJson)->Unit(benchmark::kMicrosecond);

}  // namespace
