// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/ExpectedBoard.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <map>

#include "app/History.h"
#include "app/LayoutCode.h"
#include "check/Judging.h"
#include "lesson/Credit.h"
#include "lesson/LessonText.h"

namespace avl::checker {

namespace {

using platform::Point;
using platform::PointerPosition;

// Positions wrap like the signed 32-bit integers they are made of.
int wrappedDifference(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

struct Layout {
  std::array<Point, board::kControlCount> corner;
  std::array<int, board::kControlCount> tag;
};

Layout layoutOf(const platform::TForm& form) {
  Layout layout{};
  for (std::size_t i = 0; i < board::kControlCount; ++i) {
    const platform::TControl& control = *form.Controls()[i];
    layout.corner[i] = {control.Left(), control.Top()};
    layout.tag[i] = control.Tag;
  }
  return layout;
}

// What each command leaves on a board just created: a layout never depends on what came
// before it, since every command first puts every piece home.
const Layout& layoutAfter(std::string_view command) {
  static const std::map<std::string_view, Layout> layouts = [] {
    std::map<std::string_view, Layout> made;
    for (const std::string_view name : commandItems()) {
      app::TForm1 fresh;
      auto* item = dynamic_cast<platform::TMenuItem*>(fresh.FindComponent(name));
      assert(item);
      if (item) item->Click();
      made.emplace(name, layoutOf(fresh));
    }
    return made;
  }();
  return layouts.at(command);
}

}  // namespace

ExpectedBoard::ExpectedBoard(const app::TForm1& fresh) {
  const Layout start = layoutOf(fresh);
  corner_ = start.corner;
  tag_ = start.tag;
  for (std::size_t i = 0; i < board::kControlCount; ++i) {
    const platform::TControl& control = *fresh.Controls()[i];
    fixed_[i] = fixedPropertiesOf(control, board::storedControls()[i].kind);
  }
  leaningLeft_ = fresh.holz_links->Picture();
  leaningRight_ = fresh.holz_rechts->Picture();
  history_.push_back(arranged());
}

const platform::TPicture& ExpectedBoard::picture(std::size_t control) const {
  if (!isEdge(control)) return fixed_[control].picture;
  return tag_[control] == -1 ? leaningLeft_ : leaningRight_;
}

bool ExpectedBoard::isPiece(std::size_t control) const {
  using enum board::ControlKind;
  const board::ControlKind k = kind(control);
  return k == Node || k == HeightLabel || k == Subtree || k == Edge;
}

int ExpectedBoard::controlAt(Point at) const {
  for (int i = static_cast<int>(board::kControlCount) - 1; i >= 0; --i) {
    const auto index = static_cast<std::size_t>(i);
    const FixedProperties& f = fixed_[index];
    if (!f.visible || !f.enabled) continue;
    const platform::Rect bounds{corner_[index].x, corner_[index].y, f.width, f.height};
    if (bounds.contains(at)) return i;
  }
  return kBareForm;
}

namespace {

// Arrows without Ctrl or Alt, their releases, and Shift go on with a keyboard run; a resize or a
// wait is no input at all. Everything else ends it.
bool continuesRun(const Step& step) {
  const auto arrow = [](Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
  };
  if (const auto* down = std::get_if<KeyDown>(&step))
    return (arrow(down->key) && !(down->shift & (platform::ssCtrl | platform::ssAlt))) ||
           down->key == Key::Shift;
  if (const auto* up = std::get_if<KeyUp>(&step)) return arrow(up->key) || up->key == Key::Shift;
  return std::holds_alternative<Wait>(step) || std::holds_alternative<Resize>(step);
}

}  // namespace

void ExpectedBoard::apply(const Step& step) {
  started_ = Started::No;
  showEnded_ = ShowEnd::No;
  checked_ = false;
  checkedAgainst_ = nullptr;
  checkEffect_.reset();
  // A keyboard run is one step, taken before the input that ends it changes anything.
  if (runOpen_ && !continuesRun(step)) {
    runOpen_ = false;
    recordStep();
  }
  // A move that no longer holds the left button tells that the drag's release went elsewhere:
  // the drag ended as a cancel before the move, which then comes as any move does.
  if (const auto* e = std::get_if<Move>(&step);
      e && e->buttons && !(*e->buttons & platform::ssLeft) && hold_ == Hold::Drag)
    captureLost();
  PointerPosition reported;
  if (reportsPointer(step, reported)) pointer_ = reported;
  struct Rules {
    ExpectedBoard& board;
    const PointerPosition& at;
    void operator()(const Move&) const { board.move(at); }
    void operator()(const Press& e) const { board.press(e.button, at); }
    void operator()(const PressOutside& e) const { board.press(e.button, at); }
    void operator()(const Release& e) const { board.release(e.button); }
    void operator()(const KeyDown& e) const { board.keyDown(e, historyKeyOf(e)); }
    void operator()(const KeyUp& e) const { board.keyUp(e.key); }
    void operator()(const CaptureLost&) const { board.captureLost(); }
    void operator()(const Leave&) const { board.pointer_.area = PointerArea::Outside; }
    void operator()(const Choose& e) const { board.choose(e.item); }
    void operator()(const Paste& e) const { board.paste(e.text); }
    void operator()(const OtherInput&) const {}
    void operator()(const Wait& e) const {
      board.clock_.advance(std::chrono::milliseconds(e.ms));
      board.tick();
    }
    void operator()(const Resize& e) const { board.setClient(e.width, e.height); }
    void operator()(const StartLesson& e) const { board.startLesson(e); }
    void operator()(const LessonCommand& e) const { board.lessonCommand(e.control); }
  };
  std::visit(Rules{*this, pointer_}, step);
  if (!machineRuns() && !runOpen_ && !show_) recordStep();
}

void ExpectedBoard::recordStep() {
  const Arranged now = arranged();
  if (now == history_[current_]) return;
  history_.resize(current_ + 1);
  history_.push_back(now);
  if (history_.size() > app::History::kMostUndoSteps + 1) {
    history_.pop_front();
    dropped_ = true;
  }
  current_ = history_.size() - 1;
  ++recorded_;
}

void ExpectedBoard::arrange(const Arranged& to) {
  corner_ = to.corner;
  tag_ = to.tag;
  chosen_ = to.chosen;
}

void ExpectedBoard::arrange(const app::Arrangement& to) {
  for (std::size_t i = 0; i < app::kPieceCount; ++i)
    corner_[board::stackingIndex(board::kHomeLayout[i].piece)] = to.corners[i];
  for (std::size_t e = 0; e < app::kEdgeCount; ++e)
    tag_[board::stackingIndex(board::kHomeLayout[app::kEdgePlaces[e]].piece)] =
        (to.edgesLeaningRight & (1u << e)) != 0 ? 1 : -1;
  chosen_ = to.chosen;
}

app::Arrangement ExpectedBoard::appArrangement(const Arranged& from) {
  app::Arrangement to;
  for (std::size_t i = 0; i < app::kPieceCount; ++i)
    to.corners[i] = from.corner[board::stackingIndex(board::kHomeLayout[i].piece)];
  for (std::size_t e = 0; e < app::kEdgeCount; ++e)
    if (from.tag[board::stackingIndex(board::kHomeLayout[app::kEdgePlaces[e]].piece)] == 1)
      to.edgesLeaningRight = static_cast<std::uint8_t>(to.edgesLeaningRight | (1u << e));
  to.chosen = from.chosen;
  return to;
}

void ExpectedBoard::move(const PointerPosition& to) {
  if (hold_ == Hold::Drag || hold_ == Hold::Carry) {
    dragStep(to);
    return;
  }
  // Moves above or beside the board, and moves while a press on the bare form or the divider
  // holds the pointer, reach no piece.
  if (hold_ == Hold::Press || to.area != PointerArea::Client) return;
  const int under = controlAt(to.at);
  cursor_ = under == kBareForm ? platform::TCursor::crDefault
                               : fixed_[static_cast<std::size_t>(under)].cursor;
  if (under != kBareForm && isPiece(static_cast<std::size_t>(under))) {
    const Point corner = corner_[static_cast<std::size_t>(under)];
    grab_ = {wrappedDifference(to.at.x, corner.x), wrappedDifference(to.at.y, corner.y)};
  }
}

void ExpectedBoard::press(Button button, const PointerPosition& at) {
  // Every press hides the focus mark until the keyboard is used again.
  keyboardUsed_ = false;
  // A press anywhere ends a show and does nothing else; a left one holds the pointer until its
  // release, as a press on the bare form does.
  if (show_) {
    cutShowShort();
    if (button == Button::Left) hold_ = Hold::Press;
    return;
  }
  if (hold_ == Hold::Carry) {
    // A left press in the client area places the carried piece there; until its release it
    // holds the pointer.
    if (button == Button::Left && at.area == PointerArea::Client) {
      dragStep(at);
      endDrag();
      hold_ = Hold::Press;
    }
    return;
  }
  if (hold_ != Hold::Nothing || at.area != PointerArea::Client || button == Button::Other) return;
  const int under = controlAt(at.at);
  const bool onPiece = under != kBareForm && isPiece(static_cast<std::size_t>(under));
  if (button == Button::Left) {
    if (onPiece && clickToMove_) {
      pickedUpAt_ = corner_[static_cast<std::size_t>(under)];
      beginDrag(under, at);
      hold_ = Hold::Carry;
    } else if (onPiece) {
      beginDrag(under, at);
    } else {
      hold_ = Hold::Press;
    }
    return;
  }
  if (onPiece && isEdge(static_cast<std::size_t>(under))) {
    int& tag = tag_[static_cast<std::size_t>(under)];
    tag = tag == -1 ? 1 : -1;
  }
}

void ExpectedBoard::release(Button button) {
  if (hold_ == Hold::Drag && (button == Button::Left || button == Button::Right)) endDrag();
  if (hold_ == Hold::Press && button == Button::Left) hold_ = Hold::Nothing;
}

void ExpectedBoard::keyDown(const KeyDown& down, HistoryKey history) {
  const Key key = down.key;
  const platform::TShiftState shift = down.shift;
  if (hold_ == Hold::Drag || hold_ == Hold::Carry) {
    if (key == Key::Escape) hold_ == Hold::Carry ? putBack() : endDrag();
    if (key == Key::Control) dragStep(dragAt_);
    return;
  }
  // A key ends a show and does nothing else; a modifier by itself is no such key.
  if (show_ && key != Key::Shift && key != Key::Control && key != Key::Alt) {
    cutShowShort();
    return;
  }
  if (const std::optional<LessonControl> command = lessonKeyOf(down)) {
    // The summary has no task: it takes no check and shows no solution.
    if (!lessonFinished()) *command == LessonControl::Check ? check() : showSolution();
    return;
  }
  if (history == HistoryKey::Undo) {
    if (current_ > 0) arrange(history_[--current_]);
    return;
  }
  if (history == HistoryKey::Redo) {
    if (current_ + 1 < history_.size()) arrange(history_[++current_]);
    return;
  }
  // While a press holds the pointer, and with Ctrl or Alt, no key is the board's own.
  if (hold_ == Hold::Press || (shift & (platform::ssCtrl | platform::ssAlt))) return;
  const int step = (shift & platform::ssShift) ? 10 : 1;
  const auto index = static_cast<std::size_t>(focused_);
  if (key == Key::carrying(U'm')) {
    clickToMove_ = !clickToMove_;
    return;
  }
  switch (key.named) {
    case platform::NamedKey::Tab: {
      const std::vector<int> order = focusOrder();
      const bool back = (shift & platform::ssShift) != 0;
      std::size_t at = 0;
      while (at < order.size() && order[at] != focused_) ++at;
      if (focused_ == kNothing)
        focused_ = back ? order.back() : order.front();
      else if (back)
        focused_ = at == 0 ? kNothing : order[at - 1];
      else
        focused_ = at + 1 >= order.size() ? kNothing : order[at + 1];
      keyboardUsed_ = true;
      return;
    }
    case platform::NamedKey::Left:
    case platform::NamedKey::Right:
    case platform::NamedKey::Up:
    case platform::NamedKey::Down: {
      if (focused_ == kNothing) return;
      keyboardUsed_ = true;
      const Point from = corner_[index];
      const std::int64_t left = std::int64_t{from.x} + (key == Key::Left    ? -step
                                                        : key == Key::Right ? step
                                                                            : 0);
      const std::int64_t top = std::int64_t{from.y} + (key == Key::Up     ? -step
                                                       : key == Key::Down ? step
                                                                          : 0);
      const std::int64_t width = fixed_[index].width;
      const std::int64_t height = fixed_[index].height;
      // Some pixel of it still inside the client area, and the corner still a 32-bit number.
      const bool shows = left < clientWidth_ && top < clientHeight_ && left + width > 0 &&
                         top + height > 0 && left >= INT32_MIN && top >= INT32_MIN;
      if (!shows) return;
      corner_[index] = {static_cast<int>(left), static_cast<int>(top)};
      runOpen_ = true;
      return;
    }
    case platform::NamedKey::Space:
    case platform::NamedKey::Enter:
      if (focused_ == kNothing || !isEdge(index)) return;
      keyboardUsed_ = true;
      tag_[index] = tag_[index] == -1 ? 1 : -1;
      return;
    default:
      return;
  }
}

void ExpectedBoard::keyUp(Key key) {
  if ((hold_ == Hold::Drag || hold_ == Hold::Carry) && key == Key::Control) dragStep(dragAt_);
}

void ExpectedBoard::captureLost() {
  // A carried piece holds no pointer to lose.
  if (hold_ == Hold::Carry) return;
  if (hold_ == Hold::Drag) endDrag();
  hold_ = Hold::Nothing;
}

void ExpectedBoard::putBack() {
  const int carried = source_;
  endDrag();
  corner_[static_cast<std::size_t>(carried)] = pickedUpAt_;
}

std::vector<int> ExpectedBoard::focusOrder() const {
  struct Keyed {
    int group, top, left, index;
  };
  std::vector<Keyed> keyed;
  for (int i = 0; i < static_cast<int>(board::kControlCount); ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (!isPiece(index)) continue;
    const Point c = corner_[index];
    const FixedProperties& f = fixed_[index];
    const bool outside = std::int64_t{c.x} + f.width <= 0 || std::int64_t{c.y} + f.height <= 0 ||
                         c.x >= clientWidth_ || c.y >= clientHeight_;
    // The palette: the piece's middle left of the divider's column; a middle on it counts to
    // the work area.
    const bool palette = 2 * std::int64_t{c.x} + f.width < 2 * 184;
    keyed.push_back({outside ? 2 : palette ? 0 : 1, c.y, c.x, i});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.top != b.top) return a.top < b.top;
    if (a.left != b.left) return a.left < b.left;
    return a.index > b.index;  // the topmost first
  });
  std::vector<int> order;
  for (const Keyed& k : keyed) order.push_back(k.index);
  return order;
}

