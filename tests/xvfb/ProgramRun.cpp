// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"

#include "XSession.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace avl::xvfb {

ProgramRun runProgram(const QStringList& arguments, const QStringList& unset,
                      const QList<QPair<QString, QString>>& set) {
  QProcessEnvironment environment = languagePinned();
  for (const QString& name : unset) environment.remove(name);
  for (const auto& [name, value] : set) environment.insert(name, value);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(AVL_BOARD_PROGRAM), arguments);
  ProgramRun run;
  run.finished = program.waitForFinished(20000);
  if (!run.finished) {
    program.kill();
    program.waitForFinished();
  }
  run.crashed = program.exitStatus() != QProcess::NormalExit;
  run.exitCode = program.exitCode();
  run.out = QString::fromUtf8(program.readAllStandardOutput());
  run.err = QString::fromUtf8(program.readAllStandardError());
  return run;
}

}  // namespace avl::xvfb
