// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "platform/Form.h"

namespace avl::cases {

enum class MenuItemKind { Command, Submenu };

// One item of the menu bar MainMenu1. Items are listed depth first: left to right on the bar,
// top to bottom in a drop-down, each submenu followed by its own items.
struct MenuEntry {
  std::string_view name;
  std::string_view caption;
  MenuItemKind kind;
  std::string_view parent;   // the submenu that holds it; empty for an item on the bar
  std::string_view onClick;  // the form's handler for a command; empty for a submenu
};

inline constexpr std::string_view kMainMenuName = "MainMenu1";

inline constexpr std::array<MenuEntry, 22> kMainMenu1{{
    {"MI_Grundstellung", "Grundstellung", MenuItemKind::Command, "", "MI_GrundstellungClick"},
    {"Balance01", "Fall 1", MenuItemKind::Command, "", "Balance01Click"},
    {"Balance11", "Fall 2", MenuItemKind::Command, "", "Balance11Click"},
    {"Balance12", "Fall 3", MenuItemKind::Command, "", "Balance12Click"},
    {"Balance21", "Fall 4", MenuItemKind::Submenu, "", ""},
    {"Fall41", "Fall 4", MenuItemKind::Command, "Balance21", "Fall41Click"},
    {"Fall411", "Fall 4.1", MenuItemKind::Command, "Balance21", "Fall411Click"},
    {"Fall421", "Fall 4.2", MenuItemKind::Command, "Balance21", "Fall421Click"},
    {"FAll431", "Fall 4.3", MenuItemKind::Submenu, "Balance21", ""},
    {"Fall432", "Fall 4.3", MenuItemKind::Command, "FAll431", "Fall432Click"},
    {"Fall4311", "Fall 4.3.1", MenuItemKind::Command, "FAll431", "Fall4311Click"},
    {"Fall4321", "Fall 4.3.2", MenuItemKind::Command, "FAll431", "Fall4321Click"},
    {"Fall4331", "Fall 4.3.3", MenuItemKind::Command, "FAll431", "Fall4331Click"},
    {"Balance22", "Fall 5", MenuItemKind::Submenu, "", ""},
    {"FAll51", "Fall 5", MenuItemKind::Command, "Balance22", "FAll51Click"},
    {"Fall511", "Fall 5.1", MenuItemKind::Command, "Balance22", "Fall511Click"},
    {"Fall521", "Fall 5.2", MenuItemKind::Command, "Balance22", "Fall521Click"},
    {"Fall531", "Fall 5.3", MenuItemKind::Submenu, "Balance22", ""},
    {"Fall532", "Fall 5.3", MenuItemKind::Command, "Fall531", "Fall532Click"},
    {"Fall5311", "Fall 5.3.1", MenuItemKind::Command, "Fall531", "Fall5311Click"},
    {"Fall5321", "Fall 5.3.2", MenuItemKind::Command, "Fall531", "Fall5321Click"},
    {"Fall5331", "Fall 5.3.3", MenuItemKind::Command, "Fall531", "Fall5331Click"},
}};

// Creates MainMenu1 and its items on the form, nested as the tree says, and makes it the form's
// menu bar. Handlers are bound by the form that publishes them.
platform::TMainMenu& createMenu(platform::TForm& form);

}  // namespace avl::cases
