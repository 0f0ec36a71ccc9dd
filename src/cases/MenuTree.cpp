// SPDX-License-Identifier: GPL-3.0-or-later

#include "cases/MenuTree.h"

#include <algorithm>
#include <cassert>
#include <memory>

namespace avl::cases {

platform::TMainMenu& createMenu(platform::TForm& form) {
  auto& menu = form.InsertComponent(std::make_unique<platform::TMainMenu>());
  menu.Name = std::string(kMainMenuName);
  // Rows are taken in menu order, and each item gets its name before the next row is handled,
  // because a later row finds its submenu by that name through FindComponent.
  for (const MenuEntry& entry : kMainMenu1) {
    auto& item = form.InsertComponent(std::make_unique<platform::TMenuItem>());
    item.Name = std::string(entry.name);
    item.Caption = std::string(text::tr(entry.caption));
    if (entry.parent.empty()) {
      // A row without a parent stands in the menu bar itself.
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

// Rows are searched in menu order, and the first command with a matching caption wins.
const MenuEntry* commandCaptioned(std::string_view caption) {
  for (const MenuEntry& entry : kMainMenu1) {
    if (entry.kind != MenuItemKind::Command) continue;
    for (const std::string_view shown : captionsOf(entry))
      if (shown == caption) return &entry;
  }
  return nullptr;
}

std::vector<std::string_view> captionsOf(const MenuEntry& entry) {
  std::vector<std::string_view> captions;
  for (const text::Language language : text::Language::all()) {
    const std::string_view caption = text::translated(entry.caption, language);
    // Languages that share a text give it once, at the place of the first of them.
    if (std::find(captions.begin(), captions.end(), caption) == captions.end())
      captions.push_back(caption);
  }
  return captions;
}

std::vector<const Case*> refinementsOf(const Case& refined) {
  const auto row = std::find_if(kMainMenu1.begin(), kMainMenu1.end(),
                                [&](const MenuEntry& entry) { return entry.name == refined.item; });
  // Looks at the submenu's first row alone: where that row is itself a submenu the result is null,
  // since the outer one is then named after no case.
  const auto firstCommandOf = [](std::string_view submenu) -> const MenuEntry* {
    for (const MenuEntry& entry : kMainMenu1)
      if (entry.parent == submenu) return entry.kind == MenuItemKind::Command ? &entry : nullptr;
    return nullptr;
  };
  std::vector<const Case*> refinements;
  // Nothing refines a case that is missing from the menu, stands at its top level, or is not the
  // first command of its submenu.
  if (row == kMainMenu1.end() || row->parent.empty() || firstCommandOf(row->parent) != &*row)
    return refinements;
  for (const MenuEntry& entry : kMainMenu1) {
    if (entry.parent != row->parent || &entry == &*row) continue;
    const MenuEntry* command =
        entry.kind == MenuItemKind::Submenu ? firstCommandOf(entry.name) : &entry;
    // A nested submenu whose first row is no command gives null here and is left out.
    if (const Case* refining = command ? caseOfItem(command->name) : nullptr)
      refinements.push_back(refining);
  }
  return refinements;
}

platform::TMenuItem& menuItemNamed(platform::TForm& form, std::string_view name) {
  auto* item = dynamic_cast<platform::TMenuItem*>(form.FindComponent(name));
  assert(item && "the catalogue names every menu item");
  return *item;
}

}  // namespace avl::cases
