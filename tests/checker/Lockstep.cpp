// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/Lockstep.h"

namespace avl::checker {

// Plays the same steps on one board per scale, all made with the same client size and tamper.
// checkScript stops at the first violation and checks the whole frames only once every step has
// passed.
LockstepBoards::LockstepBoards(const CheckSettings& settings, const Tamper& tamper) {
  for (const double scale : settings.scales)
    boards_.push_back(
        std::make_unique<BoardCheck>(scale, settings.client, settings.wholeFrameEvery, tamper));
}

std::optional<Violation> LockstepBoards::feed(const Step& step) {
  std::optional<Violation> first;
  // A violation does not end the loop: the remaining boards still take the step, so all stay at
  // the same point of the script.
  for (const auto& board : boards_) {
    auto found = board->feed(step);
    if (found && !first) first = std::move(found);
  }
  return first;
}

std::optional<Violation> LockstepBoards::checkWholeFrames() const {
  for (const auto& board : boards_)
    if (auto found = board->checkWholeFrame()) return found;
  return std::nullopt;
}

std::optional<Violation> checkScript(const Script& script, const CheckSettings& settings,
                                     const Tamper& tamper) {
  LockstepBoards boards(settings, tamper);
  for (const Step& step : script)
    if (auto found = boards.feed(step)) return found;
  return boards.checkWholeFrames();
}

}  // namespace avl::checker
