// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/LayoutCode.h"
#include "app/Session.h"
#include "checker/ScriptGenerator.h"
#include "checker/Step.h"
#include "support/BoardState.h"
#include "support/FakeClock.h"

namespace avl::checker {
namespace {

bool codeCanHold(const app::Arrangement& arrangement) {
  const app::Arrangement home = app::homeArrangement();
  for (std::size_t i = 0; i < app::kPieceCount; ++i) {
    const platform::Point at = arrangement.corners[i];
    if (at == home.corners[i]) continue;
    if (at.x < app::kLowestPosition || at.x > app::kHighestPosition ||
        at.y < app::kLowestPosition || at.y > app::kHighestPosition)
      return false;
  }
  return true;
}

// The two properties of the layout code over the boards that random input leaves behind (drags
// over the menu bar and beyond the window, turned edges, cases, undo, redo, pasted codes), after
// every step: reading a board's code gives back the board it was written from, and a board laid
// out from a code gives back that code.
TEST(LayoutCodeProperties, HoldOverRandomBoards) {
  constexpr int kSteps = 4000;
  std::size_t coded = 0;
  std::size_t differentCodes = 0;
  for (const std::uint64_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE(seed);
    testing::FakeClock clock;
    app::Session board(clock);
    board.resizeClient(900, 680);
    testing::FakeClock mirrorClock;
    app::Session mirror(mirrorClock);
    ScriptGenerator generator(seed, 900, 680);
    std::string last;
    for (int i = 0; i < kSteps; ++i) {
      const Step step = generator.next(board, clock);
      apply(board, clock, step);
      const app::Arrangement now = board.arrangement();
      const app::CodeWriting written = board.layoutCode();
      ASSERT_EQ(written.code.empty(), !codeCanHold(now)) << i << ": " << written.message;
      if (written.code.empty()) continue;
      ++coded;
      if (written.code != last) ++differentCodes;
      last = written.code;

      const app::CodeReading read = app::readCode(written.code);
      ASSERT_TRUE(read.arrangement) << written.code << ": " << read.message;
      ASSERT_EQ(*read.arrangement, now) << written.code;

      ASSERT_EQ(mirror.openWith(written.code), "");
      ASSERT_EQ(mirror.layoutCode().code, written.code);
      ASSERT_EQ(mirror.arrangement(), now);
      if (i % 97 == 0) {
        ASSERT_EQ(testing::boardState(mirror.form()), testing::boardState(board.form()))
            << testing::differences(testing::boardState(mirror.form()),
                                    testing::boardState(board.form()));
      }
    }
  }
  EXPECT_EQ(coded, 3u * kSteps) << "random input never takes a piece beyond what a code holds";
  EXPECT_GT(differentCodes, 1000u) << "the boards change under the random input";
}

}  // namespace
}  // namespace avl::checker
