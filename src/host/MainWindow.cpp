// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/MainWindow.h"

#include <cstdio>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "host/MenuBar.h"
#include "host/WindowPlacement.h"

namespace avl::host {

namespace {
// A window manager that frames the window does so right after it is mapped; past this, the
// user owns the window's size.
constexpr int kFramingWaitMs = 3000;
}  // namespace

MainWindow::MainWindow(app::Application& board, const platform::Clock& clock, QWidget* parent)
    : QMainWindow(parent), board_(board) {
  setWindowTitle(QString::fromStdString(board_.form().Caption));
  boardWidget_ = new BoardWidget(board_, clock, this);
  setCentralWidget(boardWidget_);
  // Until the window has a place for the board's messages, they go where a program started
  // from a terminal shows them.
  connect(boardWidget_, &BoardWidget::message, this, [](const QString& text) {
    std::fprintf(stderr, "avl-board: %s\n", text.toLocal8Bit().constData());
  });

  // The menu stays inside the window on every platform: its height is part of the outer size.
  menuBar()->setNativeMenuBar(false);
  if (board_.form().Menu) {
    buildMenuBar(*menuBar(), *board_.form().Menu, [this](platform::TMenuItem& item) {
      board_.choose(item);
      boardWidget_->showChanges();
    });
  }

  settleTimeout_.setSingleShot(true);
  settleTimeout_.setInterval(kFramingWaitMs);
  connect(&settleTimeout_, &QTimer::timeout, this, [this] { outerSizeSettled_ = true; });
}

void MainWindow::showCentred() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 0, 0);
  // Until the window manager tells its frame, the window counts as unframed.
  resize(clientSizeFor(QMargins(), menuBar()->sizeHint().height()));
  move(centredCorner(screenRect));
  show();
  settleTimeout_.start();
  fitOuterSize();
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      if (!outerSizeSettled_) fitOuterSize();
      break;
    default:
      break;
  }
  return handled;
}

void MainWindow::fitOuterSize() {
  if (outerSizeSettled_ || !isVisible()) return;
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
    outerSizeSettled_ = true;
    return;
  }
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) return;  // not framed yet, or no window manager frames it at all
  outerSizeSettled_ = true;
  resize(clientSizeFor(frame, menuBar()->height()));
}

}  // namespace avl::host
