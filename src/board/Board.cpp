// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Board.h"

#include <cassert>
#include <memory>

#include "art/Bmp.h"
#include "art/Outlines.h"
#include "art/StoredPictures.h"
#include "board/StoredDescription.h"

namespace avl::board {

namespace {

using platform::TControl;
using platform::TImage;
using platform::TPicture;
using platform::TShape;

// Each picture is read from its stored form once, with its outlines for the other device
// scales; the pieces of one kind hold copies of it.
const TPicture& storedPicture(art::PictureId id) {
  // The lambda runs on the first call only, and it decodes every picture then, whichever id was
  // asked for. Later calls just index the finished array.
  static const auto pictures = [] {
    std::array<TPicture, art::kAllPictures.size()> loaded;
    for (const art::PictureId picture : art::kAllPictures) {
      auto bitmap = art::decodeBmp(art::storedBmp(picture));
      assert(bitmap && "every stored picture is a valid BMP");
      // The enum value is the array index, so the ids in kAllPictures must run from 0 to size - 1.
      // Where asserts are compiled out, a failed decode leaves an empty bitmap in the slot.
      loaded[static_cast<std::size_t>(picture)] =
          TPicture(bitmap ? std::move(*bitmap) : platform::Bitmap(),
                   std::make_shared<const platform::VectorArt>(art::outlineOf(picture)));
    }
    return loaded;
  }();
  return pictures[static_cast<std::size_t>(id)];
}

// Sets only what both control classes share: transparent is left to makeControl, and the handler
// names are not bound here.
void applyKind(TControl& control, const KindProperties& kind) {
  control.Visible = kind.visible;
  control.DragMode = kind.dragMode;
  control.Cursor = kind.cursor;
  control.Hint = std::string(text::tr(kind.hint));
  control.ShowHint = kind.showHint;
  control.ParentShowHint = kind.parentShowHint;
  control.Tag = kind.tag;
}

// A missing picture selects the class: Shape1 alone has none and becomes a TShape with its stored
// 1 x 625 size.
std::unique_ptr<TControl> makeControl(const StoredControl& stored) {
  const KindProperties& kind = propertiesOf(stored.kind);
  if (!stored.picture) {
    auto shape = std::make_unique<TShape>();
    applyKind(*shape, kind);
    shape->SetBounds(stored.bounds.left, stored.bounds.top, stored.bounds.width,
                     stored.bounds.height);
    return shape;
  }
  auto picture = std::make_unique<TImage>();
  applyKind(*picture, kind);
  picture->AutoSize = true;
  picture->Transparent = kind.transparent;
  // Stored width and height are 0 for picture controls; the size comes from the picture, through
  // AutoSize.
  picture->SetBounds(stored.bounds.left, stored.bounds.top, stored.bounds.width,
                     stored.bounds.height);
  picture->AssignPicture(storedPicture(*stored.picture));
  return picture;
}

}  // namespace

void createControls(platform::TForm& form) {
  // control() finds controls by position, so one inserted earlier would shift every lookup.
  assert(form.Controls().empty());
  for (const StoredControl& stored : storedControls()) {
    auto created = makeControl(stored);
    created->Name = std::string(stored.name);
    form.InsertControl(std::move(created));
  }
}

TControl& control(const platform::TForm& form, ControlId id) {
  // The enum value is the position on the form: Knotenx, for example, is 18.
  return *form.Controls().at(stackingIndex(id));
}

TImage& image(const platform::TForm& form, ControlId id) {
  // Shape1 must not be passed here, as its control is a TShape.
  auto* picture = dynamic_cast<TImage*>(&control(form, id));
  assert(picture && "only the divider is not a picture control");
  return *picture;
}

void placePiece(TControl& piece, int left, int top) {
  piece.SetLeft(left);
  piece.SetTop(top);
}

void setOrientation(TImage& edge, Orientation orientation, const TImage& holz_links,
                    const TImage& holz_rechts) {
  // Stores -1 or 1, which orientationOf reads back.
  edge.Tag = static_cast<int>(orientation);
  const TImage& source = orientation == Orientation::LeaningLeft ? holz_links : holz_rechts;
  edge.AssignPicture(source.Picture());
}

}  // namespace avl::board
