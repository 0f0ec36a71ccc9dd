// SPDX-License-Identifier: GPL-3.0-or-later

// The build checks the catalogue: every command but "Grundstellung" lays out a case and no
// submenu does; every case has a number of its own for layout codes and nothing else has one;
// handler names are unique; and every item's submenu comes before it in the tree.

#include <cstddef>
#include <string_view>

#include "cases/Catalogue.h"

namespace avl::cases {
namespace {

constexpr std::string_view kHomeCommand = "MI_Grundstellung";

constexpr bool everyCaseCommandHasALayout() {
  for (const MenuEntry& entry : kMainMenu1) {
    const bool caseCommand = entry.kind == MenuItemKind::Command && entry.name != kHomeCommand;
    if (caseCommand == entry.table.empty()) return false;
  }
  return true;
}
static_assert(everyCaseCommandHasALayout(),
              "every menu command but Grundstellung lays out a case, and no submenu does");

// A layout code that names a case must open that case in every later version: a number once
// given stays with its case, so no two cases share one.
constexpr bool everyCaseHasItsOwnCodeId() {
  for (std::size_t i = 0; i < kMainMenu1.size(); ++i) {
    const bool caseCommand = !kMainMenu1[i].table.empty();
    if (caseCommand != (kMainMenu1[i].codeId > 0)) return false;
    for (std::size_t j = i + 1; j < kMainMenu1.size(); ++j)
      if (caseCommand && kMainMenu1[i].codeId == kMainMenu1[j].codeId) return false;
  }
  return true;
}
static_assert(everyCaseHasItsOwnCodeId(),
              "every case has a number for layout codes above 0, no two the same, and nothing "
              "but a case has one");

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

constexpr bool handlerNamesAreUnique() {
  for (std::size_t i = 0; i < kMainMenu1.size(); ++i)
    for (std::size_t j = i + 1; j < kMainMenu1.size(); ++j)
      if (!kMainMenu1[i].onClick.empty() && kMainMenu1[i].onClick == kMainMenu1[j].onClick)
        return false;
  return true;
}
static_assert(handlerNamesAreUnique(), "no two menu commands share a handler");

}  // namespace
}  // namespace avl::cases
