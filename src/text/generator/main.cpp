// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the translators' files into the table the board carries, or checks them against the
// messages that the sources use.
//
// Usage: avl-text-gen OUTPUT.cpp PO_DIR
//          writes the table from PO_DIR/LINGUAS and PO_DIR/<code>.po
//        avl-text-gen --check MESSAGES.pot PO_DIR
//          every message of MESSAGES.pot (what the sources use, as xgettext finds it) has its
//          text in every language, and every translated message is still used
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
      good = problem(folder + "/LINGUAS lists " + code + " twice");
      continue;
    }
    Language language{code, folder + "/" + code + ".po", {}};
    if (!readPo(language.path, language.file)) {
      good = false;
      continue;
    }
    const std::string named = po::headerField(language.file.header, "Language");
    if (named != code)
      good = problem(language.path + ": its header names the language '" + named + "', not '" +
                     code + "'");
    for (const po::Entry& entry : language.file.entries) {
      if (entry.msgstr.empty() || entry.fuzzy) continue;
      if (po::blanksOf(entry.msgid) != po::blanksOf(entry.msgstr))
        good = problem(language.path + ":" + std::to_string(entry.line) +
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

// A message counts as translated where its text is there and no tool marks it as a guess.
bool translated(const po::Entry& entry) {
  return !entry.msgstr.empty() && !entry.fuzzy;
}

int writeTable(const std::string& output, const std::vector<Language>& languages) {
  std::set<std::string> german;
  for (const Language& language : languages)
    for (const po::Entry& entry : language.file.entries)
      if (translated(entry)) german.insert(entry.msgid);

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
  out +=
      "};\n"
      "\n"
      "}  // namespace\n"
      "\n"
      "const MessageTable& messageTable() {\n"
      "  static constexpr MessageTable kTable{kCodes, kGerman, kTranslated};\n"
      "  return kTable;\n"
      "}\n"
      "\n"
      "}  // namespace avl::text\n";

  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  file << out;
  if (!file.flush()) {
    problem("cannot write " + output);
    return 1;
  }
  return 0;
}

int check(const std::string& potPath, const std::vector<Language>& languages) {
  po::File pot;
  if (!readPo(potPath, pot)) return 1;
  std::set<std::string> used;
  for (const po::Entry& entry : pot.entries) used.insert(entry.msgid);
  bool good = true;
  for (const Language& language : languages) {
    std::set<std::string> given;
    for (const po::Entry& entry : language.file.entries) {
      if (!used.count(entry.msgid))
        good = problem(language.path + ":" + std::to_string(entry.line) +
                       ": no source uses this message any more: " + shown(entry.msgid));
      if (translated(entry)) given.insert(entry.msgid);
    }
    for (const po::Entry& entry : pot.entries)
      if (!given.count(entry.msgid))
        good = problem(language.path + ": no " + language.code + " text for " + shown(entry.msgid) +
                       " (" + potPath + ":" + std::to_string(entry.line) + ")");
  }
  return good ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool checking = arguments.size() == 3 && arguments[0] == "--check";
  if (!checking && arguments.size() != 2) {
    std::fprintf(stderr,
                 "usage: avl-text-gen OUTPUT.cpp PO_DIR\n"
                 "       avl-text-gen --check MESSAGES.pot PO_DIR\n");
    return 2;
  }
  std::vector<Language> languages;
  if (!readLanguages(arguments.back(), languages)) return 1;
  return checking ? check(arguments[1], languages) : writeTable(arguments[0], languages);
}
