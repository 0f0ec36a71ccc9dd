// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace avl::xvfb {
namespace {

// --export needs no display: every run here has none.
const QStringList kNoDisplay{"DISPLAY", "WAYLAND_DISPLAY"};

class ExportProgram : public ::testing::Test {
 protected:
  QString at(const QString& name) { return folder.filePath(name); }
  QStringList filesLeft() { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

  QTemporaryDir folder;
};

struct Written {
  const char* name;
  QStringList arguments;  // before -o FILE
  QString file;
  QSize size;  // of the picture; empty for a drawing
};

TEST_F(ExportProgram, WritesThePictureOfALayout) {
  const Written cases[] = {
      {"the layout at scale 1", {"--export", "Grundstellung"}, "home.png", {844, 633}},
      {"a case at scale 2", {"--export", "Fall 4.3.1", "--scale", "2"}, "case.png", {1688, 1266}},
      {"the work area at 1.5",
       {"--export", "Fall 5.2", "--scale=1.5", "--work-area"},
       "work.PNG",
       {989, 950}},
      {"a drawing", {"--export", "Fall 3", "--work-area"}, "slide.svg", {}},
      {"a case by its English caption",
       {"--export", "Case 4.3.1", "--scale", "2"},
       "case-english.png",
       {1688, 1266}},
  };
  for (const Written& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = runProgram(c.arguments + QStringList{"-o", at(c.file)}, kNoDisplay);
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    if (c.size.isEmpty()) {
      QFile drawing(at(c.file));
      ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
      EXPECT_TRUE(drawing.readAll().startsWith("<?xml"));
      continue;
    }
    const QImage picture(at(c.file));
    EXPECT_EQ(picture.size(), c.size);
  }
  EXPECT_EQ(filesLeft().size(), 5)
      << "nothing but the pictures: " << filesLeft().join(' ').toStdString();
  EXPECT_EQ(QImage(at("case-english.png")), QImage(at("case.png"))) << "either caption, one case";
}

struct Refused {
  const char* name;
  QStringList arguments;
  int exitCode;
  QString says;  // part of stderr
};

TEST_F(ExportProgram, AWrongCommandLineOrAnUnwritablePathLeavesNoFile) {
  QFile plain(at("plain.txt"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const Refused cases[] = {
      {"an unknown case",
       {"--export", "Fall 6", "-o", at("a.png")},
       2,
       "no menu command is called 'Fall 6'; --export takes one of \"Grundstellung\", \"Fall 1\""},
      {"a scale that is no number",
       {"--export", "Fall 1", "-o", at("a.png"), "--scale", "gross"},
       2,
       "--scale needs a number from 1 to 4, not 'gross'"},
      {"a scale beyond 4", {"--export", "Fall 1", "-o", at("a.png"), "--scale", "8"}, 2, "not '8'"},
      {"an unknown option",
       {"--export", "Fall 1", "-o", at("a.png"), "--dpi", "300"},
       2,
       "unknown option '--dpi'"},
      {"no -o", {"--export", "Fall 1"}, 2, "--export needs -o FILE"},
      {"another format",
       {"--export", "Fall 1", "-o", at("a.jpg")},
       2,
       "the file name must end in .png or .svg"},
      {"a folder that does not exist",
       {"--export", "Fall 1", "-o", at("missing/a.png")},
       1,
       "cannot write '" + at("missing/a.png") + "': No such file or directory"},
      {"a file where a folder should be",
       {"--export", "Fall 1", "-o", at("plain.txt/a.svg")},
       1,
       "cannot write '" + at("plain.txt/a.svg") + "': Not a directory"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = runProgram(c.arguments, kNoDisplay);
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.err.startsWith("avl-board: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(filesLeft(), QStringList{"plain.txt"}) << "no picture, no partial file";
  }
}

}  // namespace
}  // namespace avl::xvfb
