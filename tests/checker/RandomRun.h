// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "checker/Lockstep.h"
#include "checker/ScriptGenerator.h"

namespace avl::checker {

// A broken rule and the script that broke it, from fresh boards up to the step after which it
// was found.
struct Failure {
  Violation violation;
  Script script;
};

struct RunFigures {
  std::size_t steps = 0;
  std::size_t scripts = 0;
  std::vector<std::chrono::nanoseconds> busy;  // per scale, as in the settings
  std::vector<Tally> tally;                    // per scale
  std::optional<Failure> failure;
};

// Runs random scripts from fresh boards until `steps` steps have been checked or a rule breaks.
// Each script has `scriptLength` steps, the last of them "Grundstellung". Where it fits, the
// random steps are followed by the way back through the history: the drag ended, the first size
// again, every step undone (and one more), every step redone. A fresh start for each script keeps
// a failing script short enough to shrink.
RunFigures runRandomScripts(std::uint64_t seed, std::size_t steps, std::size_t scriptLength,
                            const CheckSettings& settings, const Tamper& tamper = {},
                            Lessons lessons = Lessons::With);

}  // namespace avl::checker
