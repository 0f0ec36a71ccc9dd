// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include "host/Program.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv, argv + argc);
  return avl::host::runProgram(arguments);
}
