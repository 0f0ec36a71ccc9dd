// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/PoFile.h"

#include <algorithm>

namespace avl::text::po {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix just compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

std::string_view trimmed(std::string_view text) {
  // Counting '\r' as blank lets files with CRLF line ends read like those with LF. The result is a
  // view into the caller's text and lives no longer than that.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

int octalDigit(char c) {
  // -1 marks a character that is no digit; 0 is a digit, so callers must compare with 0 rather
  // than test for truth.
  return c >= '0' && c <= '7' ? c - '0' : -1;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A quoted string as PO writes it, C's escapes included; the text after it may only be blank.
std::optional<std::string> unquoted(std::string_view text, std::string& error) {
  // Once the blanks are gone, the closing quote has to be the very last character, which is what
  // the check in the loop relies on.
  text = trimmed(text);
  if (text.size() < 2 || text.front() != '"') {
    error = "a quoted string was expected";
    return std::nullopt;
  }
  std::string out;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      if (i + 1 != text.size()) {
        error = "text after the closing quote";
        return std::nullopt;
      }
      return out;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash as the last character leaves the loop and is reported as a missing closing
    // quote.
    if (++i == text.size()) break;
    const char e = text[i];
    switch (e) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'v':
        out += '\v';
        break;
      case '\\':
      case '"':
      case '\'':
      case '?':
        out += e;
        break;
      case 'x': {
        int value = 0;
        std::size_t digits = 0;
        // Takes two digits at most: \x414 gives 'A' (4 * 16 + 1 = 65) followed by a plain '4'.
        while (i + 1 < text.size() && hexDigit(text[i + 1]) >= 0 && digits < 2) {
          value = value * 16 + hexDigit(text[++i]);
          ++digits;
        }
        if (digits == 0) {
          error = "\\x without a hex digit";
          return std::nullopt;
        }
        out += static_cast<char>(value);
        break;
      }
      default: {
        if (octalDigit(e) < 0) {
          error = std::string("unknown escape \\") + e;
          return std::nullopt;
        }
        // The digit after the backslash is already the first of up to three: \101 gives 64 + 0 + 1
        // = 65, 'A'.
        int value = octalDigit(e);
        for (int more = 0; more < 2 && i + 1 < text.size() && octalDigit(text[i + 1]) >= 0; ++more)
          value = value * 8 + octalDigit(text[++i]);
        out += static_cast<char>(value);
      }
    }
  }
  error = "the string has no closing quote";
  return std::nullopt;
}

// The entry being read: which keyword's string a continuation line adds to.
enum class Field { None, Id, Str };

}  // namespace

