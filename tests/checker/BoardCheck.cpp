// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/BoardCheck.h"

#include <algorithm>
#include <ctime>
#include <sstream>
#include <utility>

#include "app/CheckCommand.h"
#include "board/Board.h"
#include "check/Judging.h"
#include "checker/FrameCompare.h"
#include "checker/StepText.h"
#include "lesson/Credit.h"
#include "lesson/LessonText.h"
#include "lesson/Messages.h"

namespace avl::checker {

namespace {

using platform::Point;
using platform::Rect;
using platform::TControl;

// Runs a real board and a model of it, expected_, through the same input steps and compares the
// two after each. feed applies a step to both, repaints, counts what happened and runs the checks
// in a fixed order until one returns a broken rule. Controls are addressed by their place in
// stacking_, taken from the fresh form, so that an index means the same control in the board, the
// model and the snapshots. Several checks compare with the step before, whose state is read ahead
// of the step or kept in members, so steps must be fed one by one and in order.
std::string at(Point p) {
  std::ostringstream text;
  text << "(" << p.x << ", " << p.y << ")";
  return text.str();
}

// Null for a control that is no image. Callers test for it before comparing pictures, except where
// the control is known to be an edge. The pointer leads to the live picture; a picture that must
// outlast a step is copied, as looks() does.
const platform::TPicture* pictureOf(const TControl& control) {
  const auto* image = dynamic_cast<const platform::TImage*>(&control);
  return image ? &image->Picture() : nullptr;
}

// The clock, a lost capture and a resize are no input: the hint takes no notice of them.
bool leavesTheHint(const Step& step) {
  return std::holds_alternative<Wait>(step) || std::holds_alternative<CaptureLost>(step) ||
         std::holds_alternative<Resize>(step);
}

// Every step that is a button, a key, the wheel or a menu command closes the hint, and so do
// the pointer leaving the board and a move off it.
bool closesTheHint(const Step& step) {
  // A move inside the client area does not close the hint by itself: whether the pointer is still
  // over the hint's edge is asked separately in checkHint.
  if (const auto* move = std::get_if<Move>(&step)) return move->area != PointerArea::Client;
  return !leavesTheHint(step);
}

// The steps that may give the lesson's progress a new number: those that start a lesson or give
// one of its commands.
bool isLessonCommand(const Step& step) {
  // checkProgressText accepts a new progress number after these steps alone, so a step that newly
  // changes a lesson's progress must be added here.
  return std::holds_alternative<StartLesson>(step) || std::holds_alternative<LessonCommand>(step) ||
         lessonKeyOf(step).has_value();
}

// The steps after which a lesson's tasks begin afresh, or no lesson runs.
bool beginsAfresh(const Step& step) {
  // checkCredit skips its comparison with the step before after these, since a shown solution may
  // then rightly be forgotten.
  if (std::holds_alternative<StartLesson>(step)) return true;
  const auto* command = std::get_if<LessonCommand>(&step);
  return command && (command->control == LessonControl::StartAgain ||
                     command->control == LessonControl::Leave);
}

// Recognised by the name of the menu item; renaming the item there without changing it here would
// silently end the comparisons in checkHomeFrame.
bool isGrundstellung(const Step& step) {
  const auto* choose = std::get_if<Choose>(&step);
  return choose && choose->item == "MI_Grundstellung";
}

// Processor time rather than the wall clock: the figures stay the same on a busy machine.
std::chrono::nanoseconds cpuTimeSince(std::clock_t start) {
  // The product is formed in double, so a long run does not overflow an integer on the way. With
  // 1,000,000 ticks to the second, 2,500 ticks give 2,500,000 ns.
  const auto ticks = static_cast<double>(std::clock() - start);
  return std::chrono::nanoseconds(static_cast<std::int64_t>(ticks * 1e9 / CLOCKS_PER_SEC));
}

// Both sides are widened before they are multiplied, so a large area is not computed in int.
std::size_t pixelsIn(const Rect& r) {
  return r.empty() ? 0 : static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height);
}

}  // namespace

// Adds field by field. A counter added to Tally needs its own line here, or the sum of several
// runs leaves it out without any error.
Tally& Tally::operator+=(const Tally& other) {
  dragsStarted += other.dragsStarted;
  dragSteps += other.dragSteps;
  piecesMoved += other.piecesMoved;
  flips += other.flips;
  hintsOpened += other.hintsOpened;
  commands += other.commands;
  resizes += other.resizes;
  keyboardMoves += other.keyboardMoves;
  carries += other.carries;
  undos += other.undos;
  redos += other.redos;
  pastes += other.pastes;
  historyEnds += other.historyEnds;
  lessonsStarted += other.lessonsStarted;
  lessonsResumed += other.lessonsResumed;
  lessonSteps += other.lessonSteps;
  checksCounted += other.checksCounted;
  triesUsed += other.triesUsed;
  creditsEarned += other.creditsEarned;
  checksAfterShown += other.checksAfterShown;
  showsPlayedOut += other.showsPlayedOut;
  showsCutShort += other.showsCutShort;
  devicePixelsRepainted += other.devicePixelsRepainted;
  devicePixelsCompared += other.devicePixelsCompared;
  return *this;
}

BoardCheck::BoardCheck(double scale, ClientSize client, int wholeFrameEvery, Tamper tamper)
    : scale_(scale),
      homeClient_(client),
      tamper_(std::move(tamper)),
      wholeFrameEvery_(wholeFrameEvery) {
  // Scale and client size are set before the first repaint, so the frames kept below have the size
  // the board works with. The model gets the same client size, as the two must agree from the
  // first step on.
  board_.setScale(scale);
  board_.resizeClient(client.width, client.height);
  board_.setBoardFocused(true);
  expected_.setClient(client.width, client.height);
  board_.repaint();
  // home_ and start_ begin as the same frame but part later: checkHomeFrame replaces home_ when
  // the board has another size, while start_ stays as it is for the undo back to the start.
  home_ = board_.frame();
  start_ = home_;
  startClient_ = client;
  // A second frame of the same device size, into which checkFrameAround paints the areas it
  // compares.
  scratch_ = platform::FrameBuffer(home_.width(), home_.height());
  changed_ = TileRegion(home_.bounds());
  // The order of the untouched form is the reference: checkControls later demands the same pointer
  // at each place, and the other checks reach the controls through these places.
  for (std::size_t i = 0; i < board::kControlCount; ++i) {
    stacking_[i] = board_.form().Controls()[i];
  }
}

// A snapshot by value, so it still tells the old state after the step has changed the controls.
// Controls without a picture get an empty one, which the comparisons pass over by asking pictureOf
// first.
BoardCheck::Looks BoardCheck::looks() const {
  Looks seen;
  for (std::size_t i = 0; i < board::kControlCount; ++i) {
    const TControl& control = *stacking_[i];
    const platform::TPicture* picture = pictureOf(control);
    seen[i] = {control.BoundsRect(), control.Visible, picture ? *picture : platform::TPicture()};
  }
  return seen;
}

