// SPDX-License-Identifier: GPL-3.0-or-later

#include "cases/MenuTree.h"

#include <cassert>
#include <memory>

namespace avl::cases {

platform::TMainMenu& createMenu(platform::TForm& form) {
  auto& menu = form.InsertComponent(std::make_unique<platform::TMainMenu>());
  menu.Name = std::string(kMainMenuName);
  for (const MenuEntry& entry : kMainMenu1) {
    auto& item = form.InsertComponent(std::make_unique<platform::TMenuItem>());
    item.Name = std::string(entry.name);
    item.Caption = std::string(entry.caption);
    if (entry.parent.empty()) {
      menu.Add(&item);
      continue;
    }
    // A submenu is listed before its items, so it exists by now.
    auto* parent = dynamic_cast<platform::TMenuItem*>(form.FindComponent(entry.parent));
    assert(parent && "a submenu comes before its items");
    if (parent) parent->Add(&item);
  }
  form.Menu = &menu;
  return menu;
}

}  // namespace avl::cases
