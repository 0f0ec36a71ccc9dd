// SPDX-License-Identifier: GPL-3.0-or-later

// The program started for real under each locale a user may have, and with --lang: its window
// shows the caption, the menu and the hint in the language the locale asks for.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/Catalogue.h"

namespace {

// What the window showed, as avl-language-probe prints it.
struct Shown {
  std::string caption;
  std::vector<std::string> menu;
  std::string hint;
};

// Runs the probe as a child process, so each row gets a fresh start with its own environment.
// Every failure is recorded without throwing, and a Shown comes back in any case. A line the child
// did not print leaves its field empty, which the caller's comparisons then report.
Shown probe(const QStringList& arguments, const QList<QPair<QString, QString>>& locale) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The child inherits the tester's environment. Without this removal the tester's own locale
  // would decide the "unset" row, and an inherited LC_ALL or LANGUAGE could override the LANG a
  // row sets.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
  for (const auto& [name, value] : locale) environment.insert(name, value);
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(AVL_LANGUAGE_PROBE), arguments);
  Shown shown;
  // After 30 seconds the child is killed, and the second wait lets it end before the QProcess is
  // destroyed.
  if (!program.waitForFinished(30000)) {
    program.kill();
    program.waitForFinished();
    ADD_FAILURE() << "the program did not end";
    return shown;
  }
  // EXPECT, not ASSERT, because a fatal assertion needs a function that returns void. The output
  // is parsed even after a bad exit.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  const QStringList lines =
      QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    const QString what = line.section('\t', 0, 0);
    // Everything after the first tab belongs to the text, further tabs included.
    const std::string text = line.section('\t', 1).toStdString();
    if (what == "caption") shown.caption = text;
    if (what == "menu") shown.menu.push_back(text);
    if (what == "hint") shown.hint = text;
  }
  return shown;
}

Shown german() {
  Shown shown{"AVL-B\u00e4ume - lokale Betrachtung bei Korrekturoperationen",
              {},
              "Rechtsklick dreht Kante um."};
  // The captions in the table are the German ones, and their order must be the probe's depth-first
  // order because the vectors are compared position by position.
  for (const auto& entry : avl::cases::kMainMenu1) shown.menu.emplace_back(entry.caption);
  return shown;
}

// The English texts the board promises: "Home Position", and "Case 4.3.1" for "Fall 4.3.1".
Shown english() {
  Shown shown{
      "AVL Trees - Local View of Rebalancing Operations", {}, "Right-click turns the edge over."};
  for (const auto& entry : avl::cases::kMainMenu1) {
    const std::string caption(entry.caption);
    // For "Fall 4.3.1" the space is at index 4, so substr(5) gives "4.3.1" and the result is "Case
    // 4.3.1". For a caption without a space, npos + 1 wraps to 0 and the whole caption follows
    // "Case ".
    shown.menu.push_back(caption == "Grundstellung"
                             ? "Home Position"
                             : "Case " + caption.substr(caption.find(' ') + 1));
  }
  return shown;
}

struct Row {
  const char* name;
  QStringList arguments;
  QList<QPair<QString, QString>> locale;
  bool english;
};

TEST(LanguageTable, TheWindowSpeaksTheLanguageOfTheLocaleOrOfTheOption) {
  const Row rows[] = {
      {"unset", {}, {}, false},
      {"de_DE.UTF-8", {}, {{"LANG", "de_DE.UTF-8"}}, false},
      {"en_US.UTF-8", {}, {{"LANG", "en_US.UTF-8"}}, true},
      {"en_GB.UTF-8", {}, {{"LANG", "en_GB.UTF-8"}}, true},
      {"fr_FR.UTF-8 reads English", {}, {{"LANG", "fr_FR.UTF-8"}}, true},
      {"C", {}, {{"LANG", "C"}}, false},
      {"C.UTF-8", {}, {{"LANG", "C.UTF-8"}}, false},
      {"LANGUAGE=en:de with LANG=de_DE.UTF-8",
       {},
       {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}},
       true},
      {"--lang en under de_DE.UTF-8", {"--lang", "en"}, {{"LANG", "de_DE.UTF-8"}}, true},
      {"--lang=de under en_US.UTF-8", {"--lang=de"}, {{"LANG", "en_US.UTF-8"}}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Shown expected = row.english ? english() : german();
    const Shown shown = probe(row.arguments, row.locale);
    EXPECT_EQ(shown.caption, expected.caption);
    EXPECT_EQ(shown.menu, expected.menu);
    EXPECT_EQ(shown.hint, expected.hint);
  }
}

}  // namespace
