// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PieceAccess.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "board/Board.h"
#include "board/BoardGeometry.h"
#include "board/StoredDescription.h"
#include "text/Translation.h"

namespace avl::app {

namespace {

using board::ControlId;
using board::ControlKind;

// The name of each lettering, as the pictures show it; an edge's depends on how it leans.
std::string_view nameOfPicture(art::PictureId picture) {
  using text::tr;
  // There is no default case, so a compiler that warns about unhandled enumerators points here
  // when a picture is added. A value that matches no case gets the empty name at the end.
  switch (picture) {
    case art::PictureId::node_x:
      return tr("Knoten X");
    case art::PictureId::node_y:
      return tr("Knoten Y");
    case art::PictureId::node_z:
      return tr("Knoten Z");
    case art::PictureId::label_h:
      return tr("Höhe h");
    case art::PictureId::label_h1:
      return tr("Höhe h-1");
    case art::PictureId::label_h2:
      return tr("Höhe h-2");
    case art::PictureId::tree_h1:
      return tr("Teilbaum h-1, blau");
    case art::PictureId::tree_h2:
      return tr("Teilbaum h-2, rot");
    case art::PictureId::tree_h3:
      return tr("Teilbaum h-3, grün");
    case art::PictureId::tree_h4:
      return tr("Teilbaum h-4, magenta");
    case art::PictureId::edge_left:
      return tr("Kante, nach links geneigt");
    case art::PictureId::edge_right:
      return tr("Kante, nach rechts geneigt");
  }
  return {};
}

std::string nameOf(const platform::TControl& piece, ControlId id) {
  const board::StoredControl& stored = board::storedControl(id);
  // An edge is named by the way it leans on the board now, so its name changes when it is turned
  // over. The other pieces keep the name of their stored picture, and one without a picture gets
  // an empty name.
  if (stored.kind == ControlKind::Edge)
    return std::string(nameOfPicture(board::orientationOf(piece) == board::Orientation::LeaningLeft
                                         ? art::PictureId::edge_left
                                         : art::PictureId::edge_right));
  return stored.picture ? std::string(nameOfPicture(*stored.picture)) : std::string();
}

}  // namespace

const std::array<ControlId, 26>& pieceIds() {
  // Built once, on the first call, and shared by later ones. The pieces keep the order of
  // storedControls(). The array's size has to equal the number of controls that isPiece accepts,
  // since next is not checked against it.
  static const std::array<ControlId, 26> pieces = [] {
    std::array<ControlId, 26> found{};
    std::size_t next = 0;
    for (const board::StoredControl& control : board::storedControls())
      if (isPiece(control.id)) found[next++] = control.id;
    return found;
  }();
  return pieces;
}

bool isPiece(ControlId id) {
  switch (board::storedControl(id).kind) {
    case ControlKind::Node:
    case ControlKind::HeightLabel:
    case ControlKind::Subtree:
    case ControlKind::Edge:
      return true;
    case ControlKind::Template:
    case ControlKind::Divider:
      return false;
  }
  return false;
}

std::string placeOf(const platform::Rect& bounds, int clientWidth, int clientHeight) {
  using text::tr;
  // Asked before the palette, because onPalette is not given the client size: a piece that lies
  // wholly outside is reported so, whatever its position would say otherwise. focusOrder tests in
  // the same order, so both agree on where a piece is.
  if (board::whollyOutside(bounds, clientWidth, clientHeight))
    return std::string(tr("außerhalb des Fensters"));
  if (board::onPalette(bounds)) return std::string(tr("in der Ablage"));
  return text::fill(tr("im Arbeitsbereich bei {0}, {1}"),
                    {std::to_string(bounds.left), std::to_string(bounds.top)});
}

PieceAccess accessOf(const platform::TForm& form, ControlId piece, int clientWidth,
                     int clientHeight) {
  const platform::TControl& control = board::control(form, piece);
  const bool edge = board::storedControl(piece).kind == ControlKind::Edge;
  // The last member, the reading, stays empty here, since the form alone does not give it.
  // Session::pieceAccess fills it in for pieces that its verdict's reading places in the work
  // area.
  return {piece,
          edge ? PieceRole::Button : PieceRole::Graphic,
          std::string(edge ? text::tr("verschieb- und drehbares Teil")
                           : text::tr("verschiebbares Teil")),
          nameOf(control, piece),
          placeOf(control.BoundsRect(), clientWidth, clientHeight),
          {}};
}

std::vector<ControlId> focusOrder(const platform::TForm& form, int clientWidth, int clientHeight) {
  // Group, row, column, and the stacking position turned round: topmost first.
  using Key = std::tuple<int, int, int, int>;
  std::vector<std::pair<Key, ControlId>> keyed;
  keyed.reserve(pieceIds().size());
  for (const ControlId id : pieceIds()) {
    const platform::Rect bounds = board::control(form, id).BoundsRect();
    // Palette 0, work area 1, outside 2: the group leads the key, so it outweighs any position.
    const int group = board::whollyOutside(bounds, clientWidth, clientHeight) ? 2
                      : board::onPalette(bounds)                              ? 0
                                                                              : 1;
    // A row is an exact top: a piece at top 100, left 300 comes before one at top 101, left 20. On
    // one spot, stacking indices 3 and 7 become -3 and -7, so the piece with index 7 comes first.
    // The cast stands inside the minus so that the negation is done on a signed number.
    keyed.push_back(
        {{group, bounds.top, bounds.left, -static_cast<int>(board::stackingIndex(id))}, id});
  }
  std::sort(keyed.begin(), keyed.end());
  std::vector<ControlId> order;
  order.reserve(keyed.size());
  for (const auto& [key, id] : keyed) order.push_back(id);
  return order;
}

}  // namespace avl::app
