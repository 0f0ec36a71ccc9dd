// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/MainWindow.h"

#include <cstdio>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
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
      // The keyboard goes back to the board once a command has run.
      boardWidget_->setFocus(Qt::OtherFocusReason);
    });
  }
  boardWidget_->setFocus(Qt::OtherFocusReason);
  // F10 goes to the menu bar, its first entry highlighted, and arrows then walk it; Esc there
  // gives the keyboard back to the board.
  auto* toMenuBar = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(toMenuBar, &QShortcut::activated, this, [this] {
    if (board_.input().dragging() || menuBar()->actions().isEmpty()) return;
    menuBar()->setFocus(Qt::MenuBarFocusReason);
    menuBar()->setActiveAction(menuBar()->actions().first());
  });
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
