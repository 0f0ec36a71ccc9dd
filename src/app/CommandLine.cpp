// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <algorithm>
#include <sstream>

#include "app/Version.h"
#include "cases/Catalogue.h"

namespace avl::app {

namespace {

using Action = Options::Action;

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string scaleText(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// The program's own options. A value comes as the next argument or after '='.
enum class OwnOption { Scale, Export, Output, WorkArea, Check, Json, Help, Version };

struct OwnOptionName {
  std::string_view name;
  OwnOption option;
  bool takesValue;
};

constexpr OwnOptionName kOwnOptions[] = {
    {"--scale", OwnOption::Scale, true},
    {"--export", OwnOption::Export, true},
    {"-o", OwnOption::Output, true},
    {"--output", OwnOption::Output, true},
    {"--work-area", OwnOption::WorkArea, false},
    {"--check", OwnOption::Check, true},
    {"--json", OwnOption::Json, false},
    {"--help", OwnOption::Help, false},
    {"-h", OwnOption::Help, false},
    {"--version", OwnOption::Version, false},
};

const OwnOptionName* ownOption(std::string_view name) {
  for (const OwnOptionName& own : kOwnOptions)
    if (own.name == name) return &own;
  return nullptr;
}

// A toolkit option is written with one dash or two, its value after '=' or as the next
// argument.
const ToolkitOption* toolkitOption(std::string_view name, std::span<const ToolkitOption> known) {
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

std::string tryHelp() {
  return "\nTry '" + std::string(kProgramName) + " --help' for more information.";
}

std::string captionList() {
  std::string list;
  for (std::string_view caption : exportableCaptions()) {
    if (!list.empty()) list += ", ";
    list += "\"" + std::string(caption) + "\"";
  }
  return list;
}

ParsedCommandLine failure(const std::string& message) {
  return {std::nullopt, message};
}

}  // namespace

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
    if (c < '0' || c > '9') return std::nullopt;
    digits = true;
    if (point) {
      unit /= 10;
      fraction += (c - '0') * unit;
    } else {
      whole = whole * 10 + (c - '0');
    }
  }
  if (!digits) return std::nullopt;
  return whole + fraction;
}

std::vector<std::string_view> exportableCaptions() {
  std::vector<std::string_view> captions;
  for (const cases::MenuEntry& entry : cases::kMainMenu1)
    if (entry.kind == cases::MenuItemKind::Command) captions.push_back(entry.caption);
  return captions;
}

ParsedCommandLine parseCommandLine(std::span<const std::string> arguments,
                                   std::span<const ToolkitOption> toolkitOptions) {
  Options options;
  options.toolkitArguments.push_back(arguments.empty() ? std::string(kProgramName)
                                                       : arguments.front());
  bool exportAsked = false;
  bool helpAsked = false;
  bool versionAsked = false;
  std::optional<std::string> output;
  bool workArea = false;
  std::optional<std::string> check;
  bool json = false;

  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::size_t equals = argument.find('=');
    const std::string_view name = std::string_view(argument).substr(0, equals);
    const bool inlineValue = equals != std::string::npos && startsWith(argument, "-");

    if (const OwnOptionName* own = ownOption(inlineValue ? name : std::string_view(argument))) {
      std::string value;
      if (own->takesValue) {
        if (inlineValue) {
          value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
          value = arguments[++i];
        } else {
          return failure(std::string(kProgramName) + ": option '" + std::string(own->name) +
                         "' needs a value" + tryHelp());
        }
      } else if (inlineValue) {
        return failure(std::string(kProgramName) + ": option '" + std::string(own->name) +
                       "' takes no value" + tryHelp());
      }
      switch (own->option) {
        case OwnOption::Scale: {
          const std::optional<double> scale = parseDecimal(value);
          if (!scale || *scale < kMinimumScale || *scale > kMaximumScale)
            return failure(std::string(kProgramName) + ": --scale needs a number from " +
                           scaleText(kMinimumScale) + " to " + scaleText(kMaximumScale) +
                           ", not '" + value + "'");
          options.scale = scale;
          break;
        }
        case OwnOption::Export: {
          const auto captions = exportableCaptions();
          if (std::find(captions.begin(), captions.end(), value) == captions.end())
            return failure(std::string(kProgramName) + ": no menu command is called '" + value +
                           "'; --export takes one of " + captionList());
          exportAsked = true;
          options.exportCaption = value;
          break;
        }
        case OwnOption::Output:
          if (value.empty())
            return failure(std::string(kProgramName) + ": option '" + std::string(own->name) +
                           "' needs a file name" + tryHelp());
          output = value;
          break;
        case OwnOption::WorkArea:
          workArea = true;
          break;
        case OwnOption::Check:
          if (value.empty())
            return failure(std::string(kProgramName) +
                           ": --check needs a case, a layout code or - for standard input" +
                           tryHelp());
          check = value;
          break;
        case OwnOption::Json:
          json = true;
          break;
        case OwnOption::Help:
          helpAsked = true;
          break;
        case OwnOption::Version:
          versionAsked = true;
          break;
      }
      continue;
    }

    if (const ToolkitOption* toolkit = toolkitOption(name, toolkitOptions)) {
      options.toolkitArguments.push_back(argument);
      if (toolkit->takesValue && !inlineValue) {
        if (i + 1 >= arguments.size())
          return failure(std::string(kProgramName) + ": option '" + argument + "' needs a value" +
                         tryHelp());
        options.toolkitArguments.push_back(arguments[++i]);
      }
      continue;
    }

    if (startsWith(argument, "-") && argument != "-")
      return failure(std::string(kProgramName) + ": unknown option '" + argument + "'" + tryHelp());
    return failure(std::string(kProgramName) + ": unexpected argument '" + argument +
                   "': the board opens no files" + tryHelp());
  }

