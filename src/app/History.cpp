// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/History.h"

namespace avl::app {

void History::restart(const Arrangement& start) {
  ring_.clear();
  ring_.push_back(start);
  first_ = 0;
  count_ = 1;
  current_ = 0;
}

bool History::record(const Arrangement& now) {
  if (now == current()) return false;
  count_ = current_ + 1;
  if (count_ == kCapacity) {
    first_ = (first_ + 1) % kCapacity;
    --count_;
  }
  // Until the ring is full the oldest stays at the front, and the next place is its end.
  const std::size_t place = (first_ + count_) % kCapacity;
  if (place == ring_.size())
    ring_.push_back(now);
  else
    ring_[place] = now;
  current_ = count_++;
  return true;
}

const Arrangement* History::undo() {
  if (current_ == 0) return nullptr;
  return &at(--current_);
}

const Arrangement* History::redo() {
  if (current_ + 1 >= count_) return nullptr;
  return &at(++current_);
}

}  // namespace avl::app
