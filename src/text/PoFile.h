// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace avl::text::po {

// A translation file in gettext's PO form, as translators' tools write it: German messages
// (msgid) with their text in one language (msgstr). Only what the board uses is read: plain
// messages, comments and the fuzzy flag; contexts and plural forms are refused.

struct Entry {
  std::string msgid;
  std::string msgstr;  // empty: not translated yet
  bool fuzzy = false;  // a tool's guess that a translator has not confirmed
  int line = 0;        // where its msgid stands
  // The notes that the sources give translators ("#." lines), each without its "#. ".
  std::vector<std::string> notes;
};

struct File {
  std::string header;          // the msgstr of the entry with the empty msgid
  std::vector<Entry> entries;  // every other live entry, in the file's order
};

struct Parsed {
  std::optional<File> file;
  std::string error;  // "line N: what is wrong", when there is no file
};

Parsed parse(std::string_view text);

// The value of a field of a file's header ("Language: en"), empty where it has none.
std::string headerField(std::string_view header, std::string_view name);

// The blanks "{0}", "{1}", ... that a message holds, each once, in ascending order.
std::vector<std::size_t> blanksOf(std::string_view message);

// The codes of gettext's LINGUAS list: codes between blanks and line ends, "#" to the end of a
// line a comment.
std::vector<std::string> linguas(std::string_view text);

}  // namespace avl::text::po