// feed has already raised steps_ when the checks run, so the step at fault has the index steps_ -
// 1: during the first feed steps_ is 1 and the violation names step 0. Callers that know the piece
// concerned fill it in afterwards.
Violation BoardCheck::broken(Rule rule, std::string detail) const {
  return {rule, std::move(detail), scale_, steps_ == 0 ? 0 : steps_ - 1, std::nullopt};
}

// Gives back the first rule this step broke, or nothing. The state kept for the next step is
// brought up to date in both cases.
std::optional<Violation> BoardCheck::feed(const Step& step) {
  const std::clock_t start = std::clock();
  // From here to the apply below, everything describes the board before the step. Reading any of
  // it later would compare the new state with itself, and changes would go unnoticed.
  const Looks before = looks();
  std::optional<SeenHint> hintBefore;
  const bool draggingBefore = board_.input().dragging();
  const bool carryingBefore = board_.input().carrying();
  // Kept as a member because checkHintOpensAtRest needs to know whether a show was running when
  // the step arrived, even if this step ended it.
  showedBefore_ = expected_.showing() != nullptr;
  const int focusedBefore = expected_.focused();
  const std::vector<board::ControlId> verdictMarksBefore = verdictMarks();
  // Control and place are copied, since the hint service's own record may change or vanish with
  // the step.
  if (const auto& shown = board_.input().hints().shown()) hintBefore = {shown->control, shown->at};
  // The newest arrangement's frame, as the first undo from it leaves it; not while a piece is
  // dragged or carried, whose frames are no history frames.
  if (historyKeyOf(step) == HistoryKey::Undo && expected_.hold() != Hold::Drag &&
      expected_.hold() != Hold::Carry && expected_.redoSteps() == 0 && expected_.undoSteps() > 0) {
    end_ = board_.frame();
    endClient_ = {board_.clientWidth(), board_.clientHeight()};
    // Remembers how many arrangements had been recorded when the frame was taken. If the number
    // has grown by the time of a redo, end_ no longer shows the newest arrangement and is not
    // compared.
    endRecorded_ = expected_.recorded();
    // A frame with a focus mark or a verdict's marks shows more than the arrangement, so
    // checkHistoryFrames must not use it.
    endMarked_ = expected_.markShown() || verdict_.has_value();
  }
  const std::size_t undoStepsBefore = expected_.undoSteps();
  const std::size_t recordedBefore = expected_.recorded();

  // Board and model take the same step independently; neither is set from the other, so a
  // difference between them means something.
  apply(board_, clock_, step);
  expected_.apply(step);
  // The optional hook gets the board after the step but before the repaint. What it changes
  // reaches the frame and the checks, while the model is not told of it.
  if (tamper_) tamper_(board_, step);
  // Needs both applies behind it: it asks the model whether a check was made and reads the pieces
  // from the board's form. It also has to come before the checks that count on verdict_.
  followVerdict();
  // The repaint comes before the checks because they compare the frame; its returned areas are
  // compared too, even where no piece changed.
  const std::vector<Rect> painted = board_.repaint();
  ++steps_;
  // Read after the step was applied and before the hint checks, which measure the pointer's rest
  // from this time.
  if (std::holds_alternative<Move>(step)) lastMoveAt_ = clock_.now();
  count(step, before, draggingBefore, painted);
  if (board_.input().carrying() && !carryingBefore) ++tally_.carries;
  // Counts pieces, not key presses: a key that changes three pieces adds three, one that changes
  // nothing adds none. An edge that only turns counts through its picture.
  if (std::holds_alternative<KeyDown>(step))
    for (std::size_t i = 0; i < board::kControlCount; ++i)
      if (const platform::TPicture* picture = pictureOf(*stacking_[i]);
          before[i].bounds != stacking_[i]->BoundsRect() ||
          (picture && !(before[i].picture == *picture)))
        ++tally_.keyboardMoves;

  // An undo counts only if the number of steps to undo went down, so the key pressed with nothing
  // left to undo adds nothing.
  if (historyKeyOf(step) == HistoryKey::Undo && expected_.undoSteps() < undoStepsBefore)
    ++tally_.undos;
  // A redo that takes effect gives back a step to undo, hence the test for a larger number.
  if (historyKeyOf(step) == HistoryKey::Redo && expected_.undoSteps() > undoStepsBefore)
    ++tally_.redos;
  // A paste counts only when the model recorded a new arrangement for it; text that was refused or
  // changed nothing leaves the number as it was.
  if (std::holds_alternative<Paste>(step) && expected_.recorded() > recordedBefore) ++tally_.pastes;

  // Each check runs only while none before it has found anything, so the order decides which rule
  // is named. Controls and input come first: a piece in the wrong place is then reported as such
  // and not as a difference in pixels.
  std::optional<Violation> found = checkControls();
  if (!found) found = checkInput();
  if (!found) found = checkFocus();
  if (!found) found = checkVerdict();
  if (!found) found = checkHistory();
  if (!found) found = checkHint(step, hintBefore);
  if (!found) found = checkHintOpensAtRest(step, hintBefore);
  // Must come before checkFrameAround, which paints into scratch_: after a resize scratch_ has to
  // take on the new frame's size first.
  if (!found && std::holds_alternative<Resize>(step)) found = checkResizedFrame();
  if (!found) {
    // Where a verdict's marks were and are: they come and go without their pieces moving.
    for (const auto& marks : {verdictMarksBefore, verdictMarks()})
      for (const board::ControlId piece : marks)
        changed_.add(
            deviceAround(platform::markedArea(board::control(board_.form(), piece).BoundsRect()),
                         scale_, board_.frame().bounds()));
    found = checkFrameAround(before, focusedBefore, painted);
  }
  // The home frame was taken without marks, so a board that shows a focus mark or a verdict is not
  // compared with it.
  if (!found && isGrundstellung(step) && !expected_.markShown() && !verdict_)
    found = checkHomeFrame();
  if (!found) found = checkHistoryFrames(step);
  // A full comparison is costly and so runs only on every n-th step: with 50 on steps 50, 100 and
  // so on. Zero or a negative number turns it off, which also keeps the remainder from dividing by
  // zero.
  if (!found && wholeFrameEvery_ > 0 && steps_ % static_cast<std::size_t>(wholeFrameEvery_) == 0)
    found = checkWholeFrame();
  if (!found) found = checkCredit(step);
  if (!found) found = checkProgressText(step);
  if (!found) found = checkLessonPanel();
  if (!found) found = checkProgress();
  if (!found) found = checkShow();
  // Stored after the checks have run, because checkCredit and checkProgressText compare the new
  // progress with these values from the step before.
  const lesson::LessonRun* run = board_.lesson();
  progressSeen_ = run ? std::optional<lesson::Progress>(run->progress()) : std::nullopt;
  progressTextSeen_ = board_.progressText();
  progressChangesSeen_ = board_.progressChanges();
  // Covers the whole call, the checks included, not just the board's own work.
  busy_ += cpuTimeSince(start);
  return found;
}

