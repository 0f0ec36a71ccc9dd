// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace avl::host {

// The program's icon at every size it is drawn in, carried inside the program.
QIcon programIcon();

// Ties the running program to its installed desktop entry, so that a taskbar groups its window
// under the menu entry, and gives its windows the program's icon. Call once the application
// object exists and before the first window is shown.
void identifyAsDesktopApplication();

}  // namespace avl::host
