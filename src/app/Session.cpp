// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Session.h"

#include <utility>

#include "app/CheckCommand.h"
#include "board/Board.h"
#include "check/Judging.h"
#include "check/PieceReading.h"
#include "interaction/KeyboardMove.h"
#include "text/Translation.h"

namespace avl::app {

namespace {

using platform::Key;

// The focus mark's colour: a strong blue that no piece shows, dark enough against the form's
// grey and the pieces' white.
constexpr platform::Rgb kFocusColour{0, 95, 204};
// The mark on the pieces a verdict names: a strong magenta that no piece shows either, apart
// from the focus mark's blue.
constexpr platform::Rgb kVerdictColour{204, 0, 153};

bool isArrow(Key key) {
  return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

}  // namespace

// A key is handled here as a whole: the steps it leaves are taken once it is done, not when the
// router is through with it, since an arrow press continues a keyboard run that the router
// alone would see ended.
class Session::KeyHandling {
 public:
  explicit KeyHandling(Session& session) : session_(session) { session_.steps_.holdSteps(true); }
  ~KeyHandling() {
    session_.steps_.holdSteps(false);
    session_.steps_.takeStep();
    session_.showMarks();
  }
  KeyHandling(const KeyHandling&) = delete;
  KeyHandling& operator=(const KeyHandling&) = delete;

