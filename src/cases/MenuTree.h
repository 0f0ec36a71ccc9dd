// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

#include "cases/Catalogue.h"
#include "platform/Form.h"

namespace avl::cases {

// Creates MainMenu1 and its items on the form, nested as the catalogue says, and makes it the
// form's menu bar. Handlers are bound by the form that publishes them.
platform::TMainMenu& createMenu(platform::TForm& form);

// The menu command whose caption reads so in any of the board's languages ("Fall 4.3.1" or
// "Case 4.3.1"); none for any other text, a submenu's caption included.
const MenuEntry* commandCaptioned(std::string_view caption);

// An entry's caption in each of the board's languages, German first, each text once.
std::vector<std::string_view> captionsOf(const MenuEntry& entry);

// The cases that refine this one, in menu order. A case that a submenu is named after is that
// submenu's first command; the submenu's other items refine it: each command, and each nested
// submenu by the case it is named after. Any other case has none.
std::vector<const Case*> refinementsOf(const Case& refined);

// The menu item of that name on the form's menu; the catalogue names every item, so the name
// must be one of its rows.
platform::TMenuItem& menuItemNamed(platform::TForm& form, std::string_view name);

}  // namespace avl::cases
