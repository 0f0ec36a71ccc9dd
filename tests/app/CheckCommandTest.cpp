// SPDX-License-Identifier: GPL-3.0-or-later

// --check as the command line runs it: one verdict a line, as text or JSON, and the exit code
// for a script: 0 when every verdict is correct, 1 for a fault, 2 for input it cannot read.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Arrangement.h"
#include "app/CheckCommand.h"
#include "app/LayoutCode.h"
#include "cases/Catalogue.h"
#include "check/StudentLayouts.h"

namespace avl::app {
namespace {

struct CheckRun {
  int exitCode = -1;
  std::vector<std::string> lines;
  std::string err;
};

CheckRun check(std::string_view input, bool json = false, const std::string& standardInput = "") {
  std::istringstream in(standardInput);
  std::ostringstream out;
  std::ostringstream err;
  CheckRun run;
  run.exitCode = runCheckCommand(input, json, in, out, err);
  std::istringstream written(out.str());
  for (std::string line; std::getline(written, line);) run.lines.push_back(line);
  EXPECT_TRUE(out.str().empty() || out.str().back() == '\n') << "every line ends";
  run.err = err.str();
  return run;
}

TEST(Check, EachCaseAsItStands) {
  for (const cases::Case& listed : cases::kCatalogue) {
    SCOPED_TRACE(listed.caption);
    const CheckRun run = check(listed.caption);
    const bool balanced =
        listed.caption == "Fall 1" || listed.caption == "Fall 2" || listed.caption == "Fall 3";
    EXPECT_EQ(run.exitCode, balanced ? 0 : 1);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0].rfind(balanced ? "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher"
                                          : "Knoten X ist nicht ausgeglichen",
                                 0),
              0u)
        << run.lines[0];
    EXPECT_TRUE(run.err.empty());
  }
}

// The layout code of a menu command's layout on a fresh board; `item` is the command's name.
std::string codeOf(std::string_view item) {
  TForm1 board;
  if (auto* command = dynamic_cast<platform::TMenuItem*>(board.FindComponent(item)))
    command->Click();
  return writeCode(arrangementOf(board)).code;
}

struct OneInput {
  const char* name;
  std::string input;
  int exitCode;
  std::string says;
  // A menu command whose layout's code ends the input: worked out when the test runs, since a
  // board made for the table would be made again at the start of every test process.
  const char* codeOfCommand = nullptr;
};

void PrintTo(const OneInput& input, std::ostream* os) {
  *os << input.name;
}

const OneInput kOneInput[] = {
    {"homeLayout", "Grundstellung", 1, "Noch nichts gelegt: im Arbeitsbereich liegt kein Teil"},
    {"spacesAround", "  Fall 2\t", 0, "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher"},
    {"unknownCase", "Fall 6", 2, "„Fall 6“ ist weder ein Fall noch ein Layout-Code"},
    {"captionsAreCaseSensitive", "fall 1", 2, "„fall 1“ ist weder ein Fall noch ein Layout-Code"},
    {"submenuIsNoCommand", "Fall 4.3.4", 2, "„Fall 4.3.4“ ist weder ein Fall noch ein Layout-Code"},
    // Shown back without the terminal's control characters, and cut short.
    {"controlCharacters", "Fall\x1b[2J\n1", 2,
     "„Fall?[2J?1“ ist weder ein Fall noch ein Layout-Code"},
    {"veryLong", std::string(58, 'a') + "äbc", 2,
     "„" + std::string(58, 'a') + "ä…“ ist weder ein Fall noch ein Layout-Code"},
    {"cutBetweenCharacters", std::string(59, 'a') + "äbc", 2,
     "„" + std::string(59, 'a') + "…“ ist weder ein Fall noch ein Layout-Code"},
    {"blank", "   ", 2, "Leere Eingabe: erwartet wird ein Fall oder ein Layout-Code"},
    {"englishCaption", "Case 2", 0, "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher"},
    // A layout code stands for its arrangement and the case it records.
    {"codeOfACase", "", 0, "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher", "Balance11"},
    {"codeOfAnUnbalancedCase", "", 1,
     "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3", "Fall411"},
    {"linkWithACode", "https://example.org/avl-board.html#", 0,
     "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher", "Balance12"},
    {"codeOfTheHomeLayout", "", 1, "Noch nichts gelegt: im Arbeitsbereich liegt kein Teil",
     "MI_Grundstellung"},
    {"brokenCode", "avl1.SAAAAAA", 2,
     "Der Layout-Code nennt einen Fall, den es nicht gibt (Nummer 18)."},
};

class CheckOneInput : public ::testing::TestWithParam<OneInput> {};

TEST_P(CheckOneInput, PrintsItsVerdictAndEndsWithItsCode) {
  const OneInput& given = GetParam();
  const CheckRun run =
      check(given.codeOfCommand ? given.input + codeOf(given.codeOfCommand) : given.input);
  EXPECT_EQ(run.exitCode, given.exitCode);
  EXPECT_EQ(run.lines, std::vector<std::string>{given.says});
  EXPECT_TRUE(run.err.empty());
}

