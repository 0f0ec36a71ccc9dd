// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson in the window: the panel below the board makes the window taller and leaves the board
// where and as large as it was; its buttons are real, named and reached by Tab; the board's keys
// work with the keyboard on them. Its progress kept in the state folder: saved after every check
// and new task, taken up again, and an unreadable file left alone until the student starts again.

#include <QApplication>
#include <QTemporaryDir>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/HostFixture.h"
#include "host/SavedProgress.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonText.h"
#include "support/ScopedLanguage.h"

namespace avl::host {
namespace {

constexpr std::string_view kLesson = "tasks=4.1,4.2;tries=3";

// A window whose board starts in a lesson. (One window at a time: each board takes the keys at
// every window of the program.)
class LessonPanelTest : public ::testing::Test {
 protected:
  LessonPanelTest() {
    EXPECT_EQ(lessonCore.startLesson(kLesson), "");
    window.showCentred();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_NE(window.lessonPanel(), nullptr);
    window.activateWindow();
    window.board().setFocus();
    QApplication::processEvents();
  }
  void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // At the window first, as a key from the window system comes.
    QTest::keyClick(window.windowHandle(), which, modifiers);
  }
  LessonPanelWidget& lessonPanel() { return *window.lessonPanel(); }
  int misses() const { return lessonCore.lesson()->currentProgress().misses; }

  const avl::testing::ScopedLanguage german{text::Language::German};
  avl::testing::FakeClock clock;
  app::Session lessonCore{clock};
  MainWindow window{lessonCore, clock};
};

TEST_F(LessonPanelTest, TheWindowGrowsByThePanelAndTheBoardKeepsItsPlaceAndSize) {
  QSize freeSize;
  QRect freeBoard;
  {
    app::Session freeCore(clock);
    MainWindow free(freeCore, clock);
    free.showCentred();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&free));
    EXPECT_EQ(free.lessonPanel(), nullptr) << "the free board makes no panel";
    freeSize = free.size();
    freeBoard = free.board().geometry();
  }
  ASSERT_TRUE(lessonPanel().isVisible());
  const int panel = lessonPanel().height();
  EXPECT_GT(panel, 0);
  EXPECT_EQ(window.size(), freeSize + QSize(0, panel));
  EXPECT_EQ(window.board().geometry(), freeBoard);
  EXPECT_EQ(lessonPanel().geometry().top(), window.board().geometry().bottom() + 1)
      << "the panel starts right below the board";

  // Leaving the lesson takes the panel and its height away.
  lessonPanel().leaveButton().click();
  EXPECT_FALSE(lessonCore.inLesson());
  EXPECT_TRUE(lessonPanel().isHidden());
  EXPECT_EQ(window.size(), freeSize);
  EXPECT_EQ(window.board().geometry(), freeBoard);
}

TEST_F(LessonPanelTest, TheButtonsAreRealNamedAndReachedByTab) {
  LessonPanelWidget& panel = lessonPanel();
  const struct {
    QPushButton& button;
    const char* caption;
  } buttons[] = {
      {panel.checkButton(), "Prüfen"},
      {panel.showSolutionButton(), "Lösung zeigen"},
      {panel.nextTaskButton(), "Nächste Aufgabe"},
      {panel.startAgainButton(), "Neu beginnen"},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.caption);
    EXPECT_EQ(b.button.text(), QString::fromUtf8(b.caption));
    EXPECT_FALSE(b.button.toolTip().isEmpty()) << "a description for a screen reader";
    EXPECT_TRUE(b.button.focusPolicy() & Qt::TabFocus);
  }
  EXPECT_EQ(panel.heading().text(),
            QString::fromUtf8("Aufgabe 1 von 2: Fall 4.1 – gleiche den Baum an x aus"));

  // Tab walks the pieces, then leaves the board for the panel's first button; Shift+Tab comes
  // back to the board.
  int presses = 0;
  while (QApplication::focusWidget() == &window.board() && presses < 60) {
    key(Qt::Key_Tab);
    ++presses;
  }
  EXPECT_EQ(QApplication::focusWidget(), &panel.checkButton()) << "after " << presses << " Tabs";
  EXPECT_GT(presses, 1) << "the pieces come first";
  key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &panel.showSolutionButton());
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), &window.board());

  // Space presses the focused button, as a click does.
  panel.checkButton().setFocus();
  key(Qt::Key_Space);
  EXPECT_EQ(misses(), 1) << "Fall 4.1 as it stands is out of balance";
  EXPECT_TRUE(panel.status().text().startsWith(QString::fromUtf8("Knoten X ist nicht")))
      << panel.status().text().toStdString();
}

