// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DrawingAhead.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Form.h"
#include "platform/Image.h"

namespace avl::platform {
namespace {

// Checks that pictures drawn before painting are the ones painting then uses. A DrawingAhead is
// made for a form and a scale; draw() makes the sprites, drawingOf() looks them up by picture, and
// handOver() gives them to the pictures, whose spriteAt() is what painting asks. The tests compare
// sprite addresses to see whether a drawing was reused, and pixels to see whether it is right. The
// order of the calls matters: handOver() passes on only what draw() has already made.
bool samePixels(const Sprite& a, const Sprite& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.at(x, y) != b.at(x, y)) return false;
  return true;
}

// A red diamond on a white 4 x 4 picture, with its outline.
TPicture diamond() {
  Bitmap pixels(4, 4, kWhite);
  pixels.set(1, 1, Rgb{255, 0, 0});
  pixels.set(2, 2, Rgb{255, 0, 0});
  auto art = std::make_shared<VectorArt>();
  art->width = 4;
  art->height = 4;
  art->shapes.push_back({Rgb{255, 0, 0}, {{{2, 0.5}, {3.5, 2}, {2, 3.5}, {0.5, 2}}}});
  return TPicture(pixels, art);
}

// A form with a picture shown by two controls, a picture without outlines, a control without a
// picture and a shape.
struct SmallForm {
  SmallForm() {
    // Both controls get the same TPicture and so share its data. Calling diamond() twice would
    // give two separate pictures with a drawing each.
    const TPicture shared = diamond();
    first = &addImage(shared, {0, 0});
    second = &addImage(shared, {10, 0});
    pixelsOnly = &addImage(TPicture(Bitmap(3, 2, kBlack)), {20, 0});
    empty = &addImage(TPicture(), {30, 0});
    form.InsertControl(std::make_unique<TShape>()).SetBounds(40, 0, 5, 5);
  }

  TImage& addImage(const TPicture& picture, Point at) {
    auto image = std::make_unique<TImage>();
    // AutoSize is on before the picture is assigned, so the 0 x 0 bounds take the picture's size;
    // the empty picture leaves them at 0 x 0.
    image->AutoSize = true;
    image->SetBounds(at.x, at.y, 0, 0);
    image->AssignPicture(picture);
    return form.InsertControl(std::move(image));
  }

  // Owns the controls, so the pointers below are good only while the form lives.
  TForm form;
  TImage* first = nullptr;
  TImage* second = nullptr;
  TImage* pixelsOnly = nullptr;
  TImage* empty = nullptr;
};

class DrawingAheadTest : public ::testing::Test, public SmallForm {};

TEST(DrawingAhead, DrawsEachPictureOnceAndPaintingTakesTheDrawings) {
  for (const double scale : {1.5, 2.0, 3.0}) {
    SCOPED_TRACE(scale);
    // A new form for each scale, so no picture still holds a drawing from the scale before.
    SmallForm fresh;
    DrawingAhead drawing(fresh.form, scale);
    EXPECT_EQ(drawing.drawingOf(fresh.first->Picture()), nullptr) << "nothing drawn yet";

    drawing.draw();
    const Sprite* shared = drawing.drawingOf(fresh.first->Picture());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(drawing.drawingOf(fresh.second->Picture()), shared) << "one picture, one drawing";
    // drawnAt() gives a separate drawing, so the pixels are compared here, not the addresses.
    EXPECT_TRUE(samePixels(*shared, *fresh.first->Picture().drawnAt(scale)));
    const Sprite* enlarged = drawing.drawingOf(fresh.pixelsOnly->Picture());
    ASSERT_NE(enlarged, nullptr);
    EXPECT_TRUE(samePixels(*enlarged, *fresh.pixelsOnly->Picture().drawnAt(scale)));
    // This diamond has the same pixels and outline but its own data: the lookup goes by the
    // picture, not by its looks.
    EXPECT_EQ(drawing.drawingOf(diamond()), nullptr) << "a picture no control shows";

    drawing.handOver();
    EXPECT_EQ(&fresh.first->Picture().spriteAt(scale), shared);
    EXPECT_EQ(&fresh.second->Picture().spriteAt(scale), shared);
    EXPECT_EQ(&fresh.pixelsOnly->Picture().spriteAt(scale), enlarged);
    EXPECT_EQ(fresh.empty->Picture().spriteAt(scale).width(), 0);
  }
}

TEST_F(DrawingAheadTest, ADrawingPaintingMadeMeanwhileStays) {
  DrawingAhead drawing(form, 2);
  drawing.draw();
  // Held by reference: if handOver() replaced the kept sprite, whatever is still painting with it
  // would be left with a dangling one.
  const Sprite& paintedWith = first->Picture().spriteAt(2);
  drawing.handOver();
  EXPECT_EQ(&first->Picture().spriteAt(2), &paintedWith);
  EXPECT_EQ(&pixelsOnly->Picture().spriteAt(2), drawing.drawingOf(pixelsOnly->Picture()));
}

// A picture that only hidden controls carry (the edge leaning right, before any edge is turned)
// is drawn when a control first shows it; one that a hidden control shares with a shown one is
// drawn ahead.
TEST_F(DrawingAheadTest, APictureOnlyHiddenControlsCarryIsDrawnWhenFirstShown) {
  TImage& hiddenOnly = addImage(TPicture(Bitmap(2, 2, kBlack)), {50, 0});
  hiddenOnly.Visible = false;
  TImage& hiddenTwin = addImage(first->Picture(), {60, 0});
  hiddenTwin.Visible = false;
  DrawingAhead drawing(form, 2);
  drawing.draw();
  EXPECT_EQ(drawing.drawingOf(hiddenOnly.Picture()), nullptr);
  EXPECT_EQ(drawing.drawingOf(hiddenTwin.Picture()), drawing.drawingOf(first->Picture()));
  // Without this check the line above would also pass if both lookups gave null.
  ASSERT_NE(drawing.drawingOf(hiddenTwin.Picture()), nullptr);
  drawing.handOver();
  EXPECT_EQ(hiddenOnly.Picture().spriteAt(2).width(), 4) << "drawn when asked for";
}

TEST_F(DrawingAheadTest, HandingOverBeforeDrawingGivesNothing) {
  DrawingAhead drawing(form, 2);
  drawing.handOver();
  // These drawings stay with the DrawingAhead, as no handOver() follows, so spriteAt() has to make
  // its own.
  drawing.draw();
  EXPECT_NE(&first->Picture().spriteAt(2), drawing.drawingOf(first->Picture()))
      << "painting drew its own";
}

}  // namespace
}  // namespace avl::platform
