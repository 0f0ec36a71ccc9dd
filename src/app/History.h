// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

#include "app/Arrangement.h"

namespace avl::app {

// Undo and redo: the arrangements the board has been in, one for each step, and where in them
// the board is now. A step is whatever left the board in an arrangement other than the last one
// recorded: the history knows no kinds of steps, so a new way of changing the board needs nothing
// here. The oldest steps go once more than kMostUndoSteps are held.
class History {
 public:
  static constexpr std::size_t kMostUndoSteps = 1000;

  explicit History(const Arrangement& start) { restart(start); }

  // Forgets every step: the board starts again from this arrangement.
  void restart(const Arrangement& start);

  // A new step, if the arrangement differs from the current one: what could be redone is
  // dropped. Whether it was one.
  bool record(const Arrangement& now);

  const Arrangement& current() const { return at(current_); }

  // The arrangement to go back (or forth) to, which is then current; nullptr when there is none.
  const Arrangement* undo();
  const Arrangement* redo();

  std::size_t undoSteps() const { return current_; }
  std::size_t redoSteps() const { return count_ - 1 - current_; }

 private:
  static constexpr std::size_t kCapacity = kMostUndoSteps + 1;

  const Arrangement& at(std::size_t index) const { return ring_[(first_ + index) % kCapacity]; }

  // The arrangements, oldest first from first_, wrapping round once the ring is full.
  std::vector<Arrangement> ring_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  std::size_t current_ = 0;  // counted from the oldest
};

}  // namespace avl::app