// Reads line by line into one open entry, which `finish` checks and files at a blank line, a
// comment after its msgstr, the next msgid or the end of the text. The first error ends the
// reading, and no partial file is returned.
Parsed parse(std::string_view text) {
  File file;
  bool headerSeen = false;
  Entry entry;
  bool haveId = false;
  bool haveStr = false;
  // Flags and notes stand before the msgid they belong to, so they wait here until that msgid is
  // read.
  bool fuzzyNext = false;
  std::vector<std::string> notesNext;
  Field field = Field::None;
  int lineNumber = 0;
  std::string error;

  const auto fail = [&](int at, const std::string& what) {
    return Parsed{std::nullopt, "line " + std::to_string(at) + ": " + what};
  };
  // Ends the entry being read, if there is one; false with `error` set when it is incomplete.
  const auto finish = [&]() {
    // With no open entry there is nothing to do, so repeated blank lines and comments may call
    // this freely.
    if (!haveId) return true;
    if (!haveStr) {
      error = "msgid without msgstr";
      return false;
    }
    // Tested only now because a long message also starts with an empty msgid and gets its text
    // from the lines after it. For the same reason duplicates are looked for here, on the complete
    // msgid.
    if (entry.msgid.empty()) {
      if (headerSeen) {
        error = "a second header";
        return false;
      }
      headerSeen = true;
      file.header = entry.msgstr;
    } else {
      for (const Entry& earlier : file.entries) {
        if (earlier.msgid == entry.msgid) {
          error = "the message is given twice, first on line " + std::to_string(earlier.line);
          return false;
        }
      }
      file.entries.push_back(entry);
    }
    // Clearing `field` as well means that a quoted string after a blank line is refused instead of
    // being added to a finished entry.
    entry = Entry{};
    haveId = haveStr = false;
    field = Field::None;
    return true;
  };

  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a line end is read like the others; `start` then lies beyond the text
    // and the loop ends.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trimmed(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (end == text.size() && line.empty()) break;

    if (line.empty()) {
      if (!finish()) return fail(entry.line, error);
      continue;
    }
    if (line.front() == '#') {
      // A comment ends the entry before it; "#~" marks an obsolete entry, which counts for
      // nothing, and "#," the flags of the next entry.
      if (haveStr && !finish()) return fail(entry.line, error);
      if (startsWith(line, "#.")) {
        std::string_view note = line.substr(2);
        // Drops a single blank only, so any further indentation of the note is kept.
        if (!note.empty() && note.front() == ' ') note.remove_prefix(1);
        notesNext.emplace_back(note);
      }
      if (startsWith(line, "#,")) {
        std::string_view flags = line.substr(2);
        // "#, c-format, fuzzy" is taken apart at the commas and each flag trimmed; flags other
        // than fuzzy are passed over.
        while (!flags.empty()) {
          const std::size_t comma = flags.find(',');
          if (trimmed(flags.substr(0, comma)) == "fuzzy") fuzzyNext = true;
          if (comma == std::string_view::npos) break;
          flags.remove_prefix(comma + 1);
        }
      }
      continue;
    }
    if (startsWith(line, "msgctxt"))
      return fail(lineNumber, "message contexts are not used by the board");
    // Neither form would pass the keyword checks below. Catching them here gives the translator
    // the reason instead of the general message.
    if (startsWith(line, "msgid_plural") || startsWith(line, "msgstr["))
      return fail(lineNumber, "plural forms are not used by the board");

    // The keyword must be followed by a blank or the line's end, so that longer words beginning
    // with it do not count.
    if (startsWith(line, "msgid") && (line.size() == 5 || line[5] == ' ' || line[5] == '\t')) {
      // Must come before the entry's fields are overwritten below. An error here concerns the
      // earlier entry and so names that entry's line.
      if (!finish()) return fail(entry.line, error);
      const std::optional<std::string> value = unquoted(line.substr(5), error);
      if (!value) return fail(lineNumber, error);
      entry.msgid = *value;
      entry.line = lineNumber;
      entry.fuzzy = fuzzyNext;
      entry.notes = std::move(notesNext);
      fuzzyNext = false;
      // A vector that has been moved from need not be empty, so it is cleared before it gathers
      // the next entry's notes.
      notesNext.clear();
      haveId = true;
      field = Field::Id;
    } else if (startsWith(line, "msgstr") &&
               (line.size() == 6 || line[6] == ' ' || line[6] == '\t')) {
      // Refuses both a msgstr with no open msgid and a second msgstr for the same one.
      if (!haveId || haveStr) return fail(lineNumber, "msgstr without its msgid");
      const std::optional<std::string> value = unquoted(line.substr(6), error);
      if (!value) return fail(lineNumber, error);
      entry.msgstr = *value;
      haveStr = true;
      field = Field::Str;
    } else if (line.front() == '"') {
      // Continuation lines are joined with nothing between them: "Good " and "day" become "Good
      // day", and a line break must be written as \n.
      const std::optional<std::string> value = unquoted(line, error);
      if (!value) return fail(lineNumber, error);
      switch (field) {
        case Field::Id:
          entry.msgid += *value;
          break;
        case Field::Str:
          entry.msgstr += *value;
          break;
        case Field::None:
          return fail(lineNumber, "a string that belongs to no msgid or msgstr");
      }
    } else {
      return fail(lineNumber, "a line that is no part of a PO file");
    }
  }
  // The last entry may have no blank line after it, so it is filed here.
  if (!finish()) return fail(entry.line, error);
  return {file, {}};
}

std::string headerField(std::string_view header, std::string_view name) {
  std::size_t start = 0;
  while (start < header.size()) {
    std::size_t end = header.find('\n', start);
    if (end == std::string_view::npos) end = header.size();
    const std::string_view line = header.substr(start, end - start);
    start = end + 1;
    // Only the first colon parts name and value, so "A: b:c" gives "b:c". The name must match
    // exactly, case included, and the first matching line wins.
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && trimmed(line.substr(0, colon)) == name)
      return std::string(trimmed(line.substr(colon + 1)));
  }
  return {};
}

std::vector<std::size_t> blanksOf(std::string_view message) {
  // The same reading as fill's: "{" digits "}".
  std::vector<std::size_t> blanks;
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] != '{') continue;
    std::size_t j = i + 1;
    std::size_t index = 0;
    while (j < message.size() && message[j] >= '0' && message[j] <= '9')
      index = index * 10 + static_cast<std::size_t>(message[j++] - '0');
    // At least one digit is needed, so "{}" and "{a}" are plain text. After a failed try `i` stays
    // put and the search goes on at the next character, which finds the blank in "{{0}".
    if (j > i + 1 && j < message.size() && message[j] == '}') {
      blanks.push_back(index);
      i = j;
    }
  }
  // unique drops only equal neighbours, so the sort has to come first: "{1} {0} {1}" gives 0, 1, 1
  // and then 0, 1.
  std::sort(blanks.begin(), blanks.end());
  blanks.erase(std::unique(blanks.begin(), blanks.end()), blanks.end());
  return blanks;
}

std::vector<std::string> linguas(std::string_view text) {
  std::vector<std::string> codes;
  std::string code;
  bool comment = false;
  for (const char c : text) {
    // The line end closes the comment before the test below and is itself a blank, so the next
    // line starts afresh. A "#" right after a code ends that code: "de#x" gives "de".
    if (c == '\n') comment = false;
    if (c == '#') comment = true;
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (comment || blank) {
      if (!code.empty()) codes.push_back(code);
      code.clear();
      continue;
    }
    code += c;
  }
  // Keeps a last code that no blank or line end follows.
  if (!code.empty()) codes.push_back(code);
  return codes;
}

}  // namespace avl::text::po
