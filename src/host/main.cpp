#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "host/DesktopIdentity.h"
#include "host/DisplayCheck.h"
#include "host/Export.h"
#include "host/MainWindow.h"
#include "host/ToolkitOptions.h"
#include "platform/Clock.h"

namespace {

int openWindow(const avl::app::Options& options) {
  avl::host::useScale(options.scale);
  std::vector<std::string> toolkitArguments = options.toolkitArguments;
  std::vector<char*> argv;
  for (std::string& argument : toolkitArguments) argv.push_back(argument.data());
  int argc = static_cast<int>(argv.size());
  argv.push_back(nullptr);

  avl::host::DisplayCheck displayCheck(avl::host::displayArgument(options.toolkitArguments));
  QApplication qt(argc, argv.data());
  displayCheck.connected();
  avl::host::identifyAsDesktopApplication();

  const avl::platform::SteadyClock clock;
  avl::app::Application board(clock);
  avl::host::MainWindow window(board, clock);
  window.showCentred();
  return QApplication::exec();
}

}  // namespace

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
    case avl::app::Options::Action::OpenWindow:
      break;
  }
  return openWindow(options);
}
