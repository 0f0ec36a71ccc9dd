// SPDX-License-Identifier: GPL-3.0-or-later

// The build checks that the menu tree and the case catalogue agree: the case commands are the
// menu's commands but "Grundstellung", in menu order, each with its item's caption and a table;
// and every item's submenu comes before it in the tree.

#include <cstddef>
#include <string_view>

#include "cases/CaseTables.h"
#include "cases/MenuTree.h"

namespace avl::cases {
namespace {

constexpr std::string_view kHomeCommand = "MI_Grundstellung";

constexpr bool catalogueFollowsTheMenu() {
  std::size_t next = 0;
  for (const MenuEntry& entry : kMainMenu1) {
    if (entry.kind != MenuItemKind::Command || entry.name == kHomeCommand) continue;
    if (next == kCatalogue.size()) return false;
    const Case& listed = kCatalogue[next++];
    if (listed.item != entry.name || listed.caption != entry.caption || listed.table.empty())
      return false;
  }
  return next == kCatalogue.size();
}
static_assert(catalogueFollowsTheMenu(),
              "the case catalogue lists the menu's case commands in menu order, each with its "
              "item's name and caption and a table");

constexpr bool submenusComeFirst() {
  for (std::size_t i = 0; i < kMainMenu1.size(); ++i) {
    if (kMainMenu1[i].parent.empty()) continue;
    bool found = false;
    for (std::size_t j = 0; j < i; ++j)
      found = found || (kMainMenu1[j].name == kMainMenu1[i].parent &&
                        kMainMenu1[j].kind == MenuItemKind::Submenu);
    if (!found) return false;
  }
  return true;
}
static_assert(submenusComeFirst(), "every item's submenu is listed before it in the menu tree");

}  // namespace
}  // namespace avl::cases
