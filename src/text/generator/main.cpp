// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the translators' files into the tables the board carries, or checks them against the
// messages that the sources use.
//
// Usage: avl-text-gen BOARD.cpp COMMAND_LINE.cpp PO_DIR
//          writes the two tables from PO_DIR/LINGUAS and PO_DIR/<code>.po: the board's messages,
//          and the command line's (those with the note "command line"), which the web page
//          never links
//        avl-text-gen --check MESSAGES.pot BOARD.pot PO_DIR
//          MESSAGES.pot holds every message the sources use, the command line's with their
//          note, BOARD.pot the board's alone (as xgettext finds them): every message has its
//          text in every language, with the note it has in the sources, no message serves both
//          the board and the command line, and every translated message is still used
//
// A file that is no valid PO, a translation whose blanks ("{0}", ...) differ from its German
// message's, or a file whose header names another language stops both with exit code 1.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "text/PoFile.h"

namespace {

namespace po = avl::text::po;

constexpr const char* kGerman = "de";
constexpr const char* kEnglish = "en";
// The note that marks a message of the command line, as xgettext writes it for trCommandLine.
constexpr const char* kCommandLineNote = "command line";

struct Language {
  std::string code;
  std::string path;
  po::File file;
};

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  text = out.str();
  return true;
}

bool problem(const std::string& text) {
  std::fprintf(stderr, "avl-text-gen: %s\n", text.c_str());
  return false;
}

bool readPo(const std::string& path, po::File& file) {
  std::string text;
  if (!readFile(path, text)) return problem("cannot read " + path);
  po::Parsed parsed = po::parse(text);
  if (!parsed.file) return problem(path + ": " + parsed.error);
  file = std::move(*parsed.file);
  return true;
}

// A message as a person reads it: quoted, its line breaks and quotes escaped.
std::string shown(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"' || c == '\\')
      out += std::string("\\") + c;
    else
      out += c;
  }
  return out + "\"";
}

std::string where(const std::string& path, const po::Entry& entry) {
  return path + ":" + std::to_string(entry.line);
}

// A message counts as translated where its text is there and no tool marks it as a guess.
bool translated(const po::Entry& entry) {
  return !entry.msgstr.empty() && !entry.fuzzy;
}

bool ofTheCommandLine(const po::Entry& entry) {
  return std::find(entry.notes.begin(), entry.notes.end(), kCommandLineNote) != entry.notes.end();
}

// The languages of LINGUAS, English first, each with its file read and checked.
bool readLanguages(const std::string& folder, std::vector<Language>& languages) {
  std::string list;
  if (!readFile(folder + "/LINGUAS", list)) return problem("cannot read " + folder + "/LINGUAS");
  std::vector<std::string> codes = po::linguas(list);
  // German is the board's own language, English the one it shows for every locale it does not
  // speak: English comes first among the translations.
  const auto english = std::find(codes.begin(), codes.end(), kEnglish);
  if (english == codes.end()) return problem(folder + "/LINGUAS does not list en");
  std::rotate(codes.begin(), english, english + 1);
  bool good = true;
  for (const std::string& code : codes) {
    if (code == kGerman) {
      good = problem(folder + "/LINGUAS lists de, the language the messages are written in");
      continue;
    }
    if (std::any_of(languages.begin(), languages.end(),
                    [&](const Language& read) { return read.code == code; })) {
      std::string twice = folder + "/LINGUAS lists ";
      twice += code;
      twice += " twice";
      good = problem(twice);
      continue;
    }
    std::string path = folder + "/";
    path += code;
    path += ".po";
    Language language{code, path, {}};
    if (!readPo(language.path, language.file)) {
      good = false;
      continue;
    }
    const std::string named = po::headerField(language.file.header, "Language");
    if (named != code) {
      std::string wrong = language.path + ": its header names the language '";
      wrong += named;
      wrong += "', not '";
      wrong += code;
      wrong += "'";
      good = problem(wrong);
    }
    for (const po::Entry& entry : language.file.entries) {
      if (translated(entry) && po::blanksOf(entry.msgid) != po::blanksOf(entry.msgstr))
        good = problem(where(language.path, entry) +
                       ": the translation's blanks ({0}, {1}, ...) differ from the message's");
    }
    languages.push_back(std::move(language));
  }
  return good;
}