 private:
  Session& session_;
};

Session::Session(const platform::Clock& clock) : clock_(clock), input_(form_, clock) {
  // A run of arrow presses is one step however many presses it has, and a solution's show one
  // step however many frames.
  steps_.setOpenRun([this] { return focus_.keyboardRun().has_value() || lesson_.showing(); });
  // A click ends a solution's show where it ends, and does nothing else.
  input_.setPressTaker([this] {
    if (!lesson_.showing()) return false;
    lesson_.finishShow();
    return true;
  });
  // A key decides itself whether it ends a keyboard run (keyPressed, keyReleased): while it is
  // handled, steps are held.
  input_.setBeforeInput([this] {
    if (!steps_.stepsHeld()) focus_.closeRun();
  });
  input_.setAfterInput([this] { steps_.takeStep(); });
}

bool Session::keyPressed(Key key, platform::TShiftState Shift) {
  const KeyHandling handling(*this);
  // A key ends a solution's show where it ends, and does nothing else; a modifier on its own is
  // no key that ends anything.
  if (lesson_.showing() && key != Key::Shift && key != Key::Control && key != Key::Alt) {
    lesson_.finishShow();
    // The pieces jumped to the show's end, and a key closes the hint like any other.
    input_.piecesMovedUnderPointer();
    return true;
  }
  // Arrows without Ctrl or Alt, and Shift on the way to them, go on with a keyboard run.
  const bool continuesRun =
      (isArrow(key) && !(Shift & (platform::ssCtrl | platform::ssAlt))) || key == Key::Shift;
  if (!continuesRun) focus_.closeRun();
  const std::optional<KeyboardRun> runBefore = focus_.keyboardRun();
  // A run that other input ended stays ended.
  if (!runBefore) focus_.endRun();
  bool took = input_.keyPressed(key, Shift);
  // During a drag the board's commands and keys wait: Ctrl has already repeated the drag's step.
  if (!took && !input_.dragging()) {
    if (const std::optional<BoardCommand> command = commandOfKey(KeyScope::Anywhere, key, Shift)) {
      took = run(*command, key, Shift);
    } else if (focus_.boardFocused() && !input_.holdsPointer() &&
               !(Shift & (platform::ssCtrl | platform::ssAlt))) {
      if (const std::optional<BoardCommand> boardCommand =
              commandOfKey(KeyScope::Board, key, Shift))
        took = run(*boardCommand, key, Shift);
    }
  }
  // Shift by itself, pressed on the way to Shift+arrow, is no other input.
  if (runBefore && key == Key::Shift) focus_.continueRun();
  return took;
}

bool Session::keyReleased(Key key, platform::TShiftState Shift) {
  const KeyHandling handling(*this);
  if (!isArrow(key) && key != Key::Shift) focus_.closeRun();
  const std::optional<KeyboardRun> runBefore = focus_.keyboardRun();
  if (!runBefore) focus_.endRun();
  const bool taken = input_.keyReleased(key, Shift);
  if (runBefore && (isArrow(key) || key == Key::Shift)) focus_.continueRun();
  return taken;
}

bool Session::run(BoardCommand command, Key key, platform::TShiftState Shift) {
  const bool shifted = (Shift & platform::ssShift) != 0;
  switch (command) {
    case BoardCommand::MoveFocus:
      return focus_.moveFocus(shifted);
    case BoardCommand::MovePiece: {
      const int step = shifted ? interaction::kShiftKeyStep : interaction::kKeyStep;
      return focus_.moveFocused(key == Key::Left    ? -step
                                : key == Key::Right ? step
                                                    : 0,
                                key == Key::Up     ? -step
                                : key == Key::Down ? step
                                                   : 0);
    }
    case BoardCommand::TurnEdge:
      return focus_.turnFocused();
    case BoardCommand::ClickToMove:
      setClickToMove(!clickToMove());
      return true;
    case BoardCommand::EndDrag:
      // The drag machine took the key before it came here (InputRouter::keyPressed).
      return false;
    case BoardCommand::MenuBar:
      hostRequest_ = HostRequest::MenuBar;
      return true;
    case BoardCommand::Undo:
      undo();
      return true;
    case BoardCommand::Redo:
      redo();
      return true;
    case BoardCommand::Copy:
      hostRequest_ = HostRequest::Copy;
      return true;
    case BoardCommand::Paste:
      hostRequest_ = HostRequest::Paste;
      return true;
    case BoardCommand::Check:
      check();
      return true;
    case BoardCommand::ShowSolution:
      showSolution();
      return true;
    case BoardCommand::NextTask:
      nextTask();
      return true;
    case BoardCommand::StartAgain:
      startAgain();
      return true;
  }
  return false;
}

void Session::choose(platform::TMenuItem& item) {
  input_.putBack();
  focus_.closeRun();
  steps_.takeStep();
  item.Click();
  steps_.takeStep();
  announce(text::fill(text::tr("{0} ausgelegt"), {item.Caption}));
  // After a command the keyboard goes back to the board, in both hosts alike.
  hostRequest_ = HostRequest::FocusBoard;
  showMarks();
}

HostRequest Session::takeHostRequest() {
  return std::exchange(hostRequest_, HostRequest::None);
}

void Session::setBoardFocused(bool focused) {
  focus_.setBoardFocused(focused);
  steps_.takeStep();
  showMarks();
}

void Session::focusPiece(board::ControlId piece) {
  if (!isPiece(piece)) return;
  focus_.setFocus(piece);
  focus_.keyboardUsed();
  steps_.takeStep();
  showMarks();
}

void Session::clearFocus() {
  focus_.setFocus(std::nullopt);
  steps_.takeStep();
  showMarks();
}

PieceAccess Session::pieceAccess(board::ControlId piece) const {
  PieceAccess access = accessOf(form_, piece, view_.clientWidth(), view_.clientHeight());
  // On the palette the place says all there is.
  const check::Reading& read = verdict_.reading();
  if (read.inWorkArea(piece)) access.reading = check::pieceReading(read, piece);
  return access;
}

void Session::setClickToMove(bool on) {
  input_.setClickToMove(on);
  steps_.takeStep();
  announce(std::string(on ? text::tr("Klicken statt Ziehen: an")
                          : text::tr("Klicken statt Ziehen: aus")));
  showMarks();
}

bool Session::undo() {
  focus_.closeRun();
  if (!steps_.undo()) return false;
  showMarks();
  return true;
}

bool Session::redo() {
  focus_.closeRun();
  if (!steps_.redo()) return false;
  showMarks();
  return true;
}

std::string Session::openWith(std::string_view code) {
  CodeReading read = readCode(code);
  if (!read.arrangement) return std::move(read.message);
  focus_.closeRun();
  layOut(form_, *read.arrangement);
  steps_.restart();
  return {};
}

PasteOutcome Session::paste(std::string_view text) {
  if (input_.dragging()) return {};
  std::optional<CodeReading> read = clipboard::codeReadingIn(text);
  if (!read) return {};
  if (!read->arrangement) {
    announce(read->message);
    return {Pasted::Refused, std::move(read->message)};
  }
  focus_.closeRun();
  steps_.takeStep();
  layOut(form_, *read->arrangement);
  steps_.takeStep();
  showMarks();
  return {Pasted::LaidOut, {}};
}

BoardCopy Session::copy() {
  BoardCopy copied = clipboard::copyOf(form_, view_.scale());
  if (copied.code.empty()) announce(copied.message);
  return copied;
}

void Session::check() {
  // The summary has no task to judge against: its panel offers no check, nor does the key.
  if (input_.dragging() || (lesson_.running() && lesson_.run()->finished())) return;
  focus_.closeRun();
  lesson_.finishShow();
  steps_.takeStep();
  // In a lesson the task decides what is right, and the status says what the check counted.
  const bool byTask = lesson_.running();
  check::Verdict verdict =
      byTask ? lesson_.check(layoutCode().code) : check::judge(placementsOf(form_), chosenCase());
  if (!byTask) announce(verdict.message);
  verdict_.show(std::move(verdict));
  showMarks();
}

std::string Session::startLesson(std::string_view lessonText, std::string_view savedProgress) {
  lesson::LessonReading read = lesson::readLesson(lessonText);
  if (!read.lesson) return std::move(read.message);
  input_.putBack();
  focus_.closeRun();
  steps_.takeStep();
  savedProgressRefused_ = false;
  std::string refused;
  if (!savedProgress.empty()) refused = lesson_.resume(*read.lesson, savedProgress);
  if (savedProgress.empty() || !refused.empty()) lesson_.start(std::move(*read.lesson));
  if (!refused.empty()) {
    savedProgressRefused_ = true;
    announce(refused);
  }
  steps_.takeStep();
  showMarks();
  return {};
}

void Session::leaveLesson() {
  lesson_.leave();
  steps_.takeStep();
  showMarks();
}

void Session::nextTask() {
  if (input_.dragging() || !lesson_.running()) return;
  focus_.closeRun();
  steps_.takeStep();
  lesson_.nextTask();
  steps_.takeStep();
  showMarks();
}

void Session::startAgain() {
  if (input_.dragging() || !lesson_.running()) return;
  focus_.closeRun();
  steps_.takeStep();
  savedProgressRefused_ = false;
  lesson_.startAgain();
  steps_.takeStep();
  showMarks();
}

void Session::showSolution() {
  if (input_.dragging()) return;
  focus_.closeRun();
  steps_.takeStep();
  lesson_.showSolution(chosenCase(), arrangement());
  showMarks();
}

void Session::tick() {
  // A show glides the pieces under a resting pointer: no hint opens while it runs.
  if (lesson_.showing()) input_.piecesMovedUnderPointer();
  input_.tick();
  fingers_.tick();
  lesson_.tick();
  steps_.takeStep();
  showMarks();
}

std::optional<platform::Clock::Time> Session::nextDeadline() const {
  std::optional<platform::Clock::Time> next = input_.hints().nextDeadline();
  for (const std::optional<platform::Clock::Time> other :
       {verdict_.deadline(), fingers_.nextDeadline(), lesson_.deadline()})
    if (other && (!next || *other < *next)) next = other;
  return next;
}

void Session::showMarks() {
  verdict_.follow(input_.dragging());
  std::vector<platform::Mark> marks;
  if (const auto& shown = verdict_.shown())
    for (const board::ControlId piece : shown->pieces)
      marks.push_back({&board::control(form_, piece), kVerdictColour});
  if (focus_.focusMarkShown())
    marks.push_back({&board::control(form_, *focus_.focusedPiece()), kFocusColour});
  form_.SetMarks(std::move(marks));
}

std::vector<platform::Rect> Session::takeChangedAreas() {
  // A button press since the keyboard was last used hides the focus mark.
  showMarks();
  return view_.takeChangedAreas();
}

std::vector<platform::Rect> Session::repaint() {
  showMarks();
  return view_.repaint();
}

}  // namespace avl::app
