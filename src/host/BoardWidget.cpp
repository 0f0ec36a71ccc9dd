#include "host/BoardWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace avl::host {

namespace {

// A view of the core's frame without copying it; valid while the frame keeps its size.
QImage frameView(const platform::FrameBuffer& frame) {
  return QImage(reinterpret_cast<const uchar*>(frame.data()), frame.width(), frame.height(),
                static_cast<qsizetype>(frame.bytesPerLine()), QImage::Format_RGB32);
}

}  // namespace

BoardWidget::BoardWidget(app::Application& board, QWidget* parent)
    : QWidget(parent), board_(board) {
  // Every pixel comes from the core's frame, so Qt need not clear anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void BoardWidget::showChanges() {
  for (const platform::Rect& area : board_.repaint())
    update(QRect(area.left, area.top, area.width, area.height));
}

QImage BoardWidget::frameImage() const {
  return frameView(board_.frame()).copy();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage frame = frameView(board_.frame());
  for (const QRect& area : event->region()) painter.drawImage(area, frame, area);
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
  board_.resizeClient(event->size().width(), event->size().height());
  showChanges();
}

}  // namespace avl::host