// Called before the checks, so a step that breaks a rule is counted as well. It reads differences
// between the snapshot and the board, and asks the model about lessons and shows.
void BoardCheck::count(const Step& step, const Looks& before, bool draggingBefore,
                       const std::vector<Rect>& painted) {
  using Started = ExpectedBoard::Started;
  using ShowEnd = ExpectedBoard::ShowEnd;
  // A resumed lesson counts twice, here as started and on the next line as resumed.
  if (expected_.started() != Started::No) ++tally_.lessonsStarted;
  if (expected_.started() == Started::Resumed) ++tally_.lessonsResumed;
  if (expected_.lesson()) ++tally_.lessonSteps;
  if (const auto effect = expected_.checkEffect()) {
    using lesson::CheckEffect;
    ++tally_.checksCounted;
    // The last try is a try too, so both effects raise triesUsed.
    if (*effect == CheckEffect::TryUsed || *effect == CheckEffect::LastTryUsed) ++tally_.triesUsed;
    if (*effect == CheckEffect::Solved) ++tally_.creditsEarned;
    if (*effect == CheckEffect::AfterSolutionShown) ++tally_.checksAfterShown;
  }
  if (expected_.showEnded() == ShowEnd::PlayedOut) ++tally_.showsPlayedOut;
  if (expected_.showEnded() == ShowEnd::CutShort) ++tally_.showsCutShort;
  // The step that begins a drag and the steps during it are told apart by the state before. A drag
  // that begins on one step, goes on for two and ends on the next gives one dragsStarted and two
  // dragSteps.
  const bool dragging = board_.input().dragging();
  if (dragging && !draggingBefore) ++tally_.dragsStarted;
  if (dragging && draggingBefore) ++tally_.dragSteps;
  for (std::size_t i = 0; i < board::kControlCount; ++i) {
    // Counted per step: one piece that changes place on three steps in a row adds three.
    if (before[i].bounds != stacking_[i]->BoundsRect()) ++tally_.piecesMoved;
    // Only turns of a single edge count as flips. A chosen case, a paste, an undo or a redo may
    // also change an edge's picture, but as part of a whole arrangement, so these steps are left
    // out.
    if (expected_.isEdge(i) && !std::holds_alternative<Choose>(step) &&
        !std::holds_alternative<Paste>(step) && historyKeyOf(step) == HistoryKey::None &&
        !(before[i].picture == *pictureOf(*stacking_[i])))
      ++tally_.flips;
  }
  if (std::holds_alternative<Choose>(step)) ++tally_.commands;
  if (std::holds_alternative<Resize>(step)) ++tally_.resizes;
  // Painted areas are added up one by one, so pixels covered by two of them count twice.
  for (const Rect& area : painted) tally_.devicePixelsRepainted += pixelsIn(area);
}

std::optional<Violation> BoardCheck::checkControls() const {
  const app::TForm1& form = board_.form();
  // The number is tested first, since the loops after it use an index into the form's list.
  if (form.Controls().size() != board::kControlCount)
    return broken(Rule::Stacking, "the form holds " + std::to_string(form.Controls().size()) +
                                      " controls instead of 29");
  for (std::size_t i = 0; i < board::kControlCount; ++i) {
    // Compares pointers, not names: a different control with the same name in this place would
    // still break the rule.
    if (form.Controls()[i] != stacking_[i])
      return broken(Rule::Stacking, "place " + std::to_string(i) + " holds " +
                                        form.Controls()[i]->Name + " instead of " +
                                        stacking_[i]->Name);
  }
  for (std::size_t i = 0; i < board::kControlCount; ++i) {
    const TControl& control = *stacking_[i];
    // The kind recorded at the start decides which properties are read now, so both sides hold the
    // same set. changedProperty gives null if they agree, else the name of the property that
    // differs.
    const FixedProperties& was = expected_.fixed(i);
    const char* changed = changedProperty(was, fixedPropertiesOf(control, was.kind));
    if (changed) return broken(Rule::FixedProperty, was.name + ": its " + changed + " changed");
  }
  // An edge tells its direction twice, by its Tag and by its picture. This compares the two with
  // each other, without the model; whether the direction is the right one is asked further down.
  for (std::size_t i = 0; i < board::kControlCount; ++i) {
    if (!expected_.isEdge(i)) continue;
    const TControl& edge = *stacking_[i];
    const platform::TPicture* picture = pictureOf(edge);
    const app::TForm1& f = board_.form();
    // Tag -1 goes with the left template and any other value with the right one. A Tag such as 0
    // would therefore pick the right template, which is why the condition below also demands -1 or
    // 1.
    const platform::TPicture& leaning =
        edge.Tag == -1 ? f.holz_links->Picture() : f.holz_rechts->Picture();
    if ((edge.Tag != -1 && edge.Tag != 1) || !picture || !(*picture == leaning))
      return broken(
          Rule::EdgeOrientation,
          edge.Name + " has Tag " + std::to_string(edge.Tag) +
              (edge.Tag == -1 || edge.Tag == 1 ? " and the other template's picture" : ""));
  }
  // Place and Tag now against the model. The corner comes first, so a piece that is both misplaced
  // and wrongly turned is reported for its position.
  for (std::size_t i = 0; i < board::kControlCount; ++i) {
    const TControl& control = *stacking_[i];
    const Point expected = expected_.corner(i);
    const Point seen{control.Left(), control.Top()};
    if (seen != expected) {
      Violation v = broken(Rule::Position,
                           control.Name + " lies at " + at(seen) + " instead of " + at(expected));
      // Carries what a drag script needs to check the same thing again: the piece, where it should
      // lie, whether it is being dragged and the pointer's shape.
      v.piece = PieceExpectation{control.Name, expected, expected_.hold() == Hold::Drag,
                                 expected_.cursor()};
      return v;
    }
    // Covers the controls that are no edges as well, whose Tag must also match the model.
    if (control.Tag != expected_.tag(i))
      return broken(Rule::Orientation, control.Name + " has Tag " + std::to_string(control.Tag) +
                                           " instead of " + std::to_string(expected_.tag(i)));
  }
  return std::nullopt;
}

