// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "app/BoardCommands.h"
#include "text/Translation.h"

// The keys of a command row as people and assistive technology read them, written from the row
// itself: the help, the manual page and the page's tooltips and aria-keyshortcuts all show the
// same keys.

namespace avl::app {

// "Strg+Umschalt+Z, Strg+Y" / "Ctrl+Shift+Z, Ctrl+Y"; a row's own words where it has them
// ("Pfeiltasten" / "arrow keys").
std::string keysShown(const CommandRow& row, text::Language language);

// What a control's tooltip says: the row's description with its keys, "Den letzten Schritt
// zurücknehmen (Strg+Z)".
std::string tooltipOf(const CommandRow& row, text::Language language);

// The keys as aria-keyshortcuts names them: "Control+Shift+Z Control+Y".
std::string ariaKeyShortcuts(const CommandRow& row);

}  // namespace avl::app
