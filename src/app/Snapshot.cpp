// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Snapshot.h"

#include <cmath>
#include <cstdint>

#include "app/Session.h"
#include "cases/MenuTree.h"
#include "platform/Image.h"

namespace avl::app {

namespace {

using platform::Rect;

// No hint is ever due on a board that nobody points at: a clock that stands still will do.
class StoppedClock final : public platform::Clock {
 public:
  Time now() const override { return Time{0}; }
};

// A fresh board with the layout of the command of that caption, in any of the board's
// languages, or of that layout code; false where no command has the caption, or the code cannot
// be read.
bool layOut(Session& board, std::string_view layout) {
  if (looksLikeCode(layout)) return board.openWith(layout).empty();
  const cases::MenuEntry* entry = cases::commandCaptioned(layout);
  if (!entry) return false;
  auto* command = dynamic_cast<platform::TMenuItem*>(board.form().FindComponent(entry->name));
  if (!command) return false;
  board.choose(*command);
  return true;
}

// Device pixels of a board area: its edges mapped outward to whole device pixels.
Rect deviceArea(const Rect& area, double scale) {
  const auto left = static_cast<int>(std::floor(area.left * scale));
  const auto top = static_cast<int>(std::floor(area.top * scale));
  const auto right = static_cast<int>(std::ceil(static_cast<double>(area.right()) * scale));
  const auto bottom = static_cast<int>(std::ceil(static_cast<double>(area.bottom()) * scale));
  return {left, top, right - left, bottom - top};
}

// Numbers in the drawing: at most three decimals, a point as the decimal sign in every locale.
std::string number(double value) {
  const auto thousandths = static_cast<std::int64_t>(std::llround(value * 1000));
  const std::int64_t whole = (thousandths < 0 ? -thousandths : thousandths) / 1000;
  std::int64_t fraction = (thousandths < 0 ? -thousandths : thousandths) % 1000;
  std::string out = (thousandths < 0 ? "-" : "") + std::to_string(whole);
  if (fraction == 0) return out;
  std::string digits = std::to_string(fraction);
  digits.insert(0, 3 - digits.size(), '0');
  while (digits.back() == '0') digits.pop_back();
  return out + "." + digits;
}

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

std::string colour(platform::Rgb c) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out = "#";
  for (const std::uint8_t channel : {c.r, c.g, c.b}) {
    out += kHex[channel >> 4];
    out += kHex[channel & 0xf];
  }
  return out;
}

std::string rectangle(const Rect& r, platform::Rgb fill) {
  return "<rect x=\"" + number(r.left) + "\" y=\"" + number(r.top) + "\" width=\"" +
         number(r.width) + "\" height=\"" + number(r.height) + "\" fill=\"" + colour(fill) +
         "\"/>\n";
}

std::string path(const platform::FilledShape& shape) {
  std::string d;
  for (const platform::Polygon& polygon : shape.polygons) {
    // All the same way round: overlapping polygons of a shape add up under the non-zero rule,
    // as they do on the board, instead of cutting holes into each other.
    const bool reversed = platform::twiceSignedArea(polygon) < 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const platform::PathPoint& p = polygon[reversed ? polygon.size() - 1 - i : i];
      d += (i == 0 ? "M" : "L") + number(p.x) + " " + number(p.y) + " ";
    }
    d += "Z ";
  }
  if (!d.empty()) d.pop_back();
  return "<path fill=\"" + colour(shape.colour) + "\" d=\"" + d + "\"/>\n";
}

// A picture's name in the drawing: the first piece that shows it names it.
std::string drawingOf(const platform::VectorArt& art, const std::string& id) {
  std::string out = "<g id=\"" + id + "\">\n";
  for (const platform::FilledShape& shape : art.shapes) out += "  " + path(shape);
  return out + "</g>\n";
}

}  // namespace

platform::FrameBuffer pictureOf(const platform::TForm& form, const platform::DeviceScale& scale,
                                const Rect& area) {
  const Rect device = deviceArea(area, scale.factor());
  platform::FrameBuffer picture(device.width, device.height);
  form.PaintArea(picture, device, scale, {device.left, device.top});
  return picture;
}

std::optional<platform::FrameBuffer> layoutPicture(std::string_view layout, double scale,
                                                   const Rect& area) {
  const StoppedClock clock;
  Session board(clock);
  if (!layOut(board, layout)) return std::nullopt;
  return pictureOf(board.form(), platform::DeviceScale(scale), area);
}

std::optional<std::string> layoutDrawing(std::string_view layout, double scale, const Rect& area) {
  const StoppedClock clock;
  Session board(clock);
  if (!layOut(board, layout)) return std::nullopt;
  return drawingOf(board.form(), scale, area, layout);
}

std::string drawingOf(const platform::TForm& form, double scale, const Rect& area,
                      std::string_view title) {
  std::string defs;
  std::string body = rectangle(area, form.Color);
  std::vector<const platform::VectorArt*> defined;
  for (const platform::TControl* control : form.Controls()) {
    if (!control->Visible || !control->BoundsRect().intersects(area)) continue;
    const auto* image = dynamic_cast<const platform::TImage*>(control);
    if (!image) {
      const auto* shape = dynamic_cast<const platform::TShape*>(control);
      if (shape) body += rectangle(control->BoundsRect().intersected(area), shape->PenColor);
      continue;
    }
    const platform::VectorArt* art = image->Picture().outline();
    if (!art) continue;
    std::size_t index = 0;
    while (index < defined.size() && defined[index] != art) ++index;
    if (index == defined.size()) {
      defined.push_back(art);
      defs += drawingOf(*art, "picture" + std::to_string(index));
    }
    body += "<use xlink:href=\"#picture" + std::to_string(index) + "\" x=\"" +
            number(control->Left()) + "\" y=\"" + number(control->Top()) + "\"/>\n";
  }

  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" "
         "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"" +
         number(area.width * scale) + "\" height=\"" + number(area.height * scale) +
         "\" viewBox=\"" + number(area.left) + " " + number(area.top) + " " + number(area.width) +
         " " + number(area.height) + "\">\n<title>" + escaped(title) + "</title>\n<defs>\n" + defs +
         "</defs>\n" + body + "</svg>\n";
}

}  // namespace avl::app
