// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/Step.h"

#include <cassert>

#include "cases/Catalogue.h"

namespace avl::checker {

namespace {

// Plays a step on the board and answers questions about steps without playing them. apply hands
// the variant to Deliver, where an overload for the exact type wins over the generic one, which
// passes the remaining types to the event scripts' own sender. Menu choices, pastes and lesson
// actions reach the board as other input first and run their command second. The key and pointer
// queries read only the step they are given.
struct Deliver {
  app::Session& board;
  testing::FakeClock& clock;

  void operator()(const PressOutside& e) const {
    board.input().buttonPressed(e.button, {{e.x, e.y}, e.area}, 0);
  }
  void operator()(const OtherInput&) const { board.input().otherInput(); }
  void operator()(const Wait& e) const {
    // The clock moves before the tick, so that the board finds the new time when it is told.
    clock.advance(std::chrono::milliseconds(e.ms));
    board.tick();
  }
  void operator()(const Choose& e) const {
    // The cast gives null both for an unknown name and for a component that is no menu item. Where
    // assertions are compiled out, such a step is then only other input.
    auto* item = dynamic_cast<platform::TMenuItem*>(board.form().FindComponent(e.item));
    assert(item && "a command names a menu item");
    board.input().otherInput();
    if (item) board.choose(*item);
  }
  void operator()(const Resize& e) const { board.resizeClient(e.width, e.height); }
  void operator()(const Paste& e) const {
    board.input().otherInput();
    board.paste(e.text);
  }
  void operator()(const StartLesson& e) const {
    board.input().otherInput();
    board.startLesson(e.text, e.saved);
  }
  void operator()(const LessonCommand& e) const {
    board.input().otherInput();
    switch (e.control) {
      case LessonControl::Check:
        board.check();
        return;
      case LessonControl::ShowSolution:
        board.showSolution();
        return;
      case LessonControl::NextTask:
        board.nextTask();
        return;
      case LessonControl::StartAgain:
        board.startAgain();
        return;
      case LessonControl::Leave:
        board.leaveLesson();
        return;
    }
  }
  // Keys go to the board as a host gives them, the board's window having the keyboard.
  void operator()(const KeyDown& e) const { board.keyPressed(e.key, e.shift); }
  void operator()(const KeyUp& e) const { board.keyReleased(e.key, e.shift); }
  // The input of the event scripts goes to the board as those scripts send it.
  void operator()(const auto& scripted) const { testing::input::send(board.input(), scripted); }
};

}  // namespace

void apply(app::Session& board, testing::FakeClock& clock, const Step& step) {
  std::visit(Deliver{board, clock}, step);
}

HistoryKey historyKeyOf(const Step& step) {
  const auto* down = std::get_if<KeyDown>(&step);
  if (!down) return HistoryKey::None;
  // Other flags in the shift state are masked out, so that they cannot spoil the comparisons
  // below.
  const platform::TShiftState modifiers =
      down->shift & (platform::ssShift | platform::ssAlt | platform::ssCtrl);
  // The whole set must match: Ctrl+Shift+Z fails here and becomes a redo, while Ctrl+Alt+Z is
  // neither.
  if (down->key == Key::carrying(U'z') && modifiers == platform::ssCtrl) return HistoryKey::Undo;
  if ((down->key == Key::carrying(U'z') && modifiers == (platform::ssCtrl | platform::ssShift)) ||
      (down->key == Key::carrying(U'y') && modifiers == platform::ssCtrl))
    return HistoryKey::Redo;
  return HistoryKey::None;
}

std::optional<LessonControl> lessonKeyOf(const Step& step) {
  const auto* down = std::get_if<KeyDown>(&step);
  if (!down || down->key != Key::Enter) return std::nullopt;
  const platform::TShiftState modifiers =
      down->shift & (platform::ssShift | platform::ssAlt | platform::ssCtrl);
  // Equality, not a test for Ctrl alone, keeps Ctrl+Shift+Enter from counting as the check.
  if (modifiers == platform::ssCtrl) return LessonControl::Check;
  if (modifiers == (platform::ssCtrl | platform::ssShift)) return LessonControl::ShowSolution;
  return std::nullopt;
}

const std::vector<std::string_view>& commandItems() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<std::string_view> commands = [] {
    std::vector<std::string_view> names;
    for (const cases::MenuEntry& entry : cases::kMainMenu1)
      if (entry.kind == cases::MenuItemKind::Command) names.push_back(entry.name);
    return names;
  }();
  return commands;
}

// Writes to pointer only when it returns true, so a caller can keep one variable as the last
// reported position across keys, waits and other steps.
bool reportsPointer(const Step& step, platform::PointerPosition& pointer) {
  if (const auto* e = std::get_if<Move>(&step)) {
    pointer = {{e->x, e->y}, e->area};
    return true;
  }
  if (const auto* e = std::get_if<Press>(&step)) {
    // A Press is always taken as over the client area; presses elsewhere are PressOutside, which
    // brings its own area.
    pointer = {{e->x, e->y}, PointerArea::Client};
    return true;
  }
  if (const auto* e = std::get_if<Release>(&step)) {
    pointer = {{e->x, e->y}, e->area};
    return true;
  }
  if (const auto* e = std::get_if<PressOutside>(&step)) {
    pointer = {{e->x, e->y}, e->area};
    return true;
  }
  return false;
}

}  // namespace avl::checker
