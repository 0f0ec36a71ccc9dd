// SPDX-License-Identifier: GPL-3.0-or-later

// What a case command does to the board: every piece it names at its place, every edge among
// them leaning its way with the matching picture, everything else at home, whatever the board
// looked like before.

#include <gtest/gtest.h>

#include "CaseTestSupport.h"
#include "support/TestNames.h"

namespace avl::cases::test {
namespace {

// Runs once per case in the catalogue, with a new form and start-up snapshot for each test. The
// tests differ in what happens before the command; expectLaidOut then checks the whole board the
// same way.
class CaseCommandTest : public ::testing::TestWithParam<Case> {
 protected:
  // The board after the command: the named pieces as the table says, the rest at home.
  void expectLaidOut() {
    const Case& c = GetParam();
    std::set<ControlId> named;
    for (const Placement& step : c.table) {
      // Remembered so that the second loop can hold the pieces the table leaves out to their home
      // places.
      named.insert(step.piece);
      const TImage& p = board::image(form, step.piece);
      EXPECT_EQ(p.Left(), step.left) << nameOf(step.piece);
      EXPECT_EQ(p.Top(), step.top) << nameOf(step.piece);
      // The control must have the size of the picture it now shows, also after an edge has changed
      // pictures.
      EXPECT_EQ(p.Width(), p.Picture().Width()) << nameOf(step.piece);
      EXPECT_EQ(p.Height(), p.Picture().Height()) << nameOf(step.piece);
      if (!isEdge(step.piece)) {
        EXPECT_FALSE(step.orientation) << nameOf(step.piece) << " is no edge";
        continue;
      }
      // Guards the dereference below. A failure leaves this helper but not the calling test.
      ASSERT_TRUE(step.orientation) << "edge " << nameOf(step.piece) << " without orientation";
      const bool left = *step.orientation == Orientation::LeaningLeft;
      EXPECT_EQ(p.Tag, left ? -1 : 1) << nameOf(step.piece);
      // Comparing with the template alone would not notice a template that had itself been
      // overwritten, so the picture's identity is checked too.
      EXPECT_EQ(p.Picture(), (left ? form.holz_links : form.holz_rechts)->Picture())
          << nameOf(step.piece);
      EXPECT_EQ(shownPicture(p), left ? PictureId::edge_left : PictureId::edge_right)
          << nameOf(step.piece);
      EXPECT_EQ(p.Width(), 103) << nameOf(step.piece);
      EXPECT_EQ(p.Height(), 99) << nameOf(step.piece);
    }
    for (const Placement& home : board::kHomeLayout) {
      if (named.contains(home.piece)) continue;
      const TImage& p = board::image(form, home.piece);
      EXPECT_EQ(p.Left(), home.left) << nameOf(home.piece) << " is not at home";
      EXPECT_EQ(p.Top(), home.top) << nameOf(home.piece) << " is not at home";
      if (isEdge(home.piece)) {
        // An edge the case does not use must also be turned back to the left, not just moved to
        // the palette.
        EXPECT_EQ(p.Tag, -1) << nameOf(home.piece);
        EXPECT_EQ(p.Picture(), form.holz_links->Picture()) << nameOf(home.piece);
      }
    }
    // Pieces other than edges keep their own pictures; templates and divider stay as stored.
    const BoardState now = boardState(form);
    for (std::size_t i = 0; i < now.size(); ++i) {
      // Relies on the snapshot listing the controls in the order of the ControlId values, so that
      // an index converts straight to an id.
      const auto id = static_cast<ControlId>(i);
      if (isEdge(id)) continue;
      EXPECT_TRUE(now[i].pixels == atStart[i].pixels) << now[i].name << " changed its picture";
      EXPECT_EQ(now[i].visible, atStart[i].visible) << now[i].name;
      // The remaining pieces may have moved, so their bounds are compared with the start just for
      // the controls no command moves: the divider, which has no picture, and the two templates.
      if (!board::storedControl(id).picture || id == ControlId::holz_links ||
          id == ControlId::holz_rechts) {
        EXPECT_EQ(now[i].bounds, atStart[i].bounds) << now[i].name;
      }
    }
  }

