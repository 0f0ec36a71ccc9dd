// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/PoFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace avl::text::po {
namespace {

// A file as translators' tools write it: a header, comments of every kind, notes from the
// sources, a fuzzy guess, a message over several lines, escapes, an untranslated message and an
// obsolete one.
constexpr std::string_view kFile = R"(# Translator's comment
msgid ""
msgstr ""
"Project-Id-Version: avl-board\n"
"Language: en\n"

#. extracted comment
#: src/cases/Catalogue.h:40
msgid "Fall 1"
msgstr "Case 1"

#, fuzzy, c-format
#| msgid "Fall 2"
#. command line
#.second note
msgid "Fall 2"
msgstr "Case 2?"

msgid ""
"Zeile eins\n"
"Zeile \"zwei\"\t\\"
msgstr "Line one\nLine \"two\"\t\\"

msgid "Gr\303\274\xc3\x9f{0}"
msgstr ""

#~ msgid "Alt"
#~ msgstr "Old"
msgid "Knoten {0}"
msgstr "Node {0}")";

// Compares kFile's entries with a list in file order. The header is kept apart from the entries
// and the "#~" pair gives none, so five remain. The third message also opens with an empty msgid
// line, yet it is no header, because its continuation lines give it a text.
TEST(PoFile, ReadsEntriesWithTheirFlagsAndEscapes) {
  const Parsed parsed = parse(kFile);
  ASSERT_TRUE(parsed.file) << parsed.error;
  EXPECT_EQ(headerField(parsed.file->header, "Language"), "en");
  EXPECT_EQ(headerField(parsed.file->header, "Project-Id-Version"), "avl-board");
  // A field that the header does not have reads as an empty string, not as an error.
  EXPECT_EQ(headerField(parsed.file->header, "Last-Translator"), "");

  struct Expected {
    std::string msgid;
    std::string msgstr;
    bool fuzzy;
    int line;
    std::vector<std::string> notes;
  };
  // kFile is a raw string, so its escapes reach the parser unread. In the fourth message, octal
  // 303 274 and hex c3 9f are the UTF-8 bytes of "ü" and "ß".
  const std::vector<Expected> expected = {
      {"Fall 1", "Case 1", false, 9, {"extracted comment"}},
      {"Fall 2", "Case 2?", true, 16, {"command line", "second note"}},
      {"Zeile eins\nZeile \"zwei\"\t\\", "Line one\nLine \"two\"\t\\", false, 19, {}},
      {"Grüß{0}", "", false, 24, {}},
      {"Knoten {0}", "Node {0}", false, 29, {}},
  };
  // Has to stop the test on a mismatch, since the loop indexes the entries up to the expected
  // size.
  ASSERT_EQ(parsed.file->entries.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Entry& entry = parsed.file->entries[i];
    EXPECT_EQ(entry.msgid, expected[i].msgid) << i;
    EXPECT_EQ(entry.msgstr, expected[i].msgstr) << i;
    EXPECT_EQ(entry.fuzzy, expected[i].fuzzy) << i;
    EXPECT_EQ(entry.line, expected[i].line) << i;
    EXPECT_EQ(entry.notes, expected[i].notes) << i;
  }
}

// The first message ends its lines with "\r\n" and the last one has no line break at all. The "\r"
// must not end up in a text, and the end of the input has to complete the open message.
TEST(PoFile, CarriageReturnsAndAMissingLastLineBreakReadTheSame) {
  const Parsed parsed = parse("msgid \"a\"\r\nmsgstr \"b\"\r\n\r\nmsgid \"c\"\nmsgstr \"d\"");
  ASSERT_TRUE(parsed.file) << parsed.error;
  ASSERT_EQ(parsed.file->entries.size(), 2u);
  EXPECT_EQ(parsed.file->entries[0].msgstr, "b");
  EXPECT_EQ(parsed.file->entries[1].msgid, "c");
  EXPECT_EQ(parsed.file->entries[1].msgstr, "d");
  EXPECT_TRUE(parsed.file->header.empty());
}

