// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "text/Translation.h"

// What the program says about itself: --help, --version, and the lists that the help and the
// command line's messages share. Written in the command line's language when they are made.

namespace avl::app {

std::string helpText();
std::string versionText();

// Every command's caption, the German ones first, then those of each other language: "Fall 1",
// ..., "Fall 5.3.3", or in English "Case 1", ...
std::string caseList();

// The board's keys, one command row a line or more: its keys, then what it does, in columns
// `keyColumn` characters wide, the text broken at `width` characters.
std::string keyList(text::Language language, std::size_t keyColumn, std::size_t width);

}  // namespace avl::app
