// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/StoredDescription.h"

#include <map>

#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "board/Board.h"

namespace avl::board {
namespace {

using platform::TCursor;
using platform::TDragMode;

const char* const kStackingOrder[] = {
    "holz_links", "holz_rechts",  "Shape1",       "baumh_1_2",    "baumh_1_1",    "baumh_2_2",
    "baumh_2_1",  "baumh_3_4",    "baumh_3_3",    "baumh_3_2",    "baumh_3_1",    "baumh_4_1",
    "baumh_4_2",  "Schrifth_2_3", "Schrifth_2_2", "Schrifth_2_1", "Schrifth_1_2", "Schrifth_1_1",
    "Knotenx",    "Knoteny",      "Knotenz",      "Schrifth",     "Schrifth_2_4", "holz6",
    "holz5",      "holz4",        "holz3",        "holz2",        "holz1",
};

class StoredFormTest : public ::testing::Test {
 protected:
  app::TForm1 form;
};

TEST_F(StoredFormTest, ControlsAreCreatedInStackingOrder) {
  ASSERT_EQ(form.Controls().size(), std::size(kStackingOrder));
  for (std::size_t i = 0; i < std::size(kStackingOrder); ++i)
    EXPECT_EQ(form.Controls()[i]->Name, kStackingOrder[i]) << "stacking position " << i + 1;
}

TEST_F(StoredFormTest, KindsComeInTheirCounts) {
  std::map<ControlKind, int> counts;
  for (const StoredControl& control : storedControls()) ++counts[control.kind];
  EXPECT_EQ(counts[ControlKind::Node], 3);
  EXPECT_EQ(counts[ControlKind::HeightLabel], 7);
  EXPECT_EQ(counts[ControlKind::Subtree], 10);
  EXPECT_EQ(counts[ControlKind::Edge], 6);
  EXPECT_EQ(counts[ControlKind::Template], 2);
  EXPECT_EQ(counts[ControlKind::Divider], 1);
}

TEST_F(StoredFormTest, EveryControlHasThePropertiesOfItsKind) {
  struct Expected {
    ControlKind kind;
    int width, height;
    bool visible, transparent;
    TDragMode dragMode;
    TCursor cursor;
    const char* hint;
    bool showHint;
    bool hasMouseDown;
    bool hasMouseMove;
    bool hasDragOver;
  };
  const std::map<std::string, Expected> expected = [] {
    std::map<std::string, Expected> table;
    const auto piece = [&](const char* name, ControlKind kind, int w, int h) {
      table[name] = {kind, w,     h,     true, true, TDragMode::dmAutomatic, TCursor::crDrag,
                     "",   false, false, true, true};
    };
    for (const char* name : {"Knotenx", "Knoteny", "Knotenz"})
      piece(name, ControlKind::Node, 50, 51);
    for (const char* name : {"Schrifth", "Schrifth_1_1", "Schrifth_1_2", "Schrifth_2_1",
                             "Schrifth_2_2", "Schrifth_2_3", "Schrifth_2_4"})
      piece(name, ControlKind::HeightLabel, 55, 28);
    for (const char* name : {"baumh_1_1", "baumh_1_2"}) piece(name, ControlKind::Subtree, 96, 108);
    for (const char* name : {"baumh_2_1", "baumh_2_2"}) piece(name, ControlKind::Subtree, 84, 90);
    for (const char* name : {"baumh_3_1", "baumh_3_2", "baumh_3_3", "baumh_3_4"})
      piece(name, ControlKind::Subtree, 73, 70);
    for (const char* name : {"baumh_4_1", "baumh_4_2"}) piece(name, ControlKind::Subtree, 59, 57);
    for (const char* name : {"holz1", "holz2", "holz3", "holz4", "holz5", "holz6"})
      table[name] = {ControlKind::Edge,
                     103,
                     99,
                     true,
                     true,
                     TDragMode::dmManual,
                     TCursor::crDrag,
                     "Rechtsklick dreht Kante um.",
                     true,
                     true,
                     true,
                     true};
    for (const char* name : {"holz_links", "holz_rechts"})
      table[name] = {ControlKind::Template, 103, 99,    false, false, TDragMode::dmManual,
                     TCursor::crDefault,    "",  false, false, false, false};
    table["Shape1"] = {ControlKind::Divider, 1,  625,   true,  false, TDragMode::dmManual,
                       TCursor::crDefault,   "", false, false, false, false};
    return table;
  }();

  for (std::size_t i = 0; i < form.Controls().size(); ++i) {
    const platform::TControl* control = form.Controls()[i];
    SCOPED_TRACE(control->Name);
    const Expected& e = expected.at(control->Name);
    EXPECT_EQ(storedControls()[i].kind, e.kind);
    EXPECT_EQ(control->Width(), e.width);
    EXPECT_EQ(control->Height(), e.height);
    EXPECT_EQ(control->Visible, e.visible);
    EXPECT_TRUE(control->Enabled);
    EXPECT_EQ(control->DragMode, e.dragMode);
    EXPECT_EQ(control->Cursor, e.cursor);
    EXPECT_EQ(control->Hint, e.hint);
    EXPECT_EQ(control->ShowHint, e.showHint);
    EXPECT_EQ(control->ParentShowHint, !e.showHint);
    EXPECT_EQ(static_cast<bool>(control->OnMouseDown), e.hasMouseDown);
    EXPECT_EQ(static_cast<bool>(control->OnMouseMove), e.hasMouseMove);
    EXPECT_EQ(static_cast<bool>(control->OnDragOver), e.hasDragOver);
    if (const auto* image = dynamic_cast<const platform::TImage*>(control)) {
      EXPECT_TRUE(image->AutoSize);
      EXPECT_EQ(image->Transparent, e.transparent);
      EXPECT_EQ(image->Picture().Width(), e.width);
      EXPECT_EQ(image->Picture().Height(), e.height);
    }
  }
}

TEST_F(StoredFormTest, EdgesLeanLeftAndOnlyThemCarryATag) {
  for (const platform::TControl* control : form.Controls()) {
    const bool edge = control->Name.starts_with("holz") && control->Name.size() == 5;
    EXPECT_EQ(control->Tag, edge ? -1 : 0) << control->Name;
    if (edge) {
      EXPECT_EQ(dynamic_cast<const platform::TImage*>(control)->Picture(),
                form.holz_links->Picture());
    }
  }
}

TEST_F(StoredFormTest, TemplatesAndDividerKeepTheirStoredBounds) {
  EXPECT_EQ(form.holz_links->BoundsRect(), (platform::Rect{600, 16, 103, 99}));
  EXPECT_EQ(form.holz_rechts->BoundsRect(), (platform::Rect{592, 120, 103, 99}));
  EXPECT_EQ(form.Shape1->BoundsRect(), (platform::Rect{184, 8, 1, 625}));
}

TEST_F(StoredFormTest, FieldsNameTheirComponents) {
  const std::pair<const platform::TComponent*, const char*> fields[] = {
      {form.Knotenx, "Knotenx"},     {form.holz_links, "holz_links"},
      {form.holz1, "holz1"},         {form.baumh_4_2, "baumh_4_2"},
      {form.Shape1, "Shape1"},       {form.Schrifth_2_1, "Schrifth_2_1"},
      {form.MainMenu1, "MainMenu1"}, {form.FAll431, "FAll431"},
      {form.Fall532, "Fall532"},     {form.MI_Grundstellung, "MI_Grundstellung"},
  };
  for (const auto& [field, name] : fields) {
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->Name, name);
  }
}

TEST_F(StoredFormTest, FormPropertiesAndHandlers) {
  EXPECT_EQ(form.Name, "Form1");
  EXPECT_EQ(form.Caption, "AVL-B\xC3\xA4ume - lokale Betrachtung bei Korrekturoperationen");
  EXPECT_EQ(form.Width, 900);
  EXPECT_EQ(form.Height, 700);
  EXPECT_EQ(form.Color, platform::clBtnFace);
  EXPECT_FALSE(form.ShowHint);
  EXPECT_TRUE(form.OnCreate);
  EXPECT_TRUE(form.OnDragOver);
  EXPECT_EQ(form.Menu, form.MainMenu1);
  EXPECT_EQ(form.grabX(), 0);
  EXPECT_EQ(form.grabY(), 0);
}

}  // namespace
}  // namespace avl::board