void ExpectedBoard::choose(std::string_view item) {
  if (hold_ == Hold::Carry) putBack();
  const Layout& layout = layoutAfter(item);
  corner_ = layout.corner;
  tag_ = layout.tag;
  chosen_ = cases::caseOfItem(item);
}

// A layout code lays out its arrangement whole, unless a drag runs or a piece is carried; other
// text does nothing.
void ExpectedBoard::paste(const std::string& text) {
  if (hold_ == Hold::Drag || hold_ == Hold::Carry) return;
  const std::optional<std::string_view> code = app::codeInText(text);
  if (!code) return;
  const app::CodeReading read = app::readCode(*code);
  if (!read.arrangement) return;
  arrange(*read.arrangement);
}

void ExpectedBoard::startLesson(const StartLesson& start) {
  lesson::LessonReading read = lesson::readLesson(start.text);
  if (!read.lesson) return;
  if (hold_ == Hold::Carry) putBack();
  cutShowShort();
  std::optional<lesson::Progress> saved;
  if (!start.saved.empty()) saved = lesson::readProgress(start.saved).progress;
  const bool resumed = saved && saved->lesson == *read.lesson;
  lesson_ = resumed ? std::move(*saved) : lesson::freshProgress(std::move(*read.lesson));
  savedProgressRefused_ = !start.saved.empty() && !resumed;
  started_ = resumed ? Started::Resumed : Started::Afresh;
  layOutTask();
}

