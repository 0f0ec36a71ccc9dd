// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace avl::platform {

// Where the platform's timed services (the hint) read the time. Tests drive a clock of their
// own; the window uses the steady clock.
class Clock {
 public:
  using Time = std::chrono::milliseconds;  // since an arbitrary start

  virtual ~Clock() = default;
  virtual Time now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  Time now() const override {
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
  }
};

}  // namespace avl::platform
