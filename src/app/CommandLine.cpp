// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <algorithm>
#include <sstream>

#include "app/BoardKeys.h"
#include "app/LayoutCode.h"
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
enum class OwnOption { Scale, Layout, Export, Output, WorkArea, Help, Version };

struct OwnOptionName {
  std::string_view name;
  OwnOption option;
  bool takesValue;
};

constexpr OwnOptionName kOwnOptions[] = {
    {"--scale", OwnOption::Scale, true},      {"--layout", OwnOption::Layout, true},
    {"--export", OwnOption::Export, true},    {"-o", OwnOption::Output, true},
    {"--output", OwnOption::Output, true},    {"--work-area", OwnOption::WorkArea, false},
    {"--help", OwnOption::Help, false},       {"-h", OwnOption::Help, false},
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

// The board's keys, as --help lists them.
std::string keyList() {
  std::string list;
  for (const KeyBinding& binding : kBoardKeys) {
    std::string keys = "  " + std::string(binding.keys);
    keys.resize(std::max<std::size_t>(keys.size() + 2, 21), ' ');
    list += keys + std::string(binding.help) + "\n";
  }
  return list;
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
        case OwnOption::Layout: {
          const CodeReading read = readCode(value);
          if (!read.arrangement)
            return failure(std::string(kProgramName) + ": --layout: " + read.message);
          options.layoutCode = value;
          break;
        }
        case OwnOption::Export: {
          if (looksLikeCode(value)) {
            const CodeReading read = readCode(value);
            if (!read.arrangement)
              return failure(std::string(kProgramName) + ": --export: " + read.message);
          } else {
            const auto captions = exportableCaptions();
            if (std::find(captions.begin(), captions.end(), value) == captions.end())
              return failure(std::string(kProgramName) + ": no menu command is called '" + value +
                             "'; --export takes one of " + captionList() + ", or a layout code");
          }
          exportAsked = true;
          options.exportLayout = value;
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
  if (exportAsked && !options.layoutCode.empty())
    return failure(std::string(kProgramName) +
                   ": --layout is for the window; --export takes the layout code itself" +
                   tryHelp());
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
  return "Usage: " + program + " [--scale S] [--layout CODE] [toolkit options]\n" +  //
         "       " + program + " --export CASE -o FILE [--scale S] [--work-area]\n" + "       " +
         program +
         " --help | --version\n"
         "\n"
         "An interactive teaching board for AVL trees: drag node boxes, height labels, subtree\n"
         "triangles and edges into trees, turn edges over with the right mouse button, and lay\n"
         "out the rebalancing cases from the menu.\n"
         "\n"
         "Options:\n"
         "  --scale S          draw the board at display scale S, a number from 1 to 4 (such as\n"
         "                     1.5 or 2): large and sharp on a projector; the desktop's own\n"
         "                     settings stay as they are\n"
         "  --layout CODE      open the window with the arrangement of a layout code: the text\n"
         "                     that Ctrl+C copies, or the part after '#' of a link to the web\n"
         "                     page\n"
         "  --export CASE      write a picture of a layout and open no window (no display is\n"
         "                     needed); CASE is a command as the menu shows it, such as\n"
         "                     \"Fall 4.3.1\" or \"Grundstellung\", or a layout code\n"
         "  -o, --output FILE  the picture that --export writes: FILE ending in .png gives a\n"
         "                     bitmap at the scale of --scale (1 unless given), .svg a drawing\n"
         "  --work-area        with --export: only the work area right of the divider\n"
         "  -h, --help         show this text and end\n"
         "  --version          show the version and end\n"
         "\n"
         "The cases for --export: " +
         captionList() +
         ".\n"
         "\n"
         "Keys in the window (not while a piece is dragged):\n" +
         keyList() +
         "A layout code holds every piece's place, every edge's direction and the case last\n"
         "chosen, in at most " +
         std::to_string(kLongestCode) +
         " characters; \"Fall 1\" laid out, for one, is\n"
         "  " +
         writeCode(arrangementOfCase(cases::kCatalogue.front())).code +
         "\n"
         "\n"
         "The window toolkit's own options (-platform, -display, -style and the like) work as\n"
         "usual.\n"
         "\n"
         "Exit status: 0 on success, 1 when a picture cannot be written or no display can be\n"
         "opened, 2 for a wrong command line (a layout code that cannot be read too).\n";
}

std::string versionText() {
  return std::string(kProgramName) + " " + std::string(kVersion) + "\n";
}

}  // namespace avl::app