  TForm1 form;
  // Must be declared after the form, because it is initialised from it; it records the board
  // before the test body runs any command.
  const BoardState atStart = boardState(form);
};

TEST_P(CaseCommandTest, LaysOutItsPiecesOnTheBoardAsItStarts) {
  choose(form, GetParam().item);
  expectLaidOut();
}

TEST_P(CaseCommandTest, LaysOutItsPiecesWhateverWasMovedOrTurnedBefore) {
  scramble(form);
  choose(form, GetParam().item);
  expectLaidOut();
}

TEST_P(CaseCommandTest, LaysOutItsPiecesOverEveryOtherCase) {
  // The form is kept between passes, so the command meets the remains of all earlier passes. The
  // catalogue includes the tested case itself.
  for (const Case& before : kCatalogue) {
    SCOPED_TRACE(before.caption);
    choose(form, before.item);
    // A right press turns holz2, so the next command must set its direction anew and cannot count
    // on what the previous case left.
    form.holz8MouseDown(form.holz2, platform::TMouseButton::mbRight, 0, 0, 0);
    choose(form, GetParam().item);
    expectLaidOut();
  }
}

TEST_P(CaseCommandTest, ChoosingItTwiceGivesTheSameBoard) {
  choose(form, GetParam().item);
  const BoardState once = boardState(form);
  choose(form, GetParam().item);
  // The differences come as text, empty for equal boards, so a failure message says what differs.
  EXPECT_EQ(differences(boardState(form), once), "");
}

TEST_P(CaseCommandTest, TheItemAndItsHandlerLayOutTheSameBoard) {
  choose(form, GetParam().item);
  const BoardState byItem = boardState(form);
  // Disturbs the board in between; otherwise a handler that did nothing would pass on the layout
  // the item had left.
  scramble(form);
  runHandler(form, GetParam().item);
  EXPECT_EQ(differences(boardState(form), byItem), "");
}

INSTANTIATE_TEST_SUITE_P(AllCases, CaseCommandTest, ::testing::ValuesIn(kCatalogue), itemOf);

// ---------------------------------------------------------------------------------------------
// Independence from what came before

// The commands of the menu: the home layout and the seventeen cases.
std::vector<std::string_view> allCommands() {
  std::vector<std::string_view> commands{"MI_Grundstellung"};
  for (const Case& c : kCatalogue) commands.push_back(c.item);
  return commands;
}

// First records the board each command gives on a new form, then runs all ordered pairs on one
// shared form. With 18 commands that is 18 * 18 = 324 pairs, a command after itself included.
TEST(CaseSequenceTest, EveryCommandAfterEveryOtherGivesTheBoardItGivesAlone) {
  std::map<std::string_view, BoardState> alone;
  for (const std::string_view command : allCommands()) {
    TForm1 fresh;
    choose(fresh, command);
    alone[command] = boardState(fresh);
  }
  // Shared by all pairs on purpose, so that leftovers can build up over the whole run.
  TForm1 form;
  for (const std::string_view first : allCommands())
    for (const std::string_view second : allCommands()) {
      choose(form, first);
      choose(form, second);
      EXPECT_EQ(differences(boardState(form), alone[second]), "") << first << " then " << second;
    }
}

TEST(CaseSequenceTest, HomeLayoutAfterAnyCaseIsTheBoardAtStartUp) {
  TForm1 form;
  const BoardState atStart = boardState(form);
  for (const Case& c : kCatalogue) {
    choose(form, c.item);
    // Disturbs the case's layout as well, so the home command has to undo moves and turns that no
    // table describes.
    scramble(form);
    choose(form, "MI_Grundstellung");
    EXPECT_EQ(differences(boardState(form), atStart), "") << "after " << c.caption;
  }
}

// What the screen shows changing when one case follows another.
struct Move {
  // Must name a control in the snapshot, and a piece of the home layout wherever either place is
  // left empty.
  const char* piece;
  std::optional<platform::Point> from;  // none: at home
  std::optional<platform::Point> to;    // none: at home
};
struct Transition {
  const char* from;
  const char* to;
  std::vector<Move> moves;
  bool nothingElse;  // whether these are all the pieces that change
};

// Found by GoogleTest through the argument's namespace; failure messages then show the two
// captions instead of raw bytes.
void PrintTo(const Transition& t, std::ostream* os) {
  *os << t.from << " -> " << t.to;
}

class CaseTransitionTest : public ::testing::TestWithParam<Transition> {};

// Positions as (Left, Top) pairs, which print readably.
using Position = std::pair<int, int>;

// Where a snapshot shows the piece.
Position positionIn(const BoardState& shot, std::string_view name) {
  for (const ControlState& state : shot)
    if (state.name == name) return {state.bounds.left, state.bounds.top};
  // Records the failure and falls through to the position 0, 0, so the caller's comparison goes on
  // with a defined value.
  ADD_FAILURE() << "no " << name << " in the snapshot";
  return {};
}

// The given place, or the piece's home when none is given.
Position placeOrHome(std::string_view name, const std::optional<platform::Point>& at) {
  if (at) return {at->x, at->y};
  const Placement& home = homeOf(idNamed(name));
  return {home.left, home.top};
}

// Takes a snapshot after each of the two commands, checks the stated places in both, and then
// compares the set of controls that changed with the set that was stated.
TEST_P(CaseTransitionTest, ChangesWhatItShouldAndNothingElse) {
  const Transition& t = GetParam();
  TForm1 form;
  chooseCaption(form, t.from);
  const BoardState before = boardState(form);
  chooseCaption(form, t.to);
  const BoardState after = boardState(form);

  std::set<std::string> moved;
  for (const Move& m : t.moves) {
    moved.insert(m.piece);
    EXPECT_EQ(positionIn(before, m.piece), placeOrHome(m.piece, m.from)) << m.piece << " before";
    EXPECT_EQ(positionIn(after, m.piece), placeOrHome(m.piece, m.to)) << m.piece << " after";
  }
  const std::set<std::string> changed = changedControls(before, after);
  if (t.nothingElse) {
    // Equal sets rule out both a stated piece that stayed put and a changed piece that was not
    // stated.
    EXPECT_EQ(changed, moved);
  } else {
    for (const Move& m : t.moves) EXPECT_TRUE(changed.contains(m.piece)) << m.piece;
  }
}

// An empty place means the piece's home: from Fall 4 to Fall 4.1, baumh_1_1 goes from 350, 160
// back to 10, 200, while Knoteny leaves 70, 10 for 370, 160. The two transitions marked false open
// a further node, so other pieces change as well and are not listed.
INSTANTIATE_TEST_SUITE_P(StatedTransitions, CaseTransitionTest,
                         ::testing::Values(Transition{"Fall 3",
                                                      "Fall 1",
                                                      {{"baumh_1_1", {{600, 160}}, {{350, 160}}},
                                                       {"baumh_2_1", {{360, 160}}, {{610, 160}}}},
                                                      true},
                                           Transition{"Fall 4",
                                                      "Fall 4.1",
                                                      {{"baumh_1_1", {{350, 160}}, std::nullopt},
                                                       {"Knoteny", std::nullopt, {{370, 160}}}},
                                                      false},
                                           Transition{"Fall 4.3.1",
                                                      "Fall 4.3.2",
                                                      {{"baumh_3_3", {{385, 460}}, {{390, 460}}},
                                                       {"baumh_4_1", {{640, 460}}, std::nullopt},
                                                       {"baumh_3_4", std::nullopt, {{640, 460}}}},
                                                      true},
                                           Transition{"Fall 5.3.1",
                                                      "Fall 5.3.2",
                                                      {{"baumh_3_3", {{365, 460}}, {{370, 460}}},
                                                       {"baumh_4_1", {{620, 460}}, std::nullopt},
                                                       {"baumh_3_4", std::nullopt, {{620, 460}}}},
                                                      true},
                                           Transition{"Fall 5",
                                                      "Fall 5.1",
                                                      {{"baumh_1_1", {{600, 160}}, std::nullopt},
                                                       {"Knoteny", std::nullopt, {{650, 160}}}},
                                                      false}),
                         [](const ::testing::TestParamInfo<Transition>& param) {
                           // Test names may not contain the spaces and dots of the captions, so
                           // both captions are joined into one camel case name.
                           return avl::testing::camelCaseName(std::string(param.param.from) +
                                                              " to " + param.param.to);
                         });

// Cases that differ only below one node: going between them changes only that node's triangles,
// each moving between its place on the children's level and its home.
struct Siblings {
  // Captions of cases that share everything above the opened node; the test goes between them in
  // both directions.
  std::vector<const char*> cases;
  int childLevel;  // Top of the node's children
};

TEST(CaseSequenceTest, SiblingCasesDifferOnlyInTheTrianglesBelowTheirOpenedNode) {
  // The levels lie 150 apart: 160, 310 and 460. Three cases give six ordered pairs, so the five
  // groups make 30 transitions.
  const Siblings groups[] = {
      {{"Fall 1", "Fall 2", "Fall 3"}, 160},
      {{"Fall 4.1", "Fall 4.2", "Fall 4.3"}, 310},
      {{"Fall 4.3.1", "Fall 4.3.2", "Fall 4.3.3"}, 460},
      {{"Fall 5.1", "Fall 5.2", "Fall 5.3"}, 310},
      {{"Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"}, 460},
  };
  for (const Siblings& group : groups)
    for (const char* from : group.cases)
      for (const char* to : group.cases) {
        // Compares the text, since equal literals need not share an address.
        if (std::string_view(from) == to) continue;
        SCOPED_TRACE(std::string(from) + " -> " + to);
        TForm1 form;
        chooseCaption(form, from);
        const BoardState before = boardState(form);
        chooseCaption(form, to);
        const BoardState after = boardState(form);
        const std::set<std::string> changed = changedControls(before, after);
        // Without this, two cases with the same layout would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(changed.empty());
        for (const std::string& name : changed) {
          const TImage& p = pieceNamed(form, name);
          EXPECT_TRUE(showsSubtree(p)) << name << " is no triangle";
          // A changed triangle must be in a permitted place on both boards. From Fall 4.3.1 to
          // Fall 4.3.2, baumh_4_1 is at Top 460 before and at home after, while baumh_3_3 is at
          // Top 460 in both.
          for (const BoardState* shot : {&before, &after}) {
            const auto state = std::find_if(shot->begin(), shot->end(),
                                            [&](const ControlState& s) { return s.name == name; });
            // Stops before the iterator is dereferenced if the snapshot lacks the name.
            ASSERT_NE(state, shot->end());
            // Lying left of the divider is enough to count as home here; the exact home places are
            // checked by expectLaidOut.
            const bool home = state->bounds.left < form.Shape1->Left();
            EXPECT_TRUE(home || state->bounds.top == group.childLevel)
                << name << " at (" << state->bounds.left << "," << state->bounds.top << ")";
          }
        }
      }
}

}  // namespace
}  // namespace avl::cases::test
