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
  ShowSolution,  // the solution of the task, or of the case last chosen, played on the board
  NextTask,      // in a lesson
  StartAgain,    // the lesson afresh
};
// The last command above: every command up to it has its row (checked below).
inline constexpr BoardCommand kLastBoardCommand = BoardCommand::StartAgain;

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
  // The command's name where a host names it in text: the page's controls and texts.
  std::string_view id;
  KeyScope scope;
  // What the command does, for the help, the manual and the tooltips: a message.
  std::string_view description;
  // The keys that give it; none for a command that only a control gives (then it has a label).
  std::array<KeyChord, 8> chords{};
  // Shift held or not gives the same command (the command may still read it).
  bool shiftAlike = false;
  // How the keys are shown where listing each would say less: a message; empty to list them.
  std::string_view keysShown = {};
  // The caption of a control that gives the command, where a host shows one (the page's
  // toolbar): a message; empty for a command that only keys give.
  std::string_view label = {};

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
constexpr KeyChord ctrlShift(platform::Key key) {
  return {key, platform::ssCtrl | platform::ssShift};
}
constexpr KeyChord letter(char32_t c) {
  return {platform::Key::carrying(c), 0};
}

}  // namespace chords

using text::message;

inline constexpr auto kBoardCommands = std::to_array<CommandRow>({
    {.command = BoardCommand::MoveFocus,
     .id = "moveFocus",
     .scope = KeyScope::Board,
     .description = message("den nächsten oder den vorigen Stein fokussieren: erst die Ablage, "
                            "dann den Arbeitsbereich, jede Zeile für Zeile von oben"),
     .chords = {chords::plain(platform::Key::Tab), chords::shifted(platform::Key::Tab)}},
    {.command = BoardCommand::MovePiece,
     .id = "movePiece",
     .scope = KeyScope::Board,
     .description = message("den fokussierten Stein um ein Pixel verschieben, mit Umschalt um "
                            "zehn; ein Zug, nach dem nichts vom Stein mehr im Fenster läge, wird "
                            "abgelehnt"),
     .chords = {chords::plain(platform::Key::Left), chords::plain(platform::Key::Right),
                chords::plain(platform::Key::Up), chords::plain(platform::Key::Down)},
     .shiftAlike = true,
     .keysShown = message("Pfeiltasten")},
    {.command = BoardCommand::TurnEdge,
     .id = "turnEdge",
     .scope = KeyScope::Board,
     .description = message("die fokussierte Kante umdrehen"),
     .chords = {chords::plain(platform::Key::Space), chords::plain(platform::Key::Enter)},
     .shiftAlike = true},
    {.command = BoardCommand::ClickToMove,
     .id = "clickToMove",
     .scope = KeyScope::Board,
     .description = message("Klicken statt Ziehen, ein oder aus: ein Klick nimmt einen Stein "
                            "auf, der nächste legt ihn ab, Esc legt ihn zurück"),
     .chords = {chords::letter(U'm')},
     .shiftAlike = true,
     .label = message("Klicken statt Ziehen")},
    {.command = BoardCommand::MenuBar,
     .id = "menuBar",
     .scope = KeyScope::Anywhere,
     .description = message("zur Menüleiste"),
     .chords = {chords::plain(platform::Key::F10)}},
    {.command = BoardCommand::EndDrag,
     .id = "endDrag",
     .scope = KeyScope::Drag,
     .description = message("während eines Ziehens: es dort beenden, wo der Stein ist"),
     .chords = {chords::plain(platform::Key::Escape)}},
    {.command = BoardCommand::Undo,
     .id = "undo",
     .scope = KeyScope::Anywhere,
     .description = message("den letzten Schritt zurücknehmen (nicht während eines Ziehens); "
                            "mindestens 1000 Schritte bleiben"),
     .chords = {chords::ctrl(U'z')},
     .label = message("Rückgängig")},
    {.command = BoardCommand::Redo,
     .id = "redo",
     .scope = KeyScope::Anywhere,
     .description = message("den zurückgenommenen Schritt wiederholen"),
     .chords = {chords::ctrlShift(U'z'), chords::ctrl(U'y')},
     .label = message("Wiederholen")},
    {.command = BoardCommand::Copy,
     .id = "copy",
     .scope = KeyScope::Anywhere,
     .description = message("das Brett kopieren: als PNG-Bild, als SVG-Zeichnung und als "
                            "Layout-Code"),
     .chords = {chords::ctrl(U'c')}},
    {.command = BoardCommand::Paste,
     .id = "paste",
     .scope = KeyScope::Anywhere,
     .description = message("den Layout-Code aus der Zwischenablage auslegen"),
     .chords = {chords::ctrl(U'v')}},
    {.command = BoardCommand::Check,
     .id = "check",
     .scope = KeyScope::Anywhere,
     .description = message("das Brett prüfen: das Urteil für einige Sekunden zeigen und die "
                            "Steine markieren, die es nennt"),
     .chords = {chords::ctrl(platform::Key::Enter)},
     .label = message("Prüfen")},
    {.command = BoardCommand::ShowSolution,
     .id = "showSolution",
     .scope = KeyScope::Anywhere,
     .description = message("die Lösung zeigen: die Steine gleiten von ihrem Platz in einen "
                            "richtigen Baum, eine Rotation nach der anderen; in einer Übung zählt "
                            "die Aufgabe danach nichts mehr"),
     .chords = {chords::ctrlShift(platform::Key::Enter)},
     .label = message("Lösung zeigen")},
    {.command = BoardCommand::NextTask,
     .id = "nextTask",
     .scope = KeyScope::Anywhere,
     .description = message("zur nächsten Aufgabe der Übung, nach der letzten zur Auswertung"),
     .label = message("Nächste Aufgabe")},
    {.command = BoardCommand::StartAgain,
     .id = "startAgain",
     .scope = KeyScope::Anywhere,
     .description = message("die Übung von vorn beginnen"),
     .label = message("Neu beginnen")},
});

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
    if (row.id.empty() || row.description.empty() || (row.chordCount() == 0 && row.label.empty()))
      return false;
  return true;
}
static_assert(everyRowIsWhole(),
              "every command row has its name, its description, and a key or a label");

constexpr bool namesAreUnique() {
  for (std::size_t i = 0; i < kBoardCommands.size(); ++i)
    for (std::size_t j = i + 1; j < kBoardCommands.size(); ++j)
      if (kBoardCommands[i].id == kBoardCommands[j].id) return false;
  return true;
}
static_assert(namesAreUnique(), "no two command rows share a name");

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
