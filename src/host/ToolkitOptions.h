// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/CommandLine.h"

namespace avl::host {

// Qt's own command-line options, which QApplication takes out of the arguments itself.
inline constexpr std::array<app::ToolkitOption, 19> kToolkitOptions{{
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
    {"fontengine", true},
}};

// The display that the toolkit's own -display option names; empty where none does.
std::string_view displayArgument(std::span<const std::string> toolkitArguments);

// Makes Qt draw at the given scale, whatever the screen's own scale is; without a scale the
// screen's own holds. Only this process's environment changes, never the desktop's settings.
void useScale(std::optional<double> scale);

}  // namespace avl::host
