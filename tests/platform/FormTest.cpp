// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Form.h"

#include <gtest/gtest.h>

#include "platform/Image.h"

namespace avl::platform {
namespace {

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kNearWhite{254, 255, 255};

// A 6 x 6 picture: a black frame around a white inside, with one near-white pixel at (2, 2).
TPicture framedBox() {
  Bitmap bitmap(6, 6, kWhite);
  for (int i = 0; i < 6; ++i) {
    bitmap.set(i, 0, kBlack);
    bitmap.set(i, 5, kBlack);
    bitmap.set(0, i, kBlack);
    bitmap.set(5, i, kBlack);
  }
  bitmap.set(0, 5, kWhite);  // the bottom-left pixel gives the see-through colour
  bitmap.set(2, 2, kNearWhite);
  return TPicture(bitmap);
}

// A blue 8 x 8 block; its bottom-left pixel is white, so white is its see-through colour.
TPicture blueBlock() {
  Bitmap bitmap(8, 8, kBlue);
  bitmap.set(0, 7, kWhite);
  return TPicture(bitmap);
}

// Three controls, lowest first: a blue block, a divider line and a framed box, plus a hidden
// picture on top of them all.
class SmallFormTest : public ::testing::Test {
 protected:
  SmallFormTest() {
    block = &addImage("block", blueBlock(), {10, 10});
    line = &form.InsertControl(std::make_unique<TShape>());
    line->Name = "line";
    line->SetBounds(30, 0, 1, 40);
    box = &addImage("box", framedBox(), {12, 12});
    hidden = &addImage("hidden", TPicture(Bitmap(50, 50, kBlack)), {0, 0});
    hidden->Visible = false;
    frame.resize(40, 40);
    form.TakeInvalidated();
  }

  TImage& addImage(const char* name, const TPicture& picture, Point at) {
    auto image = std::make_unique<TImage>();
    image->Name = name;
    image->AutoSize = true;
    image->Transparent = true;
    image->SetBounds(at.x, at.y, 0, 0);
    image->AssignPicture(picture);
    return form.InsertControl(std::move(image));
  }

  void paintAll() { form.PaintArea(frame, frame.bounds()); }

