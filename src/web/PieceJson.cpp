// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/PieceJson.h"

#include "app/PieceAccess.h"
#include "board/Board.h"
#include "board/StoredDescription.h"
#include "web/MenuJson.h"

namespace avl::web {

namespace {

// The result already carries its JSON quotes, so callers splice it in bare.
std::string idOf(board::ControlId piece) {
  return jsonString(std::string(board::storedControl(piece).name));
}

std::string_view roleName(app::PieceRole role) {
  switch (role) {
    case app::PieceRole::Graphic:
      return "graphic";
    case app::PieceRole::Button:
      return "button";
  }
  // Reached only by a value outside the enumerators; such a role reads as a graphic.
  return "graphic";
}

void appendPiece(std::string& out, const app::Session& board, board::ControlId piece) {
  const app::PieceAccess access = board.pieceAccess(piece);
  // The rectangle comes from the live form, not the stored description that supplies the id.
  const platform::Rect r = board::control(board.form(), piece).BoundsRect();
  out += "{\"id\":" + idOf(piece) + ",\"role\":\"" + std::string(roleName(access.role)) +
         "\",\"roleDescription\":" + jsonString(access.roleDescription) +
         ",\"name\":" + jsonString(access.name) + ",\"place\":" + jsonString(access.place) +
         ",\"description\":" + jsonString(access.description()) + ",\"rect\":[" +
         std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) +
         "," + std::to_string(r.height) + "]}";
}

}  // namespace

std::string piecesJson(const app::Session& board) {
  const std::optional<board::ControlId> focused = board.focusedPiece();
  std::string out =
      "{\"focused\":" + (focused ? idOf(*focused) : std::string("\"\"")) + ",\"order\":[";
  // The comma goes before each element but the first, so an empty order still gives a valid "[]".
  bool first = true;
  for (const board::ControlId piece : board.focusOrder()) {
    if (!first) out += ',';
    first = false;
    out += idOf(piece);
  }
  out += "],\"pieces\":[";
  first = true;
  // This list and the focus order come from separate calls, so entries are matched by id, never by
  // index.
  for (const board::ControlId piece : app::pieceIds()) {
    if (!first) out += ',';
    first = false;
    appendPiece(out, board, piece);
  }
  out += "]}";
  return out;
}

// Compares exactly, case included, with the same stored name that idOf writes, so an id from
// piecesJson leads back to its piece; an unknown name gives nullopt.
std::optional<board::ControlId> pieceNamed(std::string_view name) {
  for (const board::ControlId piece : app::pieceIds())
    if (board::storedControl(piece).name == name) return piece;
  return std::nullopt;
}

}  // namespace avl::web
