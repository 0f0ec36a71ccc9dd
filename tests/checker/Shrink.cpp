// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/Shrink.h"

#include <algorithm>

namespace avl::checker {

// Cuts a failing script down by trial: each candidate is the script without one slice, and the
// predicate's verdict decides whether the cut stays. After a cut, start stands still, because the
// steps behind the slice have moved into its place. The passes repeat until one removes nothing,
// since a late cut can make an earlier step needless. shrinkFailure supplies a predicate that
// replays the candidate at the failure's one scale and accepts only the same rule.
Script shrinkScript(Script script, const std::function<bool(const Script&)>& stillFails) {
  for (bool removedAny = true; removedAny;) {
    removedAny = false;
    for (std::size_t chunk = std::max<std::size_t>(script.size() / 2, 1); chunk >= 1; chunk /= 2) {
      for (std::size_t start = 0; start < script.size();) {
        Script candidate;
        candidate.reserve(script.size());
        const std::size_t end = std::min(start + chunk, script.size());
        candidate.insert(candidate.end(), script.begin(),
                         script.begin() + static_cast<std::ptrdiff_t>(start));
        candidate.insert(candidate.end(), script.begin() + static_cast<std::ptrdiff_t>(end),
                         script.end());
        if (stillFails(candidate)) {
          script = std::move(candidate);
          removedAny = true;
        } else {
          start = end;
        }
      }
    }
  }
  return script;
}

Shrunk shrinkFailure(const Failure& failure, const CheckSettings& settings, const Tamper& tamper) {
  CheckSettings oneScale = settings;
  oneScale.scales = {failure.violation.scale};
  const Rule rule = failure.violation.rule;
  const auto breaksTheRule = [&](const Script& script) {
    const auto found = checkScript(script, oneScale, tamper);
    return found && found->rule == rule;
  };
  // Steps after the breaking one are dropped at once: a violation at step 4 keeps steps 0 to 4.
  // The min keeps the end inside the script.
  Script script(failure.script.begin(),
                failure.script.begin() + static_cast<std::ptrdiff_t>(std::min(
                                             failure.violation.step + 1, failure.script.size())));
  // The shortened script must fail by itself at the single scale; otherwise shrinking starts from
  // the whole one.
  if (!breaksTheRule(script)) script = failure.script;
  script = shrinkScript(std::move(script), breaksTheRule);
  std::optional<Violation> violation = checkScript(script, oneScale, tamper);
  // If the last replay finds nothing, the recorded violation is reported.
  if (!violation) violation = failure.violation;
  return {std::move(script), std::move(*violation)};
}

}  // namespace avl::checker
