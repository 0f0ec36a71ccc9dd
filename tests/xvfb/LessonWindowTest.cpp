// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson in the real window, by real input: "tasks=4.1,4.2;tries=3;mastery=80". The first task
// checked as it stands (a wrong answer, one try), turned by real drags and checked again (solved
// on the second try); the panel's "Nächste Aufgabe" clicked; the program closed and started
// again, which resumes at the second task; its solution shown (Ctrl+Shift+Enter) and the summary
// reached. What the program saved after each step is read back from the state folder by the
// program's own --lesson-report, which judges every claim again.

#include <memory>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "XSession.h"
#include "support/SingleRotationDrags.h"

namespace avl::xvfb {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
const QString kLesson = QStringLiteral("tasks=4.1,4.2;tries=3;mastery=80");

// Saves the window's outer rectangle of a screenshot where AVL_SCREENSHOT_DIR asks for it.
void keep(const QImage& shot, const QRect& window, const QString& name) {
  const QString folder = qEnvironmentVariable("AVL_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  shot.copy(window).save(QDir(folder).filePath(name));
}

class LessonWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(state_.isValid()); }

  std::unique_ptr<BoardProgram> start() {
    auto program = std::make_unique<BoardProgram>(
        QStringList{"--lesson", kLesson},
        QList<QPair<QString, QString>>{{"XDG_STATE_HOME", state_.path()}});
    return program;
  }

  // The lesson's saved progress, as --lesson-report reads it: the report as JSON, with the exit
  // code it gave; empty while no file is saved.
  QJsonObject savedReport(int* exitCode = nullptr) const {
    const QStringList files = QDir(state_.filePath("avl-board")).entryList(QDir::Files);
    if (files.size() != 1) return {};
    const ProgramRun run = runProgram(
        {"--lesson-report", QDir(state_.filePath("avl-board")).filePath(files.first()), "--json"});
    if (exitCode) *exitCode = run.exitCode;
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
  }
  // Waits until the saved progress satisfies the condition; the last report read.
  QJsonObject reportWhen(const std::function<bool(const QJsonObject&)>& condition) const {
    QJsonObject report;
    waitUntil([&] { return condition(report = savedReport()); }, 10);
    return report;
  }
  static QJsonObject task(const QJsonObject& report, int index) {
    return report["tasks"].toArray()[index].toObject();
  }

  // The board's area of a screenshot: from its origin to the right of the client area, above
  // the panel.
  static QImage boardArea(const QImage& shot, const BoardProgram& board, QPoint origin) {
    return shot.copy(QRect(origin, QPoint(board.client().right(), origin.y() + 450)));
  }

  // Waits until two screenshots a while apart are the same: an animation has ended.
  static QImage settled() {
    QImage before = screenshot();
    QImage now;
    waitUntil(
        [&] {
          QThread::msleep(400);
          now = screenshot();
          const bool same = now == before;
          before = now;
          return same;
        },
        15);
    return now;
  }

  // The centre of the panel's "Nächste Aufgabe": the upper of the two buttons at the right end
  // of the panel, found from their borders, darker than the panel, on a line a few pixels inside
  // their right edge, read from the window's bottom up.
  static QPoint nextTaskButton(const QImage& shot, const BoardProgram& board) {
    const QRect client = board.client();
    const int x = client.right() - 12;
    QList<int> borders;  // the first row of each run of dark rows, from the bottom
    bool inRun = false;
    for (int y = client.bottom(); y > client.bottom() - 160; --y) {
      const bool dark = qGray(shot.pixel(x, y)) < 200;
      if (dark && !inRun) borders.append(y);
      inRun = dark;
    }
    // Leaving the lesson's bottom and top border, then the next task's bottom and top border.
    if (borders.size() < 4) return {};
    return {x - 20, (borders[2] + borders[3]) / 2};
  }

  QTemporaryDir state_;
};

