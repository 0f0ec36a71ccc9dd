// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Translation.h"

#include <algorithm>

#include "text/MessageTable.h"

namespace avl::text {

namespace {

// Finds messages by their German text in a table sorted by that text, and prepares strings for
// showing inside them. The language set last is one variable shared by the whole program: tr reads
// it at each call and hands it through translated to lookUp, so a change affects later calls, not
// text already returned.
Language current = Language::German;

}  // namespace

std::optional<Language> Language::withCode(std::string_view code) {
  const auto codes = messageTable().codes;
  // A language is just its position in the table's codes, so their order decides what each index
  // means.
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return Language(static_cast<std::uint8_t>(i));
  return std::nullopt;
}

std::vector<Language> Language::all() {
  std::vector<Language> languages;
  for (std::size_t i = 0; i < messageTable().codes.size(); ++i)
    languages.push_back(Language(static_cast<std::uint8_t>(i)));
  return languages;
}

std::string_view Language::code() const {
  return messageTable().codes[index_];
}

Language language() {
  return current;
}

void setLanguage(Language language) {
  current = language;
}

std::string_view tr(std::string_view german) {
  return translated(german, current);
}

std::string_view translated(std::string_view german, Language into) {
  return lookUp(messageTable(), german, into.index());
}

std::string_view lookUp(const MessageTable& table, std::string_view german, std::size_t language) {
  // German has no row of translations, and an index beyond the codes would read past the table.
  if (language == 0 || language >= table.codes.size()) return german;
  // The binary search needs the German texts in byte order; it may stop at a greater neighbour,
  // hence the comparison below.
  const auto found = std::lower_bound(table.german.begin(), table.german.end(), german);
  if (found == table.german.end() || *found != german) return german;
  // A language whose file lacks the message shows it in English, the language for every
  // locale the board does not speak, and German only where English lacks it too.
  const auto column = static_cast<std::size_t>(found - table.german.begin());
  for (const std::size_t tried : {language, Language::English.index()}) {
    // Rows start with the language of index 1: with 100 messages, language 2 and column 5 read
    // entry 1 * 100 + 5 = 105.
    const std::string_view text = table.translated[(tried - 1) * table.german.size() + column];
    if (!text.empty()) return text;
  }
  return german;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlank);
  // Blank or empty text ends here, since substr throws for a start of npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::string shortened(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string out;
  // Counts bytes, so a two-byte UTF-8 character shows as two '?'.
  for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    out += byte >= 0x20 && byte < 0x7f ? text[i] : '?';
  }
  if (text.size() > kShown) out += "...";
  return out;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> given(values);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::size_t close = pattern.find('}', i);
    if (pattern[i] == '{' && close != std::string_view::npos && close > i + 1) {
      const std::string_view digits = pattern.substr(i + 1, close - i - 1);
      std::size_t index = 0;
      bool number = true;
      for (const char c : digits) {
        number = number && c >= '0' && c <= '9';
        index = index * 10 + static_cast<std::size_t>(c - '0');
      }
      if (number && index < given.size()) {
        out += given[index];
        // Resumes after the brace, so blanks inside an inserted value are not filled.
        i = close;
        continue;
      }
    }
    // Copies one character only, so "{{0}" with "a" gives "{a".
    out += pattern[i];
  }
  return out;
}

}  // namespace avl::text
