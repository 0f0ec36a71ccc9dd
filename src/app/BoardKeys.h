// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "platform/Events.h"
#include "platform/Pointer.h"

namespace avl::app {

// The board's commands that keys give, in both hosts alike.
enum class BoardCommand { Undo, Redo, Copy, Paste };

// A key with exactly these modifiers (Shift, Alt, Ctrl; buttons held do not count) gives the
// command. `keys` and `help` are what --help lists.
struct KeyBinding {
  platform::Key key;
  platform::TShiftState modifiers;
  BoardCommand command;
  std::string_view keys;
  std::string_view help;
};

inline constexpr KeyBinding kBoardKeys[] = {
    {platform::Key::Z, platform::ssCtrl, BoardCommand::Undo, "Ctrl+Z", "undo the last step"},
    {platform::Key::Z, platform::ssCtrl | platform::ssShift, BoardCommand::Redo, "Ctrl+Shift+Z",
     "redo it"},
    {platform::Key::Y, platform::ssCtrl, BoardCommand::Redo, "Ctrl+Y", "redo it"},
    {platform::Key::C, platform::ssCtrl, BoardCommand::Copy, "Ctrl+C",
     "copy the board: a PNG picture, an SVG drawing and its layout code"},
    {platform::Key::V, platform::ssCtrl, BoardCommand::Paste, "Ctrl+V",
     "lay out the layout code on the clipboard"},
};

constexpr std::optional<BoardCommand> commandOfKey(platform::Key key, platform::TShiftState Shift) {
  constexpr platform::TShiftState kModifiers =
      platform::ssShift | platform::ssAlt | platform::ssCtrl;
  for (const KeyBinding& binding : kBoardKeys)
    if (binding.key == key && binding.modifiers == (Shift & kModifiers)) return binding.command;
  return std::nullopt;
}

}  // namespace avl::app
