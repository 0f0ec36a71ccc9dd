// SPDX-License-Identifier: GPL-3.0-or-later

// The case menu on the form: its 22 items with their names, captions and kinds, nested as the
// menu bar shows them, every command bound to the handler named after its item, and submenus
// that only open.

#include <gtest/gtest.h>

#include <functional>

#include "CaseTestSupport.h"

namespace avl::cases::test {
namespace {

struct ExpectedItem {
  const char* name;
  const char* caption;
  bool command;
  const char* parent;  // "" on the bar
};

// Depth first: left to right on the bar, top to bottom in each drop-down.
constexpr ExpectedItem kMenu[] = {
    {"MI_Grundstellung", "Grundstellung", true, ""},
    {"Balance01", "Fall 1", true, ""},
    {"Balance11", "Fall 2", true, ""},
    {"Balance12", "Fall 3", true, ""},
    {"Balance21", "Fall 4", false, ""},
    {"Fall41", "Fall 4", true, "Balance21"},
    {"Fall411", "Fall 4.1", true, "Balance21"},
    {"Fall421", "Fall 4.2", true, "Balance21"},
    {"FAll431", "Fall 4.3", false, "Balance21"},
    {"Fall432", "Fall 4.3", true, "FAll431"},
    {"Fall4311", "Fall 4.3.1", true, "FAll431"},
    {"Fall4321", "Fall 4.3.2", true, "FAll431"},
    {"Fall4331", "Fall 4.3.3", true, "FAll431"},
    {"Balance22", "Fall 5", false, ""},
    {"FAll51", "Fall 5", true, "Balance22"},
    {"Fall511", "Fall 5.1", true, "Balance22"},
    {"Fall521", "Fall 5.2", true, "Balance22"},
    {"Fall531", "Fall 5.3", false, "Balance22"},
    {"Fall532", "Fall 5.3", true, "Fall531"},
    {"Fall5311", "Fall 5.3.1", true, "Fall531"},
    {"Fall5321", "Fall 5.3.2", true, "Fall531"},
    {"Fall5331", "Fall 5.3.3", true, "Fall531"},
};

class CaseMenuTest : public ::testing::Test {
 protected:
  // The form's menu walked as the user sees it, each item with the submenu that holds it.
  std::vector<std::pair<const TMenuItem*, const TMenuItem*>> walk() const {
    std::vector<std::pair<const TMenuItem*, const TMenuItem*>> items;
    std::function<void(const TMenuItem*, const std::vector<TMenuItem*>&)> visit =
        [&](const TMenuItem* parent, const std::vector<TMenuItem*>& level) {
          for (const TMenuItem* item : level) {
            items.emplace_back(item, parent);
            visit(item, item->Items());
          }
        };
    visit(nullptr, form.MainMenu1->Items());
    return items;
  }

