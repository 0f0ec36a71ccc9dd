// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/RandomRun.h"

#include <algorithm>

#include "checker/Random.h"
#include "checker/ScriptGenerator.h"

namespace avl::checker {

namespace {

// Steps that the way back through the history takes at the end of a script, with n steps to
// undo: the drag (or press) ended, the first size again, n undos and one more, n redos.
std::size_t wayBackLength(std::size_t undoSteps) {
  return 2 + undoSteps + 1 + undoSteps;
}

}  // namespace

RunFigures runRandomScripts(std::uint64_t seed, std::size_t steps, std::size_t scriptLength,
                            const CheckSettings& settings, const Tamper& tamper, Lessons lessons) {
  RunFigures figures;
  figures.busy.assign(settings.scales.size(), std::chrono::nanoseconds{});
  figures.tally.assign(settings.scales.size(), Tally{});
  Random seeds(seed);
  scriptLength = std::max<std::size_t>(scriptLength, 1);
  while (figures.steps < steps && !figures.failure) {
    const std::size_t length = std::min(scriptLength, steps - figures.steps);
    LockstepBoards boards(settings, tamper);
    ScriptGenerator generator(seeds.next(), settings.client.width, settings.client.height, lessons);
    Script script;
    script.reserve(length);
    // Feeds a step; false once a rule is broken.
    const auto feed = [&](Step step) {
      script.push_back(std::move(step));
      std::optional<Violation> found = boards.feed(script.back());
      ++figures.steps;
      if (found) figures.failure = Failure{std::move(*found), std::move(script)};
      return !found;
    };
    const auto undoSteps = [&] { return boards.board(0).expected().undoSteps(); };
    // Random steps, as long as the way back through the history (a step more, should a drag end)
    // still fits before the last step.
    bool going = true;
    while (going && script.size() + 1 + wayBackLength(undoSteps() + 1) + 2 < length)
      going = feed(generator.next(boards.board(0).board(), boards.board(0).clock()));
    // The script ends idle at the size it started with: every step undone gives the start frame,
    // every step redone the frame before the first undo (the boards check both).
    if (going && script.size() + 1 + wayBackLength(undoSteps() + 1) <= length) {
      going = feed(CaptureLost{}) && feed(Resize{settings.client.width, settings.client.height});
      const std::size_t back = undoSteps();
      for (std::size_t i = 0; going && i <= back; ++i) going = feed(kUndoKey);
      for (std::size_t i = 0; going && i < back; ++i)
        going = feed(i % 2 ? kOtherRedoKey : kRedoKey);
    }
    while (going && script.size() + 1 < length)
      going = feed(generator.next(boards.board(0).board(), boards.board(0).clock()));
    if (going && feed(Choose{"MI_Grundstellung"})) {
      if (std::optional<Violation> found = boards.checkWholeFrames())
        figures.failure = Failure{std::move(*found), std::move(script)};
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
