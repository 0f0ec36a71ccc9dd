// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Translation.h"

#include <vector>

namespace avl::text {

namespace {

Language current = Language::German;

}  // namespace

Language language() {
  return current;
}

void setLanguage(Language language) {
  current = language;
}

std::string_view tr(std::string_view german) {
  return german;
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
        i = close;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace avl::text
