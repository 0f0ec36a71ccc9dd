// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/HomeLayout.h"

#include <set>

#include <gtest/gtest.h>

#include "app/TForm1.h"
#include "board/Board.h"
#include "interaction/Flip.h"

namespace avl::board {
namespace {

using platform::Rect;
using platform::TImage;

// The palette row by row: nodes and labels 60 apart, subtree stacks 100 apart, the edges fanned
// 10 apart. Deliberate golden values: a second, hand-written statement of the home layout, so
// that a slip in board/HomeLayout.h shows here.
struct Home {
  // The component name, looked up on the form with FindComponent.
  const char* piece;
  int left, top;
};
// Copies of one piece share a place, so these 26 entries name just 16 distinct places. The edges
// follow their number: holz4 lies at Left 40, Top 100.
constexpr Home kPalette[] = {
    {"Knotenx", 10, 10},       {"Knoteny", 70, 10},       {"Knotenz", 130, 10},
    {"Schrifth", 10, 70},      {"Schrifth_1_1", 70, 70},  {"Schrifth_1_2", 70, 70},
    {"Schrifth_2_1", 130, 70}, {"Schrifth_2_2", 130, 70}, {"Schrifth_2_3", 130, 70},
    {"Schrifth_2_4", 130, 70}, {"holz1", 10, 100},        {"holz2", 20, 100},
    {"holz3", 30, 100},        {"holz4", 40, 100},        {"holz5", 50, 100},
    {"holz6", 60, 100},        {"baumh_1_1", 10, 200},    {"baumh_1_2", 10, 200},
    {"baumh_4_1", 110, 200},   {"baumh_4_2", 110, 200},   {"baumh_2_1", 10, 320},
    {"baumh_2_2", 10, 320},    {"baumh_3_1", 110, 320},   {"baumh_3_2", 110, 320},
    {"baumh_3_3", 110, 320},   {"baumh_3_4", 110, 320},
};

class HomeLayoutTest : public ::testing::Test {
 protected:
  // The name must belong to an image on the form: the lookup result is dereferenced unchecked, and
  // the cast throws std::bad_cast for a control of another type, such as Shape1.
  TImage& piece(const char* name) { return dynamic_cast<TImage&>(*form.FindComponent(name)); }
  void expectHome() {
    for (const Home& home : kPalette) {
      const TImage& p = piece(home.piece);
      EXPECT_EQ(p.Left(), home.left) << home.piece;
      EXPECT_EQ(p.Top(), home.top) << home.piece;
      // The palette lists no template, so this prefix picks exactly the six edges. For them, home
      // also means leaning left: Tag -1 and the same picture as holz_links.
      if (p.Name.starts_with("holz")) {
        EXPECT_EQ(p.Tag, -1) << home.piece;
        EXPECT_EQ(p.Picture(), form.holz_links->Picture()) << home.piece;
      }
    }
  }
  // Calls the menu item's click handler directly, with the item as sender.
  void homeLayout() { form.MI_GrundstellungClick(form.MI_Grundstellung); }

