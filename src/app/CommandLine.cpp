// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <algorithm>
#include <sstream>

#include "app/HelpText.h"
#include "app/LayoutCode.h"
#include "app/Version.h"
#include "cases/Catalogue.h"
#include "cases/MenuTree.h"
#include "lesson/LessonText.h"
#include "text/LanguageChoice.h"
#include "text/Translation.h"

namespace avl::app {

namespace {

using Action = Options::Action;
using text::fill;
using text::trCommandLine;

// Turns the argument list into an Options value or a single error message. parseCommandLine works
// in two passes: the loop looks each argument up among the program's own options, then among the
// toolkit's, and judges single values; the part after the loop judges which options go together
// and picks the action. What the loop finds waits in local flags and optionals, so the order in
// which the user writes the options does not change which combinations are accepted. The first
// fault ends the parse, and an error comes without options.
const std::string_view kProgram = kProgramName;

// substr cuts the length to what the text has, so a text shorter than the prefix compares unequal
// and needs no size test.
bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The size test must come first: with a suffix longer than the text the subtraction would wrap
// around and substr would throw.
bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Changes only the ASCII letters A to Z, in every locale alike; the bytes of a UTF-8 umlaut stay
// as they are.
std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Stream formatting drops needless zeros, so the limits read "1" and "4" in a message, where
// std::to_string would give "1.000000".
std::string scaleText(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// The program's own options. A value comes as the next argument or after '='.
enum class OwnOption {
  Scale,
  Language,
  Layout,
  Export,
  Output,
  WorkArea,
  Check,
  Json,
  Lesson,
  Practice,
  LessonReport,
  Help,
  Version
};

// One spelling of an option. Two spellings may lead to the same option, as "-o" and "--output" do,
// and messages quote the spelling the user typed through this name.
struct OwnOptionName {
  std::string_view name;
  OwnOption option;
  bool takesValue;
};

// Names are matched whole, dashes included, so "-scale" does not find "--scale". An option whose
// case in the switch reads the value must have true here, or that value stays empty.
constexpr OwnOptionName kOwnOptions[] = {
    {"--scale", OwnOption::Scale, true},
    {"--lang", OwnOption::Language, true},
    {"--layout", OwnOption::Layout, true},
    {"--export", OwnOption::Export, true},
    {"-o", OwnOption::Output, true},
    {"--output", OwnOption::Output, true},
    {"--work-area", OwnOption::WorkArea, false},
    {"--check", OwnOption::Check, true},
    {"--json", OwnOption::Json, false},
    {"--lesson", OwnOption::Lesson, true},
    {"--practice", OwnOption::Practice, false},
    {"--lesson-report", OwnOption::LessonReport, true},
    {"--help", OwnOption::Help, false},
    {"-h", OwnOption::Help, false},
    {"--version", OwnOption::Version, false},
};

// The pointer leads into the constant table and the names there are literals, so parseCommandLine
// may keep a view of a name beyond the loop's turn.
const OwnOptionName* ownOption(std::string_view name) {
  for (const OwnOptionName& own : kOwnOptions)
    if (own.name == name) return &own;
  return nullptr;
}

// A toolkit option is written with one dash or two, its value after '=' or as the next
// argument.
const ToolkitOption* toolkitOption(std::string_view name, std::span<const ToolkitOption> known) {
  // Two dashes are tested first because such a name also starts with one. "-style" and "--style"
  // both become "style" for the comparison; a name without a dash is no option.
  if (startsWith(name, "--"))
    name.remove_prefix(2);
  else if (startsWith(name, "-"))
    name.remove_prefix(1);
  else
    return nullptr;
  for (const ToolkitOption& option : known)
    if (option.name == name) return &option;
  return nullptr;
}

// Begins with a line break, so it can be appended directly to a message that ends without one.
std::string tryHelp() {
  return "\n" + fill(trCommandLine("„{0} --help“ sagt mehr."), {kProgram});
}

// Leaves the options unset, which is how a caller tells an error from a command line that was
// read.
ParsedCommandLine failure(const std::string& message) {
  return {std::nullopt, message};
}

}  // namespace

// Adds up the digits before and after the point separately. For "1.25" whole becomes 1, then unit
// falls to 0.1 and 0.01, so fraction grows to 0.2 and 0.25. ".5" and "2." are accepted; a sign, an
// exponent or a comma is not.
std::optional<double> parseDecimal(std::string_view text) {
  double whole = 0;
  double fraction = 0;
  double unit = 1;
  bool point = false;
  bool digits = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    // A second point ends up here too, since the test above takes only the first, and is refused
    // as a character that is no digit.
    if (c < '0' || c > '9') return std::nullopt;
    digits = true;
    if (point) {
      unit /= 10;
      fraction += (c - '0') * unit;
    } else {
      whole = whole * 10 + (c - '0');
    }
  }
  // Refuses the empty text and a lone ".", which pass the loop without a fault.
  if (!digits) return std::nullopt;
  return whole + fraction;
}

// Skips entries that are not commands. The views refer to the menu table's captions and copy no
// text.
std::vector<std::string_view> exportableCaptions() {
  std::vector<std::string_view> captions;
  for (const cases::MenuEntry& entry : cases::kMainMenu1)
    if (entry.kind == cases::MenuItemKind::Command) captions.push_back(entry.caption);
  return captions;
}

ParsedCommandLine parseCommandLine(std::span<const std::string> arguments,
                                   std::span<const ToolkitOption> toolkitOptions) {
  Options options;
  // The toolkit's list needs a program name in first place, as argv has it, so one is put there
  // even when the arguments are empty.
  options.toolkitArguments.push_back(arguments.empty() ? std::string(kProgramName)
                                                       : arguments.front());
  bool exportAsked = false;
  bool helpAsked = false;
  bool versionAsked = false;
  std::optional<std::string> output;
  bool workArea = false;
  std::optional<std::string> check;
  bool json = false;
  // The lesson as the user gave it: by --lesson or by --practice, which names the default one.
  std::optional<std::string_view> lessonOption;
  std::optional<std::string> report;

  // Starts after the program name. The index also moves inside the body when an option takes the
  // next argument as its value.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::size_t equals = argument.find('=');
    const std::string_view name = std::string_view(argument).substr(0, equals);
    // Only an argument with a leading dash is split, and at its first "=".
    // "--lesson=tasks=4.1;tries=3" gives the name "--lesson" and the value "tasks=4.1;tries=3".
    const bool inlineValue = equals != std::string::npos && startsWith(argument, "-");

    if (const OwnOptionName* own = ownOption(inlineValue ? name : std::string_view(argument))) {
      std::string value;
      if (own->takesValue) {
        if (inlineValue) {
          value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
          // Takes the next argument whatever it looks like, so "--check -" works, and "-o --json"
          // names a file "--json". The increment keeps the loop from reading the value again as an
          // option.
          value = arguments[++i];
        } else {
          return failure(fill(trCommandLine("{0}: Die Option „{1}“ braucht einen Wert"),
                              {kProgram, own->name}) +
                         tryHelp());
        }
      } else if (inlineValue) {
        return failure(
            fill(trCommandLine("{0}: Die Option „{1}“ nimmt keinen Wert"), {kProgram, own->name}) +
            tryHelp());
      }
      switch (own->option) {
        case OwnOption::Scale: {
          const std::optional<double> scale = parseDecimal(value);
          // Both limits are allowed. An empty value, as in "--scale=", has no digits and fails
          // here as well.
          if (!scale || *scale < kMinimumScale || *scale > kMaximumScale)
            return failure(
                fill(trCommandLine("{0}: --scale braucht eine Zahl von {1} bis {2}, nicht „{3}“"),
                     {kProgram, scaleText(kMinimumScale), scaleText(kMaximumScale), value}));
          options.scale = scale;
          break;
        }
        case OwnOption::Language: {
          const std::optional<text::Language> language = text::languageNamed(value);
          if (!language)
            return failure(
                fill(trCommandLine("{0}: --lang braucht eine der Sprachen {1}, nicht „{2}“"),
                     {kProgram, text::languageCodes(), value}) +
                tryHelp());
          options.language = language;
          break;
        }
        case OwnOption::Layout: {
          // The code is read only to refuse a bad one before a window opens. The options keep its
          // text, not the arrangement, so whoever opens the window reads it again.
          const CodeReading read = readCode(value);
          if (!read.arrangement)
            return failure(fill(trCommandLine("{0}: --layout: {1}"), {kProgram, read.message}));
          options.layoutCode = value;
          break;
        }
        case OwnOption::Export: {
          // A value that looks like a code is judged as one, so a damaged code gets the reader's
          // own message instead of the list of captions.
          if (looksLikeCode(value)) {
            const CodeReading read = readCode(value);
            if (!read.arrangement)
              return failure(fill(trCommandLine("{0}: --export: {1}"), {kProgram, read.message}));
          } else if (!cases::commandCaptioned(value)) {
            return failure(
                fill(trCommandLine("{0}: Kein Menübefehl heißt „{1}“, und ein Layout-Code ist es "
                                   "nicht; --export nimmt einen von diesen: {2}"),
                     {kProgram, value, caseList()}));
          }
          exportAsked = true;
          options.exportLayout = value;
          break;
        }
        case OwnOption::Output:
          // An empty value can still arrive, from "-o=" or from an empty argument.
          if (value.empty())
            return failure(fill(trCommandLine("{0}: Die Option „{1}“ braucht einen Dateinamen"),
                                {kProgram, own->name}) +
                           tryHelp());
          output = value;
          break;
        case OwnOption::WorkArea:
          workArea = true;
          break;
        case OwnOption::Check:
          if (value.empty())
            return failure(fill(trCommandLine("{0}: --check braucht einen Fall, einen Layout-Code "
                                              "oder - für die Standardeingabe"),
                                {kProgram}) +
                           tryHelp());
          check = value;
          break;
        case OwnOption::Json:
          json = true;
          break;
        case OwnOption::Lesson: {
          // Compares option names, so mixing --lesson and --practice is refused in either order,
          // while repeating the same one is allowed and the last lesson counts.
          if (lessonOption && *lessonOption != own->name)
            return failure(fill(trCommandLine("{0}: --lesson und --practice gehen nicht zusammen"),
                                {kProgram}) +
                           tryHelp());
          const lesson::LessonReading read = lesson::readLesson(value);
          if (!read.lesson)
            return failure(fill(trCommandLine("{0}: --lesson: {1}"), {kProgram, read.message}));
          lessonOption = own->name;
          // Writes the lesson anew from what was read, so the options hold the canonical text and
          // not the user's spelling.
          options.lessonText = lesson::writeLesson(*read.lesson);
          break;
        }
        case OwnOption::Practice:
          if (lessonOption && *lessonOption != own->name)
            return failure(fill(trCommandLine("{0}: --lesson und --practice gehen nicht zusammen"),
                                {kProgram}) +
                           tryHelp());
          // Keeps the name the user typed, so that the later messages about combinations can quote
          // "--practice" and not "--lesson".
          lessonOption = own->name;
          options.lessonText = lesson::writeLesson(lesson::defaultLesson());
          break;
        case OwnOption::LessonReport:
          // Only an empty value is refused here; whether the progress can be read is not examined
          // during parsing.
          if (value.empty())
            return failure(fill(trCommandLine("{0}: --lesson-report braucht einen gespeicherten "
                                              "Fortschritt, eine Datei mit einem oder - für die "
                                              "Standardeingabe"),
                                {kProgram}) +
                           tryHelp());
          report = value;
          break;
        case OwnOption::Help:
          // Only noted, so the loop goes on: an unknown option after --help is still an error.
          helpAsked = true;
          break;
        case OwnOption::Version:
          versionAsked = true;
          break;
      }
      continue;
    }

    // Reached only when no option of the program's own matches, so on an equal name the program's
    // own wins.
    if (const ToolkitOption* toolkit = toolkitOption(name, toolkitOptions)) {
      // The argument is passed on whole, with its dashes and any "=value". "-style=fusion" adds
      // one entry; "-style fusion" adds a second one below.
      options.toolkitArguments.push_back(argument);
      if (toolkit->takesValue && !inlineValue) {
        if (i + 1 >= arguments.size())
          return failure(fill(trCommandLine("{0}: Die Option „{1}“ braucht einen Wert"),
                              {kProgram, argument}) +
                         tryHelp());
        options.toolkitArguments.push_back(arguments[++i]);
      }
      continue;
    }

    // A lone "-" is no option, so it gets the message about an unexpected argument.
    if (startsWith(argument, "-") && argument != "-")
      return failure(fill(trCommandLine("{0}: Unbekannte Option „{1}“"), {kProgram, argument}) +
                     tryHelp());
    return failure(
        fill(trCommandLine("{0}: Unerwartetes Argument „{1}“: Das Brett öffnet keine Dateien"),
             {kProgram, argument}) +
        tryHelp());
  }

