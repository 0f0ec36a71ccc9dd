// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace avl::xvfb {

// The program started as a user or a script starts it, with what it wrote and how it ended.
struct ProgramRun {
  bool finished = false;
  bool crashed = false;
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs the board program with the arguments, in the pinned language, without the environment
// variables `unset` and with those of `set`, and waits for it to end. A `shellSetup` runs first in
// the shell that then becomes the program ("ulimit -f 4" sets a limit on the size of the files it
// writes).
ProgramRun runProgram(const QStringList& arguments, const QStringList& unset = {},
                      const QList<QPair<QString, QString>>& set = {},
                      const QString& shellSetup = {});

// The layout area as --export draws it at a scale: the core's own frame, without a window.
QImage exportedLayout(const QString& caption, int scale);

}  // namespace avl::xvfb