  TForm1 form;
};

TEST_F(CaseMenuTest, TheMenuBarHoldsTheTwentyTwoItemsInOrder) {
  ASSERT_TRUE(form.MainMenu1);
  EXPECT_EQ(form.Menu, form.MainMenu1);
  const auto items = walk();
  ASSERT_EQ(items.size(), std::size(kMenu));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& [item, parent] = items[i];
    const ExpectedItem& expected = kMenu[i];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(item->Name, expected.name);  // capitals included: FAll431, FAll51, Fall532
    EXPECT_EQ(item->Caption, expected.caption);
    EXPECT_EQ(!item->IsSubmenu(), expected.command);
    EXPECT_EQ(parent ? parent->Name : std::string(), expected.parent);
    EXPECT_EQ(item, form.FindComponent(expected.name));
    EXPECT_TRUE(item->Enabled);
    EXPECT_TRUE(item->Visible);
  }
}

TEST_F(CaseMenuTest, TheFormsFieldsAreItsMenuItems) {
  const std::pair<const TMenuItem*, const char*> fields[] = {
      {form.MI_Grundstellung, "MI_Grundstellung"},
      {form.Balance01, "Balance01"},
      {form.Balance11, "Balance11"},
      {form.Balance12, "Balance12"},
      {form.Balance21, "Balance21"},
      {form.Fall41, "Fall41"},
      {form.Fall411, "Fall411"},
      {form.Fall421, "Fall421"},
      {form.FAll431, "FAll431"},
      {form.Fall432, "Fall432"},
      {form.Fall4311, "Fall4311"},
      {form.Fall4321, "Fall4321"},
      {form.Fall4331, "Fall4331"},
      {form.Balance22, "Balance22"},
      {form.FAll51, "FAll51"},
      {form.Fall511, "Fall511"},
      {form.Fall521, "Fall521"},
      {form.Fall531, "Fall531"},
      {form.Fall532, "Fall532"},
      {form.Fall5311, "Fall5311"},
      {form.Fall5321, "Fall5321"},
      {form.Fall5331, "Fall5331"},
  };
  for (const auto& [field, name] : fields) {
    ASSERT_TRUE(field) << name;
    EXPECT_EQ(field->Name, name);
  }
}

TEST_F(CaseMenuTest, FourCommandsStandOnTheBarAndTwoSubmenusOpenFromIt) {
  const auto& bar = form.MainMenu1->Items();
  ASSERT_EQ(bar.size(), 6u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(bar[i]->IsSubmenu()) << bar[i]->Caption;
  for (std::size_t i = 4; i < 6; ++i) {
    ASSERT_TRUE(bar[i]->IsSubmenu()) << bar[i]->Caption;
    ASSERT_EQ(bar[i]->Items().size(), 4u);
    EXPECT_TRUE(bar[i]->Items()[3]->IsSubmenu()) << "a nested submenu in the fourth place";
  }
}

TEST_F(CaseMenuTest, EachSubmenusFirstCommandRepeatsItsCaptionAndLaysOutThatCase) {
  for (const auto& [item, parent] : walk()) {
    if (!item->IsSubmenu()) continue;
    SCOPED_TRACE(item->Name);
    ASSERT_FALSE(item->Items().empty());
    const TMenuItem* first = item->Items().front();
    EXPECT_FALSE(first->IsSubmenu());
    EXPECT_EQ(first->Caption, item->Caption);
    EXPECT_EQ(caseCaptioned(item->Caption).item, first->Name);
  }
}

TEST_F(CaseMenuTest, TheCatalogueListsTheCaseCommandsInMenuOrder) {
  std::vector<std::pair<std::string, std::string>> commands;
  for (const auto& [item, parent] : walk())
    if (!item->IsSubmenu() && item != form.MI_Grundstellung)
      commands.emplace_back(item->Name, item->Caption);
  ASSERT_EQ(commands.size(), kCatalogue.size());
  for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
    EXPECT_EQ(commands[i].first, kCatalogue[i].item);
    EXPECT_EQ(commands[i].second, kCatalogue[i].caption);
  }
}

TEST_F(CaseMenuTest, EachCommandsHandlerIsNamedAfterItsItem) {
  ASSERT_EQ(kMainMenu1.size(), std::size(kMenu));
  for (std::size_t i = 0; i < kMainMenu1.size(); ++i) {
    const MenuEntry& entry = kMainMenu1[i];
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(entry.name, kMenu[i].name);
    if (entry.kind == MenuItemKind::Submenu) {
      EXPECT_TRUE(entry.onClick.empty());
      EXPECT_FALSE(itemNamed(form, entry.name).OnClick) << "a submenu has no handler";
      continue;
    }
    EXPECT_EQ(entry.onClick, std::string(entry.name) + "Click");
    EXPECT_TRUE(commandHandlers().contains(entry.onClick));
    EXPECT_TRUE(itemNamed(form, entry.name).OnClick) << "a command is bound";
  }
  EXPECT_EQ(commandHandlers().size(), 18u);
}

TEST_F(CaseMenuTest, EveryCommandRunsTheHandlerNamedAfterItsItem) {
  for (const auto& [item, parent] : walk()) {
    if (item->IsSubmenu()) continue;
    SCOPED_TRACE(item->Name);
    TForm1 byHandler;
    scramble(byHandler);
    runHandler(byHandler, item->Name);
    const Snapshot expected = snapshot(byHandler);

    scramble(form);
    itemNamed(form, item->Name).Click();
    EXPECT_EQ(differences(snapshot(form), expected), "");
  }
}

TEST_F(CaseMenuTest, EveryCaseCommandChangesTheBoardFromHomeAndNoTwoAlike) {
  const Snapshot home = snapshot(form);
  std::vector<std::pair<std::string, Snapshot>> seen;
  for (const Case& c : kCatalogue) {
    choose(form, c.item);
    const Snapshot now = snapshot(form);
    EXPECT_FALSE(changedControls(home, now).empty()) << c.caption << " changed nothing";
    for (const auto& [other, shot] : seen)
      EXPECT_FALSE(changedControls(shot, now).empty()) << c.caption << " looks like " << other;
    seen.emplace_back(std::string(c.caption), now);
  }
}

TEST_F(CaseMenuTest, ClickingASubmenuLeavesTheBoardAsItWas) {
  for (const TMenuItem* submenu : {form.Balance21, form.Balance22, form.FAll431, form.Fall531}) {
    SCOPED_TRACE(submenu->Name);
    for (const std::string_view before : {"MI_Grundstellung", "Fall4311", "Fall511"}) {
      choose(form, before);
      form.holz8MouseDown(form.holz6, platform::TMouseButton::mbRight, 0, 0, 0);
      board::placePiece(*form.Knotenz, -40, 900);
      const Snapshot shown = snapshot(form);
      itemNamed(form, submenu->Name).Click();
      EXPECT_EQ(differences(snapshot(form), shown), "") << "after " << before;
    }
  }
}

}  // namespace
}  // namespace avl::cases::test