void ExpectedBoard::layOutTask() {
  if (!lessonFinished()) arrange(lesson::startOf(lesson_->lesson.tasks[lesson_->current]));
}

// A control works only where the lesson's panel shows it working: the check and the solution not
// on the summary, the next task not there either, and the lesson's own controls only in a lesson.
// The machine that drags or carries a piece keeps each of them from the board but leaving.
void ExpectedBoard::lessonCommand(LessonControl control) {
  switch (control) {
    case LessonControl::Check:
      if (!machineRuns() && !lessonFinished()) {
        cutShowShort();
        check();
      }
      return;
    case LessonControl::ShowSolution:
      if (!machineRuns() && !lessonFinished()) showSolution();
      return;
    case LessonControl::NextTask:
      if (machineRuns() || !lesson_ || lessonFinished()) return;
      cutShowShort();
      ++lesson_->current;
      layOutTask();
      return;
    case LessonControl::StartAgain:
      if (machineRuns() || !lesson_) return;
      cutShowShort();
      lesson_ = lesson::freshProgress(std::move(lesson_->lesson));
      savedProgressRefused_ = false;
      layOutTask();
      return;
    case LessonControl::Leave:
      if (!lesson_) return;
      cutShowShort();
      lesson_.reset();
      return;
  }
}

