// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/BoardWidget.h"

#include <cmath>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "host/InputTranslation.h"

namespace avl::host {

namespace {

// A view of the core's frame without copying it; valid while the frame keeps its size. The
// frame holds device pixels: with its device pixel ratio set, Qt shows them one to one.
QImage frameView(const platform::FrameBuffer& frame, double scale) {
  QImage view(reinterpret_cast<const uchar*>(frame.data()), frame.width(), frame.height(),
              static_cast<qsizetype>(frame.bytesPerLine()), QImage::Format_RGB32);
  view.setDevicePixelRatio(scale);
  return view;
}

Qt::CursorShape shapeOf(platform::TCursor cursor) {
  switch (cursor) {
    case platform::TCursor::crDrag:
      return Qt::DragMoveCursor;
    case platform::TCursor::crNoDrop:
      return Qt::ForbiddenCursor;
    default:
      return Qt::ArrowCursor;
  }
}

QPoint wholePixels(QPointF p) {
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

// The widget's area (logical pixels) that shows a rectangle of device pixels.
QRect showing(const platform::Rect& device, double scale) {
  const int left = static_cast<int>(std::floor(device.left / scale));
  const int top = static_cast<int>(std::floor(device.top / scale));
  const int right = static_cast<int>(std::ceil(static_cast<double>(device.right()) / scale));
  const int bottom = static_cast<int>(std::ceil(static_cast<double>(device.bottom()) / scale));
  return {left, top, right - left, bottom - top};
}

}  // namespace

BoardWidget::BoardWidget(app::Application& board, const platform::Clock& clock, QWidget* parent)
    : QWidget(parent), board_(board), clock_(clock) {
  setObjectName(QStringLiteral("board"));
  // Every pixel comes from the core's frame, so Qt need not clear anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // The board is anchored at the top-left corner and does not change with the widget's size.
  setAttribute(Qt::WA_StaticContents);
  setMouseTracking(true);
  hintTimer_.setSingleShot(true);
  connect(&hintTimer_, &QTimer::timeout, this, [this] {
    board_.input().tick();
    showChanges();
  });
  qApp->installEventFilter(this);
}

BoardWidget::~BoardWidget() {
  qApp->removeEventFilter(this);
  if (dragShapeShown_) QGuiApplication::restoreOverrideCursor();
}

void BoardWidget::showChanges() {
  const double scale = board_.scale().factor();
  for (const platform::Rect& area : board_.repaint()) update(showing(area, scale));
  showPointerShape();
  showHint();
  scheduleHintTimer();
}

void BoardWidget::followDevicePixelRatio() {
  const double ratio = devicePixelRatioF();
  if (ratio == board_.scale().factor() || !(ratio > 0)) return;
  board_.setScale(ratio);
  update();
}

QImage BoardWidget::frameImage() const {
  return frameView(board_.frame(), board_.scale().factor()).copy();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  // The screen, and with it the device pixel ratio, can change between two paints: the window
  // moved to another screen, or the screen's scale was changed.
  followDevicePixelRatio();
  // What a new size or scale left to paint is painted now, once, however often the window was
  // resized before it was shown.
  const double ratio = board_.scale().factor();
  for (const platform::Rect& area : board_.repaint()) {
    const QRect shownArea = showing(area, ratio);
    if (!event->region().contains(shownArea)) update(shownArea);
  }
  QPainter painter(this);
  painter.setClipRegion(event->region());
  // The frame's device pixels go to the screen's device pixels as they are: undoing the
  // painter's scale to device pixels lets Qt copy them instead of resampling them.
  const double scale = board_.scale().factor();
  painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
  painter.drawImage(QPointF(0, 0), frameView(board_.frame(), 1));
  painter.end();
  emit framePainted();
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
  const double before = board_.scale().factor();
  board_.setScale(devicePixelRatioF());
  board_.resizeClient(event->size().width(), event->size().height());
  // The board stays where it is when the window's size changes: Qt asks to paint only what
  // comes into view. A new scale changes every pixel.
  if (board_.scale().factor() != before) update();
}

platform::PointerPosition BoardWidget::pointerOf(const QMouseEvent& event) const {
  // The exact position, not the one rounded to whole logical pixels: at a scale above 1 the
  // device pixel under the pointer tells which board pixel it is over. Qt rounds a widget's
  // event position (and the global one) on the way to the widget, but keeps the position in the
  // window exact. An event made up by a program may carry no position in the window; then the
  // widget's own position is all there is.
  QPointF local = event.scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
  if (local.toPoint() != event.position().toPoint()) local = event.position();
  const double scale = board_.scale().factor();
  const platform::Point at = board_.scale().boardPixel(local.x() * scale, local.y() * scale);
  const QRect boardOnScreen(mapToGlobal(QPoint(0, 0)), size());
  return toPointer(QPoint(at.x, at.y), wholePixels(event.globalPosition()), boardOnScreen,
                   window()->frameGeometry());
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
  platform::InputRouter& input = board_.input();
  // A drag always holds the left button; moving without it means the release went elsewhere.
  if (input.dragging() && !(event->buttons() & Qt::LeftButton))
    input.captureLost();
  else
    input.pointerMoved(pointerOf(*event), toShift(event->modifiers(), event->buttons()));
  showChanges();
}

void BoardWidget::press(QMouseEvent* event, bool doubleClick) {
  board_.input().buttonPressed(toButton(event->button()), pointerOf(*event),
                               toShift(event->modifiers(), event->buttons(), doubleClick));
  showChanges();
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  press(event, false);
}
void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  press(event, true);
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
  board_.input().buttonReleased(toButton(event->button()), pointerOf(*event));
  showChanges();
}

void BoardWidget::leaveEvent(QEvent*) {
  board_.input().pointerLeft();
  showChanges();
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event) {
  platform::InputRouter& input = board_.input();
  // Each event reaches its window first; handling it there handles it once.
  const bool atWindow = watched->isWindowType();
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      if (!atWindow) break;
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool dragging = input.dragging();
      const platform::Key which = toKey(key->key());
      if (event->type() == QEvent::KeyPress)
        input.keyPressed(which);
      else
        input.keyReleased(which);
      showChanges();
      // Esc and Ctrl belong to a running drag and nobody else.
      if (dragging && which != platform::Key::Other) return true;
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      if (!atWindow) break;
      input.otherInput();
      showChanges();
      break;
    case QEvent::WindowDeactivate:
      if (watched != window() || !input.holdsPointer()) break;
      input.captureLost();
      showChanges();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void BoardWidget::showPointerShape() {
  const platform::InputRouter& input = board_.input();
  const QCursor shape(shapeOf(input.cursor()));
  // While a drag runs its shape shows everywhere: over the menu bar and outside the window too.
  if (input.dragging()) {
    if (dragShapeShown_) {
      QGuiApplication::changeOverrideCursor(shape);
    } else {
      QGuiApplication::setOverrideCursor(shape);
      grabKeyboard();
      dragShapeShown_ = true;
    }
    return;
  }
  if (dragShapeShown_) {
    QGuiApplication::restoreOverrideCursor();
    releaseKeyboard();
    dragShapeShown_ = false;
  }
  if (cursor().shape() != shape.shape()) setCursor(shape);
}

void BoardWidget::showHint() {
  const auto& shown = board_.input().hints().shown();
  if (!shown) {
    if (hint_.isVisible()) hint_.hide();
    return;
  }
  const QString text = QString::fromStdString(shown->text);
  const QPoint below = mapToGlobal(QPoint(shown->at.x, shown->at.y));
  if (hint_.isVisible() && hint_.text() == text && hintAnchor_ == below) return;
  hintAnchor_ = below;
  hint_.showBelow(text, below);
}

void BoardWidget::scheduleHintTimer() {
  const auto deadline = board_.input().hints().nextDeadline();
  if (!deadline) {
    hintTimer_.stop();
    return;
  }
  const auto wait = *deadline - clock_.now();
  hintTimer_.start(static_cast<int>(std::max<long long>(wait.count(), 0)));
}

}  // namespace avl::host
