// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CheckCommand.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>

#include "app/Arrangement.h"
#include "app/LayoutCode.h"
#include "app/Version.h"
#include "board/Board.h"
#include "board/StoredDescription.h"
#include "cases/MenuTree.h"
#include "check/Judging.h"
#include "check/VerdictJson.h"
#include "text/Translation.h"

namespace avl::app {

namespace {

using text::fill;
using text::tr;
using text::trimmed;

// Input shown back to the user on a terminal: no control characters, and not too long (cut
// between two characters).
std::string shownBack(std::string_view text) {
  constexpr std::size_t kLongest = 60;
  std::size_t cut = std::min(text.size(), kLongest);
  while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
    --cut;
  std::string out;
  for (const char c : text.substr(0, cut)) {
    const auto byte = static_cast<unsigned char>(c);
    out += byte < 0x20 || byte == 0x7F ? '?' : c;
  }
  if (cut < text.size()) out += "…";
  return out;
}

enum class Outcome { Correct = 0, Fault = 1, BadInput = 2 };

// A line of --check - that holds no input: a blank one, or a comment, which starts with "#". A
// link's fragment as the page's address shows it ("#avl1.…") is a layout code all the same.
bool isNoInput(std::string_view line) {
  const std::string_view text = trimmed(line);
  return text.empty() || (text.front() == '#' && !looksLikeCode(text.substr(1)));
}

Outcome checkOne(std::string_view text, bool json, TForm1& board, std::ostream& out) {
  const ReadCheckInput read = readCheckInput(text, board);
  if (!read.input) {
    out << (json ? check::badInputJson(text, read.problem) : read.problem) << '\n';
    return Outcome::BadInput;
  }
  const check::Verdict verdict = check::judge(read.input->arrangement, read.input->chosen);
  out << (json ? check::verdictJson(verdict, trimmed(text)) : verdict.message) << '\n';
  return verdict.correct() ? Outcome::Correct : Outcome::Fault;
}

}  // namespace

ReadCheckInput readCheckInput(std::string_view text, TForm1& board) {
  const std::string_view input = trimmed(text);
  if (input.empty())
    return {std::nullopt,
            std::string(tr("Leere Eingabe: erwartet wird ein Fall oder ein Layout-Code"))};
  // A link to the page counts as the code in its fragment, as a pasted one does.
  if (const std::optional<std::string_view> code = codeInText(input);
      code && looksLikeCode(*code)) {
    const CodeReading read = readCode(*code);
    if (!read.arrangement) return {std::nullopt, read.message};
    layOut(board, *read.arrangement);
    return {CheckInput{placementsOf(board), read.arrangement->chosen}, {}};
  }
  if (const cases::MenuEntry* entry = cases::commandCaptioned(input)) {
    if (auto* command = dynamic_cast<platform::TMenuItem*>(board.FindComponent(entry->name))) {
      command->Click();
      return {CheckInput{placementsOf(board), cases::caseOfItem(entry->name)}, {}};
    }
  }
  return {std::nullopt,
          fill(tr("„{0}“ ist weder ein Fall noch ein Layout-Code"), {shownBack(input)})};
}

int runCheckCommand(std::string_view input, bool json, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  TForm1 board;
  if (input != "-") {
    const Outcome outcome = checkOne(input, json, board, out);
    out.flush();
    return static_cast<int>(outcome);
  }
  std::array<std::size_t, 3> given{};  // verdicts by outcome
  std::size_t skipped = 0;
  Outcome worst = Outcome::Correct;
  std::string line;
  while (std::getline(in, line)) {
    if (isNoInput(line)) {
      ++skipped;
      continue;
    }
    const Outcome outcome = checkOne(line, json, board, out);
    ++given[static_cast<std::size_t>(outcome)];
    worst = std::max(worst, outcome);
  }
  out.flush();
  const auto count = [&](Outcome outcome) {
    return std::to_string(given[static_cast<std::size_t>(outcome)]);
  };
  const std::size_t verdicts = given[0] + given[1] + given[2];
  if (verdicts == 0) {
    err << fill(text::trCommandLine(
                    "{0}: --check - las keine Eingabe: einen Fall oder einen Layout-Code "
                    "je Zeile"),
                {kProgramName})
        << '\n';
    return static_cast<int>(Outcome::BadInput);
  }
  // Beside the verdicts, which keep standard output to one a line: how many there were.
  err << fill(text::trCommandLine(
                  "{0}: --check -: Urteile: {1}, davon richtig: {2}, mit Fehler: {3}, "
                  "nicht lesbar: {4}; übersprungene Zeilen: {5}"),
              {kProgramName, std::to_string(verdicts), count(Outcome::Correct),
               count(Outcome::Fault), count(Outcome::BadInput), std::to_string(skipped)})
      << '\n';
  return static_cast<int>(worst);
}

}  // namespace avl::app
