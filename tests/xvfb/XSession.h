// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QImage>
#include <QList>
#include <QMargins>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

namespace avl::xvfb {

// This machine's environment with the board's language pinned as it is without a locale: LANG=C
// and no LANGUAGE, LC_ALL or LC_MESSAGES. The board speaks German, its command line English.
QProcessEnvironment languagePinned();

// Runs an X tool and returns what it printed; empty when it failed.
QString runTool(const QString& tool, const QStringList& arguments);

// Waits up to `seconds` for the condition, polling.
bool waitUntil(const std::function<bool()>& condition, double seconds = 10);

// The whole screen as it is now.
QImage screenshot();

// Whether `offered` holds a picture of the size of `expected` that shows the same pixels, allowing
// for the rounding of colours that a window system's icon format brings under partial
// transparency.
bool carriesPicture(const QList<QImage>& offered, const QImage& expected);

// The board program running in its own window, driven through the X server like a user would.
class BoardProgram {
 public:
  // Starts the program with these arguments and extra environment; `scale` is the display scale
  // the window is expected at (device pixels per board pixel, a whole number here).
  explicit BoardProgram(const QStringList& arguments = {},
                        const QList<QPair<QString, QString>>& environment = {}, int scale = 1);
  // The same for any command that starts the board, such as an installed program.
  BoardProgram(const QString& program, const QStringList& arguments,
               const QList<QPair<QString, QString>>& environment = {}, int scale = 1);
  ~BoardProgram();

  bool started() const { return !windowId_.isEmpty(); }
  QString caption() const;
  // The window's client rectangle on the screen (menu bar and board) and its frame.
  QRect client() const;
  QMargins frame() const;
  QRect outer() const { return client().marginsAdded(frame()); }
  // The pictures the window offers a taskbar (_NET_WM_ICON), one for each size.
  QList<QImage> icons() const;
  // The window's class (WM_CLASS): instance name and class name.
  QStringList windowClass() const;

  // The screen position of the board's origin, found from the divider in a screenshot.
  QPoint boardOrigin(const QImage& shot) const;
  // The centres of the menu bar's entries, left to right, found from their lettering.
  QList<QPoint> menuBarEntries(const QImage& shot) const;

  void moveTo(QPoint onScreen) const;
  void press(int button) const;
  void release(int button) const;
  void click(int button) const;
  void keys(const QStringList& names) const;

  // Closes the window the way a user does (Alt+F4 through the window manager) and returns the
  // program's exit code, or -1 when it did not end normally.
  int close();

 private:
  QProcess program_;
  QString windowId_;
  int scale_ = 1;
};

}  // namespace avl::xvfb
