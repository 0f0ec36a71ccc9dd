// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

using Step = std::variant<Move, Press, Release, KeyDown, KeyUp, CaptureLost, Leave, PressOutside,
                          OtherInput, Wait, Choose, Resize, Paste>;
using Script = std::vector<Step>;

// The keys of the history as a user presses them: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo.
inline const KeyDown kUndoKey{Key::carrying(U'z'), platform::ssCtrl};
inline const KeyDown kRedoKey{Key::carrying(U'y'), platform::ssCtrl};
inline const KeyDown kOtherRedoKey{Key::carrying(U'z'), platform::ssCtrl | platform::ssShift};

enum class HistoryKey { None, Undo, Redo };
// Which of them a step presses, told from the key and its modifiers alone (Shift, Alt, Ctrl).
HistoryKey historyKeyOf(const Step& step);

// Delivers one step to the board and its clock, as a host would (keys go to the board, which
// gives the drag what is the drag's); the repaint is left to the caller.
void apply(app::Session& board, testing::FakeClock& clock, const Step& step);

// The menu items that are commands, in menu order: the eighteen things a user can choose.
const std::vector<std::string_view>& commandItems();

// The pointer position a step reports, if it reports one.
bool reportsPointer(const Step& step, platform::PointerPosition& pointer);

}  // namespace avl::checker
