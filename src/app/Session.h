// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Arrangement.h"
#include "app/BoardCommands.h"
#include "app/BoardView.h"
#include "app/ClipboardAndLinks.h"
#include "app/KeyboardFocus.h"
#include "app/LayoutCode.h"
#include "app/LessonOnBoard.h"
#include "app/PieceAccess.h"
#include "app/StatusArea.h"
#include "app/StepRecorder.h"
#include "app/TForm1.h"
#include "app/VerdictDisplay.h"
#include "platform/Clock.h"
#include "platform/FingerInput.h"
#include "platform/InputRouter.h"

namespace avl::app {

// What the board asks of its host after an input: the host does it with its own toolkit.
enum class HostRequest {
  None,
  Copy,        // put copy() on the clipboard
  Paste,       // hand the clipboard's text to paste()
  MenuBar,     // give the keyboard to the menu bar, its first entry highlighted
  FocusBoard,  // give the keyboard back to the board (a menu command has run)
};

// The running board as a window system sees it: the form Form1, created with the home layout in
// place, the input that reaches its controls, and what it shows. A thin front over the board's
// parts, which each keep one concern: the view (BoardView), the keyboard (KeyboardFocus), the
// steps for undo (StepRecorder), the check's verdict (VerdictDisplay), the clipboard and links
// (ClipboardAndLinks) and the status area (StatusArea). Both hosts hand it their input and show
// what it says, and ask it whatever two hosts would otherwise each decide.
class Session {
 public:
  // The hint's timing, the verdict's and a finger's long press read the clock.
  explicit Session(const platform::Clock& clock);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  TForm1& form() { return form_; }
  const TForm1& form() const { return form_; }
  platform::InputRouter& input() { return input_; }
  const platform::InputRouter& input() const { return input_; }

  // -- The view: see BoardView.
  void resizeClient(int width, int height) { view_.resizeClient(width, height); }
  int clientWidth() const { return view_.clientWidth(); }
  int clientHeight() const { return view_.clientHeight(); }
  void setScale(double scale) { view_.setScale(scale); }
  const platform::DeviceScale& scale() const { return view_.scale(); }
  platform::Rect deviceBounds() const { return view_.deviceBounds(); }
  std::vector<platform::Rect> repaint();
  const platform::FrameBuffer& frame() const { return view_.frame(); }
  std::vector<platform::Rect> takeChangedAreas();
  void paintArea(platform::FrameBuffer& target, platform::Point origin,
                 const platform::Rect& area) const {
    view_.paintArea(target, origin, area);
  }
  platform::FrameBuffer freshFrame() const { return view_.freshFrame(); }

  // -- Keys. Every key pressed or released anywhere in the program, with the modifiers held.
  // Whether the board took it: then the host gives it to nobody else. A running drag takes Esc
  // and Ctrl whatever has the keyboard; every other key is looked up in kBoardCommands
  // (BoardCommands.h), which says which keys work where. Keys with Ctrl or Alt are never the
  // board's own keys.
  bool keyPressed(platform::Key key, platform::TShiftState Shift);
  bool keyReleased(platform::Key key, platform::TShiftState Shift);

  // A menu command chosen by the user: its handler runs once, with the item as Sender. A piece
  // carried by clicks goes back first. Then the board has the keyboard again (HostRequest).
  void choose(platform::TMenuItem& item);

  // What the board asked of the host since the last call; the host then does it.
  HostRequest takeHostRequest();

  // -- The keyboard: see KeyboardFocus.
  void setBoardFocused(bool focused);
  bool boardFocused() const { return focus_.boardFocused(); }
  std::optional<board::ControlId> focusedPiece() const { return focus_.focusedPiece(); }
  // The focus put on a piece, or taken off, from outside: assistive technology, or the page's
  // element of the piece taking the focus. The focus mark then shows.
  void focusPiece(board::ControlId piece);
  void clearFocus();
  bool focusMarkShown() const { return focus_.focusMarkShown(); }
  std::vector<board::ControlId> focusOrder() const { return focus_.focusOrder(); }
  using KeyboardRun = KeyboardFocus::KeyboardRun;
  std::optional<KeyboardRun> keyboardRun() const { return focus_.keyboardRun(); }
  // What assistive technology is told of a piece, as it is now: its role, name and place, and in
  // the work area what the check reads it as.
  PieceAccess pieceAccess(board::ControlId piece) const;

  // -- The status area: see StatusArea.
  using Announcement = StatusArea::Announcement;
  void announce(std::string message) { status_.announce(std::move(message)); }
  const Announcement& status() const { return status_.status(); }

  // Clicking instead of dragging: see InputRouter. Switching it announces the new state.
  void setClickToMove(bool on);
  bool clickToMove() const { return input_.clickToMove(); }

  // -- A finger on a touch screen: see platform::FingerInput. The host's own gestures (a zoom of
  // two fingers) stay the host's.
  platform::FingerInput& fingers() { return fingers_; }
  const platform::FingerInput& fingers() const { return fingers_; }

