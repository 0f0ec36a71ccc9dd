// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace avl::text {

// A language the board speaks. German is its own: every message is written in German where it
// is used, and that text is what a translation looks up. The others are those of the
// translators' files (po/LINGUAS), English always among them.
class Language {
 public:
  static const Language German;
  // The language for every locale whose language the board does not speak.
  static const Language English;

  // The language of that code ("de", "en", ...), if the board speaks it.
  static std::optional<Language> withCode(std::string_view code);
  // Every language the board speaks, German first, then English.
  static std::vector<Language> all();

  std::string_view code() const;
  // Where it stands among all().
  constexpr std::size_t index() const { return index_; }

  friend constexpr bool operator==(const Language&, const Language&) = default;

 private:
  constexpr explicit Language(std::uint8_t index) : index_(index) {}
  std::uint8_t index_;
};

inline constexpr Language Language::German{0};
inline constexpr Language Language::English{1};

// The language of every message from now on; German until set.
Language language();
void setLanguage(Language language);

// A message in the board's language, from its German text.
std::string_view tr(std::string_view german);

// The command line (--help and the program's messages on stderr) has a language of its own:
// English where no locale is set, even while the board speaks German. Until set, English.
Language commandLineLanguage();
void setCommandLineLanguage(Language language);

// A message of the command line in its language, from its German text. Its translations are a
// table of their own, which the web page does without; the check of the translations finds
// these messages by this name and notes them "command line".
std::string_view trCommandLine(std::string_view german);

// A message in the given language, from its German text; the German text where that language
// has none.
std::string_view translated(std::string_view german, Language into);

// Marks a German text as a message where it is written as data, to be translated where it is
// shown (with tr). The check that every message has its translations finds it by this name.
constexpr std::string_view message(std::string_view german) {
  return german;
}

// A message with its blanks filled: "{0}", "{1}", ... stand for the values in their order, so a
// translation may put them where its sentence needs them. A blank with no value stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// The start of a text from outside as a message can show it: its first 40 characters, each byte
// outside printable ASCII as '?', and "..." where the text goes on.
std::string shortened(std::string_view text);

// A text from outside without the spaces, tabs and line ends around it.
std::string_view trimmed(std::string_view text);

}  // namespace avl::text
