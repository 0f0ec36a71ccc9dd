// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "checker/BoardCheck.h"

namespace avl::checker {

struct CheckSettings {
  // One board per scale: scale 1 paints the stored pictures' own pixels, 1.5 rounds every
  // corner and size to device pixels, 2 is the whole-number scale of HiDPI screens.
  std::vector<double> scales{1.0, 1.5, 2.0};
  ClientSize client;
  int wholeFrameEvery = 1000;
};

// The same steps fed to one board per scale, each checked on its own: a fault that shows at
// one scale only is found by the same script, and the report says at which scale.
class LockstepBoards {
 public:
  explicit LockstepBoards(const CheckSettings& settings, const Tamper& tamper = {});

  // Feeds the step to every board; the first rule broken, on the board of the lowest scale.
  std::optional<Violation> feed(const Step& step);
  std::optional<Violation> checkWholeFrames() const;

  std::size_t count() const { return boards_.size(); }
  const BoardCheck& board(std::size_t i) const { return *boards_[i]; }

 private:
  std::vector<std::unique_ptr<BoardCheck>> boards_;
};

// Plays a script on fresh boards, checking after every step and the whole frames at the end.
std::optional<Violation> checkScript(const Script& script, const CheckSettings& settings,
                                     const Tamper& tamper = {});

}  // namespace avl::checker
