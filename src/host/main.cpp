// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Check.h"
#include "app/CommandLine.h"
#include "host/Export.h"
#include "host/OpenWindow.h"
#include "host/ToolkitOptions.h"

// Turns the command line into one action and that action's result into the process's exit code.
// Qt's own options go to the parser as well, so that it knows them beside the program's. A line it
// rejects ends with the error on stderr and code 2 before any action starts.
int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv, argv + argc);
  const avl::app::ParsedCommandLine parsed =
      avl::app::parseCommandLine(arguments, avl::host::kToolkitOptions);
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  const avl::app::Options& options = *parsed.options;
  switch (options.action) {
    case avl::app::Options::Action::ShowHelp:
      std::fputs(avl::app::helpText().c_str(), stdout);
      return 0;
    case avl::app::Options::Action::ShowVersion:
      std::fputs(avl::app::versionText().c_str(), stdout);
      return 0;
    case avl::app::Options::Action::Export:
      return avl::host::exportLayout(options);
    case avl::app::Options::Action::Check:
      return avl::app::runCheck(options.checkInput, options.json, std::cin, std::cout, std::cerr);
    // Leaves the switch rather than returning, so the window opens below it, as it also does for a
    // value that no case names.
    case avl::app::Options::Action::OpenWindow:
      break;
  }
  return avl::host::openWindow(options);
}