std::optional<Violation> BoardCheck::checkInput() const {
  const app::TForm1& form = board_.form();
  const platform::InputRouter& input = board_.input();
  const Point grab{form.grabX(), form.grabY()};
  // Returns at once without a piece, unlike the violations below, which are given one before they
  // are returned.
  if (grab != expected_.grab())
    return broken(Rule::GrabPoint,
                  "GrabX, GrabY " + at(grab) + " instead of " + at(expected_.grab()));
  std::optional<Violation> found;
  const Hold hold = expected_.hold();
  // A carried piece runs through the same drag as a dragged one, so dragging() must be true for
  // both. carrying() tells them apart, and holdsPointer() must be true for Drag and Press but not
  // for Carry, where no button is held.
  const bool machineRuns = hold == Hold::Drag || hold == Hold::Carry;
  // The order of these tests matters: the drag's source is compared only once a drag is known to
  // be expected and running, because only then does the model's source() serve as an index into
  // stacking_.
  if (input.dragging() != machineRuns)
    found = broken(Rule::PointerHold, input.dragging() ? "a drag runs where none should"
                                                       : "no drag runs where one should");
  else if (input.carrying() != (hold == Hold::Carry))
    found = broken(Rule::PointerHold, input.carrying() ? "a piece is carried where none should be"
                                                       : "no piece is carried where one should be");
  else if (input.holdsPointer() != (hold == Hold::Drag || hold == Hold::Press))
    found = broken(Rule::PointerHold, input.holdsPointer()
                                          ? "the pointer is held where nothing holds it"
                                          : "the pointer is free while a press holds it");
  else if (machineRuns &&
           input.drag().source() != stacking_[static_cast<std::size_t>(expected_.source())])
    found =
        broken(Rule::PointerHold,
               "the drag holds " +
                   (input.drag().source() ? input.drag().source()->Name : std::string("nothing")) +
                   " instead of " + stacking_[static_cast<std::size_t>(expected_.source())]->Name);
  else if (input.cursor() != expected_.cursor())
    found = broken(Rule::PointerShape, std::string(cursorText(input.cursor())) + " instead of " +
                                           cursorText(expected_.cursor()));
  // What a drag script checks besides the position: the dragged piece, else node X.
  if (found) {
    const std::size_t piece = machineRuns ? static_cast<std::size_t>(expected_.source())
                                          : board::stackingIndex(board::ControlId::Knotenx);
    found->piece = PieceExpectation{stacking_[piece]->Name, expected_.corner(piece), machineRuns,
                                    expected_.cursor()};
  }
  return found;
}

// Keeps the verdict that ought to be showing. A check sets it, and time, a drag or a changed
// arrangement takes it away; in between it stays as it is from step to step.
void BoardCheck::followVerdict() {
  // The check judges against the task in a lesson, else against the case last chosen.
  if (expected_.checked()) {
    // Judged anew from the pieces on the form, not copied from the board, so checkVerdict has
    // something independent to compare with.
    check::Verdict judged =
        check::judge(app::placementsOf(board_.form()), expected_.checkedAgainst());
    // Message and pieces are moved out, so judged must not be used after this. The arrangement is
    // stored beside them to notice later that a piece has changed.
    verdict_ = ExpectedVerdict{std::move(judged.message), std::move(judged.pieces),
                               clock_.now() + app::Session::kVerdictTime,
                               app::arrangementOf(board_.form())};
    // A fresh verdict skips the tests for its end, which belong to the steps after it.
    return;
  }
  // The end is reached when the clock equals until, not just when it has passed it. A drag ends
  // the verdict at once, even if no piece has moved yet.
  if (verdict_ && (clock_.now() >= verdict_->until || board_.input().dragging() ||
                   app::arrangementOf(board_.form()) != verdict_->judged))
    verdict_.reset();
}

// Empty without a verdict, so callers can loop over it without asking. It is a copy, which lets
// feed keep the marks from before a step that ends the verdict.
std::vector<board::ControlId> BoardCheck::verdictMarks() const {
  return verdict_ ? verdict_->pieces : std::vector<board::ControlId>{};
}

std::optional<Violation> BoardCheck::checkVerdict() const {
  const auto& shown = board_.verdictShown();
  // Both must show a verdict or neither; only after that may shown be dereferenced.
  if (shown.has_value() != verdict_.has_value())
    return broken(Rule::Verdict, verdict_ ? "the verdict is missing" : "a verdict shows");
  if (!verdict_) return std::nullopt;
  if (shown->text != verdict_->text)
    return broken(Rule::Verdict, "the verdict says \"" + shown->text + "\"");
  const std::vector<platform::Mark>& marks = board_.form().Marks();
  // More marks than the verdict has pieces are allowed here, since the focus mark may follow them;
  // checkFocus judges the surplus. Fewer are refused, which also keeps marks[i] below within
  // bounds.
  if (marks.size() < verdict_->pieces.size())
    return broken(Rule::Verdict, "a piece the verdict names is not marked");
  // The marks must stand in the order in which the verdict names its pieces, not merely be the
  // same set.
  for (std::size_t i = 0; i < verdict_->pieces.size(); ++i)
    if (marks[i].control != &board::control(board_.form(), verdict_->pieces[i]))
      return broken(Rule::Verdict, "the verdict marks " + marks[i].control->Name + " instead of " +
                                       board::control(board_.form(), verdict_->pieces[i]).Name);
  return std::nullopt;
}

std::optional<Violation> BoardCheck::checkFocus() const {
  const std::optional<board::ControlId> focused = board_.focusedPiece();
  // Without a focused piece the number is -2, and the model has to use the same one, since the two
  // are compared directly. The messages call any negative number no piece.
  const int seen = focused ? static_cast<int>(board::stackingIndex(*focused)) : -2;
  const auto nameOf = [&](int index) {
    return index < 0 ? std::string("no piece") : stacking_[static_cast<std::size_t>(index)]->Name;
  };
  if (seen != expected_.focused())
    return broken(Rule::Focus,
                  nameOf(seen) + " has the focus instead of " + nameOf(expected_.focused()));
  // The verdict's marks come first (checkVerdict), the focus mark last.
  std::vector<platform::Mark> marks = board_.form().Marks();
  // This check runs before checkVerdict, so there may be fewer marks than the verdict asks for;
  // the smaller number keeps the erase from running past the end.
  const std::size_t verdictMarked = std::min(marks.size(), verdictMarks().size());
  marks.erase(marks.begin(), marks.begin() + static_cast<std::ptrdiff_t>(verdictMarked));
  // What is left must be exactly one mark, on the piece the model says has the focus.
  const bool marked =
      marks.size() == 1 && expected_.focused() >= 0 &&
      marks.front().control == stacking_[static_cast<std::size_t>(expected_.focused())];
  // Comparing marked alone would miss stray marks: with none expected and two left over, marked is
  // false just as markShown() is. The second half of the condition catches that.
  if (expected_.markShown() != marked || (!expected_.markShown() && !marks.empty()))
    return broken(Rule::Focus, expected_.markShown() ? "the focus mark is missing"
                                                     : "a mark shows where none should");
  if (board_.clickToMove() != expected_.clickToMove())
    return broken(Rule::Focus, std::string("clicking instead of dragging is ") +
                                   (board_.clickToMove() ? "on" : "off"));
  return std::nullopt;
}

