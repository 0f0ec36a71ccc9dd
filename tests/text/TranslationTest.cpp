// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/StoredDescription.h"
#include "cases/Catalogue.h"
#include "support/ScopedLanguage.h"
#include "text/MessageTable.h"

namespace avl::text {
namespace {

using testing::ScopedLanguage;

TEST(FillTest, PutsEachValueWhereItsBlankStands) {
  struct Row {
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* filled;
  };
  const Row rows[] = {
      {"Knoten {0}", {"X"}, "Knoten X"},
      // A translation may put the blanks in another order, or use one twice.
      {"{1} below {0}", {"Y", "h-3"}, "h-3 below Y"},
      {"{0}{0}", {"ab"}, "abab"},
      {"no blanks", {"unused"}, "no blanks"},
      // What is no blank of a value stays as it is.
      {"{2} {x} {} {0", {"a", "b"}, "{2} {x} {} {0"},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
      {"", {}, ""},
      {"}{0}{", {"v"}, "}v{"},
  };
  for (const Row& row : rows) EXPECT_EQ(fill(row.pattern, row.values), row.filled) << row.pattern;
}

TEST(LanguageTest, TheBoardSpeaksGermanThenEnglishEachByItsCode) {
  const std::vector<Language> all = Language::all();
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[0], Language::German);
  EXPECT_EQ(all[1], Language::English);
  EXPECT_EQ(Language::German.code(), "de");
  EXPECT_EQ(Language::English.code(), "en");
  for (const Language language : all) EXPECT_EQ(Language::withCode(language.code()), language);
  // Only a code exactly as the list writes it.
  for (const char* code : {"", "DE", "En", "de_DE", "en-US", "fr", "C", " en"})
    EXPECT_FALSE(Language::withCode(code)) << code;
}

TEST(TranslationTest, MessagesFollowTheLanguageAndUnknownOnesStayGerman) {
  EXPECT_EQ(language(), Language::German) << "German until a host sets another";
  const std::string_view german = "Fall 4.3.1";
  EXPECT_EQ(tr(german).data(), german.data()) << "German is the message itself";
  {
    const ScopedLanguage english(Language::English);
    EXPECT_EQ(language(), Language::English);
    EXPECT_EQ(tr(german), "Case 4.3.1");
    const std::string_view unknown = "Keine solche Meldung";
    EXPECT_EQ(tr(unknown).data(), unknown.data()) << "a message without a translation";
    // The lookup takes the whole text, not a prefix or a longer neighbour.
    EXPECT_EQ(tr("Fall 4.3"), "Case 4.3");
    EXPECT_EQ(tr("Fall 4.3.").data(), std::string_view("Fall 4.3.").data());
    EXPECT_EQ(tr(""), "");
  }
  EXPECT_EQ(tr(german), german) << "the language before comes back";
  EXPECT_EQ(translated(german, Language::English), "Case 4.3.1") << "whatever the language is";
  EXPECT_EQ(translated(german, Language::German), german);
}

// The texts the board shows in English, as the board's users are promised them.
TEST(TranslationTest, TheWindowsTextsInEnglish) {
  struct Row {
    std::string_view german;
    std::string_view english;
  };
  const Row rows[] = {
      {board::storedForm().caption, "AVL Trees - Local View of Rebalancing Operations"},
      {board::kEdgeHint, "Right-click turns the edge over."},
      {cases::kMainMenu1[0].caption, "Home Position"},
  };
  for (const Row& row : rows) EXPECT_EQ(translated(row.german, Language::English), row.english);
  // Every case: "Fall 4.3.1" reads "Case 4.3.1", submenus included.
  for (const cases::MenuEntry& entry : cases::kMainMenu1) {
    if (entry.name == "MI_Grundstellung") continue;
    ASSERT_EQ(entry.caption.substr(0, 5), "Fall ") << entry.name;
    EXPECT_EQ(translated(entry.caption, Language::English),
              "Case " + std::string(entry.caption.substr(5)))
        << entry.name;
  }
}

// A third language whose file lacks a message shows it in English, and German shows only where
// English lacks it too; a language the table does not know reads German.
TEST(TranslationTest, AMissingTextFallsBackToEnglishThenGerman) {
  constexpr std::string_view codes[] = {"de", "en", "fr"};
  constexpr std::string_view german[] = {"Eins", "Zwei", "drei"};
  constexpr std::string_view texts[] = {
      "One", "Two", "",  // en
      "Un",  "",    "",  // fr
  };
  const MessageTable table{codes, german, texts};
  struct Row {
    std::string_view message;
    std::size_t language;
    std::string_view shown;
  };
  const Row rows[] = {
      {"Eins", 2, "Un"},  {"Zwei", 2, "Two"},      {"drei", 2, "drei"}, {"Vier", 2, "Vier"},
      {"Eins", 1, "One"}, {"drei", 1, "drei"},     {"Eins", 0, "Eins"}, {"Eins", 3, "Eins"},
      {"Ein", 2, "Ein"},  {"Einsen", 2, "Einsen"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(lookUp(table, row.message, row.language), row.shown)
        << row.message << " in " << row.language;
}

// The command line speaks its own language, English until set, whatever the board speaks; its
// messages are a table of their own, which the board's lookup does not see.
TEST(TranslationTest, TheCommandLineHasItsOwnLanguageAndTable) {
  const std::string_view unknownOption = "{0}: Unbekannte Option „{1}“";
  EXPECT_EQ(language(), Language::German);
  EXPECT_EQ(commandLineLanguage(), Language::English) << "English where no locale is set";
  EXPECT_EQ(trCommandLine(unknownOption), "{0}: unknown option '{1}'");
  EXPECT_EQ(translated(unknownOption, Language::English), unknownOption) << "not the board's";
  EXPECT_EQ(trCommandLine("Fall 1"), "Fall 1") << "the board's messages are not the command line's";
  {
    const ScopedLanguage german(Language::German);
    EXPECT_EQ(commandLineLanguage(), Language::German);
    EXPECT_EQ(trCommandLine(unknownOption).data(), unknownOption.data());
  }
  setCommandLineLanguage(Language::German);
  EXPECT_EQ(language(), Language::German);
  EXPECT_EQ(tr("Fall 1"), "Fall 1");
  setLanguage(Language::English);
  EXPECT_EQ(tr("Fall 1"), "Case 1");
  EXPECT_EQ(trCommandLine(unknownOption).data(), unknownOption.data()) << "each its own";
  setLanguage(Language::German);
  setCommandLineLanguage(Language::English);
}

// The lookup halves a table: it holds only if the table is in byte order, each message once,
// with a text in every language but German for each.
TEST(TranslationTest, BothTablesAreInByteOrderWithEveryLanguagesColumn) {
  for (const MessageTable* table : {&messageTable(), &commandLineMessageTable()}) {
    ASSERT_EQ(table->codes.size(), Language::all().size());
    for (const Language language : Language::all())
      EXPECT_EQ(table->codes[language.index()], language.code());
    EXPECT_FALSE(table->german.empty());
    EXPECT_TRUE(std::adjacent_find(table->german.begin(), table->german.end(),
                                   [](std::string_view a, std::string_view b) { return a >= b; }) ==
                table->german.end());
    ASSERT_EQ(table->translated.size(), table->german.size() * (table->codes.size() - 1));
    for (std::size_t i = 0; i < table->german.size(); ++i) {
      EXPECT_EQ(lookUp(*table, table->german[i], Language::English.index()), table->translated[i]);
      EXPECT_FALSE(table->translated[i].empty()) << table->german[i];
    }
  }
}

}  // namespace
}  // namespace avl::text
