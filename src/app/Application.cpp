// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/Check.h"
#include "app/Snapshot.h"
#include "board/Board.h"
#include "board/BoardGeometry.h"
#include "board/StoredDescription.h"
#include "check/Judging.h"
#include "check/PieceReading.h"
#include "interaction/Flip.h"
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
// How far below the piece it names the verdict's panel opens, in board pixels.
constexpr int kVerdictGap = 6;

bool isArrow(Key key) {
  return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

}  // namespace

// A key is handled here as a whole: the steps it leaves are taken once it is done, not when the
// router is through with it, since an arrow press continues a keyboard run that the router
// alone would see ended.
class Application::KeyHandling {
 public:
  explicit KeyHandling(Application& board) : board_(board) { board_.handlingKey_ = true; }
  ~KeyHandling() {
    board_.handlingKey_ = false;
    board_.takeStep();
    board_.showMarks();
  }
  KeyHandling(const KeyHandling&) = delete;
  KeyHandling& operator=(const KeyHandling&) = delete;

 private:
  Application& board_;
};

Application::Application(const platform::Clock& clock) : clock_(clock), input_(form_, clock) {
  // A key decides itself whether it ends a keyboard run (keyPressed, keyReleased).
  input_.setBeforeInput([this] {
    if (!handlingKey_) closeRun();
  });
  input_.setAfterInput([this] { takeStep(); });
}

bool Application::keyPressed(Key key, platform::TShiftState Shift) {
  const KeyHandling handling(*this);
  // Arrows without Ctrl or Alt, and Shift on the way to them, go on with a keyboard run.
  const bool continuesRun =
      (isArrow(key) && !(Shift & (platform::ssCtrl | platform::ssAlt))) || key == Key::Shift;
  if (!continuesRun) closeRun();
  const std::optional<KeyboardRun> runBefore = keyboardRun();
  // A run that other input ended stays ended.
  if (!runBefore) endRun();
  bool took = input_.keyPressed(key, Shift);
  // During a drag the board's commands and keys wait: Ctrl has already repeated the drag's step.
  if (!took && !input_.dragging()) {
    if (const std::optional<BoardCommand> command = commandOfKey(key, Shift)) {
      run(*command);
      took = true;
    } else if (boardFocused_ && !input_.holdsPointer()) {
      took = boardKey(key, Shift);
    }
  }
  // Shift by itself, pressed on the way to Shift+arrow, is no other input.
  if (runBefore && key == Key::Shift) inputsAtRun_ = input_.inputsSeen();
  return took;
}

void Application::run(BoardCommand command) {
  switch (command) {
    case BoardCommand::Undo:
      undo();
      return;
    case BoardCommand::Redo:
      redo();
      return;
    case BoardCommand::Copy:
      clipboardRequest_ = ClipboardRequest::Copy;
      return;
    case BoardCommand::Paste:
      clipboardRequest_ = ClipboardRequest::Paste;
      return;
    case BoardCommand::Check:
      check();
      return;
  }
}

void Application::check() {
  if (input_.dragging()) return;
  closeRun();
  takeStep();
  check::Verdict verdict = check::judge(placementsOf(form_), chosenCase());
  // The panel opens below the first piece named, else below all that lies in the work area.
  std::vector<board::ControlId> under(verdict.pieces.begin(), verdict.pieces.empty()
                                                                  ? verdict.pieces.end()
                                                                  : verdict.pieces.begin() + 1);
  if (under.empty()) under = verdict.reading.workArea;
  platform::Point at{board::kDividerColumn + kVerdictGap, kVerdictGap};
  if (!under.empty()) {
    at = {std::numeric_limits<int>::max(), 0};
    for (const board::ControlId id : under) {
      const platform::Rect bounds = board::control(form_, id).BoundsRect();
      at.x = std::min(at.x, bounds.left);
      at.y = std::max(at.y, static_cast<int>(bounds.bottom()) + kVerdictGap);
    }
  }
  announce(verdict.message);
  verdict_ = VerdictShown{std::move(verdict.message), at, std::move(verdict.pieces),
                          clock_.now() + kVerdictTime};
  judged_ = arrangementOf(form_);
  showMarks();
}

