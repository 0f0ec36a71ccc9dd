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

}  // namespace avl::cases
