// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace avl::xvfb {
namespace {

// --export needs no display: every run here has none.
const QStringList kNoDisplay{"DISPLAY", "WAYLAND_DISPLAY"};

// The test framework builds a new fixture for each test, so every test starts with its own empty
// temporary folder, which goes when the fixture is destroyed. That is what lets the tests compare
// the whole list of files instead of looking for single names.
class ExportProgram : public ::testing::Test {
 protected:
  // Only joins the names and creates nothing, so it can also name a path whose folder does not
  // exist, such as missing/a.png.
  QString at(const QString& name) { return folder.filePath(name); }
  // Hidden files count too, so that a partial file whose name starts with a dot is noticed.
  // Folders are not listed and not entered.
  QStringList filesLeft() { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

  QTemporaryDir folder;
};

struct Written {
  const char* name;
  QStringList arguments;  // before -o FILE
  QString file;
  QSize size;  // of the picture; empty for a drawing
};

// All cases write into the same folder, so their file names must differ: the count after the loop
// and the comparison of the two captions both need every earlier output to be still there.
TEST_F(ExportProgram, WritesThePictureOfALayout) {
  // The sizes follow from the layout area of 844 by 633: scale 2 doubles it to 1688 by 1266.
  // Between them the entries also try both spellings of an option's value, "--scale 2" and
  // "--scale=1.5", and a file ending in capitals.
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
    // A QSize made from {} is -1 by -1, which counts as empty. Such a case is a drawing without a
    // pixel size to compare, so only the start of its XML is checked.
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
  // Two images that failed to load would be equal as well; the size check in the loop is what
  // shows that both were read.
  EXPECT_EQ(QImage(at("case-english.png")), QImage(at("case.png"))) << "either caption, one case";
}

// The exit code tells two kinds of refusal apart: 2 for arguments the program does not accept, 1
// for a path the system will not let it write.
struct Refused {
  const char* name;
  QStringList arguments;
  int exitCode;
  QString says;  // part of stderr
};

// The obstacles are laid out once, before the loop. No case may change the folder, so each one
// meets the same state whatever its place in the table.
TEST_F(ExportProgram, AWrongCommandLineOrAnUnwritablePathLeavesNoFile) {
  QFile plain(at("plain.txt"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  // A folder where the picture should go: the picture is written beside it, and its renaming
  // fails.
  ASSERT_TRUE(QDir(folder.path()).mkpath("taken.png/inside"));
  // The length in the message on the unreadable code is that of the whole argument: "avl1." has 5
  // characters and 7 follow, which makes 12.
  const Refused cases[] = {
      {"an unknown case",
       {"--export", "Fall 6", "-o", at("a.png")},
       2,
       "no menu command is called 'Fall 6', nor is it a layout code; --export takes one of "
       "\"Grundstellung\", \"Fall 1\""},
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
      {"a folder where the picture should be",
       {"--export", "Fall 1", "-o", at("taken.png")},
       1,
       "cannot write '" + at("taken.png") + "': Is a directory"},
      {"a layout code that cannot be read",
       {"--export", "avl1.AAAAAAB", "-o", at("a.png")},
       2,
       "--export: Der Layout-Code ist 12 Zeichen lang, sollte aber 17 Zeichen lang sein"},
      {"a layout code from another version",
       {"--export", "avl3.AAAAAAA", "-o", at("a.svg")},
       2,
       "--export: Dieser Layout-Code stammt aus einer anderen Version"},
      {"a layout code beside --export",
       {"--export", "Fall 1", "-o", at("a.png"), "--layout", "avl1.AAAAAAA"},
       2,
       "--layout is for the window"},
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
    // plain.txt is the test's own obstacle, so it must be the one file left. The folder taken.png
    // does not appear in this list and is looked into after the loop.
    EXPECT_EQ(filesLeft(), QStringList{"plain.txt"}) << "no picture, no partial file";
  }
  EXPECT_EQ(QDir(at("taken.png")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"inside"});
}

// A picture that cannot be written whole: the system's reason, exit code 1, no file (neither
// empty nor partial) and an older picture under that name as it was.
struct TooBig {
  const char* name;
  QStringList arguments;  // before -o FILE
  QString file;
};

// Both tests of failed writing run through this table, so an output added here must be larger than
// the 2 KB limit and than the 8 KB left on the small disk; otherwise the program would succeed and
// the tests would fail.
const TooBig kTooBig[] = {
    {"a drawing", {"--export", "Fall 5.3.3"}, "y.svg"},
    {"a picture at scale 3", {"--export", "Fall 5.3.3", "--scale", "3"}, "x.png"},
    {"the home layout's picture", {"--export", "Grundstellung"}, "home.png"},
};

const QByteArray kOlderPicture = "an older picture";

// ASSERT leaves only this function, not the test that called it. The file is closed on return, so
// its bytes are in place before the program starts.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// The fallback text equals neither the older picture nor the start of a drawing, so a file that
// cannot be read fails the comparison instead of passing as empty.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// A limit on the size of the files a process writes (ulimit -f: here 2 KB), whether the shell
// that starts the program ignores the signal that such a write raises or not: the program
// ignores it itself, and the write fails.
TEST_F(ExportProgram, AFileSizeLimitLeavesNoFileAndTheOldOneAsItWas) {
  for (const TooBig& c : kTooBig) {
    for (const bool older : {false, true}) {
      // An ignored signal stays ignored in a program the shell starts, while the second setup
      // leaves the signal's default action, which would end the process.
      for (const char* setup : {"ulimit -f 4; trap '' XFSZ", "ulimit -f 4"}) {
        SCOPED_TRACE(std::string(c.name) + (older ? ", over an older picture, " : ", ") + setup);
        if (older) writeFile(at(c.file), kOlderPicture);
        const ProgramRun run =
            runProgram(c.arguments + QStringList{"-o", at(c.file)}, kNoDisplay, {}, setup);
        ASSERT_TRUE(run.finished);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "avl-board: cannot write '" + at(c.file) + "': File too large\n");
        EXPECT_EQ(filesLeft(), older ? QStringList{c.file} : QStringList{})
            << filesLeft().join(' ').toStdString();
        if (older) {
          EXPECT_EQ(contentOf(at(c.file)), kOlderPicture);
        }
        // Clears the name for the next pass, which may expect an empty folder; where nothing was
        // left, the call simply returns false.
        QFile::remove(at(c.file));
      }
    }
  }
}

// A full disk: a tmpfs of 16 KB with 8 KB taken. Mounting it needs root (as CI runs); elsewhere
// the test is skipped, and the file-size limit above covers the same path.
class FullDisk : public ExportProgram {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a 16 KB tmpfs needs root";
    ASSERT_TRUE(QDir(folder.path()).mkdir("full"));
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", at("full")});
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit ||
        mount.exitCode() != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here: " << mount.readAllStandardError().toStdString();
    // Set before the filler is written, so that TearDown unmounts even if that write fails.
    // TearDown also runs after a skip, when there is nothing to unmount.
    mounted_ = true;
    writeFile(at("full/filler"), QByteArray(8 * 1024, 'f'));
  }
  void TearDown() override {
    // This has to happen before the fixture is destroyed, because a folder that is still a mount
    // point cannot be removed.
    if (mounted_) QProcess::execute("umount", {at("full")});
  }
  QStringList filesOnTheDisk() { return QDir(at("full")).entryList(QDir::Files | QDir::Hidden); }

 private:
  bool mounted_ = false;
};

TEST_F(FullDisk, LeavesNoFileAndTheOldOneAsItWas) {
  for (const TooBig& c : kTooBig) {
    for (const bool older : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (older ? ", over an older picture" : ""));
      const QString path = at("full/" + c.file);
      if (older) writeFile(path, kOlderPicture);
      const ProgramRun run = runProgram(c.arguments + QStringList{"-o", path}, kNoDisplay);
      ASSERT_TRUE(run.finished);
      EXPECT_FALSE(run.crashed);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.err, "avl-board: cannot write '" + path + "': No space left on device\n");
      // The filler stays throughout. Both lists are sorted the same way, so that the order in
      // which QDir returns names does not matter: with an older home.png, each becomes filler,
      // home.png.
      QStringList expected{"filler"};
      if (older) expected.prepend(c.file);
      expected.sort();
      QStringList left = filesOnTheDisk();
      left.sort();
      EXPECT_EQ(left, expected) << left.join(' ').toStdString();
      if (older) {
        EXPECT_EQ(contentOf(path), kOlderPicture);
      }
      QFile::remove(path);
    }
  }
  // What fits is written: a small picture of the work area.
  const ProgramRun run =
      runProgram({"--export", "Fall 1", "--work-area", "-o", at("full/small.svg")}, kNoDisplay);
  // The filler is still there, so this success shows that the failures above came from the size of
  // the output and not from the mounted folder itself.
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(contentOf(at("full/small.svg")).startsWith("<?xml"));
}

}  // namespace
}  // namespace avl::xvfb