std::vector<board::Placement> ExpectedBoard::placements() const {
  std::vector<board::Placement> pieces;
  for (std::size_t i = 0; i < board::kControlCount; ++i) {
    const board::ControlKind k = kind(i);
    if (k == board::ControlKind::Template || k == board::ControlKind::Divider) continue;
    board::Placement piece{board::storedControls()[i].id, corner_[i].x, corner_[i].y};
    if (k == board::ControlKind::Edge)
      piece.orientation =
          tag_[i] == 1 ? board::Orientation::LeaningRight : board::Orientation::LeaningLeft;
    pieces.push_back(piece);
  }
  return pieces;
}

// The credit rule, counted from the verdict on the pieces as they lie.
void ExpectedBoard::check() {
  checked_ = true;
  checkedAgainst_ = lesson_ ? lesson_->lesson.tasks[lesson_->current].chosen : chosen_;
  if (!lesson_) return;
  const check::Verdict verdict = check::judge(placements(), checkedAgainst_);
  lesson::TaskProgress& task = lesson_->tasks[lesson_->current];
  const int tries = lesson_->lesson.tries;
  using lesson::CheckEffect;
  if (task.solved) {
    checkEffect_ = CheckEffect::AlreadySolved;
    return;
  }
  const std::string code = app::writeCode(arrangement()).code;
  if (app::readCode(code).arrangement) task.lastCode = code;
  if (task.solutionShown) {
    checkEffect_ = CheckEffect::AfterSolutionShown;
  } else if (verdict.correct()) {
    task.solved = true;
    task.credit = lesson::creditEarned(true, task.misses, tries);
    checkEffect_ = task.credit > 0 ? CheckEffect::Solved : CheckEffect::SolvedWithoutCredit;
  } else if (lesson::costOf(verdict.kind) == lesson::TryCost::None) {
    checkEffect_ = CheckEffect::NoTryCost;
  } else if (task.misses >= tries) {
    checkEffect_ = CheckEffect::NoTryLeft;
  } else {
    ++task.misses;
    checkEffect_ = task.misses < tries ? CheckEffect::TryUsed : CheckEffect::LastTryUsed;
  }
}

