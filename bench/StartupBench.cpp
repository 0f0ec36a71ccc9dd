// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up to the first painted frame, the board beside a bare Qt window with the same menu.
//
// Usage: avl_startup_bench board|bare [--scale S]
//
// Each run starts, shows its window, paints once and ends; bench/startup.sh times whole runs of
// both side by side.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "cases/MenuTree.h"
#include "host/MenuBar.h"
#include "host/Program.h"
#include "host/ToolkitOptions.h"
#include "platform/Form.h"

namespace {

void quitSoon() {
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// A window's area that paints one colour and ends the program after its first paint.
class PlainArea : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(240, 240, 240));
    if (!painted_) quitSoon();
    painted_ = true;
  }

 private:
  bool painted_ = false;
};

int bareWindow(const avl::app::Options& options, int argc, char** argv) {
  avl::host::useScale(options.scale);
  QApplication qt(argc, argv);
  avl::platform::TForm form;
  const avl::platform::TMainMenu& menu = avl::cases::createMenu(form);
  QMainWindow window;
  window.setWindowTitle(
      QStringLiteral("AVL-B\u00e4ume - lokale Betrachtung bei Korrekturoperationen"));
  window.menuBar()->setNativeMenuBar(false);
  avl::host::buildMenuBar(*window.menuBar(), menu, [](avl::platform::TMenuItem&) {});
  window.setCentralWidget(new PlainArea);
  window.resize(900, 700);
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  std::vector<std::string> arguments{argv[0]};
  for (int i = 2; i < argc; ++i) arguments.emplace_back(argv[i]);
  const auto parsed = avl::app::parseCommandLine(arguments, avl::host::kToolkitOptions);
  if ((mode != "board" && mode != "bare") || !parsed.options) {
    std::fprintf(stderr, "usage: avl_startup_bench board|bare [--scale S]\n");
    return 2;
  }
  // The board starts as the program does: its languages from the locale, then the window.
  if (mode == "board") return avl::host::runProgram(arguments, quitSoon);
  int qtArgc = 1;
  return bareWindow(*parsed.options, qtArgc, argv);
}
