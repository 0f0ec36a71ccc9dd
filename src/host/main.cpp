#include <QApplication>

#include "app/Application.h"
#include "host/MainWindow.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  avl::app::Application board;
  avl::host::MainWindow window(board);
  window.showCentred();
  return QApplication::exec();
}