  TForm form;
  FrameBuffer frame;
  TImage* block = nullptr;
  TShape* line = nullptr;
  TImage* box = nullptr;
  TImage* hidden = nullptr;
};

TEST_F(SmallFormTest, ControlsKeepTheirCreationOrder) {
  EXPECT_EQ(form.Controls(), (std::vector<TControl*>{block, line, box, hidden}));
  EXPECT_EQ(form.FindComponent("box"), box);
  EXPECT_EQ(form.FindComponent("nothing"), nullptr);
}

TEST_F(SmallFormTest, HitTestFindsTheTopmostVisibleControlSeeThroughPartsIncluded) {
  struct Case {
    Point at;
    TControl* expected;
  };
  const Case cases[] = {
      {{13, 13}, box},      // white inside of the box: see-through, still the box
      {{12, 12}, box},      // its frame
      {{17, 17}, box},      // its last pixel
      {{10, 10}, block},    // the block where the box does not reach
      {{18, 18}, nullptr},  // beyond both: the bare form, although the hidden picture lies there
      {{30, 39}, line},    {{30, 40}, nullptr}, {{-1, 5}, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(form.ControlAtPos(c.at, false), c.expected) << c.at.x << "," << c.at.y;
}

TEST_F(SmallFormTest, DisabledControlsAreSkippedUnlessAllowed) {
  box->Enabled = false;
  EXPECT_EQ(form.ControlAtPos({13, 13}, false), block);
  EXPECT_EQ(form.ControlAtPos({13, 13}, true), box);
}

TEST_F(SmallFormTest, PaintingDrawsInStackingOrderLeavingOnlyExactWhiteUndrawn) {
  paintAll();
  EXPECT_EQ(frame.pixel(0, 0), clBtnFace);
  EXPECT_EQ(frame.pixel(10, 10), kBlue);       // block, uncovered
  EXPECT_EQ(frame.pixel(12, 12), kBlack);      // box frame over the block
  EXPECT_EQ(frame.pixel(13, 13), kBlue);       // block through the box's white
  EXPECT_EQ(frame.pixel(14, 14), kNearWhite);  // near-white is drawn
  EXPECT_EQ(frame.pixel(12, 17), kBlue);       // the see-through bottom-left pixel
  EXPECT_EQ(frame.pixel(19, 13), clBtnFace);   // right of the block, inside nothing
  EXPECT_EQ(frame.pixel(30, 20), kBlack);      // the line
  EXPECT_EQ(frame.pixel(31, 20), clBtnFace);
}

TEST_F(SmallFormTest, PaintingAnAreaTouchesNothingOutsideIt) {
  constexpr Rgb kMarker{1, 2, 3};  // a colour nothing on the form has
  Canvas(frame, frame.bounds()).fillRect(frame.bounds(), kMarker);
  form.PaintArea(frame, {13, 13, 2, 2});
  EXPECT_EQ(frame.pixel(13, 13), kBlue);
  EXPECT_EQ(frame.pixel(14, 14), kNearWhite);
  EXPECT_EQ(frame.pixel(12, 12), kMarker);  // untouched
  EXPECT_EQ(frame.pixel(0, 0), kMarker);
  EXPECT_EQ(frame.pixel(15, 15), kMarker);
}

TEST_F(SmallFormTest, MovingMarksTheOldAndTheNewRectangle) {
  box->SetLeft(20);
  EXPECT_EQ(form.TakeInvalidated(), (std::vector<Rect>{{12, 12, 6, 6}, {20, 12, 6, 6}}));
  box->SetTop(-3);
  EXPECT_EQ(form.TakeInvalidated(), (std::vector<Rect>{{20, 12, 6, 6}, {20, -3, 6, 6}}));
  box->SetLeft(20);  // the value it has
  box->SetTop(-3);
  EXPECT_FALSE(form.HasInvalidated());
}

// A mark: a ring of two pixels in its colour with a white line inside, drawn over every control,
// that follows its control; with none the form paints as it always did.
TEST_F(SmallFormTest, AMarkIsARingOverEverythingThatFollowsItsControl) {
  constexpr Rgb kRing{0, 95, 204};
  paintAll();
  const FrameBuffer unmarked = frame;
  form.SetMarks({{block, kRing}});
  EXPECT_EQ(form.TakeInvalidated(), (std::vector<Rect>{markedArea(block->BoundsRect())}));
  EXPECT_EQ(markedArea({10, 10, 8, 8}), (Rect{6, 6, 16, 16}));
  paintAll();
  EXPECT_EQ(frame.pixel(9, 14), kWhite);  // the white line left of the block
  EXPECT_EQ(frame.pixel(8, 14), kRing);   // the ring
  EXPECT_EQ(frame.pixel(7, 14), kRing);
  EXPECT_EQ(frame.pixel(6, 14), clBtnFace);  // beyond it
  EXPECT_EQ(frame.pixel(10, 10), kBlue);     // the block itself stays
  EXPECT_EQ(frame.pixel(18, 13), kWhite);    // over the box that lies above the block
  EXPECT_EQ(frame.pixel(19, 13), kRing);
  EXPECT_EQ(frame.pixel(7, 7), kRing);  // the corners are filled

  block->SetLeft(20);
  EXPECT_EQ(form.TakeInvalidated(),
            (std::vector<Rect>{markedArea({10, 10, 8, 8}), markedArea({20, 10, 8, 8})}));
  box->SetLeft(0);  // an unmarked control marks just its rectangles
  EXPECT_EQ(form.TakeInvalidated(), (std::vector<Rect>{{12, 12, 6, 6}, {0, 12, 6, 6}}));
  block->SetLeft(10);
  box->SetLeft(12);
  form.SetMarks({});
  EXPECT_EQ(form.TakeInvalidated().size(), 3u) << "the block's moves and the mark's removal";
  paintAll();
  EXPECT_EQ(frame, unmarked);
  form.SetMarks({});
  EXPECT_FALSE(form.HasInvalidated()) << "the same marks again change nothing";
}

TEST_F(SmallFormTest, AMarkOnAHiddenControlIsNotDrawn) {
  paintAll();
  const FrameBuffer unmarked = frame;
  form.SetMarks({{hidden, kBlue}});
  paintAll();
  EXPECT_EQ(frame, unmarked);
}

TEST_F(SmallFormTest, NothingClampsAPosition) {
  box->SetLeft(-500);
  box->SetTop(100000);
  EXPECT_EQ(box->BoundsRect(), (Rect{-500, 100000, 6, 6}));
}

TEST_F(SmallFormTest, AutoSizeTakesThePicturesSizeAndKeepsTheCorner) {
  box->AssignPicture(TPicture(Bitmap(3, 9, kBlack)));
  EXPECT_EQ(box->BoundsRect(), (Rect{12, 12, 3, 9}));
  box->AssignPicture(TPicture());  // a picture without size leaves the bounds alone
  EXPECT_EQ(box->BoundsRect(), (Rect{12, 12, 3, 9}));
  box->AutoSize = false;
  box->AssignPicture(TPicture(Bitmap(7, 7, kBlack)));
  EXPECT_EQ(box->BoundsRect(), (Rect{12, 12, 3, 9}));
}

TEST_F(SmallFormTest, ReplacingOnePictureLeavesTheOthersAlone) {
  const TPicture blockBefore = block->Picture();
  box->AssignPicture(block->Picture());
  box->AssignPicture(framedBox());
  EXPECT_EQ(block->Picture(), blockBefore);
  EXPECT_EQ(block->Picture().bitmap(), blueBlock().bitmap());
}

TEST_F(SmallFormTest, AnOpaquePictureCoversItsWholeRectangle) {
  box->Transparent = false;
  paintAll();
  EXPECT_EQ(frame.pixel(13, 13), kWhite);
  EXPECT_EQ(frame.pixel(12, 17), kWhite);
}

TEST(ShapeTest, OutlineWithPenAndFillingWithBrush) {
  TForm form;
  auto& wide = form.InsertControl(std::make_unique<TShape>());
  wide.SetBounds(1, 1, 4, 3);
  FrameBuffer frame(6, 5);
  form.PaintArea(frame, frame.bounds());
  EXPECT_EQ(frame.pixel(1, 1), kBlack);
  EXPECT_EQ(frame.pixel(4, 3), kBlack);
  EXPECT_EQ(frame.pixel(2, 2), kWhite);
  EXPECT_EQ(frame.pixel(3, 2), kWhite);
  EXPECT_EQ(frame.pixel(5, 2), clBtnFace);
}

}  // namespace
}  // namespace avl::platform
