#pragma once

#include <QWidget>

#include "app/Application.h"

namespace avl::host {

// The form's client area: shows the frames the core paints, pixel for pixel, with the form's
// origin at the widget's top-left corner.
class BoardWidget : public QWidget {
  Q_OBJECT

 public:
  explicit BoardWidget(app::Application& board, QWidget* parent = nullptr);

  // Called once a core handler has returned: paints what it changed into the core's frame and
  // asks Qt to show just those areas.
  void showChanges();

  // The core's frame as an image (a copy).
  QImage frameImage() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  app::Application& board_;
};

}  // namespace avl::host