  // Help comes before the version and before the checks of combinations, so "--help --json" shows
  // the help although --json alone is refused.
  if (helpAsked) {
    options.action = Action::ShowHelp;
    return {options, {}};
  }
  if (versionAsked) {
    options.action = Action::ShowVersion;
    return {options, {}};
  }
  if (report) {
    if (check || exportAsked)
      return failure(fill(trCommandLine("{0}: --lesson-report und {1} gehen nicht zusammen"),
                          {kProgram, check ? "--check" : "--export"}) +
                     tryHelp());
    // The names in the message are tried in the same order as the conditions here, with --layout
    // as what remains. A new condition needs its own name before that last one.
    if (output || workArea || options.scale || !options.layoutCode.empty() || lessonOption)
      return failure(fill(trCommandLine("{0}: {1} ist nichts für --lesson-report, das kein "
                                        "Fenster öffnet"),
                          {kProgram, output          ? "-o"
                                     : workArea      ? "--work-area"
                                     : options.scale ? "--scale"
                                     : lessonOption  ? *lessonOption
                                                     : "--layout"}) +
                     tryHelp());
    options.action = Action::LessonReport;
    options.reportInput = *report;
    options.json = json;
    return {options, {}};
  }
  // This block does not return. A lesson goes on through the checks below, which refuse --json, -o
  // and --work-area, and ends as an ordinary window with lessonText set.
  if (lessonOption) {
    if (check || exportAsked)
      return failure(fill(trCommandLine("{0}: {1} gehört zum Fenster, nicht zu {2}"),
                          {kProgram, *lessonOption, check ? "--check" : "--export"}) +
                     tryHelp());
    if (!options.layoutCode.empty())
      return failure(fill(trCommandLine("{0}: {1} legt die Aufgaben der Lektion selbst aus; "
                                        "--layout geht nicht dazu"),
                          {kProgram, *lessonOption}) +
                     tryHelp());
  }
  if (exportAsked && !options.layoutCode.empty())
    return failure(fill(trCommandLine("{0}: --layout gehört zum Fenster; --export nimmt den "
                                      "Layout-Code selbst"),
                        {kProgram}) +
                   tryHelp());
  if (check) {
    if (exportAsked)
      return failure(
          fill(trCommandLine("{0}: --check und --export gehen nicht zusammen"), {kProgram}) +
          tryHelp());
    // A lesson needs no test here, because the block above has already refused it together with
    // --check.
    if (output || workArea || options.scale || !options.layoutCode.empty())
      return failure(fill(trCommandLine("{0}: {1} ist nichts für --check, das nichts zeichnet"),
                          {kProgram, output          ? "-o"
                                     : workArea      ? "--work-area"
                                     : options.scale ? "--scale"
                                                     : "--layout"}) +
                     tryHelp());
    options.action = Action::Check;
    options.checkInput = *check;
    options.json = json;
    return {options, {}};
  }
  // The report and the check have returned by now, so --json has nothing left that it could apply
  // to.
  if (json)
    return failure(
        fill(trCommandLine("{0}: --json gehört zu --check oder --lesson-report"), {kProgram}) +
        tryHelp());
  if (!exportAsked) {
    if (output)
      return failure(fill(trCommandLine("{0}: -o gehört zu --export FALL"), {kProgram}) +
                     tryHelp());
    if (workArea)
      return failure(fill(trCommandLine("{0}: --work-area gehört zu --export FALL"), {kProgram}) +
                     tryHelp());
    // The action is still OpenWindow, its default, since nothing else was asked for.
    return {options, {}};
  }
  if (!output)
    return failure(fill(trCommandLine("{0}: --export braucht -o DATEI, das Bild, das es schreibt"),
                        {kProgram}) +
                   tryHelp());
  // The lowered copy of the whole path serves the comparison alone: "Bild.PNG" counts as PNG, and
  // outputPath keeps the user's capitals.
  const std::string extension = lowered(*output);
  if (endsWith(extension, ".png")) {
    options.format = Options::PictureFormat::Png;
  } else if (endsWith(extension, ".svg")) {
    options.format = Options::PictureFormat::Svg;
  } else {
    return failure(
        fill(trCommandLine("{0}: Das Bildformat von „{1}“ ist nicht zu erkennen: Der Dateiname "
                           "muss auf .png oder .svg enden"),
             {kProgram, *output}));
  }
  options.action = Action::Export;
  options.outputPath = *output;
  options.workAreaOnly = workArea;
  return {options, {}};
}

}  // namespace avl::app
