// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/TForm1.h"
#include "board/Board.h"
#include "interaction/Flip.h"

namespace avl::board {
namespace {

class OrientationTest : public ::testing::Test {
 protected:
  // Turns the edge over through the same call for both directions; the edge's Tag decides which
  // template's picture it takes.
  void turn(platform::TImage& edge) {
    interaction::flipEdge(edge, *form.holz_links, *form.holz_rechts);
  }

  app::TForm1 form;
};

TEST_F(OrientationTest, FlippingTurnsTheEdgeInPlaceAndBackRestoresItsFirstPicture) {
  platform::TImage& edge = *form.holz3;
  // Kept as a separate Bitmap object, so the last comparison is with the starting picture and not
  // with whatever the edge shows by then.
  const platform::Bitmap first = edge.Picture().bitmap();
  const platform::Rect bounds = edge.BoundsRect();

  turn(edge);
  // A left-leaning edge has Tag -1 and a right-leaning one has Tag 1 after a turn.
  EXPECT_EQ(edge.Tag, 1);
  EXPECT_EQ(edge.Picture(), form.holz_rechts->Picture());
  EXPECT_EQ(edge.BoundsRect(), bounds);

  turn(edge);
  EXPECT_EQ(edge.Tag, -1);
  EXPECT_EQ(edge.Picture().bitmap(), first);
  EXPECT_EQ(edge.BoundsRect(), bounds);
}

TEST_F(OrientationTest, TurningOneEdgeChangesNoOtherPicture) {
  const platform::Bitmap leftTemplate = form.holz_links->Picture().bitmap();
  const platform::Bitmap rightTemplate = form.holz_rechts->Picture().bitmap();
  turn(*form.holz1);
  turn(*form.holz2);
  // holz1 has now been turned twice and leans left again, while holz2 was turned once. So holz2
  // alone must match the right template.
  turn(*form.holz1);
  EXPECT_EQ(form.holz_links->Picture().bitmap(), leftTemplate);
  EXPECT_EQ(form.holz_rechts->Picture().bitmap(), rightTemplate);
  EXPECT_EQ(form.holz2->Picture().bitmap(), rightTemplate);
  for (platform::TImage* edge : {form.holz1, form.holz3, form.holz4, form.holz5, form.holz6})
    EXPECT_EQ(edge->Picture().bitmap(), leftTemplate) << edge->Name;
  EXPECT_FALSE(form.holz_links->Visible);
  EXPECT_FALSE(form.holz_rechts->Visible);
}

TEST_F(OrientationTest, SettingTheOrientationAnEdgeHasLeavesItLookingTheSame) {
  platform::TImage& edge = *form.holz5;
  const platform::Bitmap before = edge.Picture().bitmap();
  // Sets a given direction instead of toggling, so asking for the present one must leave Tag and
  // picture as they were.
  setOrientation(edge, Orientation::LeaningLeft, *form.holz_links, *form.holz_rechts);
  EXPECT_EQ(edge.Tag, -1);
  EXPECT_EQ(edge.Picture().bitmap(), before);
}

TEST_F(OrientationTest, AnyTagButMinusOneCountsAsLeaningRight) {
  // Each value is written over the Tag left by the previous pass. Turning from any of them must
  // give -1, just as turning from 1 does.
  for (int tag : {0, 1, 7, -2}) {
    form.holz4->Tag = tag;
    turn(*form.holz4);
    EXPECT_EQ(form.holz4->Tag, -1) << tag;
    EXPECT_EQ(form.holz4->Picture(), form.holz_links->Picture());
  }
}

}  // namespace
}  // namespace avl::board
