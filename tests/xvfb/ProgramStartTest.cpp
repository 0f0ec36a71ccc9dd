// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace avl::xvfb {
namespace {

// One way to lack a display: the arguments and environment changes handed to `runProgram`, and in
// `says` the whole of stderr but for its final newline.
struct WithoutDisplay {
  const char* name;
  QStringList arguments;
  QStringList unset;
  QList<QPair<QString, QString>> set;
  QString says;
};

// However the window system is missing, one line says so, and the program ends with 1 without
// aborting (no core dump) and without telling the user to reinstall.
TEST(ProgramStart, WithoutAUsableDisplayItSaysWhatItNeedsAndEndsWithOne) {
  const QString needs = QStringLiteral("avl-board needs a running X11 or Wayland session");
  // The rows reach the same failure through the environment or through the toolkit's own options.
  // The row without DISPLAY also drops WAYLAND_DISPLAY and QT_QPA_PLATFORM, as a Wayland session
  // or a plugin named there would be another way to a window.
  const WithoutDisplay cases[] = {
      {"a display that does not answer",
       {},
       {},
       {{"DISPLAY", ":99"}},
       "avl-board: cannot open display ':99': " + needs},
      {"no DISPLAY at all",
       {},
       {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
       {},
       "avl-board: cannot open a display, DISPLAY is not set: " + needs},
      {"a display named on the command line",
       {"-display", ":98"},
       {},
       {},
       "avl-board: cannot open display ':98': " + needs},
      {"a platform plugin that does not exist",
       {},
       {},
       {{"QT_QPA_PLATFORM", "nonsense"}},
       "avl-board: cannot use the window system plugin 'nonsense': " + needs},
      {"one named on the command line",
       {"-platform", "nowhere"},
       {},
       {},
       "avl-board: cannot use the window system plugin 'nowhere': " + needs},
      // In the command line's language: English but under a German locale.
      {"a display that does not answer, under en_GB.UTF-8",
       {},
       {},
       {{"DISPLAY", ":99"}, {"LANG", "en_GB.UTF-8"}},
       "avl-board: cannot open display ':99': " + needs},
      {"a display that does not answer, under de_DE.UTF-8",
       {},
       {},
       {{"DISPLAY", ":99"}, {"LANG", "de_DE.UTF-8"}},
       QString::fromUtf8(
           "avl-board: Die Anzeige \u201e:99\u201c l\u00e4sst sich nicht \u00f6ffnen: "
           "avl-board braucht eine laufende X11- oder Wayland-Sitzung")},
  };
  for (const WithoutDisplay& c : cases) {
    // All rows share the checks below, so only this name tells which row a failure belongs to.
    SCOPED_TRACE(c.name);
    const ProgramRun run = runProgram(c.arguments, c.unset, c.set);
    // A run that had to be killed has no exit code or message worth comparing, so this ends the
    // whole test and the later rows don't run.
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed) << "it must not abort";
    EXPECT_EQ(run.exitCode, 1);
    // Compared as a whole, not searched: a toolkit warning before or after the line fails the row,
    // as does a missing newline.
    EXPECT_EQ(run.err, c.says + "\n") << "exactly one line";
    // Qt's own message for a plugin it can't load advises reinstalling the application. The
    // comparison above rules it out already; this check names that cause in the failure.
    EXPECT_FALSE(run.err.contains("Reinstalling"));
    EXPECT_TRUE(run.out.isEmpty());
  }
}

// One command line and its answer. Unlike `says` above, `out` and `err` need only be contained in
// what the program wrote, while an empty one demands silence on that stream. `locale` comes last
// with a default, so rows that need no special language can leave it out.
struct Asked {
  const char* name;
  QStringList arguments;
  int exitCode;
  QString out;  // part of stdout; empty: nothing
  QString err;  // part of stderr; empty: nothing
  QList<QPair<QString, QString>> locale = {};
};

// The rows with exit code 0 expect text on stdout and silence on stderr; those with 2 expect the
// reverse. A new row has to fill in just the stream its exit code goes with.
TEST(ProgramStart, HelpVersionAndWrongOptionsNeedNoDisplay) {
  // Values are chosen near the rule they test: `--scale 5` is the first whole number past the
  // range of 1 to 4, and `--lang=en_US` is a locale name where only `en` is accepted. In the row
  // with LANGUAGE=de:en and LANG=fr_FR.UTF-8 the German answer shows that LANGUAGE is followed
  // before LANG.
  const Asked cases[] = {
      {"--help lists the options", {"--help"}, 0, "--export CASE", ""},
      {"-h too", {"-h"}, 0, "--scale S", ""},
      {"--version", {"--version"}, 0, "avl-board " AVL_BOARD_VERSION "\n", ""},
      {"an unknown option", {"--fullscreen"}, 2, "", "unknown option '--fullscreen'"},
      {"a scale out of range", {"--scale", "5"}, 2, "", "--scale needs a number from 1 to 4"},
      {"an argument that is no option", {"tree.txt"}, 2, "", "unexpected argument 'tree.txt'"},
      {"an option that takes no value, given one",
       {"--version=2"},
       2,
       "",
       "option '--version' takes no value"},
      {"an option without its value", {"--scale"}, 2, "", "option '--scale' needs a value"},
      {"a toolkit option without its value", {"-platform"}, 2, "", "option '-platform' needs"},
      {"the toolkit's options pass on to it",
       {"-style", "fusion", "--version"},
       0,
       "avl-board " AVL_BOARD_VERSION "\n",
       ""},
      // The command line speaks English, and German under a German locale or with --lang de; a
      // --lang that names no language of the board gets a message and exit code 2.
      {"--lang fr",
       {"--lang", "fr"},
       2,
       "",
       "avl-board: --lang needs one of the languages de, en, not 'fr'\n"
       "Try 'avl-board --help' for more information.\n"},
      {"--lang=en_US", {"--lang=en_US"}, 2, "", "not 'en_US'"},
      {"--lang without its value", {"--lang"}, 2, "", "option '--lang' needs a value"},
      {"--lang fr under a German locale",
       {"--lang", "fr"},
       2,
       "",
       QString::fromUtf8(
           "avl-board: --lang braucht eine der Sprachen de, en, nicht \u201efr\u201c\n"
           "\u201eavl-board --help\u201c sagt mehr.\n"),
       {{"LANG", "de_DE.UTF-8"}}},
      {"--help under en_US.UTF-8",
       {"--help"},
       0,
       "Usage: avl-board [--lang LANG]",
       "",
       {{"LANG", "en_US.UTF-8"}}},
      {"--help under de_DE.UTF-8",
       {"--help"},
       0,
       "Aufruf: avl-board [--lang SPRACHE]",
       "",
       {{"LANG", "de_DE.UTF-8"}}},
      {"--help under LANGUAGE=de:en and LANG=fr_FR.UTF-8",
       {"--help"},
       0,
       "Aufruf: avl-board",
       "",
       {{"LANGUAGE", "de:en"}, {"LANG", "fr_FR.UTF-8"}}},
      {"--lang de --help without a locale", {"--lang", "de", "--help"}, 0, "Aufruf: avl-board", ""},
      {"--help --lang en under de_DE.UTF-8",
       {"--help", "--lang", "en"},
       0,
       "Usage: avl-board",
       "",
       {{"LANG", "de_DE.UTF-8"}}},
  };
  for (const Asked& c : cases) {
    SCOPED_TRACE(c.name);
    // Both display variables are gone for each row, so an answer that first connected to the
    // display they name would fail here. The row's locale is set on top of the pinned language.
    const ProgramRun run = runProgram(c.arguments, {"DISPLAY", "WAYLAND_DISPLAY"}, c.locale);
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // An empty string is contained in every string, so `contains` would pass whatever was written.
    // Silence needs its own check.
    if (c.out.isEmpty())
      EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    else
      EXPECT_TRUE(run.out.contains(c.out)) << run.out.toStdString();
    // The same split for stderr: `--help` with exit code 0 still fails if a warning comes with it.
    if (c.err.isEmpty())
      EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    else
      EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
  }
}

}  // namespace
}  // namespace avl::xvfb
