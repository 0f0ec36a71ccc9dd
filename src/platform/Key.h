// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace avl::platform {

// The keys that have no character of their own, by name. Every other key is told by the
// character it carries on the user's keyboard, whatever its layout puts there.
enum class NamedKey {
  None,  // a key with a character
  Escape,
  Control,
  Shift,
  Alt,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Space,
  Enter,
  F10,
  Other,  // a key with neither a name the board knows nor a character
};

// A key as a host passes it: by its name, or by its character in lower case. Modifiers come in
// the event's shift state; Shift pressed or released by itself is a key of its own, so that it
// can be held down between two arrow presses. A host maps its toolkit's keys here once; a command
// on a new letter needs nothing of the hosts.
struct Key {
  NamedKey named = NamedKey::Other;
  char32_t character = 0;

  // The key that carries this character; capital letters of the basic Latin alphabet are taken in
  // lower case (a host lowers every other character itself).
  static constexpr Key carrying(char32_t c) {
    return {NamedKey::None, c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c};
  }
  static constexpr Key of(NamedKey name) { return {name, 0}; }

  constexpr bool is(NamedKey name) const { return named == name; }

  friend constexpr bool operator==(const Key&, const Key&) = default;

  // The named keys, for code that names one.
  static const Key Escape, Control, Shift, Alt, Tab, Left, Right, Up, Down, Space, Enter, F10,
      Other;
};

inline constexpr Key Key::Escape = Key::of(NamedKey::Escape);
inline constexpr Key Key::Control = Key::of(NamedKey::Control);
inline constexpr Key Key::Shift = Key::of(NamedKey::Shift);
inline constexpr Key Key::Alt = Key::of(NamedKey::Alt);
inline constexpr Key Key::Tab = Key::of(NamedKey::Tab);
inline constexpr Key Key::Left = Key::of(NamedKey::Left);
inline constexpr Key Key::Right = Key::of(NamedKey::Right);
inline constexpr Key Key::Up = Key::of(NamedKey::Up);
inline constexpr Key Key::Down = Key::of(NamedKey::Down);
inline constexpr Key Key::Space = Key::of(NamedKey::Space);
inline constexpr Key Key::Enter = Key::of(NamedKey::Enter);
inline constexpr Key Key::F10 = Key::of(NamedKey::F10);
inline constexpr Key Key::Other = Key::of(NamedKey::Other);

}  // namespace avl::platform
