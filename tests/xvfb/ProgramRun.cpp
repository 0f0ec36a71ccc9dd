// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"

#include "XSession.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <QProcessEnvironment>

namespace avl::xvfb {

ProgramRun runProgram(const QStringList& arguments, const QStringList& unset,
                      const QList<QPair<QString, QString>>& set, const QString& shellSetup) {
  QProcessEnvironment environment = languagePinned();
  // Names are removed before the pairs go in, so a name in both `unset` and `set` ends up with the
  // value from `set`.
  for (const QString& name : unset) environment.remove(name);
  for (const auto& [name, value] : set) environment.insert(name, value);
  QProcess program;
  program.setProcessEnvironment(environment);
  // After `-c` and its script, sh takes the next argument as `$0` and the rest as `"$@"`, so the
  // shell never splits or expands the arguments again. `exec` keeps the process, and with it the
  // limits that `shellSetup` put on it.
  if (shellSetup.isEmpty())
    program.start(QStringLiteral(AVL_BOARD_PROGRAM), arguments);
  else
    program.start(QStringLiteral("/bin/sh"), QStringList{"-c", shellSetup + "; exec \"$0\" \"$@\"",
                                                         QStringLiteral(AVL_BOARD_PROGRAM)} +
                                                 arguments);
  ProgramRun run;
  run.finished = program.waitForFinished(20000);
  // The second wait collects the killed process. A run that overran its 20 seconds therefore has
  // `finished` false and `crashed` true.
  if (!run.finished) {
    program.kill();
    program.waitForFinished();
  }
  // The shell tells a program that a signal ended by an exit status above 128.
  run.crashed = program.exitStatus() != QProcess::NormalExit ||
                (!shellSetup.isEmpty() && program.exitCode() > 128);
  run.exitCode = program.exitCode();
  run.out = QString::fromUtf8(program.readAllStandardOutput());
  run.err = QString::fromUtf8(program.readAllStandardError());
  return run;
}

QImage exportedLayout(const QString& caption, int scale) {
  QTemporaryDir folder;
  const QString file = folder.filePath("layout.png");
  const ProgramRun run =
      runProgram({"--export", caption, "--scale", QString::number(scale), "-o", file});
  // A failed export doesn't stop here: the caller gets a null image, so it has to check the size.
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  return QImage(file).convertToFormat(QImage::Format_RGB32);
}

}  // namespace avl::xvfb
