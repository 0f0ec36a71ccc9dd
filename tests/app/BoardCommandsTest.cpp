// SPDX-License-Identifier: GPL-3.0-or-later

// The board's keys, one row a command: each row's keys give its command where it says, the help
// lists every row in both languages, the README's hand-written tables name the same keys, and the
// key that ends a drag is the drag machine's.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/BoardCommands.h"
#include "app/HelpText.h"
#include "app/KeysShown.h"
#include "app/Session.h"
#include "support/FakeClock.h"
#include "support/InputScript.h"
#include "support/KeyText.h"
#include "support/ScopedLanguage.h"

namespace avl::app {
namespace {

using platform::Key;

// The keys a row lists, each chord alone ("Ctrl+Shift+Z", "Ctrl+Y"), or its own words.
std::vector<std::string> keysOf(const CommandRow& row, text::Language language) {
  std::vector<std::string> keys;
  std::string shown = keysShown(row, language);
  for (std::size_t at = 0; at != std::string::npos;) {
    const std::size_t comma = shown.find(", ", at);
    keys.push_back(shown.substr(at, comma == std::string::npos ? comma : comma - at));
    at = comma == std::string::npos ? comma : comma + 2;
  }
  return keys;
}

TEST(BoardCommands, EachRowsKeysGiveItsCommandInItsScopeAndNoOther) {
  for (const CommandRow& row : kBoardCommands) {
    SCOPED_TRACE(std::string(row.id));
    for (const KeyChord& chord : row.keys()) {
      SCOPED_TRACE(::testing::Message() << chord.key << " with " << chord.modifiers);
      EXPECT_EQ(commandOfKey(row.scope, chord.key, chord.modifiers), row.command);
      // Shift makes no difference where the row says so, and all the difference elsewhere,
      // unless the row lists the key with Shift too.
      const auto listedShifted = [&] {
        for (const KeyChord& other : row.keys())
          if (other.key == chord.key && other.modifiers == (chord.modifiers | platform::ssShift))
            return true;
        return false;
      };
      EXPECT_EQ(
          commandOfKey(row.scope, chord.key, chord.modifiers | platform::ssShift) == row.command,
          row.shiftAlike || listedShifted());
      // Buttons held do not count.
      EXPECT_EQ(commandOfKey(row.scope, chord.key, chord.modifiers | platform::ssLeft),
                row.command);
    }
  }
  EXPECT_FALSE(commandOfKey(KeyScope::Anywhere, Key::carrying(U'z'), 0));
  EXPECT_FALSE(commandOfKey(KeyScope::Board, Key::carrying(U'q'), 0));
}

TEST(BoardCommands, TheHelpListsEveryRowWithKeysInEitherLanguage) {
  for (const text::Language language : text::Language::all()) {
    const std::string list = keyList(language, 28, 79);
    for (const CommandRow& row : kBoardCommands) {
      if (row.keys().empty()) continue;
      EXPECT_NE(list.find("  " + keysShown(row, language)), std::string::npos)
          << row.id << " in " << language.code() << ":\n"
          << list;
      // Its description, at least its first words, beside it.
      const std::string description(text::translated(row.description, language));
      EXPECT_NE(list.find(description.substr(0, description.find(' ', 12))), std::string::npos)
          << row.id << " in " << language.code();
    }
  }
  const testing::ScopedLanguage english(text::Language::English);
  EXPECT_NE(helpText().find(keyList(text::Language::English, 28, 79)), std::string::npos);
}

TEST(BoardCommands, TooltipsAndAriaNamesComeFromTheRow) {
  const CommandRow& redo = rowOf(BoardCommand::Redo);
  EXPECT_EQ(ariaKeyShortcuts(redo), "Control+Shift+Z Control+Y");
  EXPECT_EQ(tooltipOf(redo, text::Language::German),
            "Den zurückgenommenen Schritt wiederholen (Strg+Umschalt+Z, Strg+Y)");
  EXPECT_EQ(tooltipOf(redo, text::Language::English),
            "Redo the step undone (Ctrl+Shift+Z, Ctrl+Y)");
  // A command only a control gives has no keys in its tooltip.
  EXPECT_EQ(tooltipOf(rowOf(BoardCommand::NextTask), text::Language::English).find('('),
            std::string::npos);
  EXPECT_EQ(ariaKeyShortcuts(rowOf(BoardCommand::Check)), "Control+Enter");
}

// The README's tables of keys are written by hand: they name exactly the keys of the rows.
TEST(BoardCommands, TheReadmesKeyTablesNameTheRowsKeys) {
  std::ifstream readme(AVL_SOURCE_DIR "/README.md");
  ASSERT_TRUE(readme) << "README.md";
  std::set<std::string> inReadme;
  bool keyTable = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("| key |", 0) == 0 || line.rfind("| Keys |", 0) == 0) {
      keyTable = true;
      continue;
    }
    if (line.rfind('|', 0) != 0) {
      keyTable = false;
      continue;
    }
    if (!keyTable || line.rfind("|---", 0) == 0) continue;
    std::string cell = line.substr(2, line.find(" |", 2) - 2);
    for (std::size_t at = 0; at != std::string::npos;) {
      const std::size_t comma = cell.find(", ", at);
      inReadme.insert(cell.substr(at, comma == std::string::npos ? comma : comma - at));
      at = comma == std::string::npos ? comma : comma + 2;
    }
  }
  std::set<std::string> inRows;
  for (const CommandRow& row : kBoardCommands)
    for (const std::string& key : keysOf(row, text::Language::English))
      if (!row.keys().empty()) inRows.insert(key);
  for (const std::string& key : inRows) EXPECT_TRUE(inReadme.contains(key)) << key;
  for (const std::string& key : inReadme) EXPECT_TRUE(inRows.contains(key)) << key;
}

// The row that says Esc ends a drag tells what the drag machine does with that key.
TEST(BoardCommands, TheKeyThatEndsADragIsTheDragMachines) {
  const KeyChord ends = rowOf(BoardCommand::EndDrag).keys().front();
  testing::FakeClock clock;
  Session board(clock);
  testing::input::play(board.input(), {testing::input::Move{30, 30},
                                       testing::input::Press{platform::Button::Left, 30, 30},
                                       testing::input::Move{300, 300}});
  ASSERT_TRUE(board.input().dragging());
  EXPECT_TRUE(board.keyPressed(ends.key, ends.modifiers));
  EXPECT_FALSE(board.input().dragging());
}

}  // namespace
}  // namespace avl::app
