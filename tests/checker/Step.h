// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/Session.h"
#include "support/FakeClock.h"
#include "support/InputScript.h"

namespace avl::checker {

using testing::input::Button;
using testing::input::CaptureLost;
using testing::input::Key;
using testing::input::KeyDown;
using testing::input::KeyUp;
using testing::input::Leave;
using testing::input::Move;
using testing::input::PointerArea;
using testing::input::Press;
using testing::input::Release;

// What a host reports besides the pointer and key input of the event scripts.

// A press while the pointer is over the window's frame or outside it: during a drag the board
// still receives it, since the drag holds the pointer.
struct PressOutside {
  Button button;
  int x, y;
  PointerArea area;
};
// A wheel turn anywhere, or a press or release outside the board while nothing holds the pointer.
struct OtherInput {};
// Time passes; then the board is told, as a host does when the hint's next deadline comes.
struct Wait {
  int ms;
};
// A menu command, chosen by its item's name. Choosing needs a click on the menu or a key, and
// that input reaches the board first, so the hint closes before the command runs.
struct Choose {
  std::string_view item;
};

// Text from the clipboard handed to the board, as Ctrl+V makes a host do: a layout code, or
// anything else. The key comes first, so the hint closes before.
struct Paste {
  std::string text;
};

// The window made larger or smaller: the client area's new size in board pixels. No input
// comes with it where the window system resizes the window by itself.
struct Resize {
  int width, height;
};

// A lesson started from its text, as a host starts one from its command line, a link or a course
// package, with the progress the host saved of it (empty: none). The host's dialog or menu takes
// a click or a key first, so the hint closes before.
struct StartLesson {
  std::string text;
  std::string saved;
};

// The lesson's controls, as a host shows them beside the board: the check and the solution on its
// toolbar (with or without a lesson), the next task and starting again on the lesson's panel, and
// leaving the lesson in its menu.
enum class LessonControl { Check, ShowSolution, NextTask, StartAgain, Leave };
// A click on one of them: outside the board, so the board hears it as other input first.
struct LessonCommand {
  LessonControl control;
};

using Step = std::variant<Move, Press, Release, KeyDown, KeyUp, CaptureLost, Leave, PressOutside,
                          OtherInput, Wait, Choose, Resize, Paste, StartLesson, LessonCommand>;
using Script = std::vector<Step>;

// The keys of the history as a user presses them: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo.
inline const KeyDown kUndoKey{Key::carrying(U'z'), platform::ssCtrl};
inline const KeyDown kRedoKey{Key::carrying(U'y'), platform::ssCtrl};
inline const KeyDown kOtherRedoKey{Key::carrying(U'z'), platform::ssCtrl | platform::ssShift};

// The check and the solution by their keys: Ctrl+Enter and Ctrl+Shift+Enter.
inline const KeyDown kCheckKey{Key::Enter, platform::ssCtrl};
inline const KeyDown kShowSolutionKey{Key::Enter, platform::ssCtrl | platform::ssShift};

enum class HistoryKey { None, Undo, Redo };
// Which of them a step presses, told from the key and its modifiers alone (Shift, Alt, Ctrl).
HistoryKey historyKeyOf(const Step& step);

// Which lesson command a key gives (Ctrl+Enter the check, Ctrl+Shift+Enter the solution), told
// from the key and its modifiers alone.
std::optional<LessonControl> lessonKeyOf(const Step& step);

// Delivers one step to the board and its clock, as a host would (keys go to the board, which
// gives the drag what is the drag's); the repaint is left to the caller.
void apply(app::Session& board, testing::FakeClock& clock, const Step& step);

// The menu items that are commands, in menu order: the eighteen things a user can choose.
const std::vector<std::string_view>& commandItems();

// The pointer position a step reports, if it reports one.
bool reportsPointer(const Step& step, platform::PointerPosition& pointer);

}  // namespace avl::checker
