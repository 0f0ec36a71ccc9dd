// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "text/Translation.h"

namespace avl::text {

// Where the language comes from: the user's locale as gettext reads it, or a browser's
// preferred languages read the same way, and the user's own choice above both.
struct LanguageSources {
  // A list of languages in order of preference, gettext's LANGUAGE ("en_GB:de"): the first
  // that the board speaks decides. Entries may be parted by ':' or ','.
  std::string preferred;
  // The locale of messages: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
  // empty ("de_DE.UTF-8", "C"); empty where none is.
  std::string locale;
  // --lang on the command line, ?lang= in the page's address.
  std::optional<Language> chosen;
};

// The environment's variables as gettext reads them, in its order. `variable` gives a
// variable's value, or null where it is not set.
LanguageSources sourcesFromEnvironment(const std::function<const char*(const char*)>& variable);

// A browser's preferred languages (navigator.languages, parted by ','): a list like LANGUAGE,
// whose first entry stands for the locale.
LanguageSources sourcesFromBrowser(std::string_view preferred);

struct LanguageChoice {
  // The board's own texts: window caption, menu, hint and every other message. German under a
  // German locale and where no locale is set (none, "C", "C.UTF-8", "POSIX"), the locale's
  // language where the board speaks it, English for every other.
  Language board;
  // The command line's texts (--help and its messages): the same under a locale, but English
  // where none is set, as they always were.
  Language commandLine;
};

// The one rule both hosts follow. The user's choice decides both; otherwise, where a locale is
// set and it is not "C" or "POSIX", the first entry of the preferred list that the board
// speaks, else the locale's language. As with gettext, the list counts for nothing without a
// locale.
LanguageChoice chooseLanguage(const LanguageSources& sources);

// The language that --lang or ?lang= names: exactly a code the board speaks ("de", "en").
std::optional<Language> languageNamed(std::string_view code);

// The codes that languageNamed takes, in the board's order, parted by ", ".
std::string languageCodes();

}  // namespace avl::text
