// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace avl::host {

// The small window that shows a control's hint just below the pointer, in the platform's
// tooltip look; the check's verdict shows in one alike.
class HintWindow : public QLabel {
  Q_OBJECT

 public:
  explicit HintWindow(const QString& name = QStringLiteral("hint"));

  // Shows the text with its top-left corner just below the pointer at `pointerOnScreen`.
  void showBelow(const QString& text, QPoint pointerOnScreen);
  // Shows the text, wrapped to at most `width` pixels, with its top-left corner at `corner`.
  void showAt(const QString& text, QPoint corner, int width);
};

}  // namespace avl::host