void Application::followVerdict() {
  if (!verdict_) return;
  if (clock_.now() >= verdict_->until || input_.dragging() || arrangementOf(form_) != *judged_) {
    verdict_.reset();
    judged_.reset();
  }
}

void Application::tick() {
  input_.tick();
  showMarks();
}

std::optional<platform::Clock::Time> Application::nextDeadline() const {
  std::optional<platform::Clock::Time> next = input_.hints().nextDeadline();
  if (verdict_ && (!next || verdict_->until < *next)) next = verdict_->until;
  return next;
}

// The one place that says when the board may take a step. Input that leaves something open
// keeps it from rest: a drag (or a piece carried by clicks), and a run of arrow presses, which
// is one step however many presses it has.
bool Application::atRest() const {
  return !input_.dragging() && !keyboardRun();
}

void Application::takeStep() {
  if (!handlingKey_ && atRest()) history_.record(arrangementOf(form_));
}

void Application::closeRun() {
  const bool open = keyboardRun().has_value();
  endRun();
  if (open && !input_.dragging()) history_.record(arrangementOf(form_));
}

bool Application::undo() {
  closeRun();
  if (input_.dragging()) return false;
  takeStep();
  const Arrangement* back = history_.undo();
  if (!back) return false;
  layOut(form_, *back);
  showMarks();
  return true;
}

bool Application::redo() {
  closeRun();
  if (input_.dragging()) return false;
  takeStep();
  const Arrangement* forth = history_.redo();
  if (!forth) return false;
  layOut(form_, *forth);
  showMarks();
  return true;
}

std::string Application::openWith(std::string_view code) {
  CodeReading read = readCode(code);
  if (!read.arrangement) return std::move(read.message);
  closeRun();
  layOut(form_, *read.arrangement);
  history_.restart(arrangementOf(form_));
  return {};
}

PasteOutcome Application::paste(std::string_view text) {
  if (input_.dragging()) return {};
  const std::optional<std::string_view> code = codeInText(text);
  if (!code) return {};
  CodeReading read = readCode(*code);
  if (!read.arrangement) {
    announce(read.message);
    return {Pasted::Refused, std::move(read.message)};
  }
  closeRun();
  takeStep();
  layOut(form_, *read.arrangement);
  takeStep();
  showMarks();
  return {Pasted::LaidOut, {}};
}

ClipboardRequest Application::takeClipboardRequest() {
  return std::exchange(clipboardRequest_, ClipboardRequest::None);
}

BoardCopy Application::copy() const {
  CodeWriting written = layoutCode();
  BoardCopy copied;
  copied.picture = pictureOf(form_, scale_, board::kLayoutArea);
  copied.drawing = drawingOf(form_, scale_.factor(), board::kLayoutArea,
                             written.code.empty() ? form_.Caption : written.code);
  copied.code = std::move(written.code);
  copied.message = std::move(written.message);
  return copied;
}

bool Application::keyReleased(Key key, platform::TShiftState Shift) {
  const KeyHandling handling(*this);
  if (!isArrow(key) && key != Key::Shift) closeRun();
  const std::optional<KeyboardRun> runBefore = keyboardRun();
  if (!runBefore) endRun();
  const bool taken = input_.keyReleased(key, Shift);
  if (runBefore && (isArrow(key) || key == Key::Shift)) inputsAtRun_ = input_.inputsSeen();
  return taken;
}

