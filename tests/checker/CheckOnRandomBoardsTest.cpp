// SPDX-License-Identifier: GPL-3.0-or-later

// The check on the random-event checker's boards: after every step of random scripts the board's
// arrangement is read and judged against the case chosen last. Nothing crashes, every verdict
// holds together, each piece has its reading, and the pieces in the work area moved together
// read and are judged the same.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>

#include "app/CheckCommand.h"
#include "app/Session.h"
#include "check/CheckTestSupport.h"
#include "check/Judging.h"
#include "check/PieceReading.h"
#include "check/VerdictJson.h"
#include "checker/Random.h"
#include "checker/ScriptGenerator.h"
#include "checker/Step.h"
#include "support/FakeClock.h"

namespace avl::checker {
namespace {

using check::Verdict;
using check::VerdictKind;
using check::test::Arrangement;

constexpr std::size_t kScripts = 6;
constexpr std::size_t kScriptLength = 1000;

// The work area's pieces moved by (dx, dy); none where a position would leave its 32 bits.
std::optional<Arrangement> shiftedWithin(const Arrangement& pieces, int dx, int dy) {
  for (const board::Placement& piece : pieces) {
    if (!check::inWorkArea(piece)) continue;
    const std::int64_t left = std::int64_t{piece.left} + dx;
    const std::int64_t top = std::int64_t{piece.top} + dy;
    if (left < INT_MIN || left > INT_MAX || top < INT_MIN || top > INT_MAX) return std::nullopt;
  }
  return check::test::shifted(pieces, dx, dy);
}

bool tellsAPosition(const Verdict& verdict) {
  return verdict.message.find('(') != std::string::npos;
}

TEST(CheckOnRandomBoards, NeverFailsAndReadsTheSameShifted) {
  std::map<VerdictKind, std::size_t> seen;
  std::size_t joined = 0;
  std::size_t shiftedChecks = 0;
  Random seeds(2024);
  for (std::size_t script = 0; script < kScripts; ++script) {
    testing::FakeClock clock;
    app::Session board(clock);
    board.resizeClient(900, 680);
    ScriptGenerator generator(seeds.next(), 900, 680);
    Random shifts(seeds.next());
    const cases::Case* chosen = nullptr;
    for (std::size_t i = 0; i < kScriptLength; ++i) {
      const Step step = generator.next(board, clock);
      apply(board, clock, step);
      if (const auto* command = std::get_if<Choose>(&step))
        chosen = cases::caseOfItem(command->item);

      const Arrangement pieces = app::placementsOf(board.form());
      const Verdict verdict = check::judge(pieces, chosen);
      SCOPED_TRACE("script " + std::to_string(script) + ", step " + std::to_string(i) + ": " +
                   verdict.message);
      ++seen[verdict.kind];
      const check::Reading& reading = verdict.reading;
      for (const check::EdgeReading& edge : reading.edges)
        if (edge.joins()) ++joined;

      // The verdict holds together.
      ASSERT_FALSE(verdict.message.empty());
      EXPECT_EQ(verdict.kind == VerdictKind::Empty, reading.workArea.empty());
      EXPECT_EQ(verdict.correct(), verdict.pieces.empty() && verdict.kind != VerdictKind::Empty);
      if (verdict.correct()) {
        EXPECT_TRUE(verdict.height);
        EXPECT_EQ(reading.roots.size(), 1u);
      }
      if (verdict.kind != VerdictKind::MissingPiece) {
        for (const board::ControlId named : verdict.pieces)
          EXPECT_TRUE(reading.inWorkArea(named)) << check::test::nameOf(named);
      }
      for (const board::Placement& piece : pieces)
        EXPECT_FALSE(check::pieceReading(reading, piece.piece).empty());
      EXPECT_EQ(check::verdictJson(verdict, "").front(), '{');

      // Every so often, and whenever there is a joint to keep, the work area moved together:
      // right or not at all (so that nothing crosses to the palette), and up or down.
      if (reading.workArea.empty() || (i % 7 != 0 && reading.edges.empty())) continue;
      const int dx = shifts.between(0, 400);
      const int dy = shifts.between(-400, 400);
      const std::optional<Arrangement> moved = shiftedWithin(pieces, dx, dy);
      if (!moved) continue;
      ++shiftedChecks;
      const Verdict again = check::judge(*moved, chosen);
      EXPECT_TRUE(check::test::sameReading(reading, again.reading))
          << "shifted by " << dx << ", " << dy << ": " << check::test::treeText(again.reading)
          << " instead of " << check::test::treeText(reading);
      EXPECT_EQ(again.kind, verdict.kind);
      EXPECT_EQ(again.pieces, verdict.pieces);
      if (!tellsAPosition(verdict)) {
        EXPECT_EQ(again.message, verdict.message);
      }
    }
  }
  // The boards reach what the check is for: layouts with joints, faults of several kinds, and
  // correct trees.
  EXPECT_GT(joined, 1000u);
  EXPECT_GT(shiftedChecks, 500u);
  EXPECT_GT(seen[VerdictKind::Correct], 0u);
  EXPECT_GT(seen[VerdictKind::Unbalanced], 0u);
  EXPECT_GT(seen[VerdictKind::EdgeNotTouching] + seen[VerdictKind::LoosePiece], 0u);
  EXPECT_GT(seen.size(), 4u);
}

}  // namespace
}  // namespace avl::checker
