// SPDX-License-Identifier: GPL-3.0-or-later

// The command line's messages, apart from the board's so that only the desktop program carries
// their table.

#include "text/MessageTable.h"
#include "text/Translation.h"

namespace avl::text {

namespace {

Language current = Language::English;

}  // namespace

Language commandLineLanguage() {
  return current;
}

void setCommandLineLanguage(Language language) {
  current = language;
}

std::string_view trCommandLine(std::string_view german) {
  return lookUp(commandLineMessageTable(), german, current.index());
}

}  // namespace avl::text
