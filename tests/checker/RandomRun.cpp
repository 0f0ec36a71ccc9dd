// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/RandomRun.h"

#include <algorithm>

#include "checker/Random.h"
#include "checker/ScriptGenerator.h"

namespace avl::checker {

RunFigures runRandomScripts(std::uint64_t seed, std::size_t steps, std::size_t scriptLength,
                            const CheckSettings& settings, const Tamper& tamper) {
  RunFigures figures;
  figures.busy.assign(settings.scales.size(), std::chrono::nanoseconds{});
  figures.tally.assign(settings.scales.size(), Tally{});
  Random seeds(seed);
  scriptLength = std::max<std::size_t>(scriptLength, 1);
  while (figures.steps < steps && !figures.failure) {
    const std::size_t length = std::min(scriptLength, steps - figures.steps);
    LockstepBoards boards(settings, tamper);
    ScriptGenerator generator(seeds.next(), settings.client.width, settings.client.height);
    Script script;
    script.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
      const bool last = i + 1 == length;
      script.push_back(last ? Step{Choose{"MI_Grundstellung"}}
                            : generator.next(boards.board(0).board(), boards.board(0).clock()));
      std::optional<Violation> found = boards.feed(script.back());
      if (!found && last) found = boards.checkWholeFrames();
      ++figures.steps;
      if (found) {
        figures.failure = Failure{std::move(*found), std::move(script)};
        break;
      }
    }
    ++figures.scripts;
    for (std::size_t b = 0; b < boards.count(); ++b) {
      figures.busy[b] += boards.board(b).busy();
      figures.tally[b] += boards.board(b).tally();
    }
  }
  return figures;
}

}  // namespace avl::checker
