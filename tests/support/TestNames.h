// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace avl::testing {

// A parameterised test's name from any text: its words in camelCase, everything but letters and
// digits dropped ("Esc ends the drag" gives "escEndsTheDrag"; "Fall 4.3" gives "fall43"). A
// name that is camelCase already stays as it is.
std::string camelCaseName(std::string_view text);

}  // namespace avl::testing
