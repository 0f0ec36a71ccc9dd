// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/KeysShown.h"

#include <string_view>

namespace avl::app {

namespace {

using platform::NamedKey;
using text::message;

// A key's name on a keyboard, as a message.
std::string_view nameOf(NamedKey key) {
  // The names are German messages, which chordShown has translated. A key without a name of its
  // own gives an empty text.
  switch (key) {
    case NamedKey::Escape:
      return message("Esc");
    case NamedKey::Control:
      return message("Strg");
    case NamedKey::Shift:
      return message("Umschalt");
    case NamedKey::Alt:
      return message("Alt");
    case NamedKey::Tab:
      return message("Tab");
    case NamedKey::Left:
      return message("Pfeil links");
    case NamedKey::Right:
      return message("Pfeil rechts");
    case NamedKey::Up:
      return message("Pfeil hoch");
    case NamedKey::Down:
      return message("Pfeil runter");
    case NamedKey::Space:
      return message("Leertaste");
    case NamedKey::Enter:
      return message("Enter");
    case NamedKey::F10:
      return message("F10");
    case NamedKey::None:
    case NamedKey::Other:
      return {};
  }
  return {};
}

// The key's name as aria-keyshortcuts (and a browser's KeyboardEvent.key) spells it.
std::string_view ariaNameOf(NamedKey key) {
  // These spellings are fixed by the web standards, so they are never translated, unlike those of
  // nameOf.
  switch (key) {
    case NamedKey::Escape:
      return "Escape";
    case NamedKey::Control:
      return "Control";
    case NamedKey::Shift:
      return "Shift";
    case NamedKey::Alt:
      return "Alt";
    case NamedKey::Tab:
      return "Tab";
    case NamedKey::Left:
      return "ArrowLeft";
    case NamedKey::Right:
      return "ArrowRight";
    case NamedKey::Up:
      return "ArrowUp";
    case NamedKey::Down:
      return "ArrowDown";
    case NamedKey::Space:
      return "Space";
    case NamedKey::Enter:
      return "Enter";
    case NamedKey::F10:
      return "F10";
    case NamedKey::None:
    case NamedKey::Other:
      return {};
  }
  return {};
}

// A character as UTF-8, letters of the basic Latin alphabet in capitals, as keyboards show them.
std::string characterShown(char32_t c) {
  // Only a to z change; a letter such as ä stays small. The chord itself is untouched, as c is a
  // copy.
  if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
  std::string out;
  // The size of the code point decides the number of bytes: one below 0x80, two below 0x800, three
  // below 0x10000, otherwise four.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // The lead byte takes the upper bits, each following byte six more. For ä, 0xE4: 0xE4 >> 6 is
    // 3, giving 0xC3, and 0xE4 & 0x3F is 0x24, giving 0xA4.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // For the euro sign, 0x20AC, the three bytes are 0xE2, 0x82 and 0xAC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string chordShown(const KeyChord& chord, text::Language language) {
  std::string shown;
  // Each modifier brings its own plus sign, so the key can follow directly, with or without
  // modifiers.
  const auto add = [&](NamedKey modifier) {
    shown += text::translated(nameOf(modifier), language);
    shown += '+';
  };
  // The modifiers come in a fixed order, whatever the order of their bits: Control, Alt, Shift.
  if (chord.modifiers & platform::ssCtrl) add(NamedKey::Control);
  if (chord.modifiers & platform::ssAlt) add(NamedKey::Alt);
  if (chord.modifiers & platform::ssShift) add(NamedKey::Shift);
  // A chord is either a named key or a character; None marks the character, for which nameOf would
  // give nothing.
  if (chord.key.named == NamedKey::None)
    shown += characterShown(chord.key.character);
  else
    shown += text::translated(nameOf(chord.key.named), language);
  return shown;
}

std::string chordForAria(const KeyChord& chord) {
  std::string shown;
  if (chord.modifiers & platform::ssCtrl) shown += "Control+";
  if (chord.modifiers & platform::ssAlt) shown += "Alt+";
  if (chord.modifiers & platform::ssShift) shown += "Shift+";
  // The conversion to std::string gives both branches one type, since ariaNameOf returns a view.
  shown += chord.key.named == NamedKey::None ? characterShown(chord.key.character)
                                             : std::string(ariaNameOf(chord.key.named));
  return shown;
}

// The first letter in capitals: a description begins a sentence in a tooltip. The board's
// descriptions begin with a letter of the basic Latin alphabet in every language.
std::string capitalised(std::string_view text) {
  std::string out(text);
  // Small and capital letters lie 32 apart: 'a' is 97, 'A' is 65. The range test leaves an empty
  // text, a capital or a byte of a longer UTF-8 character as it is.
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 32);
  return out;
}

}  // namespace

std::string keysShown(const CommandRow& row, text::Language language) {
  // A row's own words replace the whole list of chords, which the loop below would spell out one
  // by one.
  if (!row.keysShown.empty()) return std::string(text::translated(row.keysShown, language));
  std::string shown;
  for (const KeyChord& chord : row.keys()) {
    // The comma goes before every chord but the first, so a row without chords gives an empty
    // text.
    if (!shown.empty()) shown += ", ";
    shown += chordShown(chord, language);
  }
  return shown;
}

std::string tooltipOf(const CommandRow& row, text::Language language) {
  const std::string what = capitalised(text::translated(row.description, language));
  // Without this a row that has no chords could end in empty brackets.
  if (row.chordCount() == 0) return what;
  return what + " (" + keysShown(row, language) + ")";
}

std::string ariaKeyShortcuts(const CommandRow& row) {
  std::string shown;
  // Goes by the chords even where the row has its own words for people: the attribute needs real
  // key names, separated by spaces.
  for (const KeyChord& chord : row.keys()) {
    if (!shown.empty()) shown += ' ';
    shown += chordForAria(chord);
  }
  return shown;
}

}  // namespace avl::app
