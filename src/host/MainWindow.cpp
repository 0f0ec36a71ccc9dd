// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/MainWindow.h"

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

MainWindow::MainWindow(app::Session& board, const platform::Clock& clock, QWidget* parent)
    : QMainWindow(parent), board_(board) {
  setWindowTitle(QString::fromStdString(board_.form().Caption));
  boardWidget_ = new BoardWidget(board_, clock, this);
  setCentralWidget(boardWidget_);
  // F10 (the board's key, refused during a drag) gives the menu bar the keyboard, its first
  // entry highlighted, and arrows then walk it; Esc there gives the keyboard back to the board.
  connect(boardWidget_, &BoardWidget::menuBarAsked, this, [this] {
    if (menuBar()->actions().isEmpty()) return;
    menuBar()->setFocus(Qt::MenuBarFocusReason);
    menuBar()->setActiveAction(menuBar()->actions().first());
  });

  // The menu stays inside the window on every platform: its height is part of the outer size.
  menuBar()->setNativeMenuBar(false);
  if (board_.form().Menu) {
    buildMenuBar(*menuBar(), *board_.form().Menu, [this](platform::TMenuItem& item) {
      board_.choose(item);
      // Where the keyboard goes after a command the board says.
      boardWidget_->serveRequest();
      boardWidget_->showChanges();
    });
  }
  boardWidget_->setFocus(Qt::OtherFocusReason);
  menuBar()->installEventFilter(this);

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

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The menu bar lets go of its entry on Esc but keeps the keyboard: the board takes it back.
  if (watched == menuBar() && event->type() == QEvent::KeyPress) {
    QTimer::singleShot(0, this, [this] {
      if (menuBar()->hasFocus() && !menuBar()->activeAction())
        boardWidget_->setFocus(Qt::OtherFocusReason);
    });
  }
  return QMainWindow::eventFilter(watched, event);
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
