// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "app/Session.h"
#include "checker/Random.h"
#include "checker/Step.h"
#include "support/FakeClock.h"

namespace avl::checker {

// Makes random steps as a restless user would, one at a time, looking at the board to aim:
// most moves go to the pieces (inside them, along their borders, the edges' narrow strips on
// the palette, the work area after a case), some along the divider's column, over the menu bar
// and the window's frame, and outside; presses and releases of the three buttons at the
// pointer (now and then somewhere the last move did not report), overlapping, and double
// clicks; Esc, Ctrl, Tab, the arrows, Space, Enter, the clicking mode's key, Shift and other
// keys, with modifiers; the wheel; the pointer
// capture lost and the pointer leaving; waits, often exactly until the hint is due; and the
// eighteen menu commands; undo and redo by their keys (and the board's other keys, Ctrl+C, and Z
// without Ctrl); layout codes pasted (of a case, of the board itself, of a random arrangement,
// broken ones and other text); and now and then the window resized. And lessons: started from
// texts of two and three tasks, of a layout-code task, the default lesson and texts that do not
// read, afresh or with a progress saved before (the board's own, an older one, a broken one);
// the check and the solution by their keys and by the toolbar, the next task, starting again and
// leaving; now and then the task's solution laid out by its code, as a student who knows it
// would; and during a show, waits until its next frame or past its end.
// Without lessons, the steps are exactly those the generator made before lessons came: a planted
// fault of the free board is found as it always was.
enum class Lessons { Without, With };

class ScriptGenerator {
 public:
  ScriptGenerator(std::uint64_t seed, int clientWidth, int clientHeight,
                  Lessons lessons = Lessons::With);

  Step next(const app::Session& board, const testing::FakeClock& clock);

 private:
  enum class Kind {
    MoveOntoPiece,
    MoveAlongBorder,
    MoveNearby,
    MoveAnywhere,
    MoveOntoDivider,
    MoveOverFrame,
    MoveOutside,
    MoveWithoutButtons,
    Press,
    Release,
    KeyDown,
    KeyUp,
    Wait,
    OtherInput,
    Leave,
    CaptureLost,
    Choose,
    Resize,
    Undo,
    Redo,
    Copy,
    Paste,
    StartLesson,
    LessonCommand,
    LessonKey,
    PasteSolution,
  };
  struct Weighted {
    Kind kind;
    int weight;
  };

  Kind pickKind();
  int nudged(int position);
  PointerArea areaOf(platform::Point at) const;
  Step moveTo(platform::Point at);
  platform::Point pointOnPiece(const app::Session& board, bool alongBorder);
  Step moveOverFrame();
  Step moveOutside();
  Button pickButton();
  Step press(Button button, bool doubleClick);
  Step release();
  Step resize();
  Key pickKey();
  platform::TShiftState pickModifiers(Key key);
  Step paste(const app::Session& board);
  Step wait(const app::Session& board, const testing::FakeClock& clock);
  Step startLesson(const app::Session& board);
  Step lessonCommand();
  Step pasteSolution(const app::Session& board);

  Random random_;
  Lessons lessons_;
  int startWidth_;
  int startHeight_;
  int width_;  // the client area as the last resize left it
  int height_;
  platform::PointerPosition pointer_{{0, 0}, PointerArea::Outside};
  bool held_[3] = {false, false, false};  // left, right, middle
  bool pendingLeave_ = false;
  bool lastWasRelease_ = false;
  Button lastReleased_ = Button::Left;
  // A progress the board had before, to start a lesson with later: of the same lesson or not.
  std::string olderProgress_;
  // The task's solution was just laid out: a student who knows it checks it.
  bool solutionLaidOut_ = false;
};

}  // namespace avl::checker
