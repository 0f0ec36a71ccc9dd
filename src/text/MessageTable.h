// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace avl::text {

// The board's translations, written at build time from the translators' files (po/LINGUAS and
// po/<code>.po) by avl-text-gen: one table of the board's messages and one of the command
// line's, which only the desktop program links.
struct MessageTable {
  // The languages: "de" first, the board's own, then "en", then any further ones.
  std::span<const std::string_view> codes;
  // The German text of every translated message, in byte order.
  std::span<const std::string_view> german;
  // For each language after German in turn, its text of every message in the order of
  // `german`; empty where it has none. Every text ends in a zero byte beyond its view.
  std::span<const std::string_view> translated;
};

const MessageTable& messageTable();
const MessageTable& commandLineMessageTable();

// The message in the language that stands at `language` in the table's codes, from its German
// text; in English where that language lacks it, and the German text where the table has none.
std::string_view lookUp(const MessageTable& table, std::string_view german, std::size_t language);

}  // namespace avl::text
