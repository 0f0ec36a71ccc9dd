// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/StepText.h"

#include <sstream>

namespace avl::checker {

namespace {

// Turns input steps back into the C++ source that builds them, so that a script that broke a rule
// can be pasted into a table of tests. stepText spells one step with the help of small functions
// for buttons, keys, areas, lesson controls and string literals. stepList joins the steps into a
// wrapped, braced list, and the two row functions put a name and, for a drag script, the expected
// outcome around it. No state is shared between them. The text has to compile as braced
// initializers, so names and field order here must follow the step types.
const char* buttonText(Button button) {
  switch (button) {
    case Button::Left:
      return "L";
    case Button::Right:
      return "Button::Right";
    case Button::Middle:
      return "Button::Middle";
    default:
      return "Button::Other";
  }
}

// A key as the code that names it: "Key::Tab", "Key::carrying(U'z')".
std::string keyText(Key key) {
  // A key without a name is spelled by its character and returns here. The None label in the
  // switch below is therefore not reached and merely shares the answer for Other.
  if (key.named == platform::NamedKey::None)
    return std::string("Key::carrying(U'") + static_cast<char>(key.character) + "')";
  switch (key.named) {
    case platform::NamedKey::Escape:
      return "Key::Escape";
    case platform::NamedKey::Control:
      return "Key::Control";
    case platform::NamedKey::Shift:
      return "Key::Shift";
    case platform::NamedKey::Alt:
      return "Key::Alt";
    case platform::NamedKey::Tab:
      return "Key::Tab";
    case platform::NamedKey::Left:
      return "Key::Left";
    case platform::NamedKey::Right:
      return "Key::Right";
    case platform::NamedKey::Up:
      return "Key::Up";
    case platform::NamedKey::Down:
      return "Key::Down";
    case platform::NamedKey::Space:
      return "Key::Space";
    case platform::NamedKey::Enter:
      return "Key::Enter";
    case platform::NamedKey::F10:
      return "Key::F10";
    case platform::NamedKey::None:
    case platform::NamedKey::Other:
      return "Key::Other";
  }
  return "Key::Other";
}

const char* areaText(PointerArea area) {
  switch (area) {
    case PointerArea::WindowFrame:
      return "PointerArea::WindowFrame";
    case PointerArea::Outside:
      return "PointerArea::Outside";
    default:
      return "PointerArea::Client";
  }
}

// "x, y" and, where the area is not the client area, the area.
std::string position(int x, int y, PointerArea area) {
  std::ostringstream text;
  text << x << ", " << y;
  if (area != PointerArea::Client) text << ", " << areaText(area);
  return text.str();
}

// The steps as a braced list, wrapped to fit a table row.
std::string stepList(const Script& script, std::string_view indent) {
  constexpr std::size_t kWidth = 100;
  std::string text = std::string(indent) + "{";
  // Tracks the length in bytes of the row being filled, not of the whole text, so it starts again
  // after each wrap.
  std::size_t line = text.size();
  for (std::size_t i = 0; i < script.size(); ++i) {
    // The comma belongs to the item, so the width test counts it; the last item has none.
    const std::string item = stepText(script[i]) + (i + 1 < script.size() ? "," : "");
    // The 1 is the space between items. With an indent of 5 and items of 40 characters, the rows
    // grow 6, 46, 87; a third item would make 128, so it wraps. The first item stays beside the
    // brace however long it is, and an overlong later one gets a row to itself.
    if (i > 0 && line + 1 + item.size() > kWidth) {
      // The extra space puts the continued row under the first item, just right of the opening
      // brace.
      text += "\n" + std::string(indent) + " ";
      line = indent.size() + 1;
    } else if (i > 0) {
      text += " ";
      ++line;
    }
    text += item;
    line += item.size();
  }
  return text + "}";
}

// Builds a C++ string literal. A line break becomes a backslash and an n, quotes and backslashes
// get a backslash in front, and other bytes pass unchanged, so a name such as a"b comes out as
// "a\"b".
std::string quoted(std::string_view name) {
  std::string text = "\"";
  for (const char c : name) {
    if (c == '\n') {
      text += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  return text + "\"";
}

// A key with the modifiers held, as a table writes it: "Key::carrying(U'z'), platform::ssCtrl".
std::string keyWithShift(Key key, platform::TShiftState shift) {
  std::string text = keyText(key);
  // The order here is the order in the text, whatever order the modifiers were pressed in. Flags
  // outside this list are not written.
  const std::pair<platform::TShiftFlag, const char*> flags[] = {
      {platform::ssShift, "platform::ssShift"},
      {platform::ssAlt, "platform::ssAlt"},
      {platform::ssCtrl, "platform::ssCtrl"}};
  bool first = true;
  for (const auto& [flag, name] : flags) {
    if (!(shift & flag)) continue;
    // The first flag opens the next field, later ones are joined to it: Shift and Ctrl give
    // "platform::ssShift | platform::ssCtrl". With no flag set, the field is left out altogether.
    text += first ? ", " : " | ";
    text += name;
    first = false;
  }
  return text;
}

const char* controlText(LessonControl control) {
  switch (control) {
    case LessonControl::Check:
      return "LessonControl::Check";
    case LessonControl::ShowSolution:
      return "LessonControl::ShowSolution";
    case LessonControl::NextTask:
      return "LessonControl::NextTask";
    case LessonControl::StartAgain:
      return "LessonControl::StartAgain";
    case LessonControl::Leave:
      return "LessonControl::Leave";
  }
  return "LessonControl::Check";
}

}  // namespace

// Shapes other than the two named here are written as the default one.
const char* cursorText(platform::TCursor cursor) {
  switch (cursor) {
    case platform::TCursor::crDrag:
      return "TCursor::crDrag";
    case platform::TCursor::crNoDrop:
      return "TCursor::crNoDrop";
    default:
      return "TCursor::crDefault";
  }
}

// Spells a step through a visitor with one overload for each kind. std::visit needs a matching
// call for every alternative, so a new kind of step does not compile until it has its spelling
// here.
std::string stepText(const Step& step) {
  struct Text {
    std::string operator()(const Move& e) const {
      // This asks whether buttons were given, not whether they are zero: a given 0 is written as
      // "0u". Braced fields go by position, so once buttons follow, the area must be written too,
      // even for the client area.
      if (!e.buttons) return "Move{" + position(e.x, e.y, e.area) + "}";
      return "Move{" + std::to_string(e.x) + ", " + std::to_string(e.y) + ", " + areaText(e.area) +
             ", " + std::to_string(*e.buttons) + "u}";
    }
    std::string operator()(const Press& e) const {
      // The double click is the last field, so a single press can drop it: "Press{L, 30, 35}"
      // against "Press{L, 30, 35, true}".
      return std::string("Press{") + buttonText(e.button) + ", " + std::to_string(e.x) + ", " +
             std::to_string(e.y) + (e.doubleClick ? ", true}" : "}");
    }
    std::string operator()(const Release& e) const {
      return std::string("Release{") + buttonText(e.button) + ", " + position(e.x, e.y, e.area) +
             "}";
    }
    std::string operator()(const KeyDown& e) const {
      return "KeyDown{" + keyWithShift(e.key, e.shift) + "}";
    }
    std::string operator()(const KeyUp& e) const {
      return "KeyUp{" + keyWithShift(e.key, e.shift) + "}";
    }
    std::string operator()(const CaptureLost&) const { return "CaptureLost{}"; }
    std::string operator()(const Leave&) const { return "Leave{}"; }
    std::string operator()(const PressOutside& e) const {
      return std::string("PressOutside{") + buttonText(e.button) + ", " + std::to_string(e.x) +
             ", " + std::to_string(e.y) + ", " + areaText(e.area) + "}";
    }
    std::string operator()(const OtherInput&) const { return "OtherInput{}"; }
    std::string operator()(const Wait& e) const { return "Wait{" + std::to_string(e.ms) + "}"; }
    std::string operator()(const Choose& e) const { return "Choose{" + quoted(e.item) + "}"; }
    std::string operator()(const Resize& e) const {
      return "Resize{" + std::to_string(e.width) + ", " + std::to_string(e.height) + "}";
    }
    std::string operator()(const Paste& e) const { return "Paste{" + quoted(e.text) + "}"; }
    std::string operator()(const StartLesson& e) const {
      return "StartLesson{" + quoted(e.text) + ", " + quoted(e.saved) + "}";
    }
    std::string operator()(const LessonCommand& e) const {
      return std::string("LessonCommand{") + controlText(e.control) + "}";
    }
  };
  return std::visit(Text{}, step);
}

// The five spaces of indent are the row's four and its brace, which lines the list up under the
// name.
std::string regressionRow(std::string_view name, const Script& script) {
  return "    {" + quoted(name) + ",\n" + stepList(script, "     ") + "},";
}

// Works by exclusion: a script fits unless a step is of a listed kind or is a key that
// historyKeyOf or lessonKeyOf recognises. A new kind of step counts as fitting until it is added
// here. An empty script fits.
bool fitsDragScripts(const Script& script) {
  for (const Step& step : script)
    if (std::holds_alternative<PressOutside>(step) || std::holds_alternative<OtherInput>(step) ||
        std::holds_alternative<Wait>(step) || std::holds_alternative<Choose>(step) ||
        std::holds_alternative<Resize>(step) || std::holds_alternative<Paste>(step) ||
        std::holds_alternative<StartLesson>(step) || std::holds_alternative<LessonCommand>(step) ||
        historyKeyOf(step) != HistoryKey::None || lessonKeyOf(step))
      return false;
  return true;
}

std::string dragScriptRow(std::string_view name, const Script& script,
                          const PieceExpectation& piece) {
  // The fields stand one to a line in the order the drag table reads them, with the expected point
  // in braces of its own.
  std::ostringstream text;
  text << "    {" << quoted(name) << ",\n"
       << stepList(script, "     ") << ",\n"
       << "     " << quoted(piece.piece) << ",\n"
       << "     {" << piece.expected.x << ", " << piece.expected.y << "},\n"
       << "     " << (piece.dragging ? "true" : "false") << ",\n"
       << "     " << cursorText(piece.cursor) << "},";
  return text.str();
}

}  // namespace avl::checker
