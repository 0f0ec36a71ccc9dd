// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/LanguageChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace avl::text {
namespace {

// Checks how the languages of the board and of the command line are chosen from environment
// variables, a browser's language list or an explicit choice. The tests turn their input into
// LanguageSources, set `chosen` on it where a language is asked for outright, and hand it to
// chooseLanguage. The two results part where no usable locale is set: the board then reads German
// and the command line English.
const Language kDe = Language::German;
const Language kEn = Language::English;

// One row: the variables that are set and the two languages expected from them. A variable missing
// from the map counts as not set, which is a different input from one that is present with an
// empty value.
struct Environment {
  const char* name;
  std::map<std::string, std::string> variables;
  std::optional<Language> chosen;  // --lang
  Language board;
  Language commandLine;
};

// The locales a user may have, read the way gettext reads them, and --lang above them.
const Environment kEnvironments[] = {
    {"unset", {}, {}, kDe, kEn},
    {"de_DE.UTF-8", {{"LANG", "de_DE.UTF-8"}}, {}, kDe, kDe},
    {"en_US.UTF-8", {{"LANG", "en_US.UTF-8"}}, {}, kEn, kEn},
    {"en_GB.UTF-8", {{"LANG", "en_GB.UTF-8"}}, {}, kEn, kEn},
    {"fr_FR.UTF-8 reads English", {{"LANG", "fr_FR.UTF-8"}}, {}, kEn, kEn},
    {"zh_CN reads English", {{"LANG", "zh_CN.GB18030"}}, {}, kEn, kEn},
    {"C", {{"LANG", "C"}}, {}, kDe, kEn},
    {"C.UTF-8", {{"LANG", "C.UTF-8"}}, {}, kDe, kEn},
    {"C.utf8", {{"LANG", "C.utf8"}}, {}, kDe, kEn},
    {"POSIX", {{"LANG", "POSIX"}}, {}, kDe, kEn},
    {"another German locale", {{"LANG", "de_AT.ISO-8859-15@euro"}}, {}, kDe, kDe},
    {"German without a country", {{"LANG", "de"}}, {}, kDe, kDe},
    // LANGUAGE is a list whose first entry among the board's languages decides.
    {"LANGUAGE=en:de with LANG=de_DE.UTF-8",
     {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}},
     {},
     kEn,
     kEn},
    {"LANGUAGE=fr:de skips French",
     {{"LANGUAGE", "fr:de_CH"}, {"LANG", "en_US.UTF-8"}},
     {},
     kDe,
     kDe},
    {"LANGUAGE with no language of the board",
     {{"LANGUAGE", "fr:es"}, {"LANG", "de_DE.UTF-8"}},
     {},
     kDe,
     kDe},
    {"an empty LANGUAGE", {{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, {}, kEn, kEn},
    // As with gettext, the list counts for nothing without a locale.
    {"LANGUAGE=en under C", {{"LANGUAGE", "en"}, {"LANG", "C"}}, {}, kDe, kEn},
    {"LANGUAGE=de without LANG", {{"LANGUAGE", "de"}}, {}, kDe, kEn},
    // LC_ALL, then LC_MESSAGES, then LANG; an empty one counts as not set.
    {"LC_ALL before LANG", {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {}, kEn, kEn},
    {"LC_ALL=C pins German",
     {{"LC_ALL", "C"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "en_US.UTF-8"}},
     {},
     kDe,
     kEn},
    {"LC_MESSAGES before LANG",
     {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_GB.UTF-8"}},
     {},
     kDe,
     kDe},
    {"an empty LC_ALL", {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, {}, kDe, kDe},
    // --lang decides over everything.
    {"--lang en under a German locale", {{"LANG", "de_DE.UTF-8"}}, kEn, kEn, kEn},
    {"--lang de under an English locale",
     {{"LANGUAGE", "en"}, {"LANG", "en_US.UTF-8"}},
     kDe,
     kDe,
     kDe},
    {"--lang en without a locale", {}, kEn, kEn, kEn},
    {"--lang de without a locale", {}, kDe, kDe, kDe},
};

TEST(LanguageChoice, FollowsTheEnvironmentAsGettextReadsItAndTheOptionAboveIt) {
  for (const Environment& environment : kEnvironments) {
    SCOPED_TRACE(environment.name);
    // Answers as getenv does: null for a variable that is not set, an empty string for one set to
    // nothing. The pointer leads into the row's own map, which outlives the call.
    LanguageSources sources = sourcesFromEnvironment([&](const char* name) -> const char* {
      const auto found = environment.variables.find(name);
      return found == environment.variables.end() ? nullptr : found->second.c_str();
    });
    // The environment knows nothing of --lang, so the row's option is added here, and it has to be
    // in place before chooseLanguage runs.
    sources.chosen = environment.chosen;
    const LanguageChoice choice = chooseLanguage(sources);
    EXPECT_EQ(choice.board.code(), environment.board.code());
    EXPECT_EQ(choice.commandLine.code(), environment.commandLine.code());
  }
}

// Answers every query with null and records the names asked for. The vectors are compared whole,
// so a fifth variable, a repeated query or another order fails as well.
TEST(LanguageChoice, OnlyTheFourVariablesCount) {
  std::vector<std::string> asked;
  sourcesFromEnvironment([&](const char* name) -> const char* {
    asked.emplace_back(name);
    return nullptr;
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}));
}

struct Browser {
  const char* preferred;  // navigator.languages, parted by ','
  Language board;
};

// The first entry that the board speaks decides: "fr-FR,de-DE,en" passes over French and gives
// German. A list without such an entry gives English, but an empty list gives German. "DE-at"
// shows that upper and lower case read alike.
TEST(LanguageChoice, ABrowsersPreferredLanguagesReadTheSameWay) {
  const Browser browsers[] = {
      {"de-DE", kDe},          {"de", kDe},       {"en-US", kEn},    {"en-GB,en", kEn},
      {"fr-FR", kEn},          {"fr-FR,fr", kEn}, {"zh-CN,zh", kEn}, {"en,de-DE", kEn},
      {"fr-FR,de-DE,en", kDe}, {"DE-at", kDe},    {"", kDe},
  };
  for (const Browser& browser : browsers) {
    EXPECT_EQ(chooseLanguage(sourcesFromBrowser(browser.preferred)).board.code(),
              browser.board.code())
        << browser.preferred;
  }
  LanguageSources chosen = sourcesFromBrowser("de-DE");
  chosen.chosen = kEn;
  EXPECT_EQ(chooseLanguage(chosen).board, kEn) << "?lang=en over a German browser";
}

// Stricter than the sources above: "en_US" and "de-DE" are understood as locales there but refused
// here, as are upper case, a mere prefix and a trailing blank.
TEST(LanguageChoice, TheOptionTakesExactlyACodeTheBoardSpeaks) {
  EXPECT_EQ(languageNamed("de"), kDe);
  EXPECT_EQ(languageNamed("en"), kEn);
  for (const char* wrong : {"", "fr", "EN", "english", "en_US", "de-DE", "e", "en "})
    EXPECT_FALSE(languageNamed(wrong)) << wrong;
  EXPECT_EQ(languageCodes(), "de, en");
}

}  // namespace
}  // namespace avl::text