  // -- Undo and redo: see StepRecorder.
  bool undo();
  bool redo();
  bool canUndo() const { return steps_.canUndo(); }
  bool canRedo() const { return steps_.canRedo(); }
  // No drag runs and no run of arrow presses is open: what the board shows is a step, and its
  // code may go into a link.
  bool atRest() const { return steps_.atRest(); }
  const History& history() const { return steps_.history(); }

  // The case last chosen: nullptr after "Grundstellung" or when none was.
  const cases::Case* chosenCase() const { return form_.chosenCase(); }

  // The board's arrangement now and its layout code (or why it has none).
  Arrangement arrangement() const { return arrangementOf(form_); }
  CodeWriting layoutCode() const { return writeCode(arrangement()); }

  // -- The clipboard and links: see ClipboardAndLinks.
  // Starts from a layout code (given on the command line or in a link): the board takes its
  // arrangement, and the history starts there. The message when the code cannot be read; the
  // board is then unchanged, and the host says why as it likes (the command line on its error
  // stream, the page in the status area).
  std::string openWith(std::string_view code);
  // Text from the clipboard: a layout code in it is laid out, as one step. Other text does
  // nothing; a code that cannot be read is refused, and the status area says why.
  PasteOutcome paste(std::string_view text);
  // The board for the clipboard, at the current scale. A board that no code can hold has the
  // status area say why.
  BoardCopy copy();

  // -- The check: see VerdictDisplay. Ctrl+Enter judges the board against the case last chosen,
  // announces the verdict, and shows it for kVerdictTime, with a mark on each piece it names. The
  // verdict ends early when the board changes: a drag starts (or a piece is picked up), or the
  // arrangement becomes another. A check during a drag does nothing.
  static constexpr platform::Clock::Time kVerdictTime = VerdictDisplay::kVerdictTime;
  void check();
  const std::optional<VerdictShown>& verdictShown() const { return verdict_.shown(); }

  // -- A lesson: see LessonOnBoard. Without one, the board is as it always was.
  // Starts a lesson from its text: its first task laid out, or, with a saved progress of it, where
  // that progress stands. The message when the text cannot be read (then nothing changes); a
  // saved progress that cannot be taken up is announced and left alone (the lesson starts at its
  // first task), so that a host keeps what it saved until the student starts again.
  std::string startLesson(std::string_view lessonText, std::string_view savedProgress = {});
  void leaveLesson();
  bool inLesson() const { return lesson_.running(); }
  const lesson::LessonRun* lesson() const { return lesson_.run(); }
  LessonPanel lessonPanel() const { return lesson_.panel(); }
  void nextTask();
  void startAgain();
  // Review: the lesson's progress shows, and nothing changes it.
  void setLessonReadOnly(bool readOnly) { lesson_.setReadOnly(readOnly); }
  // A new number whenever the lesson's progress changed: save progressText() then.
  std::uint64_t progressChanges() const { return lesson_.progressChanges(); }
  std::string progressText() const { return lesson_.progressText(); }
  // What changed it last: a course hears of checks, new tasks and starting again.
  ProgressChange lastProgressChange() const { return lesson_.lastChange(); }
  // Whether the saved progress the lesson started with could not be taken up (and so must be
  // left as it is until the student starts again).
  bool savedProgressRefused() const { return savedProgressRefused_; }

  // The solution of the task in a lesson, else of the case last chosen, played on the board: the
  // pieces glide from where they lie, one single rotation a step, each step's caption in the
  // status area. A click or a key ends it at its last position.
  void showSolution();
  bool showingSolution() const { return lesson_.showing(); }
  // Where the user asked for less motion (the browser's prefers-reduced-motion, a desktop's
  // setting), the pieces jump from step to step.
  void setReducedMotion(bool reduced) { lesson_.setReducedMotion(reduced); }

  // Time has passed: the hint opens or closes, a verdict ends, a finger's long press comes and a
  // solution's show moves on, when due. The host calls it at nextDeadline(), then shows what
  // changed.
  void tick();
  std::optional<platform::Clock::Time> nextDeadline() const;

 private:
  class KeyHandling;
  // A command that a key gave.
  bool run(BoardCommand command, platform::Key key, platform::TShiftState Shift);
  // The marks on the pieces where they must be: the verdict's, then the focus mark. The form
  // repaints what changed.
  void showMarks();

  const platform::Clock& clock_;
  TForm1 form_;
  platform::InputRouter input_;
  BoardView view_{form_};
  StatusArea status_;
  StepRecorder steps_{form_, input_};
  KeyboardFocus focus_{form_, input_, view_, steps_, status_};
  VerdictDisplay verdict_{form_, clock_};
  LessonOnBoard lesson_{form_, status_, clock_};
  bool savedProgressRefused_ = false;
  platform::FingerInput fingers_{input_, clock_};
  HostRequest hostRequest_ = HostRequest::None;
};

}  // namespace avl::app
