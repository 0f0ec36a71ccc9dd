// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/OpenWindow.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QScreen>

#include "app/Session.h"
#include "host/DesktopIdentity.h"
#include "host/DisplayProbe.h"
#include "host/MainWindow.h"
#include "host/ToolkitOptions.h"
#include "host/WindowSystem.h"
#include "platform/Clock.h"

namespace avl::host {

int openWindow(const app::Options& options, const std::function<void()>& afterFirstFrame) {
  useScale(options.scale);
  std::vector<std::string> toolkitArguments = options.toolkitArguments;
  std::vector<char*> argv;
  for (std::string& argument : toolkitArguments) argv.push_back(argument.data());
  int argc = static_cast<int>(argv.size());
  argv.push_back(nullptr);

  DisplayProbe displayProbe(displayArgument(options.toolkitArguments));
  QApplication qt(argc, argv.data());
  displayProbe.connected();
  identifyAsDesktopApplication();

  const platform::SteadyClock clock;
  app::Session board(clock);
  // The command line has read the code already.
  if (!options.layoutCode.empty()) board.openWith(options.layoutCode);
  MainWindow window(board, clock);
  // While the window is shown and the window manager frames it, a second thread draws the
  // pictures at the scale of the primary screen, where the window opens. (Started any earlier,
  // it slows down the building of the window more than it gains.)
  const QScreen* screen = QGuiApplication::primaryScreen();
  window.board().drawPicturesAhead(screen ? screen->devicePixelRatio() : 1.0);
  // Once the first frame is on the screen, what it did not need: the paint has returned, its
  // buffer has gone to the window system, and the window system has shown it. Until then the
  // work would only take its time.
  QObject::connect(
      &window.board(), &BoardWidget::framePainted, &window,
      [] {
        waitForTheWindowSystem();
        giveWindowsTheProgramIcon();
      },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  if (afterFirstFrame)
    QObject::connect(&window.board(), &BoardWidget::framePainted, &window, afterFirstFrame,
                     Qt::SingleShotConnection);
  window.showCentred();
  return QApplication::exec();
}

}  // namespace avl::host
