// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QMenuBar>

#include "platform/Menu.h"

namespace avl::host {

// Builds the window's menu bar from the form's menu tree: a command on the bar acts on a click,
// a submenu only opens its items. Captions are shown as written: no character becomes an
// access key. Each entry's objectName is its item's Name.
void buildMenuBar(QMenuBar& bar, const platform::TMainMenu& menu,
                  const std::function<void(platform::TMenuItem&)>& onCommand);

}  // namespace avl::host
