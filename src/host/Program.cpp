// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/Program.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/HelpText.h"
#include "app/LessonReportCommand.h"
#include "host/Export.h"
#include "host/OpenWindow.h"
#include "host/ToolkitOptions.h"
#include "text/LanguageChoice.h"
#include "text/Translation.h"

namespace avl::host {

// Settles the languages, parses the arguments and hands the options to the one action they name.
// The languages are chosen twice: first from the environment alone, so that parsing errors already
// have a language, then again with the parsed option added to the same sources. The board's
// language is set only in the second pass, before an action runs.
int runProgram(std::span<const std::string> arguments,
               const std::function<void()>& afterFirstFrame) {
  text::LanguageSources languages =
      text::sourcesFromEnvironment([](const char* name) { return std::getenv(name); });
  // The command line speaks the locale's language until it has read --lang.
  text::setCommandLineLanguage(text::chooseLanguage(languages).commandLine);
  const app::ParsedCommandLine parsed = app::parseCommandLine(arguments, kToolkitOptions);
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    // The message has gone to stderr, so a caller reading stdout gets nothing from a command line
    // that could not be parsed.
    return 2;
  }
  const app::Options& options = *parsed.options;
  languages.chosen = options.language;
  const text::LanguageChoice chosen = text::chooseLanguage(languages);
  text::setCommandLineLanguage(chosen.commandLine);
  text::setLanguage(chosen.board);
  switch (options.action) {
    case app::Options::Action::ShowHelp:
      std::fputs(app::helpText().c_str(), stdout);
      return 0;
    case app::Options::Action::ShowVersion:
      std::fputs(app::versionText().c_str(), stdout);
      return 0;
    case app::Options::Action::Export:
      return exportLayout(options);
    case app::Options::Action::Check:
      return app::runCheckCommand(options.checkInput, options.json, std::cin, std::cout, std::cerr);
    case app::Options::Action::LessonReport:
      return app::runLessonReport(options.reportInput, options.json, std::cin, std::cout,
                                  std::cerr);
    // Opening the window is the one action that leaves the switch; the other cases return their
    // own exit code and do not use afterFirstFrame.
    case app::Options::Action::OpenWindow:
      break;
  }
  return openWindow(options, afterFirstFrame);
}

}  // namespace avl::host