// Ctrl+Enter checks once, Ctrl+Shift+Enter shows the solution, wherever the focus is.
TEST_F(LessonPanelTest, TheBoardsKeysWorkWithTheFocusOnAButton) {
  LessonPanelWidget& panel = lessonPanel();
  panel.startAgainButton().setFocus();
  ASSERT_EQ(QApplication::focusWidget(), &panel.startAgainButton());
  key(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(misses(), 1) << "one check, and the focused button was not pressed";
  EXPECT_EQ(lessonCore.lesson()->currentIndex(), 0u);

  panel.nextTaskButton().setFocus();
  key(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(lessonCore.showingSolution());
  EXPECT_TRUE(lessonCore.lesson()->currentProgress().solutionShown);
  EXPECT_EQ(lessonCore.lesson()->currentIndex(), 0u) << "Next task was not pressed";
  EXPECT_TRUE(panel.status().text().startsWith(QString::fromUtf8("Schritt 1 von 1")))
      << panel.status().text().toStdString();
}

TEST(StateFolder, FollowsXdgStateHomeElseTheHome) {
  const struct {
    const char* name;
    const char* state;
    const char* home;
    std::optional<std::string> folder;
  } cases[] = {
      {"XDG_STATE_HOME", "/s", "/h", "/s/avl-board"},
      {"a relative one does not count", "s", "/h", "/h/.local/state/avl-board"},
      {"an empty one does not count", "", "/h", "/h/.local/state/avl-board"},
      {"unset", nullptr, "/h", "/h/.local/state/avl-board"},
      {"no home either", nullptr, nullptr, std::nullopt},
      {"an empty home", nullptr, "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(stateFolder([&](const char* variable) {
                return std::string_view(variable) == "XDG_STATE_HOME" ? c.state : c.home;
              }),
              c.folder);
  }
}

TEST(StateFolder, OneSafeNameForEachLesson) {
  const std::string name = progressFileName("tasks=4.1,4.2;tries=3");
  EXPECT_TRUE(name.starts_with("tasks_4.1_4.2_tries_3-")) << name;
  EXPECT_TRUE(name.ends_with(".avlp")) << name;
  EXPECT_EQ(name.size(), std::string("tasks_4.1_4.2_tries_3-").size() + 16 + 5);
  EXPECT_EQ(progressFileName("tasks=4.1,4.2;tries=3"), name) << "the same lesson, the same file";
  EXPECT_NE(progressFileName("tasks=4.1,4.2;tries=2"), name);
  // Two lessons alike in their first characters still get files of their own.
  const std::string longer(60, '1');
  EXPECT_NE(progressFileName("title=" + longer + "a;tasks=4.1"),
            progressFileName("title=" + longer + "b;tasks=4.1"));
  for (const char c : progressFileName("title=Übung 3: ../x;tasks=4.1"))
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')
        << c;
  EXPECT_EQ(progressFileName(".hidden")[0], '_');
}

// The keeper on a session, as the program runs it, over a state folder of its own.
class KeptProgress : public ::testing::Test {
 protected:
  std::string folder() const { return folder_.filePath("avl-board").toStdString(); }
  std::string file() const { return folder() + "/" + progressFileName(kLesson); }
  std::string onDisk() const {
    std::ifstream in(file(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void write(const std::string& content) const {
    std::filesystem::create_directories(folder());
    std::ofstream(file(), std::ios::binary) << content;
  }

  QTemporaryDir folder_;
  avl::testing::FakeClock clock;
  std::ostringstream terminal;
};

TEST_F(KeptProgress, SavedAfterEveryCheckAndNewTaskAndTakenUpAgain) {
  {
    app::Session board(clock);
    ProgressKeeper keeper(folder(), terminal);
    keeper.startLesson(board, kLesson);
    EXPECT_EQ(keeper.file(), file());
    keeper.follow(board);
    EXPECT_EQ(onDisk(), board.progressText()) << "a fresh start is saved at once";
    board.check();
    keeper.follow(board);
    EXPECT_EQ(onDisk(), board.progressText());
    board.nextTask();
    keeper.follow(board);
    EXPECT_EQ(onDisk(), board.progressText());
    EXPECT_EQ(board.lesson()->currentIndex(), 1u);
  }
  const std::string saved = onDisk();
  app::Session again(clock);
  ProgressKeeper keeper(folder(), terminal);
  keeper.startLesson(again, kLesson);
  EXPECT_EQ(again.lesson()->currentIndex(), 1u) << "resumed at the second task";
  EXPECT_EQ(again.progressText(), saved);
  EXPECT_FALSE(again.savedProgressRefused());
  EXPECT_EQ(terminal.str(), "");
}

TEST_F(KeptProgress, AFileThatCannotBeTakenUpIsLeftAloneUntilTheStudentStartsAgain) {
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"not a progress", "avlp1.zz\"\n"},
      {"another lesson's progress",
       lesson::LessonRun(*lesson::readLesson("tasks=5.1").lesson).progressText()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    terminal.str("");
    write(c.content);
    app::Session board(clock);
    ProgressKeeper keeper(folder(), terminal);
    keeper.startLesson(board, kLesson);
    EXPECT_TRUE(board.savedProgressRefused());
    EXPECT_EQ(board.lesson()->currentIndex(), 0u) << "the lesson starts at its first task";
    EXPECT_NE(terminal.str().find(file()), std::string::npos) << terminal.str();
    board.check();
    keeper.follow(board);
    board.nextTask();
    keeper.follow(board);
    EXPECT_EQ(onDisk(), c.content) << "left as it was";

    keeper.startedAgain();
    board.startAgain();
    keeper.follow(board);
    EXPECT_EQ(onDisk(), board.progressText()) << "replaced once the student starts again";
  }
}

}  // namespace
}  // namespace avl::host