// Looks for a hint that should not be there, or not like this; a hint that should have opened and
// did not is left to checkHintOpensAtRest. It also notes the time of opening, so it has to run on
// each step.
std::optional<Violation> BoardCheck::checkHint(const Step& step,
                                               const std::optional<SeenHint>& before) {
  const platform::HintService& hints = board_.input().hints();
  const auto& shown = hints.shown();
  const platform::Clock::Time now = clock_.now();
  // While a drag, a carry or a press is on, no opening or closing may even be pending.
  if (expected_.hold() != Hold::Nothing && hints.nextDeadline())
    return broken(Rule::Hint, "the hint's timer runs while the pointer is held");
  // A wait lets the board read the clock, so a deadline equal to the present time must already
  // have been dealt with. Other steps are not held to this.
  if (std::holds_alternative<Wait>(step) && hints.nextDeadline() && *hints.nextDeadline() <= now)
    return broken(Rule::Hint, "something due is still undone after the clock was read");
  // From here on a hint is showing, and each test names a reason why it may not.
  if (!shown) return std::nullopt;

  if (expected_.hold() != Hold::Nothing)
    return broken(Rule::Hint, "a hint shows while a drag or a press holds the pointer");
  if (closesTheHint(step)) return broken(Rule::Hint, "the hint stays open after that input");
  // A negative index means the hint belongs to a control that is not among the board's; it is
  // tested before it is used as an index.
  const int index = indexOf(shown->control);
  if (index < 0 || !expected_.isEdge(static_cast<std::size_t>(index)))
    return broken(Rule::Hint, "a hint shows on " +
                                  (index < 0 ? std::string("no control of the board")
                                             : stacking_[static_cast<std::size_t>(index)]->Name) +
                                  ", which is no edge");
  if (shown->text != "Rechtsklick dreht Kante um.")
    return broken(Rule::Hint, "the hint reads \"" + shown->text + "\"");
  // The model works out which control lies under the pointer, so a piece that covers the edge
  // there makes the hint wrong as well.
  const platform::PointerPosition& pointer = expected_.pointer();
  if (pointer.area != PointerArea::Client || expected_.controlAt(pointer.at) != index)
    return broken(Rule::Hint, "the hint of " + shown->control->Name +
                                  " shows while the pointer is not over it");
  // A hint counts as new when none showed before the step, or when its control or place differs
  // from the one before.
  const bool opened = !before || before->control != shown->control || before->at != shown->at;
  if (opened) {
    // Only a new hint is compared with the pointer's place. Later moves over the same edge leave
    // it where it opened, so the two may then differ.
    if (shown->at != pointer.at)
      return broken(Rule::Hint, "the hint opened at " + at(shown->at) + ", the pointer is at " +
                                    at(pointer.at));
    // The rest is demanded of hints that open on a wait; one that opens on a move is not measured
    // here.
    if (std::holds_alternative<Wait>(step) && now - lastMoveAt_ < platform::HintService::kHintPause)
      return broken(Rule::Hint, "the hint opened after a rest of only " +
                                    std::to_string((now - lastMoveAt_).count()) + " ms");
    // Set before the test below, which for a hint just opened therefore sees an age of zero.
    hintOpenedAt_ = now;
    ++tally_.hintsOpened;
  }
  // An age of exactly kHintHidePause is already too old: by then the hint must have closed.
  if (now - hintOpenedAt_ >= platform::HintService::kHintHidePause)
    return broken(Rule::Hint, "the hint is still open after " +
                                  std::to_string((now - hintOpenedAt_).count()) + " ms");
  return std::nullopt;
}

// A pointer resting on an edge for 500 ms while nothing holds it shows the edge's hint, unless
// that hint has already closed after its time while the pointer stayed on the edge.
std::optional<Violation> BoardCheck::checkHintOpensAtRest(const Step& step,
                                                          const std::optional<SeenHint>& before) {
  const auto& shown = board_.input().hints().shown();
  // A move starts a new rest. It counts only over an edge, inside the client area and with nothing
  // holding the pointer; otherwise restingOn_ is set to kBareForm, which must be negative for the
  // return further down to work.
  if (const auto* move = std::get_if<Move>(&step)) {
    const int under = move->area == PointerArea::Client && expected_.hold() == Hold::Nothing
                          ? expected_.controlAt({move->x, move->y})
                          : ExpectedBoard::kBareForm;
    restingOn_ = under >= 0 && expected_.isEdge(static_cast<std::size_t>(under))
                     ? under
                     : ExpectedBoard::kBareForm;
    // The memory of a hint that closed after its time lasts while the pointer stays on that edge,
    // so small moves on it do not call for the hint again. Moving to another edge or off it clears
    // the memory.
    hintShownInRest_ = false;
    if (timedOutOn_ != restingOn_) timedOutOn_ = ExpectedBoard::kBareForm;
  } else if (!leavesTheHint(step) || (std::holds_alternative<Wait>(step) && showedBefore_)) {
    // Any other input closes the hint and forgets which one closed after its time; so does the
    // clock read while a show glides the pieces under the pointer.
    restingOn_ = timedOutOn_ = ExpectedBoard::kBareForm;
  }
  // A hint that was there before a wait and is gone after it has run out its time, since a wait
  // brings no other input.
  if (std::holds_alternative<Wait>(step) && before && !shown)
    timedOutOn_ = indexOf(before->control);
  if (restingOn_ < 0) return std::nullopt;
  // Noted before the test for a missing hint, so a hint that opens on this very step satisfies it.
  if (shown && indexOf(shown->control) == restingOn_) hintShownInRest_ = true;
  // Measured from the last move, not from the last step: several short waits add up. Reaching
  // kHintPause exactly is enough to demand the hint.
  const auto rested = clock_.now() - lastMoveAt_;
  if (std::holds_alternative<Wait>(step) && !hintShownInRest_ && timedOutOn_ != restingOn_ &&
      rested >= platform::HintService::kHintPause)
    return broken(Rule::Hint, "the pointer rested " + std::to_string(rested.count()) + " ms on " +
                                  stacking_[static_cast<std::size_t>(restingOn_)]->Name +
                                  " and its hint did not open");
  return std::nullopt;
}

// Searches by pointer and gives the place in stacking_, or -1 for a control that is not on the
// board. Callers must test the sign before they use it as an index.
int BoardCheck::indexOf(const TControl* control) const {
  for (std::size_t i = 0; i < board::kControlCount; ++i)
    if (stacking_[i] == control) return static_cast<int>(i);
  return -1;
}

