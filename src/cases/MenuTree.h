// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cases/Catalogue.h"
#include "platform/Form.h"

namespace avl::cases {

// Creates MainMenu1 and its items on the form, nested as the catalogue says, and makes it the
// form's menu bar. Handlers are bound by the form that publishes them.
platform::TMainMenu& createMenu(platform::TForm& form);

}  // namespace avl::cases