bool Application::boardKey(Key key, platform::TShiftState Shift) {
  if (Shift & (platform::ssCtrl | platform::ssAlt)) return false;
  const bool shifted = (Shift & platform::ssShift) != 0;
  const int step = shifted ? interaction::kShiftKeyStep : interaction::kKeyStep;
  switch (key) {
    case Key::Tab: {
      const std::optional<board::ControlId> before = focused_;
      moveFocus(shifted);
      keyboardUsed_ = true;
      pressesAtKeyboardUse_ = input_.pressesSeen();
      // Past the last piece the focus leaves the board: the host moves its own focus on.
      return focused_.has_value() || !before;
    }
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
      if (!focused_) return false;
      keyboardUsed_ = true;
      pressesAtKeyboardUse_ = input_.pressesSeen();
      moveFocused(key == Key::Left    ? -step
                  : key == Key::Right ? step
                                      : 0,
                  key == Key::Up     ? -step
                  : key == Key::Down ? step
                                     : 0);
      return true;
    case Key::Space:
    case Key::Enter:
      if (!focused_ || board::storedControl(*focused_).kind != board::ControlKind::Edge)
        return false;
      keyboardUsed_ = true;
      pressesAtKeyboardUse_ = input_.pressesSeen();
      turnFocused();
      return true;
    case Key::M:
      setClickToMove(!clickToMove());
      return true;
    case Key::Escape:
    case Key::Control:
    case Key::Z:
    case Key::Y:
    case Key::C:
    case Key::V:
    case Key::Shift:
    case Key::Other:
      return false;
  }
  return false;
}

void Application::moveFocus(bool backwards) {
  const std::vector<board::ControlId> order = focusOrder();
  if (!focused_) {
    setFocus(backwards ? order.back() : order.front());
    return;
  }
  const auto at = std::find(order.begin(), order.end(), *focused_);
  if (at == order.end()) {
    setFocus(order.front());
  } else if (backwards) {
    setFocus(at == order.begin() ? std::nullopt : std::optional(*(at - 1)));
  } else {
    setFocus(at + 1 == order.end() ? std::nullopt : std::optional(*(at + 1)));
  }
}

void Application::setFocus(std::optional<board::ControlId> piece) {
  if (piece != focused_) closeRun();
  focused_ = piece;
}

void Application::moveFocused(int dx, int dy) {
  TImage& piece = board::image(form_, *focused_);
  const std::optional<platform::Point> corner =
      interaction::keyboardMoveCorner(piece.BoundsRect(), dx, dy, clientWidth_, clientHeight_);
  // A refused press still belongs to the run it came in (run_ is set only while one is open).
  if (run_) inputsAtRun_ = input_.inputsSeen();
  if (!corner) {
    announce(std::string(text::tr("Nicht weiter: das Teil verließe das Fenster.")));
    return;
  }
  if (!run_ || run_->piece != *focused_) run_ = KeyboardRun{*focused_, {piece.Left(), piece.Top()}};
  inputsAtRun_ = input_.inputsSeen();
  board::placePiece(piece, corner->x, corner->y);
  announce(placeOf(piece.BoundsRect(), clientWidth_, clientHeight_));
}

void Application::turnFocused() {
  TImage& edge = board::image(form_, *focused_);
  interaction::flipEdge(edge, *form_.holz_links, *form_.holz_rechts);
  announce(pieceAccess(*focused_).name);
}

std::optional<Application::KeyboardRun> Application::keyboardRun() const {
  if (run_ && input_.inputsSeen() == inputsAtRun_) return run_;
  return std::nullopt;
}

void Application::choose(platform::TMenuItem& item) {
  input_.putBack();
  closeRun();
  takeStep();
  item.Click();
  takeStep();
  announce(text::fill(text::tr("{0} ausgelegt"), {item.Caption}));
  showMarks();
}

void Application::setBoardFocused(bool focused) {
  if (!focused) closeRun();
  boardFocused_ = focused;
  takeStep();
  showMarks();
}

void Application::focusPiece(board::ControlId piece) {
  if (!isPiece(piece)) return;
  setFocus(piece);
  keyboardUsed_ = true;
  pressesAtKeyboardUse_ = input_.pressesSeen();
  takeStep();
  showMarks();
}

void Application::clearFocus() {
  setFocus(std::nullopt);
  takeStep();
  showMarks();
}

