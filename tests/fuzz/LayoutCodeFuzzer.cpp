// SPDX-License-Identifier: GPL-3.0-or-later

// The layout code's reader, fed anything at all by libFuzzer. Besides what the sanitizers catch,
// every input must keep these rules, or the run stops here:
//   - a text that is not read gets a message, and a paste of it leaves the board as it was;
//   - a text that is read is the one spelling of its arrangement: writing it gives it back;
//   - laid out on a board, it is the board's arrangement and the board's code;
//   - a paste lays out exactly the code the text holds, or nothing.
//
// With AVL_FUZZ_WRITE_SEEDS=<folder> in the environment it writes its seed corpus there and ends:
// the codes of the home layout, of the seventeen cases and of the longest arrangement, a link
// and a few broken codes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "SeedWriter.h"
#include "app/LayoutCode.h"
#include "app/Session.h"
#include "cases/Catalogue.h"

namespace {

using namespace avl;

class StillClock final : public platform::Clock {
 public:
  Time now() const override { return Time{0}; }
};

void require(bool rule, const char* what) {
  if (rule) return;
  std::fprintf(stderr, "layout code fuzzer: broken: %s\n", what);
  std::abort();
}

std::vector<std::string> seeds() {
  std::vector<std::string> made{app::writeCode(app::homeArrangement()).code};
  for (const cases::Case& listed : cases::kCatalogue)
    made.push_back(app::writeCode(app::arrangementOfCase(listed)).code);
  app::Arrangement longest = app::homeArrangement();
  for (std::size_t i = 0; i < app::kPieceCount; ++i)
    longest.corners[i] = {app::kLowestPosition + static_cast<int>(i),
                          app::kHighestPosition - static_cast<int>(i)};
  longest.edgesLeaningRight = 0b010101;
  longest.chosen = &cases::kCatalogue.back();
  made.push_back(app::writeCode(longest).code);
  made.push_back("https://example.org/avl-board.html#" + made[5] + "\n");
  // Broken: another version, a letter that no code has, cut short, a place too many, a piece
  // beyond the range, a piece at home named as moved.
  made.insert(made.end(), {"avl2.AAAAAAA", "avl1.AAAA=AA", "avl1.AAAAAA", "avl1.AAAAAAAAAAAA",
                           "avl1.AAAAAABSAAAA", "avl1.AAAAAABCBQQK", "Fall 4.3.1"});
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  avl::fuzz::writeSeedsIfAsked("layout code fuzzer", seeds());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const StillClock clock;
  static app::Session& board = *new app::Session(clock);
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const app::CodeReading read = app::readCode(text);
  if (!read.arrangement) {
    require(!read.message.empty(), "a text that is not read gets a message");
  } else {
    require(read.message.empty(), "a code that is read gets no message");
    require(app::writeCode(*read.arrangement).code == text, "one spelling for each arrangement");
    require(board.openWith(text).empty(), "a code that reads opens");
    require(board.arrangement() == *read.arrangement, "the board takes the code's arrangement");
    require(board.layoutCode().code == text, "the board's code is the code it was laid out from");
  }

  const app::Arrangement before = board.arrangement();
  const app::PasteOutcome pasted = board.paste(text);
  const std::optional<std::string_view> inText = app::codeInText(text);
  switch (pasted.what) {
    case app::Pasted::Nothing:
      require(!inText, "a text that holds a code is laid out or refused");
      require(board.arrangement() == before, "a paste that does nothing changes nothing");
      break;
    case app::Pasted::Refused:
      require(inText && !app::readCode(*inText).arrangement, "only a broken code is refused");
      require(!pasted.message.empty(), "a refused paste says why");
      require(board.arrangement() == before, "a refused paste leaves the board as it was");
      break;
    case app::Pasted::LaidOut: {
      require(inText.has_value(), "only a code is laid out");
      const app::CodeReading pastedCode = app::readCode(*inText);
      require(pastedCode.arrangement && board.arrangement() == *pastedCode.arrangement,
              "a paste lays out the code's arrangement whole");
      break;
    }
  }
  return 0;
}
