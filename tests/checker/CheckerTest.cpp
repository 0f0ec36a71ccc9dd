// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/Board.h"
#include "checker/FrameCompare.h"
#include "checker/RandomRun.h"
#include "checker/Shrink.h"
#include "checker/StepText.h"

namespace avl::checker {
namespace {

using platform::TControl;

// A slice of the random checker with fixed seeds: every rule after every step, at scales 1,
// 1.5 and 2, in scripts of 1000 steps from fresh boards, each ending with "Grundstellung".
constexpr std::size_t kSliceSteps = 5000;
// Both the slices and the planted faults use this length: 5000 steps make five scripts for each
// seed, and 20000 make twenty for each fault. The floor for historyEnds divides by it too.
constexpr std::size_t kScriptLength = 1000;

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
struct Slice {
  const char* name;
  std::uint64_t seed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Slice;
// without it a failing parameter is printed as raw bytes.
void PrintTo(const Slice& slice, std::ostream* out) {
  *out << slice.name;
}

const Slice kSlices[] = {{"seed1", 1}, {"seed2", 2}, {"seed3", 3}, {"seed4", 4}};

class RandomSlice : public ::testing::TestWithParam<Slice> {};

// A broken rule ends the test with its shrunk script, written as a table row to paste. Only a run
// that broke no rule goes on to the floors below, which show that the run was not empty of the
// events the rules are about.
TEST_P(RandomSlice, EveryRuleHoldsAfterEveryStep) {
  const CheckSettings settings;
  const RunFigures figures =
      runRandomScripts(GetParam().seed, kSliceSteps, kScriptLength, settings);
  if (figures.failure) {
    // Shrinking replays scripts, so it needs the same settings the run had; with others the
    // failure might not come back.
    const Shrunk shrunk = shrinkFailure(*figures.failure, settings);
    FAIL() << describe(figures.failure->violation) << "\nshrunk: " << describe(shrunk.violation)
           << "\n"
           << regressionRow("what it was", shrunk.script);
  }
  EXPECT_EQ(figures.steps, kSliceSteps);
  // The steps reach what they are meant to reach.
  const Tally& tally = figures.tally.front();
  // The figures from here on are floors, not exact counts. They have to hold for each seed by
  // itself, and a change to the step generator can shift all of them.
  EXPECT_GT(tally.dragsStarted, 50u);
  EXPECT_GT(tally.dragSteps, 200u);
  EXPECT_GT(tally.flips, 10u);
  EXPECT_GT(tally.hintsOpened, 10u);
  EXPECT_GT(tally.commands, 10u);
  EXPECT_GT(tally.resizes, 3u);
  EXPECT_GT(tally.keyboardMoves, 10u);
  EXPECT_GT(tally.carries, 3u);
  EXPECT_GT(tally.undos, 50u);
  EXPECT_GT(tally.redos, 20u);
  EXPECT_GT(tally.pastes, 5u);
  // Lessons run, started afresh and taken up again, their checks cost tries, earn credit and
  // earn nothing after the solution was shown, and shows run and are ended.
  EXPECT_GT(tally.lessonsStarted, 3u);
  EXPECT_GT(tally.lessonsResumed, 0u);
  EXPECT_GT(tally.lessonSteps, 1000u);
  EXPECT_GT(tally.checksCounted, 5u);
  EXPECT_GT(tally.triesUsed, 0u);
  EXPECT_GT(tally.creditsEarned, 0u);
  EXPECT_GT(tally.checksAfterShown, 0u);
  EXPECT_GT(tally.showsCutShort, 0u);
  // Shows that play out have no floor of their own. With one show cut short, the least the line
  // before accepts, three more must have ended in either way.
  EXPECT_GT(tally.showsPlayedOut + tally.showsCutShort, 3u);
  // Each script of the slice walks back to its start and forth to its end.
  EXPECT_GE(tally.historyEnds, 2 * (kSliceSteps / kScriptLength));
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomSlice, ::testing::ValuesIn(kSlices),
                         [](const auto& param) { return std::string(param.param.name); });

// Faults laid into the board between a step and its repaint: the checker finds each, names the
// rule it breaks, and shrinks the script that found it to a few steps that break that rule with
// the fault and no rule without it.
struct PlantedFault {
  // Used as the test's name, so letters and digits only, and as the title of the printed
  // regression row.
  const char* name;
  // Runs after every step, so each fault picks its own steps. Shrinking replays scripts many
  // times, so a fault may depend only on the board and the step and must keep no state between
  // calls.
  Tamper tamper;
  // The rule that has to be reported first, both for the script as found and for the shrunk one.
  Rule rule;
  // A fault of the free board is sought without lessons, a lesson's with them.
  Lessons lessons = Lessons::Without;
};

void PrintTo(const PlantedFault& fault, std::ostream* out) {
  *out << fault.name;
}

// Holds for the key going down and for it coming up, so a fault that asks for Control strikes
// twice when the key is pressed and let go. Modifiers are not looked at.
bool isKey(const Step& step, Key key) {
  const auto* down = std::get_if<KeyDown>(&step);
  const auto* up = std::get_if<KeyUp>(&step);
  return (down && down->key == key) || (up && up->key == key);
}

const PlantedFault kPlantedFaults[] = {
    {"lostDirtyRectangles",
     [](app::Session& board, const Step&) { board.form().TakeInvalidated(); }, Rule::Frame},
    {"dirtyRectanglesOnePixelNarrow",
     [](app::Session& board, const Step&) {
       // Each rectangle is put back one pixel short on its right: one from left 10 with width 40
       // returns with width 39, so column 49 is no longer covered by it.
       for (platform::Rect r : board.form().TakeInvalidated()) {
         r.width -= 1;
         board.form().Invalidate(r);
       }
     },
     Rule::Frame},
    {"ctrlMovesTheDraggedPiece",
     [](app::Session& board, const Step& step) {
       // The source is null while nothing is dragged, so it is tested before the piece is moved.
       TControl* dragged = board.input().drag().source();
       if (dragged && isKey(step, Key::Control)) dragged->SetLeft(dragged->Left() + 1);
     },
     Rule::Position},
    {"tagTurnedWithoutThePicture",
     [](app::Session& board, const Step& step) {
       // Only the sign of Tag changes, so Tag and picture disagree. A second right press turns the
       // sign back, so the fault can be seen only after an odd number of them.
       const auto* press = std::get_if<Press>(&step);
       if (press && press->button == Button::Right) board.form().holz1->Tag *= -1;
     },
     Rule::EdgeOrientation},
    {"grabPointForgottenOnRelease",
     [](app::Session& board, const Step& step) {
       if (std::holds_alternative<Release>(step)) board.form().KnotenxMouseMove(nullptr, 0, 0, 0);
     },
     Rule::GrabPoint},
    {"pieceHiddenByACommand",
     [](app::Session& board, const Step& step) {
       if (std::holds_alternative<Choose>(step)) board.form().Knoteny->Visible = false;
     },
     Rule::FixedProperty},
    {"middleReleaseEndsTheDrag",
     [](app::Session& board, const Step& step) {
       // The Escape goes straight to the input and is no step of the script, so the rules still
       // judge the board as after a plain middle release.
       const auto* release = std::get_if<Release>(&step);
       if (release && release->button == Button::Middle) board.input().keyPressed(Key::Escape, 0);
     },
     Rule::PointerHold},
    {"arrowMovesTheFocusedPieceTwice",
     [](app::Session& board, const Step& step) {
       // The key has already done its work when this runs, so the piece ends one pixel further
       // right than the key alone would leave it.
       const auto* down = std::get_if<KeyDown>(&step);
       if (down && down->key == Key::Right && board.focusedPiece() && board.keyboardRun()) {
         platform::TControl& piece = board::control(board.form(), *board.focusedPiece());
         piece.SetLeft(piece.Left() + 1);
       }
     },
     Rule::Position},
    {"focusMarkStaysAfterAPress",
     [](app::Session& board, const Step& step) {
       if (std::holds_alternative<Press>(step) && board.focusedPiece())
         board.focusPiece(*board.focusedPiece());
     },
     Rule::Focus},
    {"releaseEndsACarry",
     [](app::Session& board, const Step& step) {
       if (std::holds_alternative<Release>(step) && board.input().carrying())
         board.input().keyPressed(Key::Escape, 0);
     },
     Rule::Position},
    {"hintClosedWheneverTheClockIsRead",
     [](app::Session& board, const Step& step) {
       if (std::holds_alternative<Wait>(step)) board.input().otherInput();
     },
     Rule::Hint},
    {"undoForgetsTheCaseLastChosen",
     [](app::Session& board, const Step& step) {
       // Makes a difference only where the undo leaves a case chosen; where none is chosen,
       // setting null changes nothing. No piece is moved, so the rules on positions have nothing
       // to report.
       if (historyKeyOf(step) == HistoryKey::Undo) board.form().setChosenCase(nullptr);
     },
     Rule::History},
    {"redoTurnsAnotherEdge",
     [](app::Session& board, const Step& step) {
       if (historyKeyOf(step) != HistoryKey::Redo) return;
       platform::TImage& edge = *board.form().holz3;
       // Tag and picture are switched together: an edge at -1 gets 1 and the picture of
       // holz_rechts, any other gets -1 and that of holz_links. The edge stays consistent in
       // itself, so the rule comparing the two cannot catch it, unlike in
       // tagTurnedWithoutThePicture.
       const bool left = edge.Tag == -1;
       edge.Tag = left ? 1 : -1;
       edge.AssignPicture(left ? board.form().holz_rechts->Picture()
                               : board.form().holz_links->Picture());
     },
     Rule::Orientation},
    {"anArrowChecksTheBoard",
     [](app::Session& board, const Step& step) {
       const auto* down = std::get_if<KeyDown>(&step);
       if (down && down->key == Key::Right && board.focusedPiece()) board.check();
     },
     Rule::Verdict},
    {"aLessonCheckCountedTwice",
     [](app::Session& board, const Step& step) {
       // The command has already made its own check, so this is a second one that no step asked
       // for. It needs a running lesson, hence Lessons::With.
       const auto* command = std::get_if<LessonCommand>(&step);
       if (command && command->control == LessonControl::Check) board.check();
     },
     Rule::Progress, Lessons::With},
    {"aPasteMovesAPieceItsCodeDoesNotName",
     [](app::Session& board, const Step& step) {
       // Strikes on every paste, even one whose code changes nothing. The position is absolute, so
       // a piece already at 3 shows no fault.
       if (std::holds_alternative<Paste>(step)) board.form().Knotenz->SetLeft(3);
     },
     Rule::Position},
};

class PlantedFaultTest : public ::testing::TestWithParam<PlantedFault> {};

// Finds the fault by random steps, shrinks the script, then replays the result twice, with the
// fault and without it. Together the two replays show that the fault, and not the board or the
// checker, breaks the rule.
TEST_P(PlantedFaultTest, IsFoundAndShrunkToAFewSteps) {
  const PlantedFault& fault = GetParam();
  const CheckSettings settings;
  const RunFigures figures =
      runRandomScripts(1, 20000, kScriptLength, settings, fault.tamper, fault.lessons);
  // Has to be fatal, since the failure is dereferenced in the lines that follow.
  ASSERT_TRUE(figures.failure);
  EXPECT_EQ(figures.failure->violation.rule, fault.rule) << describe(figures.failure->violation);

  // The fault goes along into the shrinking; without it the replayed scripts would break no rule
  // and there would be nothing to keep.
  const Shrunk shrunk = shrinkFailure(*figures.failure, settings, fault.tamper);
  // Goes into the XML or JSON report, so the shrunk script can be read there even when the test
  // passes.
  RecordProperty("shrunk",
                 describe(shrunk.violation) + "\n" + regressionRow(fault.name, shrunk.script));
  // Dropping steps could leave a script that fails for some other reason, so the rule is compared
  // again after shrinking.
  EXPECT_EQ(shrunk.violation.rule, fault.rule) << describe(shrunk.violation);
  EXPECT_LE(shrunk.script.size(), 5u) << regressionRow(fault.name, shrunk.script);
  EXPECT_LE(shrunk.script.size(), figures.failure->script.size());
  const auto withFault = checkScript(shrunk.script, settings, fault.tamper);
  ASSERT_TRUE(withFault);
  EXPECT_EQ(withFault->rule, fault.rule);
  const auto withoutFault = checkScript(shrunk.script, settings);
  // The message is evaluated only when the expectation fails, so the empty optional is not
  // dereferenced on success.
  EXPECT_FALSE(withoutFault) << describe(*withoutFault);
}

INSTANTIATE_TEST_SUITE_P(Faults, PlantedFaultTest, ::testing::ValuesIn(kPlantedFaults),
                         [](const auto& param) { return std::string(param.param.name); });

// Shrinking: whatever the script, what is left is a script that still fails and from which no
// single step can go.
TEST(Shrink, KeepsOnlyTheStepsTheFailureNeedsInTheirOrder) {
  Script script;
  // 37 and 100 share no factor, so each wait from 0 to 99 comes exactly once, in mixed order: i =
  // 11 gives 407 and so 7, i = 19 gives 703 and so 3.
  for (int i = 0; i < 100; ++i) script.push_back(Wait{(i * 37) % 100});
  // Fails while a wait of 7 comes somewhere before a wait of 3 (the 12th and the 80th step).
  const auto sevenThenThree = [](const Script& s) {
    bool seven = false;
    for (const Step& step : s) {
      // std::get throws for any other kind of step, so this test's script may hold nothing but
      // waits.
      const int ms = std::get<Wait>(step).ms;
      if (ms == 7) seven = true;
      if (ms == 3 && seven) return true;
    }
    return false;
  };
  ASSERT_TRUE(sevenThenThree(script));
  const Script shrunk = shrinkScript(script, sevenThenThree);
  // Each of the two values occurs once in the script, so 7 followed by 3 is the only result from
  // which no step can go. Fatal because both elements are read next.
  ASSERT_EQ(shrunk.size(), 2u);
  EXPECT_EQ(std::get<Wait>(shrunk[0]).ms, 7);
  EXPECT_EQ(std::get<Wait>(shrunk[1]).ms, 3);
}

// The predicate fails for the empty script as well, so the shrinking must not stop at one last
// step.
TEST(Shrink, AFailureWithoutStepsShrinksToNoSteps) {
  const Script script{Wait{1}, OtherInput{}, Leave{}};
  EXPECT_TRUE(shrinkScript(script, [](const Script&) { return true; }).empty());
}

// The areas the frame check paints and compares: every pixel of every area added, once each,
// and nothing outside the frame.
TEST(TileRegion, CoversEveryAddedPixelOnceAndStaysInTheFrame) {
  const platform::Rect frame{0, 0, 203, 150};
  // Two areas overlap and one is a single pixel. The one at -10, 100 keeps columns 0 to 19 and
  // rows 100 to 149, the one at 190 ends at column 202, the one at 120, 149 keeps one row, and the
  // one of width 0 adds no pixel.
  const platform::Rect areas[] = {{5, 5, 40, 40},   {30, 30, 40, 40}, {-10, 100, 30, 80},
                                  {190, 0, 50, 10}, {64, 64, 1, 1},   {0, 0, 0, 10},
                                  {120, 149, 5, 5}};
  TileRegion region(frame);
  for (const platform::Rect& area : areas) region.add(area);
  const std::vector<platform::Rect> taken = region.take();
  // Row by row index into the frame. For x = 0 and y = 150 it gives 150 * 203 = 30450, the number
  // of pixels, which is how the vector below gets its size.
  const auto pixel = [&](int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
           static_cast<std::size_t>(x);
  };
  std::vector<int> cover(pixel(0, frame.height));
  for (const platform::Rect& r : taken) {
    // Fatal, because a rectangle reaching out of the frame would make the loops below count
    // outside the vector.
    ASSERT_TRUE(frame.contains(r));
    for (int y = r.top; y < r.bottom(); ++y)
      for (int x = r.left; x < r.right(); ++x) ++cover[pixel(x, y)];
  }
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const int covered = cover[pixel(x, y)];
      // Holds for pixels no area asked for, too: the region may cover more than was added, but no
      // pixel twice.
      EXPECT_LE(covered, 1) << x << "," << y;
      bool added = false;
      for (const platform::Rect& area : areas)
        added = added || area.contains(platform::Point{x, y});
      if (added) {
        EXPECT_EQ(covered, 1) << x << "," << y;
      }
    }
  EXPECT_TRUE(region.take().empty()) << "taking empties the region";
}

// The checked area around a piece holds every device pixel that the board's own mapping says
// the piece can touch, at whole and at other scales, anywhere on the board.
TEST(DeviceAround, HoldsWhatTheBoardsOwnMappingLetsAPieceTouch) {
  // Far larger than any piece here, even at scale 3, so the frame's edges cut nothing off and only
  // the rounding is tested.
  const platform::Rect frame{-100000, -100000, 200000, 200000};
  for (const double s : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0})
    for (int left = -7; left < 7; ++left)
      for (int width = 1; width < 6; ++width) {
        // Lefts run from -91 to 78 and tops from -49 to 42, so rounding is tried on both sides of
        // zero. At scale 1.25 a left of 13 falls on 16.25, between two device pixels.
        const platform::Rect piece{left * 13, left * 7, width * 17, width * 9};
        const platform::DeviceScale scale(s);
        EXPECT_TRUE(deviceAround(piece, s, frame).contains(scale.covering(piece)))
            << s << ": " << piece.left << "," << piece.top;
        EXPECT_TRUE(deviceAround(piece, s, frame).contains(scale.box(piece)));
      }
}

// The printed steps are the tables' own spelling, ready to paste.
struct Spelling {
  Step step;
  const char* text;
};

// The rows fix the short forms as well: a default area or flag is left out, the left button of a
// Press is L while others are written in full, a line break in a pasted code is escaped, and a
// named key such as kUndoKey is written by its value.
const Spelling kSpellings[] = {
    {Move{30, 35}, "Move{30, 35}"},
    {Move{15, -10, PointerArea::WindowFrame}, "Move{15, -10, PointerArea::WindowFrame}"},
    {Press{Button::Left, 30, 35}, "Press{L, 30, 35}"},
    {Press{Button::Right, 30, 35, true}, "Press{Button::Right, 30, 35, true}"},
    {Release{Button::Middle, -900, 50, PointerArea::Outside},
     "Release{Button::Middle, -900, 50, PointerArea::Outside}"},
    {KeyDown{Key::Escape}, "KeyDown{Key::Escape}"},
    {KeyUp{Key::Control}, "KeyUp{Key::Control}"},
    {KeyDown{Key::Tab, platform::ssShift}, "KeyDown{Key::Tab, platform::ssShift}"},
    {KeyDown{Key::carrying(U'm')}, "KeyDown{Key::carrying(U'm')}"},
    {CaptureLost{}, "CaptureLost{}"},
    {Leave{}, "Leave{}"},
    {PressOutside{Button::Other, 5, -20, PointerArea::WindowFrame},
     "PressOutside{Button::Other, 5, -20, PointerArea::WindowFrame}"},
    {OtherInput{}, "OtherInput{}"},
    {Wait{500}, "Wait{500}"},
    {Choose{"Fall5331"}, "Choose{\"Fall5331\"}"},
    {Resize{844, 633}, "Resize{844, 633}"},
    {kUndoKey, "KeyDown{Key::carrying(U'z'), platform::ssCtrl}"},
    {kOtherRedoKey, "KeyDown{Key::carrying(U'z'), platform::ssShift | platform::ssCtrl}"},
    {KeyUp{Key::carrying(U'v'), platform::ssCtrl}, "KeyUp{Key::carrying(U'v'), platform::ssCtrl}"},
    {Paste{"avl1.AAAAAAA\n"}, "Paste{\"avl1.AAAAAAA\\n\"}"},
    {StartLesson{"tasks=4.1,4.2", ""}, "StartLesson{\"tasks=4.1,4.2\", \"\"}"},
    {StartLesson{"tasks=4.2", "avlp1.AAAA"}, "StartLesson{\"tasks=4.2\", \"avlp1.AAAA\"}"},
    {LessonCommand{LessonControl::Check}, "LessonCommand{LessonControl::Check}"},
    {LessonCommand{LessonControl::ShowSolution}, "LessonCommand{LessonControl::ShowSolution}"},
    {LessonCommand{LessonControl::NextTask}, "LessonCommand{LessonControl::NextTask}"},
    {LessonCommand{LessonControl::StartAgain}, "LessonCommand{LessonControl::StartAgain}"},
    {LessonCommand{LessonControl::Leave}, "LessonCommand{LessonControl::Leave}"},
    {kCheckKey, "KeyDown{Key::Enter, platform::ssCtrl}"},
    {kShowSolutionKey, "KeyDown{Key::Enter, platform::ssShift | platform::ssCtrl}"},
};

TEST(StepText, EveryStepIsWrittenAsInTheTables) {
  for (const Spelling& spelling : kSpellings) EXPECT_EQ(stepText(spelling.step), spelling.text);
}

TEST(StepText, RowsOfBothTables) {
  const Script script{Move{30, 35}, Press{Button::Left, 30, 35}, KeyDown{Key::Control}};
  EXPECT_EQ(regressionRow("Ctrl moves nothing", script),
            "    {\"Ctrl moves nothing\",\n"
            "     {Move{30, 35}, Press{L, 30, 35}, KeyDown{Key::Control}}},");
  // This table's rows also hold the expected end: the piece, its position, a flag and the cursor.
  // The cursor is written without platform::, which the modifiers in a step keep.
  EXPECT_EQ(dragScriptRow("Ctrl moves nothing", script,
                          {"Knotenx", {10, 10}, true, platform::TCursor::crDrag}),
            "    {\"Ctrl moves nothing\",\n"
            "     {Move{30, 35}, Press{L, 30, 35}, KeyDown{Key::Control}},\n"
            "     \"Knotenx\",\n"
            "     {10, 10},\n"
            "     true,\n"
            "     TCursor::crDrag},");
  EXPECT_TRUE(fitsDragScripts(script));
  // One step that does not fit is enough to rule out the whole script.
  EXPECT_FALSE(fitsDragScripts({Move{30, 35}, Wait{500}}));
  EXPECT_FALSE(fitsDragScripts({Choose{"Balance01"}}));
  EXPECT_FALSE(fitsDragScripts({Resize{800, 600}}));
  // The kind of step does not decide alone: a KeyDown of Control fits, while the redo key and the
  // check key, also KeyDown steps, do not.
  EXPECT_FALSE(fitsDragScripts({kRedoKey}));
  EXPECT_FALSE(fitsDragScripts({Paste{"avl1.AAAAAAA"}}));
  EXPECT_FALSE(fitsDragScripts({StartLesson{"tasks=4.1", ""}}));
  EXPECT_FALSE(fitsDragScripts({LessonCommand{LessonControl::NextTask}}));
  EXPECT_FALSE(fitsDragScripts({Move{30, 35}, kCheckKey}));
}

TEST(StepText, LongScriptsAreWrappedToTheLineLimit) {
  // One move takes 16 characters and its separator two more, so forty come to about 720 and cannot
  // fit on one line of 100.
  Script script(40, Step{Move{1000, 1000}});
  const std::string row = regressionRow("many moves", script);
  std::size_t start = 0;
  while (start < row.size()) {
    // The last line has no line break after it; find then returns npos, and the row's size takes
    // its place. The next start lies past the end and stops the loop.
    const std::size_t end = std::min(row.find('\n', start), row.size());
    EXPECT_LE(end - start, 100u) << row.substr(start, end - start);
    start = end + 1;
  }
}

}  // namespace
}  // namespace avl::checker