bool Application::focusMarkShown() const {
  return boardFocused_ && focused_ && keyboardUsed_ &&
         input_.pressesSeen() == pressesAtKeyboardUse_;
}

std::vector<board::ControlId> Application::focusOrder() const {
  return app::focusOrder(form_, clientWidth_, clientHeight_);
}

PieceAccess Application::pieceAccess(board::ControlId piece) const {
  PieceAccess access = accessOf(form_, piece, clientWidth_, clientHeight_);
  // On the palette the place says all there is.
  const check::Reading& read = reading();
  if (read.inWorkArea(piece)) access.description = check::pieceReading(read, piece);
  return access;
}

const check::Reading& Application::reading() const {
  const Arrangement now = arrangementOf(form_);
  if (readArrangement_ != now) {
    reading_ = check::readArrangement(placementsOf(form_));
    readArrangement_ = now;
  }
  return reading_;
}

void Application::announce(std::string message) {
  status_.text = std::move(message);
  ++status_.count;
}

void Application::setClickToMove(bool on) {
  input_.setClickToMove(on);
  takeStep();
  announce(std::string(on ? text::tr("Klicken statt Ziehen: an")
                          : text::tr("Klicken statt Ziehen: aus")));
  showMarks();
}

void Application::showMarks() {
  followVerdict();
  std::vector<platform::Mark> marks;
  if (verdict_)
    for (const board::ControlId piece : verdict_->pieces)
      marks.push_back({&board::control(form_, piece), kVerdictColour});
  if (focusMarkShown()) marks.push_back({&board::control(form_, *focused_), kFocusColour});
  form_.SetMarks(std::move(marks));
}

void Application::resizeClient(int width, int height) {
  if (width == clientWidth_ && height == clientHeight_) return;
  const int oldWidth = clientWidth_;
  const int oldHeight = clientHeight_;
  clientWidth_ = width;
  clientHeight_ = height;
  // What the window showed stays as it was: a pixel depends on the board alone, not on the size
  // of the window. Only what comes into view needs painting.
  if (width > oldWidth) form_.Invalidate({oldWidth, 0, width - oldWidth, height});
  if (height > oldHeight) form_.Invalidate({0, oldHeight, width, height - oldHeight});
}

void Application::setScale(double scale) {
  if (scale == scale_.factor()) return;
  scale_ = platform::DeviceScale(scale);
  form_.Invalidate({0, 0, clientWidth_, clientHeight_});
}

platform::Rect Application::deviceBounds() const {
  return {0, 0, scale_.frameExtent(clientWidth_), scale_.frameExtent(clientHeight_)};
}

std::vector<platform::Rect> Application::takeChangedAreas() {
  // A button press since the keyboard was last used hides the focus mark.
  showMarks();
  const platform::Rect bounds = deviceBounds();
  std::vector<platform::Rect> changed;
  for (const platform::Rect& area : form_.TakeInvalidated()) {
    const platform::Rect visible = scale_.covering(area).intersected(bounds);
    if (!visible.empty()) changed.push_back(visible);
  }
  return changed;
}

void Application::paintArea(platform::FrameBuffer& target, platform::Point origin,
                            const platform::Rect& area) const {
  form_.PaintArea(target, area.intersected(deviceBounds()), scale_, origin);
}

std::vector<platform::Rect> Application::repaint() {
  // The frame follows the client's size and scale only here, so that a window that keeps the
  // pixels itself never has it filled.
  const platform::Rect bounds = deviceBounds();
  frame_.resize(bounds.width, bounds.height);
  showMarks();
  std::vector<platform::Rect> painted = takeChangedAreas();
  for (const platform::Rect& area : painted) form_.PaintArea(frame_, area, scale_);
  return painted;
}

platform::FrameBuffer Application::freshFrame() const {
  const platform::Rect bounds = deviceBounds();
  platform::FrameBuffer fresh(bounds.width, bounds.height);
  form_.PaintArea(fresh, bounds, scale_);
  return fresh;
}

}  // namespace avl::app
