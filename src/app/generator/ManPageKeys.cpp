// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the manual page with its KEYS section made from the board's command rows, in English:
// the page's template holds the line `.\" KEYS` where the section goes.
//
// Usage: avl-man-page-keys TEMPLATE OUTPUT

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/BoardCommands.h"
#include "app/KeysShown.h"
#include "text/Translation.h"

namespace {

// Text as roff reads it: a backslash doubled, a line never starting with a period or an
// apostrophe, which roff would take for a request.
std::string roff(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string keysSection() {
  using avl::text::Language;
  std::string section = ".SH KEYS\n";
  bool first = true;
  for (const avl::app::CommandRow& row : avl::app::kBoardCommands) {
    if (row.chordCount() == 0) continue;  // a control gives it, no key
    section += first ? ".TP 24n\n" : ".TP\n";
    first = false;
    section += ".B " + roff(avl::app::keysShown(row, Language::English)) + "\n";
    std::string what(avl::text::translated(row.description, Language::English));
    if (!what.empty() && what[0] >= 'a' && what[0] <= 'z')
      what[0] = static_cast<char>(what[0] - 32);
    section += roff(what) + ".\n";
  }
  return section;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: avl-man-page-keys TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "avl-man-page-keys: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream page;
  std::string line;
  bool placed = false;
  while (std::getline(in, line)) {
    if (line == ".\\\" KEYS") {
      page << keysSection();
      placed = true;
    } else {
      page << line << '\n';
    }
  }
  if (!placed) {
    std::cerr << "avl-man-page-keys: " << argv[1] << " has no line .\\\" KEYS\n";
    return 1;
  }
  std::ofstream out(argv[2]);
  out << page.str();
  return out ? 0 : 1;
}
