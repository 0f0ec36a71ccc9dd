// SPDX-License-Identifier: GPL-3.0-or-later

// The program as it starts (its languages from the environment, then its window), with a look at
// its first frame: the board's device pixels as its first paint leaves them in the window's
// buffer, on their way to the screen. Writes them to a PNG file and ends.
//
// Usage: avl-first-frame-probe PICTURE.png [the program's options]

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

#include "host/MainWindow.h"
#include "host/Program.h"

namespace {

QString picturePath;

void keepFirstFrame() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = dynamic_cast<avl::host::MainWindow*>(widget);
    if (!window) continue;
    const avl::host::BoardWidget& board = window->board();
    // Between the paint's start and its end the window's buffer is an image.
    const auto* buffer = dynamic_cast<const QImage*>(window->backingStore()->paintDevice());
    if (!buffer) {
      std::fprintf(stderr, "the window's buffer is no image\n");
      QApplication::exit(1);
      return;
    }
    const double scale = board.devicePixelRatioF();
    const QPoint corner = board.mapTo(window, QPoint(0, 0)) * scale;
    const QImage frame =
        buffer->copy(QRect(corner, board.size() * scale)).convertToFormat(QImage::Format_RGB32);
    QApplication::exit(frame.save(picturePath) ? 0 : 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: avl-first-frame-probe PICTURE.png [options]\n");
    return 2;
  }
  picturePath = QString::fromLocal8Bit(argv[1]);
  std::vector<std::string> arguments{argv[0]};
  for (int i = 2; i < argc; ++i) arguments.emplace_back(argv[i]);
  // Called from the first paint, once the board has painted itself.
  return avl::host::runProgram(arguments, keepFirstFrame);
}
