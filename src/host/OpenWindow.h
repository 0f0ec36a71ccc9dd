// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "app/CommandLine.h"

namespace avl::host {

// Opens the board's window as the options ask (scale, the toolkit's own options) and runs until
// the user closes it; returns the exit code. `afterFirstFrame`, if given, is called once the
// board has shown its first frame (the start-up benchmark ends there).
int openWindow(const app::Options& options, const std::function<void()>& afterFirstFrame = {});

}  // namespace avl::host
