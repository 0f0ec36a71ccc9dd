// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Events.h"
#include "platform/Key.h"
#include "text/Translation.h"

// The board's keys, written once: one row a command, with the keys that give it and what it does.
// The command-line help, the manual page, the page's tooltips and its aria-keyshortcuts are all
// written from these rows, and both hosts hand every key to the session, which looks here. A new
// command on a new key is a row, its handler in Session::run and its translations.

namespace avl::app {

enum class BoardCommand {
  MoveFocus,    // to the next piece, or the previous one with Shift
  MovePiece,    // the focused piece, by one board pixel or by ten with Shift
  TurnEdge,     // the focused edge
  ClickToMove,  // clicking instead of dragging, on or off
  EndDrag,      // a running drag ends where the piece is
  MenuBar,      // the keyboard goes to the menu bar
  Undo,
  Redo,
  Copy,
  Paste,
  Check,
};
// The last command above: every command up to it has its row (checked below).
inline constexpr BoardCommand kLastBoardCommand = BoardCommand::Check;

// When a row's keys work.
enum class KeyScope {
  // While the board has the keyboard and nothing holds the pointer or is carried; never with
  // Ctrl or Alt.
  Board,
  // Whatever has the keyboard, but not while a drag runs.
  Anywhere,
  // While a drag runs: the drag machine takes them (InputRouter).
  Drag,
};

// A key with exactly these modifiers (Shift, Alt, Ctrl; buttons held do not count).
struct KeyChord {
  platform::Key key = platform::Key::Other;
  platform::TShiftState modifiers = 0;
};

struct CommandRow {
  BoardCommand command;
  KeyScope scope;
  // What the command does, for the help, the manual and the tooltips: a message.
  std::string_view description;
  std::array<KeyChord, 8> chords{};
  // Shift held or not gives the same command (the command may still read it).
  bool shiftAlike = false;
  // How the keys are shown where listing each would say less: a message; empty to list them.
  std::string_view keysShown = {};

