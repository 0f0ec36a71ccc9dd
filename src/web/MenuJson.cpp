// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/MenuJson.h"

#include <cstdio>
#include <vector>

namespace avl::web {

namespace {

// Calls itself for each submenu, so the JSON nests as deep as the menu does. An empty list gives
// [], and the item pointers must not be null.
void appendItems(std::string& out, const std::vector<platform::TMenuItem*>& items) {
  out += '[';
  bool first = true;
  for (const platform::TMenuItem* item : items) {
    if (!first) out += ',';
    first = false;
    out += "{\"name\":" + jsonString(item->Name) + ",\"caption\":" + jsonString(item->Caption);
    if (item->IsSubmenu()) {
      out += ",\"items\":";
      appendItems(out, item->Items());
    }
    out += '}';
  }
  out += ']';
}

}  // namespace

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
    // character below; as unsigned it stays 195.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
      out += escaped;
    } else {
      out += c;  // UTF-8 passes through as it is
    }
  }
  return out + "\"";
}

std::string menuJson(const platform::TMainMenu& menu) {
  std::string out;
  appendItems(out, menu.Items());
  return out;
}

}  // namespace avl::web
