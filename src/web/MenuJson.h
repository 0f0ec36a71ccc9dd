// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/Menu.h"

namespace avl::web {

// The menu bar's item tree as JSON for the page to build its menu bar from:
// [{"name": "...", "caption": "...", "items": [...]}, ...], where "items" is present on submenus
// only. Captions are written exactly as the items carry them.
std::string menuJson(const platform::TMainMenu& menu);

// A string as a JSON string literal, quotes included.
std::string jsonString(const std::string& text);

}  // namespace avl::web