  app::TForm1 form;
};

TEST_F(HomeLayoutTest, TheFormStartsWithEveryPieceAtHome) {
  expectHome();
}

TEST_F(HomeLayoutTest, TheTablePlacesAllTwentySixPiecesOnce) {
  std::set<ControlId> placed;
  // insert reports false for an id already in the set, so a piece placed twice fails here at its
  // own step.
  for (const Placement& step : kHomeLayout) EXPECT_TRUE(placed.insert(step.piece).second);
  // 26 is the form's 29 controls less the two templates and the divider, which no step may move.
  EXPECT_EQ(placed.size(), 26u);
  EXPECT_FALSE(placed.contains(ControlId::holz_links));
  EXPECT_FALSE(placed.contains(ControlId::holz_rechts));
  EXPECT_FALSE(placed.contains(ControlId::Shape1));
}

TEST_F(HomeLayoutTest, OnlyTheEdgesOverlapEachOtherAndEverythingLiesLeftOfTheDivider) {
  std::vector<const TImage*> stacks;  // one piece per place
  for (const Home& home : kPalette) {
    const TImage& p = piece(home.piece);
    const bool h2Label = p.Name.starts_with("Schrifth_2");
    // The divider stands at Left 184. An h2 label reaches 130 + 55 = 185, one more than that, and
    // so has its own limit.
    EXPECT_LE(p.BoundsRect().right(), h2Label ? 185 : 184) << p.Name;
    bool sharesPlace = false;
    for (const TImage* other : stacks)
      sharesPlace = sharesPlace || other->BoundsRect() == p.BoundsRect();
    // Copies in a stack have equal bounds, so the first one stands for all of them in the overlap
    // check below.
    if (!sharesPlace) stacks.push_back(&p);
  }
  for (const TImage* a : stacks)
    for (const TImage* b : stacks) {
      // The edges are 103 wide but only 10 apart, so they must overlap one another. An edge is
      // still checked against the other pieces: it ends at 100 + 99 = 199, just above the subtrees
      // at 200.
      if (a == b || (a->Name.starts_with("holz") && b->Name.starts_with("holz"))) continue;
      EXPECT_FALSE(a->BoundsRect().intersects(b->BoundsRect())) << a->Name << " / " << b->Name;
    }
}

TEST_F(HomeLayoutTest, RestoresMovedPiecesAndFlippedEdgesAndKeepsTheGrabPoint) {
  placePiece(piece("Knotenx"), -300, -300);
  placePiece(piece("baumh_3_4"), 5000, 4000);
  placePiece(piece("holz6"), 500, 300);
  interaction::flipEdge(piece("holz6"), *form.holz_links, *form.holz_rechts);
  interaction::flipEdge(piece("holz2"), *form.holz_links, *form.holz_rechts);
  // Sets a grab point other than the initial 0, 0, so that a home command that reset it would be
  // noticed.
  form.KnotenxMouseMove(form.Knoteny, 0, 17, 23);

  homeLayout();
  expectHome();
  EXPECT_EQ(form.grabX(), 17);
  EXPECT_EQ(form.grabY(), 23);
}

TEST_F(HomeLayoutTest, TwiceIsTheSameAsOnce) {
  placePiece(piece("Schrifth_1_1"), 400, 400);
  homeLayout();
  std::vector<Rect> once;
  for (const platform::TControl* c : form.Controls()) once.push_back(c->BoundsRect());
  homeLayout();
  std::vector<Rect> twice;
  for (const platform::TControl* c : form.Controls()) twice.push_back(c->BoundsRect());
  // Covers the bounds of all controls, templates and divider included; expectHome then rules out
  // two equal but wrong layouts.
  EXPECT_EQ(once, twice);
  expectHome();
}

TEST_F(HomeLayoutTest, TheSameCopyLiesOnTopOfEachStackWhicheverWasMovedLast) {
  placePiece(piece("baumh_1_2"), 600, 300);
  placePiece(piece("baumh_1_1"), 600, 300);  // moved last, but lies higher anyway
  placePiece(piece("Schrifth_2_2"), 700, 100);
  homeLayout();
  // Each point lies inside the home bounds of one stack. The expected name is the copy created
  // last, since later controls lie higher: baumh_1_1 comes after baumh_1_2.
  const std::pair<platform::Point, const char*> tops[] = {
      {{50, 300}, "baumh_1_1"},  {{140, 230}, "baumh_4_2"},   {{50, 400}, "baumh_2_1"},
      {{140, 380}, "baumh_3_1"}, {{100, 85}, "Schrifth_1_1"}, {{150, 85}, "Schrifth_2_4"},
  };
  for (const auto& [point, name] : tops) {
    const platform::TControl* found = form.ControlAtPos(point, false);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->Name, name);
  }
}

}  // namespace
}  // namespace avl::board
