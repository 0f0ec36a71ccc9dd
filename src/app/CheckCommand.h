// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Arrangement.h"
#include "app/TForm1.h"
#include "board/Placement.h"
#include "cases/Catalogue.h"

// The check on the command line: --check reads a case or a layout code, judges the arrangement
// it stands for, and prints the verdict, as text or as JSON, one line per input.

namespace avl::app {

// What one input to --check stands for: an arrangement and the case it started from (none for
// "Grundstellung").
struct CheckInput {
  std::vector<board::Placement> arrangement;
  const cases::Case* chosen = nullptr;
};

// An input read, or why it could not be: a message in the board's language.
struct ReadCheckInput {
  std::optional<CheckInput> input;
  std::string problem;
};

// Reads one input: a menu command's caption in either language as --export takes it ("Fall 4.1",
// "Case 4.1", "Grundstellung"), laid out on `board` as the command lays it out, or a layout code
// (or a link to the page with one), laid out whole with the case it records; spaces around it do
// not count.
ReadCheckInput readCheckInput(std::string_view text, TForm1& board);

// --check INPUT, or --check - for one input per line of `in`: one verdict per line on `out`, as
// text or as JSON. Standard input may hold blank lines and comments (lines that start with "#"),
// which are skipped; at its end `err` says how many verdicts there were, and of which outcome.
// The exit code: 0 when every verdict is correct, 1 when one finds a fault, 2 when an input
// cannot be read (the other lines are judged all the same) or `in` holds none.
int runCheckCommand(std::string_view input, bool json, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace avl::app
