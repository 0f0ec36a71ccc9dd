// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/LanguageChoice.h"

namespace avl::text {

namespace {

// The language part of a locale or a language tag: "de" of "de_AT.UTF-8@euro" and of "de-AT",
// in small letters.
std::string languagePart(std::string_view name) {
  std::string part;
  for (const char c : name) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    part += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return part;
}

// No locale at all: nothing set, or the C locale by any of its names.
bool noLocale(std::string_view locale) {
  const std::string part = languagePart(locale);
  return part.empty() || part == "c" || part == "posix";
}

// The first entry of the list that the board speaks.
std::optional<Language> firstSpoken(std::string_view list) {
  while (!list.empty()) {
    const std::size_t end = list.find_first_of(":,");
    if (const auto spoken = Language::withCode(languagePart(list.substr(0, end)))) return spoken;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return std::nullopt;
}

}  // namespace

LanguageSources sourcesFromEnvironment(const std::function<const char*(const char*)>& variable) {
  LanguageSources sources;
  if (const char* list = variable("LANGUAGE")) sources.preferred = list;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value && *value) {
      sources.locale = value;
      break;
    }
  }
  return sources;
}

LanguageSources sourcesFromBrowser(std::string_view preferred) {
  LanguageSources sources;
  sources.preferred = std::string(preferred);
  sources.locale = std::string(preferred.substr(0, preferred.find(',')));
  return sources;
}

LanguageChoice chooseLanguage(const LanguageSources& sources) {
  if (sources.chosen) return {*sources.chosen, *sources.chosen};
  if (noLocale(sources.locale)) return {Language::German, Language::English};
  const Language fromLocale =
      Language::withCode(languagePart(sources.locale)).value_or(Language::English);
  const Language chosen = firstSpoken(sources.preferred).value_or(fromLocale);
  return {chosen, chosen};
}

std::optional<Language> languageNamed(std::string_view code) {
  return Language::withCode(code);
}

std::string languageCodes() {
  std::string codes;
  for (const Language language : Language::all()) {
    if (!codes.empty()) codes += ", ";
    codes += language.code();
  }
  return codes;
}

}  // namespace avl::text
