// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

namespace avl::testing {

// A clock that moves only when the test says so.
class FakeClock final : public platform::Clock {
 public:
  Time now() const override { return now_; }
  void advance(Time by) { now_ += by; }

 private:
  Time now_{1000};
};

}  // namespace avl::testing
