// SPDX-License-Identifier: GPL-3.0-or-later

// The case menu on the form: its 22 items with their names, captions and kinds, nested as the
// menu bar shows them, every command bound to the handler named after its item, and submenus
// that only open.

#include <gtest/gtest.h>

#include <functional>

#include "CaseTestSupport.h"
#include "app/Published.h"
#include "cases/MenuTree.h"
#include "support/ScopedLanguage.h"

namespace avl::cases::test {
namespace {

// The menu bar as the user sees it, depth first: one line an item, its caption, "=" and its
// name, a submenu marked ">" with its items indented below it. Deliberate golden values: a second,
// hand-written statement of the system's menu, so that a slip in the menu tree (cases/Catalogue.h)
// shows here; capitals included (FAll431, FAll51).
constexpr std::string_view kShownMenu = R"(Grundstellung = MI_Grundstellung
Fall 1 = Balance01
Fall 2 = Balance11
Fall 3 = Balance12
Fall 4 > = Balance21
  Fall 4 = Fall41
  Fall 4.1 = Fall411
  Fall 4.2 = Fall421
  Fall 4.3 > = FAll431
    Fall 4.3 = Fall432
    Fall 4.3.1 = Fall4311
    Fall 4.3.2 = Fall4321
    Fall 4.3.3 = Fall4331
Fall 5 > = Balance22
  Fall 5 = FAll51
  Fall 5.1 = Fall511
  Fall 5.2 = Fall521
  Fall 5.3 > = Fall531
    Fall 5.3 = Fall532
    Fall 5.3.1 = Fall5311
    Fall 5.3.2 = Fall5321
    Fall 5.3.3 = Fall5331
)";

class CaseMenuTest : public ::testing::Test {
 protected:
  // The form's menu walked as the user sees it, each item with its depth: 0 on the bar.
  std::vector<std::pair<const TMenuItem*, int>> walk() const {
    std::vector<std::pair<const TMenuItem*, int>> items;
    std::function<void(int, const std::vector<TMenuItem*>&)> visit =
        [&](int depth, const std::vector<TMenuItem*>& level) {
          for (const TMenuItem* item : level) {
            items.emplace_back(item, depth);
            visit(depth + 1, item->Items());
          }
        };
    visit(0, form.MainMenu1->Items());
    return items;
  }