void ExpectedBoard::showSolution() {
  const cases::Case* solved = lesson_ ? lesson_->lesson.tasks[lesson_->current].chosen : chosen_;
  if (!solved) return;
  // The show starts from where the pieces lie, a running one cut short only after that is taken.
  const app::Arrangement from = arrangement();
  cutShowShort();
  if (lesson::solutionArrangements(*solved).empty()) return;
  show_.emplace(*solved, from, clock_, lesson::Motion::Glide);
  showing_ = solved;
  if (lesson_) lesson_->tasks[lesson_->current].solutionShown = true;
}

void ExpectedBoard::tick() {
  if (!show_) return;
  if (!show_->finished()) {
    arrange(show_->arrangementNow());
    return;
  }
  arrange(lesson::solutionArrangements(*showing_).back());
  show_.reset();
  showing_ = nullptr;
  showEnded_ = ShowEnd::PlayedOut;
}

void ExpectedBoard::cutShowShort() {
  if (!show_) return;
  arrange(lesson::solutionArrangements(*showing_).back());
  show_.reset();
  showing_ = nullptr;
  showEnded_ = ShowEnd::CutShort;
}

void ExpectedBoard::beginDrag(int piece, const PointerPosition& at) {
  hold_ = Hold::Drag;
  source_ = piece;
  target_ = kNothing;
  cursorAtStart_ = cursor_;
  dragAt_ = at;
  dragStep(at);
}

// Every notification that reaches a piece or the form places the dragged piece under the
// pointer it carries: a leave carries the previous position, an enter and a move the new one.
void ExpectedBoard::dragStep(const PointerPosition& to) {
  const PointerPosition previous = dragAt_;
  dragAt_ = to;
  const int found = targetAt(to);
  if (found != target_) {
    if (accepts(target_)) placeSourceUnder(previous.at);
    target_ = found;
    if (accepts(target_)) placeSourceUnder(to.at);
  }
  if (accepts(target_)) placeSourceUnder(to.at);
  cursor_ = accepts(target_) ? fixed_[static_cast<std::size_t>(source_)].dragCursor
                             : platform::TCursor::crNoDrop;
}

void ExpectedBoard::endDrag() {
  if (accepts(target_)) placeSourceUnder(dragAt_.at);
  cursor_ = cursorAtStart_;
  hold_ = Hold::Nothing;
  source_ = kBareForm;
  target_ = kNothing;
}

int ExpectedBoard::targetAt(const PointerPosition& at) const {
  if (at.area == PointerArea::Outside) return kNothing;
  return controlAt(at.at);
}

void ExpectedBoard::placeSourceUnder(Point pointer) {
  corner_[static_cast<std::size_t>(source_)] = {wrappedDifference(pointer.x, grab_.x),
                                                wrappedDifference(pointer.y, grab_.y)};
}

}  // namespace avl::checker
