// SPDX-License-Identifier: GPL-3.0-or-later

// The edge sticks: the stroke of edge_left row by row, its round ends, its extent and pixel count,
// and edge_right as its exact mirror.

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <vector>

#include "PictureTestSupport.h"

namespace avl::art {
namespace {

using namespace picture_test;

// Rows where the stroke steps one column further sideways and is 7 pixels long.
const std::set<int> kWideRows = {20, 21, 22, 23, 38, 39, 40, 41, 56, 57, 58, 59, 74, 75, 76, 77};

class EdgeLeft : public testing::Test {
 protected:
  Bitmap picture = carried(PictureId::edge_left);
};

TEST_F(EdgeLeft, HasSizeAndPixelCount) {
  ASSERT_EQ(picture.width(), 103);
  ASSERT_EQ(picture.height(), 99);
  EXPECT_EQ(countPixels(picture, isBlack), 583);
  EXPECT_EQ(boundingBox(picture, {0, 0, 102, 98}, isBlack), (Box{0, 2, 99, 96}));
}

TEST_F(EdgeLeft, NamedRowsOfTheStroke) {
  struct Row {
    int y;
    Span run;
  };
  for (const Row& row : {Row{6, {93, 98}}, Row{50, {47, 52}}, Row{91, {4, 9}}}) {
    EXPECT_EQ(blackRuns(picture, row.y), (std::vector<Span>{row.run})) << "row " << row.y;
  }
}

TEST_F(EdgeLeft, EveryRowBetweenTheEndsIsSixLongOrSevenWhereItSteps) {
  int previousFirst = 94;
  for (int y = 6; y <= 91; ++y) {
    const std::vector<Span> runs = blackRuns(picture, y);
    ASSERT_EQ(runs.size(), 1u) << "row " << y;
    EXPECT_EQ(runs[0].length(), kWideRows.count(y) ? 7 : 6) << "row " << y;
    // Rising from lower left to upper right: each row starts one column (two where it steps)
    // left of the row above.
    EXPECT_EQ(previousFirst - runs[0].first, (y == 20 || y == 38 || y == 56 || y == 74) ? 2 : 1)
        << "row " << y;
    previousFirst = runs[0].first;
  }
}

TEST_F(EdgeLeft, EndsAreDiscsFivePixelsAcross) {
  struct DiscRow {
    int y;
    Span run;
  };
  // The disc rows: 3, 5, 5, 5, 3 pixels around the centre column.
  const DiscRow top[] = {{2, {96, 98}}, {3, {95, 99}}, {4, {95, 99}}, {5, {95, 99}}, {6, {96, 98}}};
  const DiscRow bottom[] = {{92, {1, 3}}, {93, {0, 4}}, {94, {0, 4}}, {95, {0, 4}}, {96, {1, 3}}};
  for (const auto& rows : {std::span<const DiscRow>(top), std::span<const DiscRow>(bottom)}) {
    for (const DiscRow& row : rows) {
      for (int x = row.run.first; x <= row.run.last; ++x) {
        EXPECT_TRUE(isBlack(picture.at(x, row.y))) << "disc pixel (" << x << ", " << row.y << ")";
      }
    }
  }
  // Rounded: the disc's own corners stay white where the stroke does not pass.
  for (auto [x, y] : {std::pair{95, 2}, {99, 2}, {99, 6}, {0, 92}, {0, 96}, {4, 96}}) {
    EXPECT_TRUE(isWhite(picture.at(x, y))) << "corner (" << x << ", " << y << ")";
  }
  // The outermost rows are the disc alone.
  EXPECT_EQ(blackRuns(picture, 2), (std::vector<Span>{{96, 98}}));
  EXPECT_EQ(blackRuns(picture, 96), (std::vector<Span>{{1, 3}}));
}

TEST_F(EdgeLeft, TouchesTheLeftBorderOnlyAtTheLowerEnd) {
  std::vector<int> rows;
  for (int y = 0; y < picture.height(); ++y) {
    if (isBlack(picture.at(0, y))) rows.push_back(y);
  }
  EXPECT_EQ(rows, (std::vector<int>{93, 94, 95}));
}

TEST_F(EdgeLeft, EnclosesNoWhite) {
  EXPECT_TRUE(enclosedWhite(picture).empty());
}

TEST(EdgeRight, IsEdgeLeftMirroredPixelForPixel) {
  const Bitmap left = carried(PictureId::edge_left);
  const Bitmap right = carried(PictureId::edge_right);
  ASSERT_EQ(right.width(), 103);
  ASSERT_EQ(right.height(), 99);
  ASSERT_EQ(left.width(), 103);
  for (int y = 0; y < 99; ++y) {
    for (int x = 0; x < 103; ++x) {
      EXPECT_EQ(channels(right.at(x, y)), channels(left.at(102 - x, y))) << x << ", " << y;
    }
  }
  EXPECT_FALSE(left == right);
}

TEST(EdgePictures, EndCentresAreBlack) {
  const Bitmap left = carried(PictureId::edge_left);
  const Bitmap right = carried(PictureId::edge_right);
  ASSERT_FALSE(left.empty() || right.empty());
  EXPECT_TRUE(isBlack(left.at(97, 4)));
  EXPECT_TRUE(isBlack(left.at(2, 94)));
  EXPECT_TRUE(isBlack(right.at(5, 4)));
  EXPECT_TRUE(isBlack(right.at(100, 94)));
}

}  // namespace
}  // namespace avl::art