  if (helpAsked) {
    options.action = Action::ShowHelp;
    return {options, {}};
  }
  if (versionAsked) {
    options.action = Action::ShowVersion;
    return {options, {}};
  }
  if (check) {
    if (exportAsked)
      return failure(std::string(kProgramName) + ": --check and --export do not go together" +
                     tryHelp());
    if (output || workArea || options.scale)
      return failure(std::string(kProgramName) + ": " +
                     (output     ? "-o"
                      : workArea ? "--work-area"
                                 : "--scale") +
                     " is not for --check, which draws nothing" + tryHelp());
    options.action = Action::Check;
    options.checkInput = *check;
    options.json = json;
    return {options, {}};
  }
  if (json) return failure(std::string(kProgramName) + ": --json is for --check" + tryHelp());
  if (!exportAsked) {
    if (output) return failure(std::string(kProgramName) + ": -o is for --export CASE" + tryHelp());
    if (workArea)
      return failure(std::string(kProgramName) + ": --work-area is for --export CASE" + tryHelp());
    return {options, {}};
  }
  if (!output)
    return failure(std::string(kProgramName) + ": --export needs -o FILE, the picture to write" +
                   tryHelp());
  const std::string extension = lowered(*output);
  if (endsWith(extension, ".png")) {
    options.format = Options::PictureFormat::Png;
  } else if (endsWith(extension, ".svg")) {
    options.format = Options::PictureFormat::Svg;
  } else {
    return failure(std::string(kProgramName) + ": cannot tell the picture format of '" + *output +
                   "': the file name must end in .png or .svg");
  }
  options.action = Action::Export;
  options.outputPath = *output;
  options.workAreaOnly = workArea;
  return {options, {}};
}

std::string helpText() {
  const std::string program(kProgramName);
  return "Usage: " + program + " [--scale S] [toolkit options]\n" +                    //
         "       " + program + " --export CASE -o FILE [--scale S] [--work-area]\n" +  //
         "       " + program + " --check CASE|CODE|- [--json]\n" +                     //
         "       " + program + " --help | --version\n" +                               //
         "\n"
         "An interactive teaching board for AVL trees: drag node boxes, height labels, subtree\n"
         "triangles and edges into trees, turn edges over with the right mouse button, and lay\n"
         "out the rebalancing cases from the menu.\n"
         "\n"
         "Options:\n"
         "  --scale S          draw the board at display scale S, a number from 1 to 4 (such as\n"
         "                     1.5 or 2): large and sharp on a projector; the desktop's own\n"
         "                     settings stay as they are\n"
         "  --export CASE      write a picture of a layout and open no window (no display is\n"
         "                     needed); CASE is a command as the menu shows it, such as\n"
         "                     \"Fall 4.3.1\" or \"Grundstellung\"\n"
         "  -o, --output FILE  the picture that --export writes: FILE ending in .png gives a\n"
         "                     bitmap at the scale of --scale (1 unless given), .svg a drawing\n"
         "  --work-area        with --export: only the work area right of the divider\n"
         "  --check INPUT      judge the arrangement and print the verdict, opening no window\n"
         "                     (no display is needed); INPUT is a case as the menu shows it,\n"
         "                     such as \"Fall 4.1\", a layout code, or - to read one of them a\n"
         "                     line from standard input and print one verdict a line\n"
         "  --json             with --check: each verdict as one line of JSON: whether it is\n"
         "                     correct, the fault's kind, the pieces it names, the tree read\n"
         "  -h, --help         show this text and end\n"
         "  --version          show the version and end\n"
         "\n"
         "The cases for --export and --check: " +
         captionList() +
         ".\n"
         "\n"
         "The window toolkit's own options (-platform, -display, -style and the like) work as\n"
         "usual.\n"
         "\n"
         "Exit status: 0 on success, and with --check when every verdict is correct; 1 when a\n"
         "picture cannot be written, no display can be opened, or --check finds a fault; 2 for\n"
         "a wrong command line, or an input that --check cannot read.\n";
}

std::string versionText() {
  return std::string(kProgramName) + " " + std::string(kVersion) + "\n";
}

}  // namespace avl::app
