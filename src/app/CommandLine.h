// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/Translation.h"

namespace avl::app {

// What the user asked for on the command line. Parsed before any window exists, so a wrong
// option costs no window and an export needs no display.
struct Options {
  enum class Action { OpenWindow, ShowHelp, ShowVersion, Export, Check, LessonReport };
  enum class PictureFormat { Png, Svg };

  Action action = Action::OpenWindow;
  // The display scale: device pixels per board pixel. Unset: the screen's own.
  std::optional<double> scale;
  // --export: the menu command whose layout is drawn, as its caption reads, or a layout code.
  std::string exportLayout;
  // --layout: the layout code the window opens with (read already); empty for the home layout.
  std::string layoutCode;
  // --lesson or --practice: the lesson the window opens with, in its canonical text (read
  // already); empty for the free board.
  std::string lessonText;
  std::string outputPath;
  PictureFormat format = PictureFormat::Png;
  bool workAreaOnly = false;
  // --lang: the board's language as the user chose it. Unset: the locale's.
  std::optional<text::Language> language;
  // --check: what to judge (a case's caption, a layout code, or "-" for standard input), and
  // whether the verdicts are written as JSON.
  std::string checkInput;
  bool json = false;
  // --lesson-report: the saved progress to report on: the progress itself, a file holding it, or
  // "-" for standard input (see LessonReportCommand.h); --json as for --check.
  std::string reportInput;
  // The program name and the options that belong to the window toolkit, in their order.
  std::vector<std::string> toolkitArguments;
};

// An option of the window toolkit that the program passes on untouched: its name without
// leading dashes, and whether the next argument is its value.
struct ToolkitOption {
  std::string_view name;
  bool takesValue;
};

struct ParsedCommandLine {
  std::optional<Options> options;
  std::string error;  // what was wrong, for stderr, when there are no options
};

// Messages, --help included, are in the command line's language (text::commandLineLanguage())
// when they are made.

inline constexpr double kMinimumScale = 1.0;
inline constexpr double kMaximumScale = 4.0;

// Reads the arguments (the program name first). Anything it does not know, and that is not one
// of the toolkit's options, is an error.
ParsedCommandLine parseCommandLine(std::span<const std::string> arguments,
                                   std::span<const ToolkitOption> toolkitOptions);

// The captions that --export takes: the menu's commands, in menu order, in German. Each is
// taken in the board's other languages too.
std::vector<std::string_view> exportableCaptions();

// A decimal number such as "2" or "1.25": digits with at most one point, nothing else. The same
// in every locale.
std::optional<double> parseDecimal(std::string_view text);

}  // namespace avl::app
