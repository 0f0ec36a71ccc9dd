// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "platform/Events.h"
#include "platform/Pointer.h"

namespace avl::app {

// The board's commands that keys give, in both hosts alike.
enum class BoardCommand { Undo, Redo, Copy, Paste, Check };

// A key with exactly these modifiers (Shift, Alt, Ctrl; buttons held do not count) gives the
// command.
struct KeyBinding {
  platform::Key key;
  platform::TShiftState modifiers;
  BoardCommand command;
};

inline constexpr KeyBinding kBoardKeys[] = {
    {platform::Key::Z, platform::ssCtrl, BoardCommand::Undo},
    {platform::Key::Z, platform::ssCtrl | platform::ssShift, BoardCommand::Redo},
    {platform::Key::Y, platform::ssCtrl, BoardCommand::Redo},
    {platform::Key::C, platform::ssCtrl, BoardCommand::Copy},
    {platform::Key::V, platform::ssCtrl, BoardCommand::Paste},
    {platform::Key::Enter, platform::ssCtrl, BoardCommand::Check},
};

constexpr std::optional<BoardCommand> commandOfKey(platform::Key key, platform::TShiftState Shift) {
  constexpr platform::TShiftState kModifiers =
      platform::ssShift | platform::ssAlt | platform::ssCtrl;
  for (const KeyBinding& binding : kBoardKeys)
    if (binding.key == key && binding.modifiers == (Shift & kModifiers)) return binding.command;
  return std::nullopt;
}

}  // namespace avl::app
