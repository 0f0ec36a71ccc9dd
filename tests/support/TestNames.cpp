// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestNames.h"

#include <cctype>

namespace avl::testing {

// Keeps letters and digits; a dropped run only sets a flag that capitalises the next kept
// character, so "h-2 left" gives "h2Left". Leading separators set nothing, as the name is still
// empty.
std::string camelCaseName(std::string_view text) {
  std::string name;
  bool wordStarts = false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!std::isalnum(byte)) {
      wordStarts = !name.empty();
      continue;
    }
    if (name.empty())
      name += static_cast<char>(std::tolower(byte));
    else
      name += wordStarts ? static_cast<char>(std::toupper(byte)) : c;
    wordStarts = false;
  }
  return name;
}

}  // namespace avl::testing
