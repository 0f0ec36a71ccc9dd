// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/Credit.h"

#include <cstdint>
#include <numeric>

namespace avl::lesson {

// Works out what a lesson's checks cost and earn, from a verdict's kind to the final outcome.
// costOf says whether a fault uses a try; the misses counted that way go into creditEarned,
// scoreOf adds up the credits, and outcomeOf holds the score against the mastery. Nothing here
// keeps state.
TryCost costOf(check::VerdictKind kind) {
  switch (kind) {
    case check::VerdictKind::Correct:
    case check::VerdictKind::Empty:
    case check::VerdictKind::EdgeNotTouching:
    case check::VerdictKind::LoosePiece:
    case check::VerdictKind::TwoParents:
    case check::VerdictKind::TwoEdges:
    case check::VerdictKind::TwoChildren:
    case check::VerdictKind::TwoLabels:
    case check::VerdictKind::MissingChild:
      return TryCost::None;
    case check::VerdictKind::MissingPiece:
    case check::VerdictKind::ExtraPiece:
    case check::VerdictKind::Order:
    case check::VerdictKind::Unbalanced:
    case check::VerdictKind::LabelMissing:
    case check::VerdictKind::LabelWrong:
      return TryCost::One;
  }
  return TryCost::One;
}

int creditEarned(bool solved, int misses, int tries) {
  // These bounds keep the shift below between 0 and 8: two misses give 256 >> 2 = 64, eight give
  // 1.
  if (!solved || misses < 0 || misses >= tries || misses >= kMostTries) return 0;
  return kFullCredit >> misses;
}

int scoreOf(std::span<const int> credits) {
  if (credits.empty()) return 0;
  // Summed in 64 bits; credits of 256 and 64 give 320 * 100 / 512, cut to 62.
  const std::int64_t earned = std::accumulate(credits.begin(), credits.end(), std::int64_t{0});
  const auto possible = static_cast<std::int64_t>(credits.size()) * kFullCredit;
  return static_cast<int>(earned * 100 / possible);
}

Outcome outcomeOf(int score, std::optional<int> mastery) {
  if (!mastery) return Outcome::Completed;
  return score >= *mastery ? Outcome::Passed : Outcome::Failed;
}

}  // namespace avl::lesson
