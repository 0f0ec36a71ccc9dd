// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/TreeDesigns.h"

#include "art/Glyphs.h"

namespace avl::art::detail {

namespace {

// The designs. Corners are in hundredths of a pixel and follow each figure's nominal corners
// closely; where the nominal geometry would put a tip or a base row a pixel off the pixels the
// pieces are known by, a corner is nudged by a few tenths or the figure is cut. The base line,
// the light row the base leaves below the figure, is drawn as a fringe run of its own colour.

constexpr Halo kBlueHalo{{0, 127, 255}, {0, 143, 255}};

// Nominal corners (47.8, -2.9), (-1.0, 104.5), (95.9, 104.5). The apex sits at 47.5 so that the
// tip row shows the pure fill at column 47 alone, with two mixes on either side; the base stops
// at row 104, which is the light blue base line, with a faint trace under its right end.
TreeDesign blueTree() {
  return {
      .width = 96,
      .height = 108,
      .fill = {0, 135, 255},
      .triangle =
          {.apexX = 4750, .apexY = -290, .baseY = 10400, .baseLeftX = -80, .baseRightX = 9570},
      .outlineBaseY = 10444,
      .text = {{treeLetterH(), 30, 76}, {treeHyphen(), 46, 87}, {treeDigitOne(), 55, 76}},
      .fringe = {{104, 0, 95, {143, 200, 255}}, {105, 92, 94, {245, 250, 255}}},
      .halo = &kBlueHalo,
  };
}

// Nominal corners (42.2, -2.7), (-0.9, 87.1), (84.2, 87.1); the faint base line in row 87 stops
// one column short of either border.
TreeDesign redTree() {
  return {
      .width = 84,
      .height = 90,
      .fill = {255, 0, 0},
      .triangle =
          {.apexX = 4220, .apexY = -270, .baseY = 8700, .baseLeftX = -85, .baseRightX = 8415},
      .outlineBaseY = 8710,
      .text = {{treeLetterH(), 20, 61}, {treeHyphen(), 36, 72}, {treeDigitTwo(), 44, 61}},
      .fringe = {{87, 1, 82, {255, 229, 229}}},
      .halo = nullptr,
  };
}

// Nominal corners (34.8, 1.0), (2.5, 68.0), (69.9, 68.0). The figure stands clear of the border
// on every side: its tip is cut flat at row 2, leaving a tip one pixel wide, and its lower corners
// sit inside columns 3 and 68; the almost full row 67 below them is the base line.
TreeDesign greenTree() {
  return {
      .width = 73,
      .height = 70,
      .fill = {0, 255, 0},
      .triangle = {.apexX = 3460,
                   .apexY = 50,
                   .baseY = 6700,
                   .baseLeftX = 320,
                   .baseRightX = 6890,
                   .clipTop = 200},
      .outlineBaseY = 6797,
      .text = {{treeLetterH(), 17, 43}, {treeHyphen(), 33, 54}, {treeDigitThree(), 41, 43}},
      .fringe = {{67, 4, 68, {8, 255, 8}}},
      .halo = nullptr,
  };
}

// Nominal corners (30.6, -2.3), (-0.3, 56.0), (59.1, 56.0). The apex sits at (30.5, -1.5) so that
// the tip row is one pure pixel between two mixes; the foot is cut one column inside the borders,
// leaving columns 0 and 58 white, while the sides keep their slope so that the top of the h
// touches the left side.
TreeDesign magentaTree() {
  return {
      .width = 59,
      .height = 57,
      .fill = {255, 0, 255},
      .triangle = {.apexX = 3050,
                   .apexY = -150,
                   .baseY = 5600,
                   .baseLeftX = -30,
                   .baseRightX = 5910,
                   .clipLeft = 100,
                   .clipRight = 5800},
      .outlineBaseY = 5600,
      .text = {{smallTreeLetterH(), 14, 29},
               {treeHyphen(), 27, 38},
               {smallTreeDigitFour(), 34, 29}},
      .fringe = {},
      .halo = nullptr,
  };
}

}  // namespace

const TreeDesign& treeDesign(PictureId id) {
  static const TreeDesign blue = blueTree();
  static const TreeDesign red = redTree();
  static const TreeDesign green = greenTree();
  static const TreeDesign magenta = magentaTree();
  switch (id) {
    case PictureId::tree_h2:
      return red;
    case PictureId::tree_h3:
      return green;
    case PictureId::tree_h4:
      return magenta;
    default:
      return blue;
  }
}

}  // namespace avl::art::detail