// A C++ string literal of the text: printable ASCII as it is, every other byte as an octal
// escape (three digits, so that no digit after it joins the escape).
std::string literal(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || c == '?' || byte < 0x20 || byte >= 0x7f) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// One table as C++: the languages' codes, the German messages in byte order and each further
// language's texts of them.
std::string tableSource(const std::string& function, bool commandLine,
                        const std::vector<Language>& languages) {
  std::set<std::string> german;
  for (const Language& language : languages)
    for (const po::Entry& entry : language.file.entries)
      if (translated(entry) && ofTheCommandLine(entry) == commandLine) german.insert(entry.msgid);

  std::string out =
      "// Written by avl-text-gen from the translators' files in po/: edit those, not this.\n"
      "\n"
      "#include \"text/MessageTable.h\"\n"
      "\n"
      "#include <array>\n"
      "\n"
      "namespace avl::text {\n"
      "\n"
      "namespace {\n"
      "\n"
      "constexpr std::array<std::string_view, " +
      std::to_string(languages.size() + 1) + "> kCodes{" + literal(kGerman);
  for (const Language& language : languages) out += ", " + literal(language.code);
  out += "};\n\nconstexpr std::array<std::string_view, " + std::to_string(german.size()) +
         "> kGerman{\n";
  for (const std::string& message : german) out += "    " + literal(message) + ",\n";
  out += "};\n\nconstexpr std::array<std::string_view, " +
         std::to_string(german.size() * languages.size()) + "> kTranslated{\n";
  for (const Language& language : languages) {
    out += "    // " + language.code + "\n";
    std::map<std::string, std::string> texts;
    for (const po::Entry& entry : language.file.entries)
      if (translated(entry)) texts[entry.msgid] = entry.msgstr;
    for (const std::string& message : german) {
      const auto found = texts.find(message);
      out += "    " + literal(found == texts.end() ? std::string() : found->second) + ",\n";
    }
  }
  return out +
         "};\n"
         "\n"
         "}  // namespace\n"
         "\n"
         "const MessageTable& " +
         function +
         "() {\n"
         "  static constexpr MessageTable kTable{kCodes, kGerman, kTranslated};\n"
         "  return kTable;\n"
         "}\n"
         "\n"
         "}  // namespace avl::text\n";
}

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file.flush()) return problem("cannot write " + path);
  return true;
}

int writeTables(const std::string& board, const std::string& commandLine,
                const std::vector<Language>& languages) {
  const bool written =
      writeFile(board, tableSource("messageTable", false, languages)) &&
      writeFile(commandLine, tableSource("commandLineMessageTable", true, languages));
  return written ? 0 : 1;
}

int check(const std::string& messagesPath, const std::string& boardPath,
          const std::vector<Language>& languages) {
  po::File messages;
  po::File board;
  if (!readPo(messagesPath, messages) || !readPo(boardPath, board)) return 1;
  std::map<std::string, bool> used;  // each message, and whether the command line's
  for (const po::Entry& entry : messages.entries) used[entry.msgid] = ofTheCommandLine(entry);
  bool good = true;
  for (const po::Entry& entry : board.entries) {
    const auto found = used.find(entry.msgid);
    if (found == used.end())
      good = problem(where(boardPath, entry) + ": not among all messages: " + shown(entry.msgid));
    else if (found->second)
      good = problem(where(boardPath, entry) + ": the board and the command line both use " +
                     shown(entry.msgid) + "; give each its own message");
  }
  for (const Language& language : languages) {
    std::set<std::string> given;
    for (const po::Entry& entry : language.file.entries) {
      const auto found = used.find(entry.msgid);
      if (found == used.end()) {
        good = problem(where(language.path, entry) +
                       ": no source uses this message any more: " + shown(entry.msgid));
        continue;
      }
      if (found->second != ofTheCommandLine(entry))
        good = problem(where(language.path, entry) + ": " + shown(entry.msgid) +
                       (found->second ? " is the command line's and needs the note \"#. "
                                      : " is the board's, not the command line's: no note \"#. ") +
                       kCommandLineNote + "\"");
      if (translated(entry)) given.insert(entry.msgid);
    }
    for (const po::Entry& entry : messages.entries)
      if (!given.count(entry.msgid))
        good = problem(language.path + ": no " + language.code + " text for " + shown(entry.msgid) +
                       " (" + where(messagesPath, entry) + ")");
  }
  return good ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool checking = arguments.size() == 4 && arguments[0] == "--check";
  if (!checking && arguments.size() != 3) {
    std::fprintf(stderr,
                 "usage: avl-text-gen BOARD.cpp COMMAND_LINE.cpp PO_DIR\n"
                 "       avl-text-gen --check MESSAGES.pot BOARD.pot PO_DIR\n");
    return 2;
  }
  std::vector<Language> languages;
  if (!readLanguages(arguments.back(), languages)) return 1;
  return checking ? check(arguments[1], arguments[2], languages)
                  : writeTables(arguments[0], arguments[1], languages);
}