  TForm1 form;
};

TEST_F(CaseMenuTest, TheMenuBarShowsTheTwentyTwoItemsInOrder) {
  ASSERT_TRUE(form.MainMenu1);
  EXPECT_EQ(form.Menu, form.MainMenu1);
  std::string shown;
  for (const auto& [item, depth] : walk()) {
    shown += std::string(2 * static_cast<std::size_t>(depth), ' ') + item->Caption +
             (item->IsSubmenu() ? " >" : "") + " = " + item->Name + "\n";
    EXPECT_EQ(item, form.FindComponent(item->Name)) << item->Name;
    EXPECT_TRUE(item->Enabled) << item->Name;
    EXPECT_TRUE(item->Visible) << item->Name;
  }
  EXPECT_EQ(shown, kShownMenu);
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
  for (const auto& [item, depth] : walk()) {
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
  for (const auto& [item, depth] : walk())
    if (!item->IsSubmenu() && item != form.MI_Grundstellung)
      commands.emplace_back(item->Name, item->Caption);
  ASSERT_EQ(commands.size(), kCatalogue.size());
  for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
    EXPECT_EQ(commands[i].first, kCatalogue[i].item);
    EXPECT_EQ(commands[i].second, kCatalogue[i].caption);
  }
}

TEST_F(CaseMenuTest, EachCommandsHandlerIsNamedAfterItsItem) {
  for (const MenuEntry& entry : kMainMenu1) {
    SCOPED_TRACE(entry.name);
    if (entry.kind == MenuItemKind::Submenu) {
      EXPECT_TRUE(entry.onClick.empty());
      EXPECT_FALSE(itemNamed(form, entry.name).OnClick) << "a submenu has no handler";
      continue;
    }
    EXPECT_EQ(entry.onClick, std::string(entry.name) + "Click");
    EXPECT_TRUE(itemNamed(form, entry.name).OnClick) << "a command is bound";
  }
  // The eighteen handlers: MI_GrundstellungClick, a method of its own, and a row of the
  // catalogue for each case; a name the menu does not give binds nothing.
  EXPECT_EQ(std::size(app::published::kNotifyHandlers), 1u);
  EXPECT_TRUE(form.menuHandler("MI_GrundstellungClick"));
  for (const Case& listed : kCatalogue)
    EXPECT_TRUE(form.menuHandler(listed.onClick)) << listed.item;
  for (const char* unbound : {"", "Balance21Click", "Fall4311", "FormDragOver"})
    EXPECT_FALSE(form.menuHandler(unbound)) << unbound;
}

TEST_F(CaseMenuTest, EveryCommandRunsTheHandlerNamedAfterItsItem) {
  for (const auto& [item, depth] : walk()) {
    if (item->IsSubmenu()) continue;
    SCOPED_TRACE(item->Name);
    TForm1 byHandler;
    scramble(byHandler);
    runHandler(byHandler, item->Name);
    const BoardState expected = boardState(byHandler);

    scramble(form);
    itemNamed(form, item->Name).Click();
    EXPECT_EQ(differences(boardState(form), expected), "");
  }
}

TEST_F(CaseMenuTest, EveryCaseCommandChangesTheBoardFromHomeAndNoTwoAlike) {
  const BoardState home = boardState(form);
  std::vector<std::pair<std::string, BoardState>> seen;
  for (const Case& c : kCatalogue) {
    choose(form, c.item);
    const BoardState now = boardState(form);
    EXPECT_FALSE(changedControls(home, now).empty()) << c.caption << " changed nothing";
    for (const auto& [other, shot] : seen)
      EXPECT_FALSE(changedControls(shot, now).empty()) << c.caption << " looks like " << other;
    seen.emplace_back(std::string(c.caption), now);
  }
}

TEST_F(CaseMenuTest, ClickingASubmenuLeavesTheBoardAsItWas) {
  for (const std::string_view name : {"Balance21", "Balance22", "FAll431", "Fall531"}) {
    const TMenuItem* submenu = &itemNamed(form, name);
    SCOPED_TRACE(submenu->Name);
    for (const std::string_view before : {"MI_Grundstellung", "Fall4311", "Fall511"}) {
      choose(form, before);
      form.holz8MouseDown(form.holz6, platform::TMouseButton::mbRight, 0, 0, 0);
      board::placePiece(*form.Knotenz, -40, 900);
      const BoardState shown = boardState(form);
      itemNamed(form, submenu->Name).Click();
      EXPECT_EQ(differences(boardState(form), shown), "") << "after " << before;
    }
  }
}

// The same menu made in English: names, nesting and handlers stay; only the captions are the
// English ones.
TEST(CaseMenuInEnglish, TheSameTreeWithEnglishCaptions) {
  std::string german;
  for (const MenuEntry& entry : kMainMenu1) german += std::string(entry.caption) + "\n";
  const testing::ScopedLanguage english(text::Language::English);
  TForm1 form;
  std::string shown;
  std::function<void(int, const std::vector<TMenuItem*>&)> visit =
      [&](int depth, const std::vector<TMenuItem*>& level) {
        for (const TMenuItem* item : level) {
          shown += std::string(2 * static_cast<std::size_t>(depth), ' ') + item->Caption +
                   (item->IsSubmenu() ? " >" : "") + " = " + item->Name + "\n";
          EXPECT_EQ(static_cast<bool>(item->OnClick), !item->IsSubmenu()) << item->Name;
          visit(depth + 1, item->Items());
        }
      };
  visit(0, form.MainMenu1->Items());
  std::string expected(kShownMenu);
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"Grundstellung = ", "Home Position = "},
        {"Fall ", "Case "}})
    for (std::size_t at = expected.find(from); at != std::string::npos;
         at = expected.find(from, at + to.size()))
      expected.replace(at, from.size(), to);
  EXPECT_EQ(shown, expected);
  // The catalogue itself keeps its German captions: they are what a translation looks up.
  std::string catalogue;
  for (const MenuEntry& entry : kMainMenu1) catalogue += std::string(entry.caption) + "\n";
  EXPECT_EQ(catalogue, german);
}

// A command is found by its caption in any of the board's languages; a submenu's caption finds
// the command that repeats it.
TEST(CaseMenuInEnglish, ACommandIsFoundByItsCaptionInEitherLanguage) {
  struct Row {
    const char* caption;
    const char* item;  // empty: none
  };
  const Row rows[] = {
      {"Grundstellung", "MI_Grundstellung"},
      {"Home Position", "MI_Grundstellung"},
      {"Fall 1", "Balance01"},
      {"Case 1", "Balance01"},
      {"Fall 4", "Fall41"},
      {"Case 4.3", "Fall432"},
      {"Case 5.3.3", "Fall5331"},
      {"case 1", ""},
      {"Case 6", ""},
      {"Balance01", ""},
      {"", ""},
      {"Fall 4.3.1 ", ""},
  };
  for (const Row& row : rows) {
    const MenuEntry* found = commandCaptioned(row.caption);
    EXPECT_EQ(found ? found->name : "", row.item) << row.caption;
  }
  EXPECT_EQ(captionsOf(kMainMenu1[0]),
            (std::vector<std::string_view>{"Grundstellung", "Home Position"}));
}

}  // namespace
}  // namespace avl::cases::test