TEST_F(LessonWindowTest, AWrongCheckARightOneTheSolutionAndTheSummaryResumedAfterARestart) {
  QPoint taskTwoOrigin;
  QImage taskTwoBoard;
  {
    const auto board = start();
    ASSERT_TRUE(board->started()) << "the window did not appear";
    QImage shot = screenshot();
    const QPoint origin = board->boardOrigin(shot);
    ASSERT_GE(origin.x(), 0) << "no divider found";
    // The panel below the board: the window is taller by its height, as wide as ever.
    EXPECT_EQ(board->outer().width(), 900);
    EXPECT_GT(board->outer().height(), 700);
    // The first task laid out as "Fall 4.1" is: y at (370, 160).
    waitUntil(
        [&] { return (shot = screenshot()).pixel(origin + QPoint(370 + 1, 160 + 49)) == kBlack; });
    EXPECT_EQ(shot.pixel(origin + QPoint(370 + 1, 160 + 49)), kBlack) << "y of Fall 4.1";

    // Checked as it stands: out of balance at x, one try spent, nothing solved.
    board->moveTo(origin + QPoint(840, 620));
    board->keys({"ctrl+Return"});
    QJsonObject report =
        reportWhen([](const QJsonObject& r) { return task(r, 0)["misses"].toInt() == 1; });
    EXPECT_EQ(task(report, 0)["misses"].toInt(), 1) << QJsonDocument(report).toJson().toStdString();
    EXPECT_FALSE(task(report, 0)["solved"].toBool());
    EXPECT_EQ(task(report, 0)["verdict"].toObject()["kind"].toString(), "unbalanced");

    // The single rotation by real drags, checked: solved on the second try, with less than full
    // credit but more than none, and every claim of it holds.
    for (const testing::BoardDrag& step : testing::kSingleRotationOfFall41) {
      SCOPED_TRACE(step.what);
      board->moveTo(origin + QPoint(step.fromX, step.fromY));
      board->press(1);
      for (int i = 1; i <= 6; ++i)
        board->moveTo(origin + QPoint(step.fromX, step.fromY) +
                      (QPoint(step.toX, step.toY) - QPoint(step.fromX, step.fromY)) * i / 6);
      board->release(1);
    }
    board->moveTo(origin + QPoint(840, 620));
    board->keys({"ctrl+Return"});
    int exitCode = -1;
    report = reportWhen([](const QJsonObject& r) { return task(r, 0)["solved"].toBool(); });
    savedReport(&exitCode);
    EXPECT_TRUE(task(report, 0)["solved"].toBool()) << QJsonDocument(report).toJson().toStdString();
    EXPECT_EQ(task(report, 0)["tries"].toInt(), 2);
    EXPECT_EQ(task(report, 0)["credit"].toDouble(), 0.5);
    EXPECT_EQ(task(report, 0)["creditAllowed"].toDouble(), 0.5);
    EXPECT_TRUE(report["holds"].toBool());
    EXPECT_EQ(exitCode, 0);
    keep(screenshot(), board->outer(), "lesson-task-panel.png");

    // "Nächste Aufgabe" clicked: the second task, saved at once.
    const QPoint nextTask = nextTaskButton(settled(), *board);
    ASSERT_FALSE(nextTask.isNull()) << "no buttons found at the panel's right end";
    board->moveTo(nextTask);
    board->click(1);
    // The report counts the tasks from 1.
    report = reportWhen([](const QJsonObject& r) { return r["current"].toInt() == 2; });
    EXPECT_EQ(report["current"].toInt(), 2);
    board->moveTo(origin + QPoint(840, 620));
    taskTwoOrigin = origin - board->client().topLeft();
    taskTwoBoard = boardArea(settled(), *board, origin);
    EXPECT_EQ(board->close(), 0);
  }

  // Started again with the same lesson: it resumes at the second task, its board as it was.
  const auto board = start();
  ASSERT_TRUE(board->started()) << "the window did not appear the second time";
  const QPoint origin = board->boardOrigin(screenshot());
  ASSERT_GE(origin.x(), 0) << "no divider found";
  EXPECT_EQ(origin - board->client().topLeft(), taskTwoOrigin) << "the board keeps its place";
  // The pointer is where the first run left it, over the same spot of the board.
  const QImage resumed = boardArea(settled(), *board, origin);
  EXPECT_EQ(resumed, taskTwoBoard) << "the board shows the second task as the first run left it";
  EXPECT_EQ(savedReport()["current"].toInt(), 2);

  // Its solution shown: the task counts nothing now.
  board->keys({"ctrl+shift+Return"});
  QJsonObject report =
      reportWhen([](const QJsonObject& r) { return task(r, 1)["solutionShown"].toBool(); });
  EXPECT_TRUE(task(report, 1)["solutionShown"].toBool());
  EXPECT_EQ(task(report, 1)["credit"].toDouble(), 0.0);
  const QImage solved = settled();
  EXPECT_NE(boardArea(solved, *board, origin), resumed) << "the pieces moved to the solution";
  keep(solved, board->outer(), "lesson-solution.png");

  // On to the summary: half of the first task's credit is a quarter of the lesson, short of 80.
  const QPoint nextTask = nextTaskButton(solved, *board);
  ASSERT_FALSE(nextTask.isNull()) << "no buttons found at the panel's right end";
  board->moveTo(nextTask);
  board->click(1);
  int exitCode = -1;
  report = reportWhen([](const QJsonObject& r) { return r["finished"].toBool(); });
  savedReport(&exitCode);
  EXPECT_TRUE(report["finished"].toBool()) << QJsonDocument(report).toJson().toStdString();
  EXPECT_EQ(report["outcome"].toString(), "failed");
  EXPECT_EQ(report["score"].toInt(), 25);
  EXPECT_TRUE(report["holds"].toBool());
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(report["summary"].toString().startsWith(
      QString::fromUtf8("1 von 2 Aufgaben gelöst, 25 von 100 Punkten: nicht bestanden")))
      << report["summary"].toString().toStdString();
  board->moveTo(origin + QPoint(840, 620));
  keep(settled(), board->outer(), "lesson-summary.png");
  EXPECT_EQ(board->close(), 0);
}

}  // namespace
}  // namespace avl::xvfb
