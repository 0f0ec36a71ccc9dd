// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/SolutionShow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lesson/LessonText.h"
#include "lesson/Messages.h"

namespace avl::lesson {

namespace {

using Time = platform::Clock::Time;

// Placements laid out over the home layout as the case's command lays out its own table, for
// that case.
app::Arrangement laidOut(const cases::Case& solved, std::span<const board::Placement> pieces) {
  // Turns a case's solution into a list of arrangements and plays it against a clock. The
  // constructor puts the starting arrangement before the solution's, so step n leads from
  // stops_[n] to stops_[n + 1] and stops_ is never empty. Step, caption, arrangement and next
  // deadline are worked out from the time since start_ at each call; after construction only
  // finish changes the state.
  cases::Case layout = solved;
  layout.table = pieces;
  app::Arrangement arranged = app::arrangementOfCase(layout);
  // Must point to the caller's case, since the local copy ends with this call; that case has to
  // outlive the arrangement.
  arranged.chosen = &solved;
  return arranged;
}

// Slow at the start, fast in the middle, slow at the end: 0 at 0, 1 at 1.
double eased(double share) {
  // Half a cosine wave: a share of 0.25 gives about 0.15, 0.5 gives 0.5.
  return (1.0 - std::cos(std::numbers::pi * share)) / 2.0;
}

int between(int from, int to, double share) {
  return from + static_cast<int>(std::lround((to - from) * share));
}

}  // namespace

std::vector<app::Arrangement> solutionArrangements(const cases::Case& solved) {
  std::vector<app::Arrangement> stops;
  for (const cases::tables::RotationStep& step : solved.solution)
    stops.push_back(laidOut(solved, step.after));
  if (stops.empty() && canBeTask(solved)) stops.push_back(laidOut(solved, solved.table));
  return stops;
}

SolutionShow::SolutionShow(const cases::Case& solved, const app::Arrangement& from,
                           const platform::Clock& clock, Motion motion)
    : solved_(&solved), stops_{from}, clock_(clock), start_(clock.now()), motion_(motion) {
  const std::vector<app::Arrangement> steps = solutionArrangements(solved);
  stops_.insert(stops_.end(), steps.begin(), steps.end());
}

Time SolutionShow::end() const {
  return start_ + kStepTime * static_cast<int>(stepCount());
}

bool SolutionShow::finished() const {
  return cutShort_ || clock_.now() >= end();
}

std::size_t SolutionShow::stepNow() const {
  // Without a step, stepCount() - 1 would wrap round to a huge index.
  if (stepCount() == 0) return 0;
  if (finished()) return stepCount() - 1;
  const auto elapsed = std::max(Time{0}, clock_.now() - start_);
  // The clock is read again after finished(), so the end may have passed in between; the cap keeps
  // the index within the steps.
  return std::min(stepCount() - 1, static_cast<std::size_t>(elapsed / kStepTime));
}

std::string SolutionShow::caption() const {
  if (stepCount() == 0) return {};
  if (solved_->solution.empty()) return nothingToTurnCaption();
  const std::size_t step = stepNow();
  return stepCaption(step, stepCount(), solved_->solution[step]);
}

app::Arrangement SolutionShow::arrangementAt(Time time) const {
  if (cutShort_ || time >= end()) return last();
  if (time < start_) return stops_.front();
  const Time elapsed = time - start_;
  const auto step = static_cast<std::size_t>(elapsed / kStepTime);
  // In range because time lies before end(): with two steps, 1199 ms gives step 1 and so
  // stops_[2], the last.
  const app::Arrangement& to = stops_[step + 1];
  if (motion_ == Motion::Jump) return to;
  const app::Arrangement& from = stops_[step];
  const Time intoStep = elapsed % kStepTime;
  const double share =
      eased(static_cast<double>(intoStep.count()) / static_cast<double>(kStepTime.count()));
  app::Arrangement now = to;
  for (std::size_t i = 0; i < app::kPieceCount; ++i)
    now.corners[i] = {between(from.corners[i].x, to.corners[i].x, share),
                      between(from.corners[i].y, to.corners[i].y, share)};
  // An edge turns over half-way through the step, where it has come as far as it has left to go.
  now.edgesLeaningRight = intoStep < kStepTime / 2 ? from.edgesLeaningRight : to.edgesLeaningRight;
  return now;
}

std::optional<Time> SolutionShow::nextDeadline() const {
  if (finished()) return std::nullopt;
  const Time now = clock_.now();
  if (motion_ == Motion::Jump) {
    // The next whole step boundary: 700 ms after the start, the deadline is at 1200 ms.
    const auto elapsed = std::max(Time{0}, now - start_);
    return start_ + kStepTime * static_cast<int>(elapsed / kStepTime + 1);
  }
  return std::min(now + kFrameTime, end());
}

}  // namespace avl::lesson
