// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "board/Placement.h"
#include "cases/CaseTables.h"
#include "text/Translation.h"

namespace avl::cases {

enum class MenuItemKind { Command, Submenu };

// One item of the menu bar MainMenu1, written once: everything about it lives in its row. The
// caption is the board's own German text and the message that a translation looks up. Items are
// listed depth first: left to right on the bar, top to bottom in a drop-down, each submenu
// followed by its own items. A new case is its table in CaseTables.h, one row here and its
// caption's translations; every count and every list of cases comes from these rows.
struct MenuEntry {
  std::string_view name;
  std::string_view caption;
  MenuItemKind kind;
  std::string_view parent;   // the submenu that holds it; empty for an item on the bar
  std::string_view onClick;  // the form's handler for a command; empty for a submenu
  // A case command's table: its placements, taken after the home layout; empty for
  // "Grundstellung" and the submenus.
  std::span<const board::Placement> table = {};
  // A case command's number in layout codes, links and saved work: given once and never changed
  // or given again, whatever place the case takes in the menu. 0 for an item that is no case.
  int codeId = 0;
  // A case's solution, its single rotations in order; none for a case that is balanced as it
  // stands or that its own pieces cannot finish.
  std::span<const tables::RotationStep> solution = {};
};

inline constexpr std::string_view kMainMenuName = "MainMenu1";

inline constexpr auto kCommand = MenuItemKind::Command;
inline constexpr auto kSubmenu = MenuItemKind::Submenu;
using text::message;

// clang-format off
inline constexpr auto kMainMenu1 = std::to_array<MenuEntry>({
    // name             caption                   kind      parent       onClick                  table               codeId solution
    {"MI_Grundstellung", message("Grundstellung"), kCommand, "",          "MI_GrundstellungClick"},
    {"Balance01",        message("Fall 1"),        kCommand, "",          "Balance01Click",        tables::kBalance01, 1},
    {"Balance11",        message("Fall 2"),        kCommand, "",          "Balance11Click",        tables::kBalance11, 2},
    {"Balance12",        message("Fall 3"),        kCommand, "",          "Balance12Click",        tables::kBalance12, 3},
    {"Balance21",        message("Fall 4"),        kSubmenu, "",          ""},
    {"Fall41",           message("Fall 4"),        kCommand, "Balance21", "Fall41Click",           tables::kFall41,    4},
    {"Fall411",          message("Fall 4.1"),      kCommand, "Balance21", "Fall411Click",          tables::kFall411,   5,  tables::kFall411Solution},
    {"Fall421",          message("Fall 4.2"),      kCommand, "Balance21", "Fall421Click",          tables::kFall421,   6,  tables::kFall421Solution},
    {"FAll431",          message("Fall 4.3"),      kSubmenu, "Balance21", ""},
    {"Fall432",          message("Fall 4.3"),      kCommand, "FAll431",   "Fall432Click",          tables::kFall432,   7},
    {"Fall4311",         message("Fall 4.3.1"),    kCommand, "FAll431",   "Fall4311Click",         tables::kFall4311,  8,  tables::kFall4311Solution},
    {"Fall4321",         message("Fall 4.3.2"),    kCommand, "FAll431",   "Fall4321Click",         tables::kFall4321,  9,  tables::kFall4321Solution},
    {"Fall4331",         message("Fall 4.3.3"),    kCommand, "FAll431",   "Fall4331Click",         tables::kFall4331,  10, tables::kFall4331Solution},
    {"Balance22",        message("Fall 5"),        kSubmenu, "",          ""},
    {"FAll51",           message("Fall 5"),        kCommand, "Balance22", "FAll51Click",           tables::kFAll51,    11},
    {"Fall511",          message("Fall 5.1"),      kCommand, "Balance22", "Fall511Click",          tables::kFall511,   12, tables::kFall511Solution},
    {"Fall521",          message("Fall 5.2"),      kCommand, "Balance22", "Fall521Click",          tables::kFall521,   13, tables::kFall521Solution},
    {"Fall531",          message("Fall 5.3"),      kSubmenu, "Balance22", ""},
    {"Fall532",          message("Fall 5.3"),      kCommand, "Fall531",   "Fall532Click",          tables::kFall532,   14},
    {"Fall5311",         message("Fall 5.3.1"),    kCommand, "Fall531",   "Fall5311Click",         tables::kFall5311,  15, tables::kFall5311Solution},
    {"Fall5321",         message("Fall 5.3.2"),    kCommand, "Fall531",   "Fall5321Click",         tables::kFall5321,  16, tables::kFall5321Solution},
    {"Fall5331",         message("Fall 5.3.3"),    kCommand, "Fall531",   "Fall5331Click",         tables::kFall5331,  17, tables::kFall5331Solution},
});
// clang-format on

// A case command: its menu item, its caption, its handler's name, its table, its number in
// layout codes and its solution.
struct Case {
  std::string_view item;
  std::string_view caption;
  std::string_view onClick;
  std::span<const board::Placement> table;
  int codeId = 0;
  std::span<const tables::RotationStep> solution;
};

namespace detail {

constexpr std::size_t countCases() {
  std::size_t count = 0;
  for (const MenuEntry& entry : kMainMenu1)
    if (!entry.table.empty()) ++count;
  return count;
}

constexpr std::array<Case, countCases()> casesOfTheMenu() {
  std::array<Case, countCases()> cases{};
  std::size_t next = 0;
  for (const MenuEntry& entry : kMainMenu1)
    if (!entry.table.empty())
      cases[next++] = {entry.name,  entry.caption, entry.onClick,
                       entry.table, entry.codeId,  entry.solution};
  return cases;
}

}  // namespace detail

// The case commands in menu order: every menu entry with a layout.
inline constexpr std::array<Case, detail::countCases()> kCatalogue = detail::casesOfTheMenu();

// The case whose command is that menu item, if it is one.
constexpr const Case* caseOfItem(std::string_view item) {
  for (const Case& listed : kCatalogue)
    if (listed.item == item) return &listed;
  return nullptr;
}

// Where that case stands in the catalogue.
constexpr std::size_t indexOf(const Case& listed) {
  return static_cast<std::size_t>(&listed - kCatalogue.data());
}

// The case that layout codes store under this number, if there is one.
constexpr const Case* caseWithCodeId(int codeId) {
  for (const Case& listed : kCatalogue)
    if (listed.codeId == codeId && codeId != 0) return &listed;
  return nullptr;
}

// The highest number a case has in layout codes.
constexpr int highestCodeId() {
  int highest = 0;
  for (const Case& listed : kCatalogue) highest = listed.codeId > highest ? listed.codeId : highest;
  return highest;
}

}  // namespace avl::cases