// Collects the areas where this step may have changed the picture, paints just those afresh from
// the form into scratch_ and compares them with the board's frame. Anything outside them is left
// to checkWholeFrame. scratch_ must have the frame's size.
std::optional<Violation> BoardCheck::checkFrameAround(const Looks& before, int focusedBefore,
                                                      const std::vector<Rect>& painted) {
  const platform::FrameBuffer& frame = board_.frame();
  // Where the focus mark was and is: it may have come, gone or moved without its piece moving.
  for (const int focused : {focusedBefore, expected_.focused()}) {
    // A negative number means that no piece had the focus, so there is no mark to look for.
    if (focused < 0) continue;
    const auto index = static_cast<std::size_t>(focused);
    // Old and new place are both added for each of the two pieces, because a piece may have moved
    // in the same step in which it got or lost the focus.
    changed_.add(deviceAround(platform::markedArea(before[index].bounds), scale_, frame.bounds()));
    changed_.add(
        deviceAround(platform::markedArea(stacking_[index]->BoundsRect()), scale_, frame.bounds()));
  }
  for (std::size_t i = 0; i < board::kControlCount; ++i) {
    const TControl& control = *stacking_[i];
    const Look& was = before[i];
    const platform::TPicture* picture = pictureOf(control);
    // A control without a picture counts as unchanged in this respect, leaving place and
    // visibility to decide.
    const bool samePicture = !picture || *picture == was.picture;
    if (was.bounds == control.BoundsRect() && was.visible == control.Visible && samePicture)
      continue;
    // The old place must show what lay beneath the piece and the new place the piece itself, so
    // both are compared.
    changed_.add(deviceAround(was.bounds, scale_, frame.bounds()));
    changed_.add(deviceAround(control.BoundsRect(), scale_, frame.bounds()));
  }
  // What the board painted is compared even if nothing is known to have changed there, as a
  // needless repaint must still give the right pixels.
  for (const Rect& area : painted) changed_.add(area);
  // The region also holds the areas of the verdict's marks, which feed added before the call.
  for (const Rect& area : changed_.take()) {
    // Painted here directly before the comparison, so whatever older steps left elsewhere in
    // scratch_ does not matter.
    board_.form().PaintArea(scratch_, area, board_.scale());
    tally_.devicePixelsCompared += pixelsIn(area);
    if (const auto differs = firstDifference(frame, scratch_, area))
      return broken(Rule::Frame, pixelDifference(frame, scratch_, *differs));
  }
  return std::nullopt;
}

// Compares with a frame painted from nothing. This finds pixels that went stale outside the areas
// checkFrameAround looked at, such as a trace left by an earlier step.
std::optional<Violation> BoardCheck::checkWholeFrame() const {
  const platform::FrameBuffer fresh = board_.freshFrame();
  tally_.devicePixelsCompared += pixelsIn(fresh.bounds());
  if (const auto differs = firstDifference(board_.frame(), fresh, fresh.bounds()))
    return broken(Rule::Frame, pixelDifference(board_.frame(), fresh, *differs));
  return std::nullopt;
}

// After a resize the frame has the client area's device size and shows the board whole: what
// stayed in view as it was, what came into view painted.
std::optional<Violation> BoardCheck::checkResizedFrame() {
  const platform::FrameBuffer& frame = board_.frame();
  const platform::DeviceScale& scale = board_.scale();
  // The expected size is worked out from the client size and the scale, not taken from the frame
  // under test.
  const int width = scale.frameExtent(board_.clientWidth());
  const int height = scale.frameExtent(board_.clientHeight());
  if (frame.width() != width || frame.height() != height)
    return broken(Rule::Frame, "the frame is " + std::to_string(frame.width()) + " x " +
                                   std::to_string(frame.height()) + " device pixels instead of " +
                                   std::to_string(width) + " x " + std::to_string(height));
  // Scratch frame and region are fitted to the new frame, as checkFrameAround uses both later in
  // the same step. Areas gathered for the old size are dropped, which loses nothing because the
  // whole frame is compared next.
  scratch_.resize(width, height);
  changed_ = TileRegion(frame.bounds());
  return checkWholeFrame();
}

std::optional<Violation> BoardCheck::checkHistory() const {
  const cases::Case* chosen = board_.chosenCase();
  // Cases are compared by address, so both sides must point into the same catalogue. Null means
  // that no case was chosen and is a valid value on both sides.
  if (chosen != expected_.chosen())
    return broken(Rule::History,
                  "the case last chosen is " +
                      (chosen ? "\"" + std::string(chosen->caption) + "\"" : std::string("none")) +
                      " instead of " +
                      (expected_.chosen() ? "\"" + std::string(expected_.chosen()->caption) + "\""
                                          : std::string("none")));
  const app::History& history = board_.history();
  // Both numbers must agree: with three steps done and one undone, for example, two can be undone
  // and one redone.
  if (history.undoSteps() != expected_.undoSteps() || history.redoSteps() != expected_.redoSteps())
    return broken(Rule::History, std::to_string(history.undoSteps()) + " steps to undo and " +
                                     std::to_string(history.redoSteps()) + " to redo instead of " +
                                     std::to_string(expected_.undoSteps()) + " and " +
                                     std::to_string(expected_.redoSteps()));
  // Only an arrangement at rest is a step: never a frame of a show on its way, nor of a drag.
  if (history.current() != expected_.recordedArrangement())
    return broken(Rule::History,
                  "the history's current step is another arrangement than the one "
                  "last at rest: a frame on the way was taken as a step");
  return std::nullopt;
}

// Compares pixels at the two ends of the history: an undo that reaches the start must bring back
// the first frame, and a redo that reaches the newest arrangement the frame kept before the first
// undo. Steps in between are covered by the other frame checks.
std::optional<Violation> BoardCheck::checkHistoryFrames(const Step& step) {
  const HistoryKey key = historyKeyOf(step);
  const ClientSize now{board_.clientWidth(), board_.clientHeight()};
  // Frames of different client sizes cannot be equal, so after a resize an end is compared only if
  // the board has its former size again.
  const auto sameSize = [&](const ClientSize& other) {
    return other.width == now.width && other.height == now.height;
  };
  const platform::FrameBuffer* expected = nullptr;
  const char* which = "";
  // The focus mark is no part of the history, and a drag or a carried piece keeps the board
  // from rest: frames that show them are not compared.
  if (expected_.markShown() || verdict_ || expected_.hold() == Hold::Drag ||
      expected_.hold() == Hold::Carry)
    return std::nullopt;
  // Needs an undo that has arrived at the start, and a client area of the size the board was made
  // with.
  if (key == HistoryKey::Undo && expected_.atStart() && sameSize(startClient_)) {
    expected = &start_;
    which = "the start frame";
  } else if (key == HistoryKey::Redo && expected_.redoSteps() == 0 &&
             endRecorded_ == expected_.recorded() && !endMarked_ && sameSize(endClient_)) {
    expected = &end_;
    which = "the frame before the first undo";
  }
  // Most steps reach neither end, and for them there is nothing to compare.
  if (!expected) return std::nullopt;
  const platform::FrameBuffer& frame = board_.frame();
  tally_.devicePixelsCompared += pixelsIn(frame.bounds());
  // Counts the comparisons really made, so a run can tell whether its steps ever reached an end of
  // the history.
  ++tally_.historyEnds;
  if (frame.width() != expected->width() || frame.height() != expected->height())
    return broken(Rule::HistoryFrame, std::string("the frame differs in size from ") + which);
  if (const auto differs = firstDifference(frame, *expected, frame.bounds()))
    return broken(Rule::HistoryFrame, std::string("differs from ") + which + ": " +
                                          pixelDifference(frame, *expected, *differs));
  return std::nullopt;
}

