// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

#include <emscripten/emscripten.h>

#include "platform/Clock.h"

namespace avl::web {

// The page's clock (performance.now, in whole milliseconds), which is also the clock that the
// page's timers run on, so a hint falls due exactly when the timer set from its deadline fires.
class PageClock final : public platform::Clock {
 public:
  Time now() const override {
    return Time{static_cast<Time::rep>(std::floor(emscripten_get_now()))};
  }
};

}  // namespace avl::web