INSTANTIATE_TEST_SUITE_P(Check, CheckOneInput, ::testing::ValuesIn(kOneInput),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Check, StandardInputGivesOneVerdictALine) {
  const CheckRun run = check("-", false, "Fall 1\nFall 4.1\n\n  Fall 2 \r\nFall 9\nFall 3");
  EXPECT_EQ(run.exitCode, 2) << "an input it cannot read outweighs a fault";
  // The blank line is no input: it gets no verdict.
  EXPECT_EQ(run.lines, (std::vector<std::string>{
                           "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher",
                           "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3",
                           "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher",
                           "„Fall 9“ ist weder ein Fall noch ein Layout-Code",
                           "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher",
                       }));
  EXPECT_EQ(run.err,
            "avl-board: --check -: verdicts: 5, of them correct: 3, with a fault: 1, unreadable: "
            "1; lines skipped: 1\n");
  EXPECT_EQ(check("-", false, "Fall 1\nFall 2\nFall 3\n").exitCode, 0);
  EXPECT_EQ(check("-", false, "Fall 1\nFall 5\nFall 3\n").exitCode, 1);
  // Each line is laid out afresh: what the line before laid out does not linger.
  EXPECT_EQ(check("-", false, "Fall 4.3.1\nGrundstellung\n").lines.back(),
            "Noch nichts gelegt: im Arbeitsbereich liegt kein Teil");
}

TEST(Check, StandardInputWithoutALineIsBadInput) {
  const CheckRun run = check("-", false, "");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.lines.empty());
  EXPECT_EQ(run.err, "avl-board: --check - read no input: give one case or layout code a line\n");
  // Blank lines and comments alone are no input either.
  const CheckRun nothingButComments = check("-", false, "# nothing yet\n\n   \n\t# later\n");
  EXPECT_EQ(nothingButComments.exitCode, 2);
  EXPECT_TRUE(nothingButComments.lines.empty());
  EXPECT_EQ(nothingButComments.err, run.err);
}

// A grader's file: the students' codes with blank lines and comments between them, the way a
// person writes one. Comments and blank lines are skipped; the exit code is 0 when every real
// line is correct, and a line that cannot be read is bad input while the others are judged.
std::string gradersFile(std::initializer_list<std::string_view> inputs) {
  std::string file = "# Übung 3, Gruppe B\n\n";
  int student = 0;
  for (const std::string_view input : inputs) {
    file += "# student " + std::to_string(++student) + "\n";
    file += std::string(input) + "\n\n";
  }
  return file + "  # end of the file, followed by a blank line\n\n";
}

TEST(Check, StandardInputSkipsBlankLinesAndComments) {
  using check::test::studentLayout;
  const std::string_view joinedInside = studentLayout("stickEndInsideATriangle").code;
  const std::string_view labelLower = studentLayout("labelBesideTheLowerHalf").code;
  const std::string_view twoSticks = studentLayout("twoSticksFromOneNodeToOneTriangle").code;
  const std::string_view misplaced = studentLayout("copyInThePlaceOfAnother").code;

  const CheckRun right = check("-", false, gradersFile({joinedInside, labelLower, "Fall 2"}));
  EXPECT_EQ(right.exitCode, 0);
  EXPECT_EQ(right.lines, std::vector<std::string>(
                             {"Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher",
                              "Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher",
                              "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher"}));
  EXPECT_EQ(right.err,
            "avl-board: --check -: verdicts: 3, of them correct: 3, with a fault: 0, unreadable: "
            "0; lines skipped: 10\n");

  const CheckRun faults =
      check("-", false, gradersFile({joinedInside, twoSticks, misplaced, labelLower}));
  EXPECT_EQ(faults.exitCode, 1);
  EXPECT_EQ(faults.lines.size(), 4u);

  // A code copied with the page address's "#" in front is a code, not a comment; a line that is
  // neither a comment nor an input is bad input, and the lines after it are judged all the same.
  const CheckRun unreadable =
      check("-", true, gradersFile({"#" + std::string(labelLower), "Fall 1 and a half", "Fall 3"}));
  EXPECT_EQ(unreadable.exitCode, 2);
  ASSERT_EQ(unreadable.lines.size(), 3u);
  EXPECT_NE(unreadable.lines[0].find("\"correct\":true"), std::string::npos) << unreadable.lines[0];
  EXPECT_NE(unreadable.lines[1].find("\"kind\":\"bad-input\""), std::string::npos)
      << unreadable.lines[1];
  EXPECT_NE(unreadable.lines[2].find("\"correct\":true"), std::string::npos) << unreadable.lines[2];
  EXPECT_EQ(unreadable.err,
            "avl-board: --check -: verdicts: 3, of them correct: 2, with a fault: 0, unreadable: "
            "1; lines skipped: 10\n");
}

TEST(Check, JsonGivesOneObjectALine) {
  const CheckRun run = check("-", true, "Fall 4\nFall 9\n");
  EXPECT_EQ(run.exitCode, 2);
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(run.lines[0].rfind("{\"input\":\"Fall 4\",\"case\":\"Fall 4\",\"correct\":false,"
                               "\"kind\":\"unbalanced\",",
                               0),
            0u)
      << run.lines[0];
  EXPECT_EQ(run.lines[1],
            "{\"input\":\"Fall 9\",\"correct\":false,\"kind\":\"bad-input\",\"message\":"
            "\"„Fall 9“ ist weder ein Fall noch ein Layout-Code\"}");
}

}  // namespace
}  // namespace avl::app