// After the home position is chosen the board must look like one just made, whatever was done to
// it before.
std::optional<Violation> BoardCheck::checkHomeFrame() {
  const int width = board_.clientWidth();
  const int height = board_.clientHeight();
  // The kept frame serves as long as the size stays the same; a new one is made only when device
  // or client size differs.
  if (home_.width() != board_.frame().width() || home_.height() != board_.frame().height() ||
      homeClient_.width != width || homeClient_.height != height) {
    // The home frame of a fresh board of this size.
    testing::FakeClock clock;
    // The fresh board has a clock of its own, so making it does not touch the time of the board
    // under test. It gets the same scale and size, then a single repaint.
    app::Session fresh(clock);
    fresh.setScale(scale_);
    fresh.resizeClient(width, height);
    fresh.repaint();
    home_ = fresh.frame();
    homeClient_ = {width, height};
  }
  if (const auto differs = firstDifference(board_.frame(), home_, home_.bounds()))
    return broken(Rule::HomeFrame, pixelDifference(board_.frame(), home_, *differs));
  return std::nullopt;
}

namespace {

// Tasks are numbered from 1 in the messages: index 0 reads as task 1.
std::string taskText(std::size_t index, const lesson::TaskProgress& task) {
  std::ostringstream text;
  text << "task " << index + 1 << " (" << task.misses << " missed, "
       << (task.solved ? "solved" : "not solved") << (task.solutionShown ? ", solution shown" : "")
       << ", credit " << task.credit << ")";
  return text.str();
}

}  // namespace

// Tests the run's progress against the rules of credit themselves, without the model, so a mistake
// shared by board and model would still show. The comparison with the step before comes second.
std::optional<Violation> BoardCheck::checkCredit(const Step& step) const {
  const lesson::LessonRun* run = board_.lesson();
  if (!run) return std::nullopt;
  const lesson::Progress& now = run->progress();
  for (std::size_t i = 0; i < now.tasks.size(); ++i) {
    const lesson::TaskProgress& task = now.tasks[i];
    // Misses must lie between 0 and the lesson's tries, both included; this is settled before they
    // are passed to creditEarned.
    if (task.misses < 0 || task.misses > now.lesson.tries)
      return broken(Rule::Credit, taskText(i, task) + ": more tries than the lesson's " +
                                      std::to_string(now.lesson.tries));
    // The credit is worked out again from the task's own numbers and must match what the run has
    // stored.
    const int due = lesson::creditEarned(task.solved, task.misses, now.lesson.tries);
    if (task.credit != due)
      return broken(Rule::Credit, taskText(i, task) + ": the rule gives " + std::to_string(due) +
                                      " for " + std::to_string(now.lesson.tries) + " tries");
  }
  // Within one run of a lesson: a new lesson and starting again begin with nothing shown.
  if (!progressSeen_ || beginsAfresh(step) || progressSeen_->lesson != now.lesson)
    return std::nullopt;
  // Only reached when the step before had the same lesson, which is why its list of tasks is used
  // with the same index.
  for (std::size_t i = 0; i < now.tasks.size(); ++i) {
    const lesson::TaskProgress& was = progressSeen_->tasks[i];
    // Once a solution has been shown, that fact must stay and the credit may not rise: a task at 0
    // when it was shown stays at 0, even if it is solved afterwards.
    const lesson::TaskProgress& task = now.tasks[i];
    if (was.solutionShown && (!task.solutionShown || task.credit > was.credit))
      return broken(Rule::Credit, taskText(i, task) + " after " + taskText(i, was) +
                                      ": its solution was shown, and it earns nothing more");
  }
  return std::nullopt;
}

// The text is what a host stores and hands back, and the number tells it when to store. The number
// is tested first, then the text by reading it back, then its length, and last what the start of a
// lesson demands of both.
std::optional<Violation> BoardCheck::checkProgressText(const Step& step) const {
  const std::string text = board_.progressText();
  const std::uint64_t changes = board_.progressChanges();
  // The number may stay or grow; a host that waits for a larger one would miss a change after it
  // fell.
  if (changes < progressChangesSeen_)
    return broken(Rule::ProgressText, "the progress's number went back from " +
                                          std::to_string(progressChangesSeen_) + " to " +
                                          std::to_string(changes));
  const bool renumbered = changes != progressChangesSeen_;
  if (renumbered && !isLessonCommand(step))
    return broken(Rule::ProgressText, "a new number for the progress after " + stepText(step) +
                                          ", which is no command of a lesson");
  const lesson::LessonRun* run = board_.lesson();
  // No lesson means an empty text, and none of the tests below apply.
  if (!run) {
    if (!text.empty())
      return broken(Rule::ProgressText, "without a lesson the progress reads \"" + text + "\"");
    return std::nullopt;
  }
  // What a host saved reads back as the progress it was, and is written again as the same text.
  const lesson::ProgressReading read = lesson::readProgress(text);
  // A text that cannot be read gives no progress but a message, which goes into the report; only
  // after this may the progress be dereferenced.
  if (!read.progress)
    return broken(Rule::ProgressText, "\"" + text + "\" does not read: " + read.message);
  if (*read.progress != run->progress())
    return broken(Rule::ProgressText, "\"" + text + "\" reads as another progress");
  // Reading back is not enough: two spellings of the same progress would both pass it. Writing it
  // again and comparing shows that there is just one.
  if (const std::string again = lesson::writeProgress(*read.progress); again != text)
    return broken(Rule::ProgressText, "\"" + text + "\" is written again as \"" + again + "\"");
  // The bound a course package is refused by, and the one a lesson of case tasks always keeps.
  if (text.size() > lesson::longestProgressOf(run->lesson()))
    return broken(Rule::ProgressText, std::to_string(text.size()) +
                                          " characters, longer than the lesson's longest " +
                                          std::to_string(lesson::longestProgressOf(run->lesson())));
  // A single task given by a code lifts this second bound, as such lessons are held only to the
  // longest length worked out for them.
  const auto& tasks = run->lesson().tasks;
  if (std::none_of(tasks.begin(), tasks.end(), [](const auto& task) { return task.fromCode(); }) &&
      text.size() > lesson::kScorm12SuspendData)
    return broken(Rule::ProgressText, std::to_string(text.size()) +
                                          " characters for a lesson of case tasks, more than " +
                                          std::to_string(lesson::kScorm12SuspendData));
  // The model says how this step started a lesson, if it did, and each answer puts its own demand
  // on number and text.
  switch (expected_.started()) {
    case ExpectedBoard::Started::Afresh:
      if (!renumbered)
        return broken(Rule::ProgressText, "a lesson started afresh and no new number tells it");
      break;
    // std::get throws on another kind of step, so the model may answer Resumed only for a
    // StartLesson.
    case ExpectedBoard::Started::Resumed:
      // The host holds that text already: no new number is needed, but it is the same text.
      if (text != std::get<StartLesson>(step).saved)
        return broken(Rule::ProgressText, "the progress taken up reads \"" + text +
                                              "\" instead of the saved \"" +
                                              std::get<StartLesson>(step).saved + "\"");
      break;
    // progressSeen_ is empty when no lesson ran before the step, and then there is no earlier text
    // to compare with.
    case ExpectedBoard::Started::No:
      // A host saves when it sees a new number: a change without one would be lost.
      if (progressSeen_ && text != progressTextSeen_ && !renumbered)
        return broken(Rule::ProgressText, "the progress changed to \"" + text +
                                              "\" and no new number tells the host to save it");
      break;
  }
  return std::nullopt;
}