TEST(PoFile, RefusesWhatItCannotReadWithTheLine) {
  struct Row {
    const char* name;
    std::string_view text;
    std::string error;
  };
  // Contexts and plural forms are valid in PO files, yet they are refused outright and not
  // skipped.
  const Row rows[] = {
      {"unterminated", "msgid \"a\nmsgstr \"b\"\n", "line 1: the string has no closing quote"},
      {"text after the string", "msgid \"a\" x\nmsgstr \"b\"\n",
       "line 1: text after the closing quote"},
      {"no quotes", "msgid a\nmsgstr \"b\"\n", "line 1: a quoted string was expected"},
      {"unknown escape", "msgid \"a\"\nmsgstr \"\\q\"\n", "line 2: unknown escape \\q"},
      {"msgid without msgstr", "msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"c\"\n",
       "line 1: msgid without msgstr"},
      {"msgid without msgstr at the end", "msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"c\"\n",
       "line 4: msgid without msgstr"},
      {"msgstr without msgid", "msgstr \"b\"\n", "line 1: msgstr without its msgid"},
      {"two msgstr", "msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n",
       "line 3: msgstr without its msgid"},
      {"given twice", "msgid \"a\"\nmsgstr \"b\"\n\n# again\nmsgid \"a\"\nmsgstr \"c\"\n",
       "line 5: the message is given twice, first on line 1"},
      {"two headers", "msgid \"\"\nmsgstr \"x\"\n\nmsgid \"\"\nmsgstr \"y\"\n",
       "line 4: a second header"},
      {"a context", "msgctxt \"menu\"\nmsgid \"a\"\nmsgstr \"b\"\n",
       "line 1: message contexts are not used by the board"},
      {"plural forms", "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\n",
       "line 2: plural forms are not used by the board"},
      {"a loose string", "\"a\"\nmsgid \"b\"\nmsgstr \"c\"\n",
       "line 1: a string that belongs to no msgid or msgstr"},
      {"a stray line", "msgid \"a\"\nmsgstr \"b\"\nmsgstring \"c\"\n",
       "line 3: a line that is no part of a PO file"},
  };
  for (const Row& row : rows) {
    const Parsed parsed = parse(row.text);
    EXPECT_FALSE(parsed.file) << row.name;
    EXPECT_EQ(parsed.error, row.error) << row.name;
  }
}

// The parser sees \101\x42\7\0101. Octal 101 is 65, "A"; hex 42 is "B"; \7 ends at the next
// backslash and gives the bell; \010 is full after three digits and gives a backspace, which
// leaves the "1" as plain text. The msgstr's two bytes together make one UTF-8 letter.
TEST(PoFile, NumericEscapesGiveTheirBytes) {
  const Parsed parsed = parse("msgid \"\\101\\x42\\7\\0101\"\nmsgstr \"\\xc3\\xa4\"\n");
  ASSERT_TRUE(parsed.file) << parsed.error;
  ASSERT_EQ(parsed.file->entries.size(), 1u);
  EXPECT_EQ(parsed.file->entries[0].msgid, "AB\a\b1") << "an octal escape takes three digits";
  EXPECT_EQ(parsed.file->entries[0].msgstr, "ä");
}

// The numbers come back in rising order, each once: "{10}{2}" gives 2 and 10, sorted as numbers
// and not as text. Braces around anything but digits are passed over, while the inner pair of
// "{{0}}" still counts.
TEST(PoFile, BlanksAreReadAsFillReadsThem) {
  struct Row {
    const char* message;
    std::vector<std::size_t> blanks;
  };
  const Row rows[] = {
      {"Knoten {0}", {0}},  {"{1} unter {0}, {1}", {0, 1}},
      {"{10}{2}", {2, 10}}, {"{} {x} {0 {-1} 1}", {}},
      {"{{0}}", {0}},       {"", {}},
  };
  for (const Row& row : rows) EXPECT_EQ(blanksOf(row.message), row.blanks) << row.message;
}

// Spaces, tabs and line ends all part the codes, and "#" drops the rest of its line even after a
// code: "fr de_AT # Austrian" gives two.
TEST(PoFile, LinguasListsCodesBetweenBlanksAndComments) {
  EXPECT_EQ(linguas("# languages\nen\n\nfr de_AT # Austrian\n\tpt_BR\r\n#sv\n"),
            (std::vector<std::string>{"en", "fr", "de_AT", "pt_BR"}));
  EXPECT_EQ(linguas("en"), std::vector<std::string>{"en"});
  EXPECT_TRUE(linguas("# none yet\n").empty());
}

}  // namespace
}  // namespace avl::text::po
