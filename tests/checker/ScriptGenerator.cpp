// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/ScriptGenerator.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "app/LayoutCode.h"
#include "board/ControlId.h"
#include "cases/Catalogue.h"
#include "lesson/LessonText.h"
#include "lesson/SolutionShow.h"

namespace avl::checker {

namespace {

using platform::Point;

// The window's frame around the client area: the caption and the menu bar above it, thin
// borders on the other sides.
constexpr int kAboveClient = 50;
constexpr int kBorder = 4;

constexpr int kDividerX = 184;

// Positions far out, where sums with them would overflow if anything added them up.
constexpr std::array<int, 4> kFarOut{INT_MIN, INT_MAX, -1000000000, 1000000000};

// Waits that meet the hint's timing at its edges.
constexpr std::array<int, 12> kWaits{0, 1, 100, 250, 499, 500, 501, 1000, 2499, 2500, 2501, 4000};

int indexOf(Button button) {
  return button == Button::Left ? 0 : button == Button::Right ? 1 : 2;
}

}  // namespace

int ScriptGenerator::nudged(int position) {
  // Far out, a step further may not fit in the position's 32 bits: it stays at the limit.
  const std::int64_t moved = std::int64_t{position} + random_.between(-12, 12);
  return static_cast<int>(std::clamp<std::int64_t>(moved, INT_MIN, INT_MAX));
}

ScriptGenerator::ScriptGenerator(std::uint64_t seed, int clientWidth, int clientHeight,
                                 Lessons lessons)
    : random_(seed),
      lessons_(lessons),
      startWidth_(clientWidth),
      startHeight_(clientHeight),
      width_(clientWidth),
      height_(clientHeight) {}

ScriptGenerator::Kind ScriptGenerator::pickKind() {
  // In thousandths. A resize is rare: after one the whole frame is compared.
  static constexpr std::array<Weighted, 26> kMix{{
      {Kind::MoveOntoPiece, 200},
      {Kind::MoveAlongBorder, 116},
      {Kind::MoveNearby, 155},
      {Kind::MoveAnywhere, 39},
      {Kind::MoveOntoDivider, 29},
      {Kind::MoveOverFrame, 39},
      {Kind::MoveOutside, 29},
      {Kind::MoveWithoutButtons, 10},
      {Kind::Press, 107},
      {Kind::Release, 97},
      {Kind::KeyDown, 49},
      {Kind::KeyUp, 19},
      {Kind::Wait, 49},
      {Kind::OtherInput, 10},
      {Kind::Leave, 10},
      {Kind::CaptureLost, 10},
      {Kind::Choose, 10},
      {Kind::Resize, 3},
      {Kind::Undo, 15},
      {Kind::Redo, 8},
      {Kind::Copy, 3},
      {Kind::Paste, 6},
      {Kind::StartLesson, 4},
      {Kind::LessonCommand, 20},
      {Kind::LessonKey, 8},
      {Kind::PasteSolution, 6},
  }};
  const auto isLessons = [](Kind kind) {
    return kind == Kind::StartLesson || kind == Kind::LessonCommand || kind == Kind::LessonKey ||
           kind == Kind::PasteSolution;
  };
  const bool withLessons = lessons_ == Lessons::With;
  int total = 0;
  for (const Weighted& w : kMix)
    if (withLessons || !isLessons(w.kind)) total += w.weight;
  int pick = random_.below(total);
  for (const Weighted& w : kMix) {
    if (!withLessons && isLessons(w.kind)) continue;
    if (pick < w.weight) return w.kind;
    pick -= w.weight;
  }
  return Kind::MoveNearby;
}

Step ScriptGenerator::next(const app::Session& board, const testing::FakeClock& clock) {
  const bool afterRelease = lastWasRelease_;
  lastWasRelease_ = false;
  if (std::exchange(solutionLaidOut_, false) && random_.chance(60))
    return random_.chance(50) ? Step{kCheckKey} : Step{LessonCommand{LessonControl::Check}};
  if (pendingLeave_) {
    pendingLeave_ = false;
    if (random_.chance(60)) return Leave{};
  }
  switch (pickKind()) {
    case Kind::MoveOntoPiece:
      return moveTo(pointOnPiece(board, false));
    case Kind::MoveAlongBorder:
      return moveTo(pointOnPiece(board, true));
    case Kind::MoveNearby:
      return moveTo({nudged(pointer_.at.x), nudged(pointer_.at.y)});
    case Kind::MoveAnywhere:
      return moveTo({random_.below(width_), random_.below(height_)});
    case Kind::MoveOntoDivider:
      return moveTo({kDividerX + random_.between(-1, 1), random_.between(0, height_ - 1)});
    case Kind::MoveOverFrame:
      return moveOverFrame();
    case Kind::MoveOutside:
      return moveOutside();
    case Kind::MoveWithoutButtons: {
      // Every release went elsewhere: the move reports no button held.
      Step moved = moveTo({nudged(pointer_.at.x), nudged(pointer_.at.y)});
      std::get<Move>(moved).buttons = 0u;
      return moved;
    }
    case Kind::Press:
      // The second press of a double click comes right after the first one's release.
      if (afterRelease && pointer_.area == PointerArea::Client && random_.chance(40))
        return press(lastReleased_, true);
      // Now and then the window system reports no move before a press somewhere else.
      if (random_.chance(5)) {
        const Point jumped = pointOnPiece(board, false);
        pointer_ = {jumped, areaOf(jumped)};
      }
      return press(pickButton(), false);
    case Kind::Release:
      return release();
    case Kind::KeyDown: {
      const Key key = pickKey();
      return KeyDown{key, pickModifiers(key)};
    }
    case Kind::KeyUp:
      return KeyUp{pickKey()};
    case Kind::Wait:
      return wait(board, clock);
    case Kind::OtherInput:
      return OtherInput{};
    case Kind::Leave:
      return Leave{};
    case Kind::CaptureLost:
      return CaptureLost{};
    case Kind::Resize:
      return resize();
    case Kind::Undo:
      return kUndoKey;
    case Kind::Redo:
      return random_.chance(50) ? kRedoKey : kOtherRedoKey;
    case Kind::Copy:
      return KeyDown{Key::carrying(U'c'), platform::ssCtrl};
    case Kind::Paste:
      return paste(board);
    case Kind::StartLesson:
      return startLesson(board);
    case Kind::LessonCommand:
      return lessonCommand();
    case Kind::LessonKey:
      return random_.chance(60) ? kCheckKey : kShowSolutionKey;
    case Kind::PasteSolution:
      return pasteSolution(board);
    case Kind::Choose: {
      const auto& commands = commandItems();
      return Choose{
          commands[static_cast<std::size_t>(random_.below(static_cast<int>(commands.size())))]};
    }
  }
  return OtherInput{};
}

PointerArea ScriptGenerator::areaOf(Point at) const {
  if (at.x >= 0 && at.y >= 0 && at.x < width_ && at.y < height_) return PointerArea::Client;
  if (at.x >= -kBorder && at.x < width_ + kBorder && at.y >= -kAboveClient &&
      at.y < height_ + kBorder)
    return PointerArea::WindowFrame;
  return PointerArea::Outside;
}

Step ScriptGenerator::moveTo(Point at) {
  const PointerArea area = areaOf(at);
  if (pointer_.area == PointerArea::Client && area != PointerArea::Client) pendingLeave_ = true;
  pointer_ = {at, area};
  return Move{at.x, at.y, area};
}

Point ScriptGenerator::pointOnPiece(const app::Session& board, bool alongBorder) {
  // Edges count twice: they take the flips and the hints, and on the palette only their narrow
  // strips can be reached.
  constexpr int kFirstPiece = static_cast<int>(board::stackingIndex(board::ControlId::baumh_1_2));
  constexpr int kFirstEdge = static_cast<int>(board::stackingIndex(board::ControlId::holz6));
  constexpr int kCount = static_cast<int>(board::kControlCount);
  const int pick = random_.below(kCount - kFirstPiece + kCount - kFirstEdge);
  const int index = pick < kCount - kFirstPiece ? kFirstPiece + pick
                                                : kFirstEdge + (pick - (kCount - kFirstPiece));
  const platform::Rect r = board.form().Controls()[static_cast<std::size_t>(index)]->BoundsRect();
  if (!alongBorder) return {r.left + random_.below(r.width), r.top + random_.below(r.height)};
  // Within ten pixels of one of its sides, mostly inside, sometimes just beyond.
  const int depth = random_.between(-3, 9);
  switch (random_.below(4)) {
    case 0:
      return {r.left + depth, r.top + random_.below(r.height)};
    case 1:
      return {r.left + r.width - 1 - depth, r.top + random_.below(r.height)};
    case 2:
      return {r.left + random_.below(r.width), r.top + depth};
    default:
      return {r.left + random_.below(r.width), r.top + r.height - 1 - depth};
  }
}

Step ScriptGenerator::moveOverFrame() {
  switch (random_.below(4)) {
    case 0:
    case 1:  // the caption and the menu bar
      return moveTo(
          {random_.between(-kBorder, width_ + kBorder - 1), random_.between(-kAboveClient, -1)});
    case 2:  // the left or the right border
      return moveTo({random_.chance(50) ? random_.between(-kBorder, -1)
                                        : random_.between(width_, width_ + kBorder - 1),
                     random_.between(0, height_ - 1)});
    default:  // the bottom border
      return moveTo({random_.between(-kBorder, width_ + kBorder - 1),
                     random_.between(height_, height_ + kBorder - 1)});
  }
}

Step ScriptGenerator::moveOutside() {
  if (random_.chance(5))
    return moveTo({kFarOut[static_cast<std::size_t>(random_.below(4))],
                   kFarOut[static_cast<std::size_t>(random_.below(4))]});
  for (;;) {
    const Point at{random_.between(-1500, width_ + 1500), random_.between(-1500, height_ + 1500)};
    if (areaOf(at) == PointerArea::Outside) return moveTo(at);
  }
}

Button ScriptGenerator::pickButton() {
  const int roll = random_.below(100);
  return roll < 60   ? Button::Left
         : roll < 82 ? Button::Right
         : roll < 95 ? Button::Middle
                     : Button::Other;
}

Step ScriptGenerator::press(Button button, bool doubleClick) {
  if (button != Button::Other) {
    bool& held = held_[indexOf(button)];
    // A held button is released before it can be pressed again.
    if (held) return release();
    held = true;
  }
  if (pointer_.area != PointerArea::Client)
    return PressOutside{button, pointer_.at.x, pointer_.at.y, pointer_.area};
  return Press{button, pointer_.at.x, pointer_.at.y, doubleClick};
}

Step ScriptGenerator::release() {
  Button button = Button::Other;
  const bool anyHeld = held_[0] || held_[1] || held_[2];
  if (anyHeld && random_.chance(85)) {
    do button = static_cast<Button>(random_.below(3));
    while (!held_[indexOf(button)]);
  } else {
    button = static_cast<Button>(random_.below(4));
  }
  if (button != Button::Other) held_[indexOf(button)] = false;
  lastWasRelease_ = true;
  lastReleased_ = button;
  return Release{button, pointer_.at.x, pointer_.at.y, pointer_.area};
}

Step ScriptGenerator::resize() {
  const int roll = random_.below(10);
  if (roll < 3) {  // back to the size the board started with
    width_ = startWidth_;
    height_ = startHeight_;
  } else if (roll < 7) {  // a few pixels either way: single device columns and rows
    width_ = std::max(1, width_ + random_.between(-3, 3));
    height_ = std::max(1, height_ + random_.between(-3, 3));
  } else {  // anything from a small window to a larger one
    width_ = random_.between(200, startWidth_ + 200);
    height_ = random_.between(150, startHeight_ + 150);
  }
  // The pointer stays where it is on the screen; whether that is still over the board, the
  // next move tells.
  return Resize{width_, height_};
}

Key ScriptGenerator::pickKey() {
  // The drag's keys, the board's own (Tab, arrows, Space and Enter, the clicking mode's M),
  // Shift by itself, and Z, which undoes only with Ctrl.
  static constexpr std::array<std::pair<Key, int>, 13> kKeys{{{Key::Escape, 20},
                                                              {Key::Control, 22},
                                                              {Key::Tab, 16},
                                                              {Key::Left, 6},
                                                              {Key::Right, 6},
                                                              {Key::Up, 5},
                                                              {Key::Down, 5},
                                                              {Key::Space, 4},
                                                              {Key::Enter, 3},
                                                              {Key::carrying(U'm'), 3},
                                                              {Key::Shift, 3},
                                                              {Key::carrying(U'z'), 3},
                                                              {Key::Other, 4}}};
  int roll = random_.below(100);
  for (const auto& [key, weight] : kKeys) {
    if (roll < weight) return key;
    roll -= weight;
  }
  return Key::Other;
}

platform::TShiftState ScriptGenerator::pickModifiers(Key key) {
  // Mostly none; Shift for the long steps and the way back; now and then Ctrl or Alt, which
  // make no key the board's own.
  const int roll = random_.below(100);
  if (key == Key::Shift || roll < 60) return key == Key::Shift ? platform::ssShift : 0u;
  if (roll < 90) return platform::ssShift;
  return roll < 95 ? platform::ssCtrl : platform::ssAlt;
}

Step ScriptGenerator::paste(const app::Session& board) {
  const auto anyCase = [&] {
    return &cases::kCatalogue[static_cast<std::size_t>(
        random_.below(static_cast<int>(cases::kCatalogue.size())))];
  };
  switch (random_.below(8)) {
    case 0:
    case 1:
      return Paste{app::writeCode(app::arrangementOfCase(*anyCase())).code};
    case 2: {  // the board's own: no step
      const std::string own = board.layoutCode().code;
      return Paste{own.empty() ? std::string("avl1.AAAAAAA") : own};
    }
    case 3:
    case 4: {  // a few pieces anywhere a code can put them, edges and case at random
      app::Arrangement random = app::homeArrangement();
      for (int moved = random_.between(1, 4); moved > 0; --moved)
        random.corners[static_cast<std::size_t>(
            random_.below(static_cast<int>(app::kPieceCount)))] = {
            random_.between(-40, width_ + 40), random_.between(-40, height_ + 40)};
      random.edgesLeaningRight = static_cast<std::uint8_t>(random_.below(64));
      random.chosen = random_.chance(50) ? anyCase() : nullptr;
      const std::string code = app::writeCode(random).code;
      return Paste{random_.chance(20) ? "file:///tmp/avl-board.html#" + code + "\n" : code};
    }
    case 5:
      return Paste{random_.chance(50) ? "avl1.AAAAAAB" : "avl7.AAAAAAA"};
    case 6:
      return Paste{"Fall 4.3.1"};
    default:
      return Paste{""};
  }
}

Step ScriptGenerator::wait(const app::Session& board, const testing::FakeClock& clock) {
  // A show asks for its frames: until the next one, or past the show's end.
  if (board.showingSolution() && random_.chance(70)) {
    const auto next = board.nextDeadline();
    if (next && random_.chance(60)) return Wait{static_cast<int>((*next - clock.now()).count())};
    return Wait{random_.between(100, 2500)};
  }
  const auto deadline = board.input().hints().nextDeadline();
  if (deadline && random_.chance(60))
    return Wait{static_cast<int>((*deadline - clock.now()).count())};
  if (random_.chance(70)) return Wait{kWaits[static_cast<std::size_t>(random_.below(12))]};
  return Wait{random_.between(0, 3000)};
}

}  // namespace avl::checker

