// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/BoardWidget.h"

#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "host/InputTranslation.h"
#include "host/PngFile.h"

namespace avl::host {

namespace {

// The verdict's panel wraps its text at this width (logical pixels): a long verdict reads as a
// few short lines below the piece it names.
constexpr int kVerdictWidth = 360;

// The largest piece of the board painted at a time: small enough to stay in the processor's
// cache on its way to the window's own buffer.
constexpr int kTileWidth = 512;
constexpr int kTileHeight = 128;

// A view of a frame's device pixels without copying them; valid while the frame keeps its
// size.
QImage frameView(const platform::FrameBuffer& frame) {
  return {reinterpret_cast<const uchar*>(frame.data()), frame.width(), frame.height(),
          static_cast<qsizetype>(frame.bytesPerLine()), QImage::Format_RGB32};
}

Qt::CursorShape shapeOf(platform::TCursor cursor) {
  switch (cursor) {
    case platform::TCursor::crDefault:
      return Qt::ArrowCursor;
    case platform::TCursor::crDrag:
      return Qt::DragMoveCursor;
    case platform::TCursor::crNoDrop:
      return Qt::ForbiddenCursor;
  }
  return Qt::ArrowCursor;
}

QPoint wholePixels(QPointF p) {
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

// The device pixels that a rectangle of the widget (logical pixels) touches.
platform::Rect touching(const QRect& logical, double scale) {
  const int left = static_cast<int>(std::floor(logical.left() * scale));
  const int top = static_cast<int>(std::floor(logical.top() * scale));
  const int right = static_cast<int>(std::ceil((logical.right() + 1) * scale));
  const int bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * scale));
  return {left, top, right - left, bottom - top};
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

BoardWidget::BoardWidget(app::Session& board, const platform::Clock& clock, QWidget* parent)
    : QWidget(parent), board_(board), clock_(clock) {
  setObjectName(QStringLiteral("board"));
  // Every pixel comes from the core's frame, so Qt need not clear anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // The board is anchored at the top-left corner and does not change with the widget's size.
  setAttribute(Qt::WA_StaticContents);
  setMouseTracking(true);
  // The board takes the keyboard focus, by a click too: its pieces are reached by Tab.
  setFocusPolicy(Qt::StrongFocus);
  installBoardAccessibility();
  tickTimer_.setSingleShot(true);
  connect(&tickTimer_, &QTimer::timeout, this, [this] {
    board_.tick();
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
  for (const platform::Rect& area : board_.takeChangedAreas()) update(showing(area, scale));
  showPointerShape();
  showHint();
  showVerdict();
  scheduleTick();
  if (firstFrameShown_) accessibleEvents_.update(*this);
}

void BoardWidget::followDevicePixelRatio() {
  const double ratio = devicePixelRatioF();
  if (ratio == board_.scale().factor() || !(ratio > 0)) return;
  board_.setScale(ratio);
  update();
}

void BoardWidget::drawPicturesAhead(double scale) {
  drawingsAhead_ = std::make_unique<DrawingAheadThread>(board_.form(), scale);
}

QImage BoardWidget::frameImage() const {
  const platform::FrameBuffer fresh = board_.freshFrame();
  QImage image = frameView(fresh).copy();
  image.setDevicePixelRatio(board_.scale().factor());
  return image;
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  // The screen, and with it the device pixel ratio, can change between two paints: the window
  // moved to another screen, or the screen's scale was changed.
  followDevicePixelRatio();
  if (drawingsAhead_) drawingsAhead_->handOver();
  // What the board marked since is painted now where this paint covers it, and asked for
  // where it does not.
  const double scale = board_.scale().factor();
  for (const platform::Rect& area : board_.takeChangedAreas()) {
    const QRect shownArea = showing(area, scale);
    if (!event->region().contains(shownArea)) update(shownArea);
  }
  QPainter painter(this);
  painter.setClipRegion(event->region());
  // The board's device pixels go to the screen's device pixels as they are: undoing the
  // painter's scale to device pixels lets Qt copy them instead of resampling them.
  painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
  // The window's own buffer keeps what is shown; the board paints just the asked-for areas, a
  // tile at a time, and never holds a frame of the whole window beside it. The tile keeps its
  // size: a piece of an area painted into its corner is all of it that is shown.
  tile_.resize(kTileWidth, kTileHeight);
  for (const QRect& asked : event->region()) {
    const platform::Rect area = touching(asked, scale).intersected(board_.deviceBounds());
    for (int top = area.top; top < area.bottom(); top += kTileHeight) {
      for (int left = area.left; left < area.right(); left += kTileWidth) {
        const platform::Rect tile =
            platform::Rect{left, top, kTileWidth, kTileHeight}.intersected(area);
        board_.paintArea(tile_, {tile.left, tile.top}, tile);
        painter.drawImage(QPointF(tile.left, tile.top), frameView(tile_),
                          QRectF(0, 0, tile.width, tile.height));
      }
    }
  }
  painter.end();
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    // What assistive technology hears of the pieces starts from the board as the first frame
    // shows it, once that frame is on the screen: working it out waits until then.
    QMetaObject::invokeMethod(
        this, [this] { accessibleEvents_.update(*this); }, Qt::QueuedConnection);
  }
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
  board_.input().pointerMoved(pointerOf(*event), toShift(event->modifiers(), event->buttons()));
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

void BoardWidget::focusInEvent(QFocusEvent*) {
  board_.setBoardFocused(true);
  showChanges();
}

void BoardWidget::focusOutEvent(QFocusEvent*) {
  board_.setBoardFocused(false);
  showChanges();
}

bool BoardWidget::focusNextPrevChild(bool) {
  return false;
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event) {
  platform::InputRouter& input = board_.input();
  // Each event reaches its window first; handling it there handles it once.
  const bool atWindow = watched->isWindowType();
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Every key reaches the core, at whichever window has the keyboard (an open menu's too):
      // it closes the hint and ends a run of arrow presses. The board's own keys act only while
      // the board has the keyboard focus, which the core knows.
      if (!atWindow) break;
      const auto* key = static_cast<QKeyEvent*>(event);
      const platform::Key which = toKey(key->key());
      const platform::TShiftState shift = toKeyShift(key->key(), key->modifiers());
      const bool taken = event->type() == QEvent::KeyPress ? board_.keyPressed(which, shift)
                                                           : board_.keyReleased(which, shift);
      serveRequest();
      showChanges();
      if (taken) return true;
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

void BoardWidget::serveRequest() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  switch (board_.takeHostRequest()) {
    case app::HostRequest::None:
      return;
    case app::HostRequest::Copy: {
      const app::BoardCopy copied = board_.copy();
      auto* offered = new QMimeData;
      const std::vector<std::uint8_t> png = encodePng(copied.picture);
      offered->setData(QStringLiteral("image/png"),
                       QByteArray(reinterpret_cast<const char*>(png.data()),
                                  static_cast<qsizetype>(png.size())));
      offered->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(copied.drawing));
      if (!copied.code.empty()) offered->setText(QString::fromStdString(copied.code));
      clipboard->setMimeData(offered);
      return;
    }
    case app::HostRequest::Paste: {
      const QMimeData* held = clipboard->mimeData();
      if (held && held->hasText()) board_.paste(held->text().toStdString());
      return;
    }
    case app::HostRequest::MenuBar:
      emit menuBarAsked();
      return;
    case app::HostRequest::FocusBoard:
      setFocus(Qt::OtherFocusReason);
      return;
  }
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
    if (hint_ && hint_->isVisible()) hint_->hide();
    return;
  }
  const QString text = QString::fromStdString(shown->text);
  const QPoint below = mapToGlobal(QPoint(shown->at.x, shown->at.y));
  if (hint().isVisible() && hint().text() == text && hintAnchor_ == below) return;
  hintAnchor_ = below;
  hint().showBelow(text, below);
}

void BoardWidget::showVerdict() {
  const auto& shown = board_.verdictShown();
  if (!shown) {
    if (verdict_ && verdict_->isVisible()) verdict_->hide();
    return;
  }
  const QString text = QString::fromStdString(shown->text);
  const QPoint corner = mapToGlobal(QPoint(shown->at.x, shown->at.y));
  if (verdict().isVisible() && verdict().text() == text && verdictCorner_ == corner) return;
  verdictCorner_ = corner;
  verdict().showAt(text, corner, kVerdictWidth);
}

void BoardWidget::scheduleTick() {
  const auto deadline = board_.nextDeadline();
  if (!deadline) {
    tickTimer_.stop();
    return;
  }
  const auto wait = *deadline - clock_.now();
  tickTimer_.start(static_cast<int>(std::max<long long>(wait.count(), 0)));
}

}  // namespace avl::host
