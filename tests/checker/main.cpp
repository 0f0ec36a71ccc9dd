// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds random scripts of pointer, button, key, clock, menu, undo, redo and paste input to boards
// at several device scales and checks every rule after every step. Prints the seed, the steps run,
// the steps per second at each scale and whether every rule held; when one breaks, the shortest
// script found that still breaks it, as rows ready for the tables of scripts.
//
//   avl_event_checker [STEPS [SEED]] [--scales 1,1.5,2] [--client 900x680]
//                     [--script-length N] [--whole-frame-every N]

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "checker/RandomRun.h"
#include "checker/Shrink.h"
#include "checker/StepText.h"
#include "support/TestNames.h"

namespace {

using namespace avl::checker;

// Runs the checker from the command line: the arguments become Options, one call plays the random
// scripts, and the figures it returns are printed before any failure is shrunk and written out as
// table rows. The helpers pass everything by parameter and result, and share only the formatting
// state of std::cout. The exit status is 0 when every rule held, 1 when one broke and 2 for
// arguments that cannot be read.
struct Options {
  std::size_t steps = 1'000'000;
  std::optional<std::uint64_t> seed;
  std::size_t scriptLength = 2000;
  CheckSettings settings;
};

// Succeeds only if the whole text is a number in range; "12x", an empty text or a leading space
// fails. The value may be overwritten even then: "12x" leaves 12 behind, so callers must drop it
// on failure.
template <typename Number>
bool parse(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool parseScales(std::string_view text, std::vector<double>& scales) {
  scales.clear();
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    double scale = 0;
    // Without a comma, substr takes all that is left. The range is tested in the negative so that
    // a NaN, which from_chars can read, is refused as well.
    if (!parse(text.substr(0, comma), scale) || !(scale >= 1 && scale <= 4)) return false;
    scales.push_back(scale);
    // Goes on behind the comma: "1,1.5,2" becomes "1.5,2", then "2", then nothing, which ends the
    // loop.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return !scales.empty();
}

// Reads the arguments from left to right, each option taking the next one as its value through
// ++i. The first thing that cannot be read gives up the whole set, so half-filled options never
// reach the caller.
std::optional<Options> parseArguments(int argc, char** argv) {
  Options options;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--scales" && hasValue) {
      if (!parseScales(argv[++i], options.settings.scales)) return std::nullopt;
    } else if (arg == "--client" && hasValue) {
      const std::string_view size = argv[++i];
      const std::size_t x = size.find('x');
      ClientSize& client = options.settings.client;
      // The missing x must be tested first, since the substr calls depend on its place. "900x680"
      // splits at 3 into 900 and 680.
      if (x == std::string_view::npos || !parse(size.substr(0, x), client.width) ||
          !parse(size.substr(x + 1), client.height) || client.width < 1 || client.height < 1)
        return std::nullopt;
    } else if (arg == "--script-length" && hasValue) {
      if (!parse(std::string_view(argv[++i]), options.scriptLength) || options.scriptLength == 0)
        return std::nullopt;
    } else if (arg == "--whole-frame-every" && hasValue) {
      // Zero is accepted here, unlike for the script length.
      if (!parse(std::string_view(argv[++i]), options.settings.wholeFrameEvery) ||
          options.settings.wholeFrameEvery < 0)
        return std::nullopt;
    } else if (positional == 0 && parse(arg, options.steps)) {
      ++positional;
    } else if (positional == 1) {
      std::uint64_t seed = 0;
      if (!parse(arg, seed)) return std::nullopt;
      options.seed = seed;
      ++positional;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

double perSecond(std::size_t steps, std::chrono::nanoseconds time) {
  const double seconds = std::chrono::duration<double>(time).count();
  // A time too short to measure gives 0 instead of a division by zero.
  return seconds > 0 ? static_cast<double>(steps) / seconds : 0;
}

// Prints the failure as found before shrinking begins, then the shrunk script. The rows use the
// shrunk violation, whose rule, scale and piece belong to the script printed with them.
void reportFailure(const Failure& failure, const CheckSettings& settings) {
  std::cout << "BROKEN: " << describe(failure.violation) << "\n"
            << "the script from fresh boards had " << failure.script.size()
            << " steps; shrinking...\n";
  const auto started = std::chrono::steady_clock::now();
  const Shrunk shrunk = shrinkFailure(failure, settings);
  const double took =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "shrunk to " << shrunk.script.size() << " steps in " << std::fixed
            << std::setprecision(1) << took << " s: " << describe(shrunk.violation) << "\n\n";
  // A stream of its own keeps the fixed format set on std::cout out of the name, so a scale of 1.5
  // stays "1.5".
  std::ostringstream words;
  words << ruleName(shrunk.violation.rule) << " broken at scale " << std::defaultfloat
        << shrunk.violation.scale;
  const std::string name = avl::testing::camelCaseName(words.str());
  std::cout << "A row {name, steps} for a table of regression scripts, each replayed with"
               " checkScript at every scale:\n"
            << regressionRow(name, shrunk.script) << "\n";
  // The piece is optional, and this test also guards the dereference below. A script with steps
  // the drag table does not know gets the regression row alone.
  if (shrunk.violation.piece && fitsDragScripts(shrunk.script))
    std::cout << "\nA row for kScripts in tests/interaction/DragTest.cpp:\n"
              << dragScriptRow(name, shrunk.script, *shrunk.violation.piece) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parseArguments(argc, argv);
  if (!options) {
    std::cerr << "usage: " << argv[0]
              << " [STEPS [SEED]] [--scales 1,1.5,2] [--client 900x680] [--script-length N]"
                 " [--whole-frame-every N]\n";
    return 2;
  }
  // A seed taken from the clock can be given again as the second argument, after the number of
  // steps.
  const std::uint64_t seed =
      options->seed
          ? *options->seed
          : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const CheckSettings& settings = options->settings;
  // Flushed before the run, so the seed is already out if the run ends abnormally.
  std::cout << "seed " << seed << "\n" << std::flush;

  const auto started = std::chrono::steady_clock::now();
  const std::clock_t startedCpu = std::clock();
  const RunFigures figures =
      runRandomScripts(seed, options->steps, options->scriptLength, settings);
  const auto wall = std::chrono::steady_clock::now() - started;
  // Converts clock ticks to nanoseconds: 2,500,000 ticks at 1,000,000 a second make 2.5e9. The
  // product is taken in floating point, where a long run cannot overflow an integer.
  const auto cpu = std::chrono::nanoseconds(static_cast<std::int64_t>(
      static_cast<double>(std::clock() - startedCpu) * 1e9 / CLOCKS_PER_SEC));

  std::cout << "steps " << figures.steps << " in " << figures.scripts
            << " script(s) from fresh boards, each ending with \"Grundstellung\"; client area "
            << settings.client.width << " x " << settings.client.height << ", whole frames every "
            << settings.wholeFrameEvery << " steps\n"
            << std::fixed << std::setprecision(0);
  // The busy times and tallies are matched to the scales by index, so their order must stay the
  // same.
  for (std::size_t i = 0; i < settings.scales.size(); ++i)
    std::cout << "scale " << std::setprecision(2) << settings.scales[i] << ": "
              << std::setprecision(0) << perSecond(figures.steps, figures.busy[i])
              << " steps/s (processor time of that board)\n";
  // These counts come from the board at the first scale alone, not from a sum over the scales.
  // front() needs at least one scale, which is why parseScales refuses an empty list.
  const Tally& tally = figures.tally.front();
  std::cout << "drags started " << tally.dragsStarted << ", steps taken in a drag "
            << tally.dragSteps << ", pieces moved " << tally.piecesMoved << ", edges turned "
            << tally.flips << ", hints opened " << tally.hintsOpened << ", menu commands "
            << tally.commands << ", resizes " << tally.resizes << ", moves and turns by key "
            << tally.keyboardMoves << ", pieces carried by clicks " << tally.carries
            << ", steps undone " << tally.undos << ", redone " << tally.redos << ", codes pasted "
            << tally.pastes << ", frames compared at the history's ends " << tally.historyEnds
            << "\n"
            << "lessons started " << tally.lessonsStarted << " (from a saved progress "
            << tally.lessonsResumed << "), steps in a lesson " << tally.lessonSteps
            << ", checks counted " << tally.checksCounted << " (a try used " << tally.triesUsed
            << ", credit earned " << tally.creditsEarned << ", after the solution was shown "
            << tally.checksAfterShown << "), shows played out " << tally.showsPlayedOut
            << ", cut short " << tally.showsCutShort << "\n";
  // Pixel counts differ with the scale, so they are printed for each one. A run of 0 steps divides
  // by 1 instead of 0.
  for (std::size_t i = 0; i < settings.scales.size(); ++i)
    std::cout << "scale " << std::setprecision(2) << settings.scales[i]
              << ": device pixels per step repainted " << std::setprecision(0)
              << static_cast<double>(figures.tally[i].devicePixelsRepainted) /
                     static_cast<double>(std::max<std::size_t>(figures.steps, 1))
              << ", compared "
              << static_cast<double>(figures.tally[i].devicePixelsCompared) /
                     static_cast<double>(std::max<std::size_t>(figures.steps, 1))
              << "\n";
  // The same steps are set against processor time and against elapsed time.
  std::cout << "all scales together: " << perSecond(figures.steps, cpu) << " steps/s in "
            << std::setprecision(1) << std::chrono::duration<double>(cpu).count()
            << " s of processor time; " << std::setprecision(0) << perSecond(figures.steps, wall)
            << " steps/s in " << std::setprecision(1) << std::chrono::duration<double>(wall).count()
            << " s on the wall clock\n";
  // The figures above are printed whether or not a rule broke; shrinking comes last, so its time
  // is not part of them.
  if (!figures.failure) {
    std::cout << "every rule held\n";
    return 0;
  }
  reportFailure(*figures.failure, settings);
  return 1;
}
