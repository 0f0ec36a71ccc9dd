// SPDX-License-Identifier: GPL-3.0-or-later

#include <map>

#include <QMenu>
#include <QMenuBar>

#include "board/Board.h"
#include "cases/MenuTree.h"
#include "host/HostFixture.h"
#include "support/BoardState.h"

namespace avl::host {
namespace {

// The menu as Qt shows it: caption, name and kind of every entry, depth first.
struct Entry {
  QString caption;
  QString name;
  bool submenu;
  // The object name of the enclosing submenu's action, empty for entries directly on the bar.
  QString parent;
};

// Appends to out in preorder: an entry is pushed before the entries of its submenu. The menu table
// must have the same order, since the test compares both lists index by index.
void collect(const QList<QAction*>& actions, const QString& parent, std::vector<Entry>& out) {
  for (const QAction* action : actions) {
    out.push_back({action->text(), action->objectName(), action->menu() != nullptr, parent});
    if (action->menu()) collect(action->menu()->actions(), action->objectName(), out);
  }
}

class MenuBarTest : public HostTest {
 protected:
  // The search by object name goes through all descendants of the menu bar, so nested commands are
  // found too. It gives null when no action has the name.
  QAction* action(const QString& name) { return window.menuBar()->findChild<QAction*>(name); }
};

TEST_F(MenuBarTest, TheBarIsBuiltFromTheMenuTreeAsWritten) {
  std::vector<Entry> built;
  collect(window.menuBar()->actions(), "", built);
  std::vector<Entry> expected;
  for (const cases::MenuEntry& entry : cases::kMainMenu1)
    expected.push_back(
        {QString::fromUtf8(entry.caption.data(), static_cast<qsizetype>(entry.caption.size())),
         QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())),
         entry.kind == cases::MenuItemKind::Submenu,
         QString::fromUtf8(entry.parent.data(), static_cast<qsizetype>(entry.parent.size()))});
  // This has to be fatal, because the loop below indexes expected with the size of built.
  ASSERT_EQ(built.size(), expected.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_EQ(built[i].caption, expected[i].caption) << i;
    EXPECT_EQ(built[i].name, expected[i].name) << i;
    EXPECT_EQ(built[i].submenu, expected[i].submenu) << i;
    EXPECT_EQ(built[i].parent, expected[i].parent) << i;
  }
  // The top level is also checked against captions written out here, so a change to the menu table
  // that both lists above would follow still shows.
  QStringList bar;
  for (const QAction* action : window.menuBar()->actions()) bar << action->text();
  EXPECT_EQ(bar, QStringList({"Grundstellung", "Fall 1", "Fall 2", "Fall 3", "Fall 4", "Fall 5"}));
}

TEST_F(MenuBarTest, EntriesCarryNothingButTheirCaption) {
  std::vector<Entry> built;
  for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
    if (action->objectName().isEmpty()) continue;  // Qt's own helpers
    SCOPED_TRACE(action->objectName().toStdString());
    EXPECT_TRUE(action->shortcut().isEmpty());
    EXPECT_FALSE(action->isSeparator());
    EXPECT_FALSE(action->isCheckable());
    EXPECT_TRUE(action->icon().isNull());
    EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(action->isVisible());
    // Qt reads an ampersand in an action's text as the mark of a mnemonic key.
    EXPECT_FALSE(action->text().contains('&'));
  }
}

TEST_F(MenuBarTest, EachCommandRunsItsHandlerOnceAndShowsTheCoresFrame) {
  // Count the handler calls of every command of the form's menu.
  std::map<std::string, int> calls;
  for (const cases::MenuEntry& entry : cases::kMainMenu1) {
    auto* item = dynamic_cast<platform::TMenuItem*>(form().FindComponent(entry.name));
    ASSERT_NE(item, nullptr);
    // An entry without a handler stays without one. Wrapping it would make it look as if it had a
    // handler, and the wrapper would then call an empty one.
    if (!item->OnClick) continue;
    // The init-capture copies the old handler before the assignment replaces it, so the wrapper
    // counts the call and then still runs the real command.
    item->OnClick = [original = item->OnClick, &calls, item](platform::TObject* Sender) {
      EXPECT_EQ(Sender, item);
      ++calls[item->Name];
      original(Sender);
    };
  }
  for (const cases::MenuEntry& entry : cases::kMainMenu1) {
    if (entry.kind != cases::MenuItemKind::Command) continue;
    const std::string name(entry.name);
    SCOPED_TRACE(name);
    // Move things about first: a command replaces the whole arrangement.
    board::placePiece(*form().Knoteny, 700, 500);
    // These two events go straight to the core and not through the widget, so showChanges()
    // follows to bring the widget up to date before the command runs.
    core.input().pointerMoved({{20, 110}}, 0);
    core.input().buttonPressed(platform::Button::Right, {{20, 110}}, 0);
    boardWidget().showChanges();

    action(QString::fromStdString(name))->trigger();
    // The counts are not reset between commands, so a 1 here also shows that no earlier command in
    // this loop ran this handler.
    EXPECT_EQ(calls[name], 1);
    // Lets the event loop run, so that pending repaints are done before the window is compared
    // with the core's frame.
    QTest::qWait(1);
    EXPECT_EQ(shown(), boardWidget().frameImage());

    // The same arrangement as the command on a fresh form.
    testing::FakeClock otherClock;
    // The reference session has its own form, whose handlers are not wrapped, and its item is
    // clicked without Qt. Equal states mean that nothing of the piece moved above or of the right
    // click outlives the command.
    app::Session fresh(otherClock);
    dynamic_cast<platform::TMenuItem*>(fresh.form().FindComponent(entry.name))->Click();
    EXPECT_EQ(testing::boardState(form()), testing::boardState(fresh.form()));
  }
}

TEST_F(MenuBarTest, OpeningASubmenuChangesNothing) {
  // Moves a piece away from its starting place first. On an untouched board, a submenu that
  // wrongly restored the starting arrangement would go unnoticed.
  board::placePiece(*form().Knotenz, 600, 400);
  boardWidget().showChanges();
  const auto before = testing::boardState(form());
  const QImage shownBefore = shown();
  for (const char* name : {"Balance21", "FAll431", "Balance22", "Fall531"}) {
    QAction* submenu = action(name);
    ASSERT_NE(submenu, nullptr) << name;
    ASSERT_NE(submenu->menu(), nullptr) << name;
    // The submenu is opened in two ways, by triggering its action and by popping up its menu.
    // popup() returns at once, unlike exec(), so the test can go on and hide the menu itself.
    submenu->trigger();
    submenu->menu()->popup(QPoint(300, 300));
    QTest::qWait(1);
    submenu->menu()->hide();
  }
  EXPECT_EQ(testing::boardState(form()), before);
  EXPECT_EQ(shown(), shownBefore);
}

}  // namespace
}  // namespace avl::host