namespace avl::checker {

namespace {

// A lesson of one layout-code task with a title, and one case task: the code names the case
// the task is judged against.
std::string codeTaskLesson() {
  const cases::Case* fall431 = lesson::caseNumbered("4.3.1");
  return "title=Eigener Baum;tasks=" + app::writeCode(app::arrangementOfCase(*fall431)).code +
         "(Mein Baum),2;tries=1";
}

}  // namespace

Step ScriptGenerator::startLesson(const app::Session& board) {
  static const std::array<std::string, 7> kLessons{
      "tasks=4.1,4.2",
      "tasks=1, 4.3.1 ,5.3.2;tries=2;mastery=80",
      lesson::writeLesson(lesson::defaultLesson()),
      codeTaskLesson(),
      "tasks=4.2;tries=9",
      // Texts that do not read: nothing changes.
      "tasks=",
      "tasks=5;tries=3",
  };
  const std::string now = board.progressText();
  if (!now.empty()) olderProgress_ = now;
  // The lesson running opened again, as a host does after a restart, with what it saved.
  if (const lesson::LessonRun* run = board.lesson(); run && random_.chance(50))
    return StartLesson{lesson::writeLesson(run->lesson()), now};
  const std::string& text = kLessons[static_cast<std::size_t>(random_.below(7))];
  // Mostly afresh; else a progress saved before, of this lesson or another, or one that does
  // not read.
  switch (random_.below(6)) {
    case 0:
      return StartLesson{text, olderProgress_};
    case 1:
      return StartLesson{text, random_.chance(50) ? "avlp1.AAAA" : "avlp9." + now};
    default:
      return StartLesson{text, ""};
  }
}

Step ScriptGenerator::lessonCommand() {
  const int roll = random_.below(100);
  const LessonControl control = roll < 35   ? LessonControl::Check
                                : roll < 55 ? LessonControl::ShowSolution
                                : roll < 80 ? LessonControl::NextTask
                                : roll < 92 ? LessonControl::StartAgain
                                            : LessonControl::Leave;
  return LessonCommand{control};
}

Step ScriptGenerator::pasteSolution(const app::Session& board) {
  const lesson::LessonRun* run = board.lesson();
  const cases::Case* solved =
      run && !run->finished() ? run->currentTask().chosen : board.chosenCase();
  if (!solved) return paste(board);
  const std::vector<app::Arrangement> steps = lesson::solutionArrangements(*solved);
  if (steps.empty()) return paste(board);
  solutionLaidOut_ = true;
  return Paste{app::writeCode(steps.back()).code};
}

}  // namespace avl::checker
