// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/TForm1.h"
#include "board/BoardGeometry.h"

namespace avl::app {
namespace {

// Every command of the menu tree, depth first.
std::vector<platform::TMenuItem*> commandsOf(const platform::TMainMenu& menu) {
  std::vector<platform::TMenuItem*> commands;
  std::function<void(const std::vector<platform::TMenuItem*>&)> walk = [&](const auto& items) {
    for (platform::TMenuItem* item : items) {
      if (item->IsSubmenu())
        walk(item->Items());
      else
        commands.push_back(item);
    }
  };
  walk(menu.Items());
  return commands;
}

// The minimum client area holds the home layout and every layout the menu lays out, and it is
// no larger than they need: a case reaches its right edge and the divider its bottom row.
TEST(ClientAreaTest, TheMinimumHoldsEveryLayoutAndNoMore) {
  TForm1 form;
  const std::vector<platform::TMenuItem*> commands = commandsOf(*form.Menu);
  ASSERT_EQ(commands.size(), 18u);
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  auto check = [&](const char* layout) {
    for (const platform::TControl* control : form.Controls()) {
      if (!control->Visible) continue;
      const platform::Rect r = control->BoundsRect();
      EXPECT_GE(r.left, 0) << control->Name << " in " << layout;
      EXPECT_GE(r.top, 0) << control->Name << " in " << layout;
      EXPECT_LE(r.right(), board::kMinimumClientWidth) << control->Name << " in " << layout;
      EXPECT_LE(r.bottom(), board::kMinimumClientHeight) << control->Name << " in " << layout;
      right = std::max(right, r.right());
      bottom = std::max(bottom, r.bottom());
    }
  };
  check("the home layout");
  for (platform::TMenuItem* command : commands) {
    command->Click();
    check(command->Caption.c_str());
  }
  EXPECT_EQ(right, board::kMinimumClientWidth);
  EXPECT_EQ(bottom, board::kMinimumClientHeight);
}

}  // namespace
}  // namespace avl::app
