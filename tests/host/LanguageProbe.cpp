// SPDX-License-Identifier: GPL-3.0-or-later

// The program as it starts (its languages from the environment and --lang, then its window),
// with a look at what the window shows once its first frame is painted. Prints one line each,
// in UTF-8, and ends:
//   caption<TAB>the window's caption
//   menu<TAB>an item's text, for every item of the menu bar depth first
//   hint<TAB>the hint that the topmost edge of the palette shows under the pointer
//
// Usage: avl-language-probe [the program's options]

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

#include "host/HintWindow.h"
#include "host/MainWindow.h"
#include "host/Program.h"

namespace {

void print(const char* what, const QString& text) {
  std::printf("%s\t%s\n", what, text.toUtf8().constData());
}

void printMenu(const QList<QAction*>& actions) {
  for (const QAction* action : actions) {
    print("menu", action->text());
    if (action->menu()) printMenu(action->menu()->actions());
  }
}

void report() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = dynamic_cast<avl::host::MainWindow*>(widget);
    if (!window) continue;
    print("caption", window->windowTitle());
    printMenu(window->menuBar()->actions());
    // The pointer comes to rest on the topmost edge of the palette, at (60, 150).
    avl::host::BoardWidget& board = window->board();
    QTest::mouseMove(&board, QPoint(400, 400));
    QTest::mouseMove(&board, QPoint(60, 150));
    if (QTest::qWaitFor([&] { return board.hintWindow().isVisible(); }, 5000))
      print("hint", board.hintWindow().text());
  }
  std::fflush(stdout);
  QApplication::quit();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, argv + argc);
  return avl::host::runProgram(arguments, [] { QTimer::singleShot(0, report); });
}