// Compares what the panel shows with texts made from the model's progress, so an error in the
// run's own progress shows here as well.
std::optional<Violation> BoardCheck::checkLessonPanel() const {
  const app::LessonPanel panel = board_.lessonPanel();
  const std::optional<lesson::Progress>& expected = expected_.lesson();
  // Once this agrees, the model's lesson alone decides which of the two parts below applies.
  if (board_.inLesson() != expected.has_value())
    return broken(Rule::LessonPanel, board_.inLesson() ? "a lesson runs where none should"
                                                       : "no lesson runs where one should");
  if (!expected) {
    if (!panel.text.empty() || panel.finished || panel.canCheck || panel.canShowSolution ||
        panel.canGoOn || panel.readOnly)
      return broken(Rule::LessonPanel, "without a lesson the panel shows \"" + panel.text + "\"");
    return std::nullopt;
  }
  const bool finished = expected_.lessonFinished();
  // The summary replaces the task's text as soon as the lesson is finished.
  const std::string text =
      finished ? lesson::summaryText(*expected) : lesson::taskPanelText(*expected);
  if (panel.finished != finished || panel.text != text)
    return broken(Rule::LessonPanel,
                  "the panel says \"" + panel.text + "\" instead of \"" + text + "\"");
  // The three controls must work on a task and rest on the summary, so each is wrong when it
  // equals finished: on the summary finished is true, and canCheck true would break the rule.
  // readOnly must be off in both.
  if (panel.canCheck == finished || panel.canShowSolution == finished ||
      panel.canGoOn == finished || panel.readOnly)
    return broken(Rule::LessonPanel, std::string("the panel's controls work ") +
                                         (finished ? "on the summary" : "not on a task"));
  return std::nullopt;
}

std::optional<Violation> BoardCheck::checkProgress() const {
  // Asked before anything else because a refusal matters even when no lesson runs afterwards.
  if (board_.savedProgressRefused() != expected_.savedProgressRefused())
    return broken(Rule::Progress, std::string("the saved progress was ") +
                                      (board_.savedProgressRefused() ? "refused" : "taken up"));
  const std::optional<lesson::Progress>& expected = expected_.lesson();
  const lesson::LessonRun* run = board_.lesson();
  // That one side has a lesson and the other none is reported by checkLessonPanel, so nothing is
  // left to compare here.
  if (!expected || !run) return std::nullopt;
  const lesson::Progress& seen = run->progress();
  if (seen.lesson != expected->lesson)
    return broken(Rule::Progress, "the lesson \"" + lesson::writeLesson(seen.lesson) +
                                      "\" runs instead of \"" +
                                      lesson::writeLesson(expected->lesson) + "\"");
  if (seen.current != expected->current)
    return broken(Rule::Progress, "at task " + std::to_string(seen.current + 1) + " instead of " +
                                      std::to_string(expected->current + 1));
  // Runs to the end of the shorter list, so neither is read past its end; a difference in length
  // is reported after the loop.
  for (std::size_t i = 0; i < seen.tasks.size() && i < expected->tasks.size(); ++i) {
    const lesson::TaskProgress& was = expected->tasks[i];
    const lesson::TaskProgress& task = seen.tasks[i];
    if (task.misses != was.misses || task.solved != was.solved ||
        task.solutionShown != was.solutionShown || task.credit != was.credit)
      return broken(Rule::Progress, taskText(i, task) + " instead of " + taskText(i, was));
    // Reported apart from the numbers above, since taskText does not show the code.
    if (task.lastCode != was.lastCode)
      return broken(Rule::Progress, "task " + std::to_string(i + 1) + " keeps \"" + task.lastCode +
                                        "\" as its last code instead of \"" + was.lastCode + "\"");
  }
  if (seen.tasks.size() != expected->tasks.size())
    return broken(Rule::Progress, std::to_string(seen.tasks.size()) + " tasks instead of " +
                                      std::to_string(expected->tasks.size()));
  return std::nullopt;
}

std::optional<Violation> BoardCheck::checkShow() const {
  const cases::Case* expected = expected_.showing();
  // The model knows the case being shown, the board only says whether a show runs; null on the
  // model's side stands for no show.
  if (board_.showingSolution() != (expected != nullptr))
    return broken(Rule::SolutionShow,
                  expected ? "the show of " + std::string(expected->caption) + " is over too soon"
                           : std::string("a show runs where none should"));
  if (!expected) return std::nullopt;
  // The show is one step, its end: until then the board is not at rest.
  if (board_.atRest()) return broken(Rule::SolutionShow, "the board is at rest during a show");
  // A host lays out the show's frames when the board asks it to.
  const auto next = board_.nextDeadline();
  // A host that sleeps until the next deadline would let the show stand still if none were given,
  // so no deadline breaks the rule just as one too far off does. Exactly one frame time ahead is
  // still in time.
  if (!next || *next > clock_.now() + lesson::SolutionShow::kFrameTime)
    return broken(Rule::SolutionShow, "the running show asks for no frame within " +
                                          std::to_string(lesson::SolutionShow::kFrameTime.count()) +
                                          " ms");
  return std::nullopt;
}

}  // namespace avl::checker