  constexpr std::size_t chordCount() const {
    std::size_t count = 0;
    while (count < chords.size() && chords[count].key != platform::Key::Other) ++count;
    return count;
  }
  constexpr std::span<const KeyChord> keys() const { return {chords.data(), chordCount()}; }
};

// The chords as the rows write them.
namespace chords {

constexpr KeyChord plain(platform::Key key) {
  return {key, 0};
}
constexpr KeyChord shifted(platform::Key key) {
  return {key, platform::ssShift};
}
constexpr KeyChord ctrl(char32_t letter) {
  return {platform::Key::carrying(letter), platform::ssCtrl};
}
constexpr KeyChord ctrl(platform::Key key) {
  return {key, platform::ssCtrl};
}
constexpr KeyChord ctrlShift(char32_t letter) {
  return {platform::Key::carrying(letter), platform::ssCtrl | platform::ssShift};
}
constexpr KeyChord letter(char32_t c) {
  return {platform::Key::carrying(c), 0};
}

}  // namespace chords

using text::message;

// clang-format off
inline constexpr auto kBoardCommands = std::to_array<CommandRow>({
    {BoardCommand::MoveFocus, KeyScope::Board,
     message("den nächsten oder den vorigen Stein fokussieren: erst die Ablage, dann den "
             "Arbeitsbereich, jede Zeile für Zeile von oben"),
     {chords::plain(platform::Key::Tab), chords::shifted(platform::Key::Tab)}},
    {BoardCommand::MovePiece, KeyScope::Board,
     message("den fokussierten Stein um ein Pixel verschieben, mit Umschalt um zehn; ein Zug, "
             "nach dem nichts vom Stein mehr im Fenster läge, wird abgelehnt"),
     {chords::plain(platform::Key::Left), chords::plain(platform::Key::Right),
      chords::plain(platform::Key::Up), chords::plain(platform::Key::Down)},
     true, message("Pfeiltasten")},
    {BoardCommand::TurnEdge, KeyScope::Board,
     message("die fokussierte Kante umdrehen"),
     {chords::plain(platform::Key::Space), chords::plain(platform::Key::Enter)}, true},
    {BoardCommand::ClickToMove, KeyScope::Board,
     message("Klicken statt Ziehen, ein oder aus: ein Klick nimmt einen Stein auf, der nächste "
             "legt ihn ab, Esc legt ihn zurück"),
     {chords::letter(U'm')}, true},
    {BoardCommand::MenuBar, KeyScope::Anywhere,
     message("zur Menüleiste"),
     {chords::plain(platform::Key::F10)}},
    {BoardCommand::EndDrag, KeyScope::Drag,
     message("während eines Ziehens: es dort beenden, wo der Stein ist"),
     {chords::plain(platform::Key::Escape)}},
    {BoardCommand::Undo, KeyScope::Anywhere,
     message("den letzten Schritt zurücknehmen (nicht während eines Ziehens); mindestens 1000 "
             "Schritte bleiben"),
     {chords::ctrl(U'z')}},
    {BoardCommand::Redo, KeyScope::Anywhere,
     message("den zurückgenommenen Schritt wiederholen"),
     {chords::ctrlShift(U'z'), chords::ctrl(U'y')}},
    {BoardCommand::Copy, KeyScope::Anywhere,
     message("das Brett kopieren: als PNG-Bild, als SVG-Zeichnung und als Layout-Code"),
     {chords::ctrl(U'c')}},
    {BoardCommand::Paste, KeyScope::Anywhere,
     message("den Layout-Code aus der Zwischenablage auslegen"),
     {chords::ctrl(U'v')}},
    {BoardCommand::Check, KeyScope::Anywhere,
     message("das Brett prüfen: das Urteil für einige Sekunden zeigen und die Steine markieren, "
             "die es nennt"),
     {chords::ctrl(platform::Key::Enter)}},
});
// clang-format on

// The row of a command.
constexpr const CommandRow& rowOf(BoardCommand command) {
  for (const CommandRow& row : kBoardCommands)
    if (row.command == command) return row;
  return kBoardCommands.front();  // every command has its row (checked below)
}

// The command that a key with these modifiers gives in that scope, if any.
constexpr std::optional<BoardCommand> commandOfKey(KeyScope scope, platform::Key key,
                                                   platform::TShiftState Shift) {
  constexpr platform::TShiftState kModifiers =
      platform::ssShift | platform::ssAlt | platform::ssCtrl;
  for (const CommandRow& row : kBoardCommands) {
    if (row.scope != scope) continue;
    const platform::TShiftState held =
        Shift & (row.shiftAlike ? kModifiers & ~platform::ssShift : kModifiers);
    for (const KeyChord& chord : row.keys())
      if (chord.key == key && chord.modifiers == held) return row.command;
  }
  return std::nullopt;
}

namespace detail {

constexpr bool everyRowIsWhole() {
  for (const CommandRow& row : kBoardCommands)
    if (row.description.empty() || row.chordCount() == 0) return false;
  return true;
}
static_assert(everyRowIsWhole(), "every command row has its description and at least one key");

constexpr bool everyCommandHasOneRow() {
  for (int command = 0; command <= static_cast<int>(kLastBoardCommand); ++command) {
    int rows = 0;
    for (const CommandRow& row : kBoardCommands)
      rows += row.command == static_cast<BoardCommand>(command) ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}
static_assert(everyCommandHasOneRow(), "every command has exactly one row");

// No key gives two commands in one scope.
constexpr bool noKeyTwice() {
  for (std::size_t i = 0; i < kBoardCommands.size(); ++i)
    for (const KeyChord& chord : kBoardCommands[i].keys())
      for (std::size_t j = i + 1; j < kBoardCommands.size(); ++j)
        if (kBoardCommands[j].scope == kBoardCommands[i].scope)
          for (const KeyChord& other : kBoardCommands[j].keys())
            if (other.key == chord.key && other.modifiers == chord.modifiers) return false;
  return true;
}
static_assert(noKeyTwice(), "no key gives two commands in one scope");

}  // namespace detail

}  // namespace avl::app
