#include <QApplication>

#include "app/Application.h"
#include "host/MainWindow.h"
#include "platform/Clock.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  const avl::platform::SteadyClock clock;
  avl::app::Application board(clock);
  avl::host::MainWindow window(board, clock);
  window.showCentred();
  return QApplication::exec();
}
