// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>

#include "checker/RandomRun.h"

namespace avl::checker {

// Delta debugging: drops ever smaller chunks of the script, down to single steps, keeping each
// removal after which the script still fails, until no single step can go.
Script shrinkScript(Script script, const std::function<bool(const Script&)>& stillFails);

struct Shrunk {
  Script script;
  Violation violation;  // as the shrunk script breaks it
};

// Shrinks a failing script to one that breaks the same rule at the same scale, each candidate
// played from a fresh board.
Shrunk shrinkFailure(const Failure& failure, const CheckSettings& settings,
                     const Tamper& tamper = {});

}  // namespace avl::checker
