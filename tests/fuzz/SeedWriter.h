// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace avl::fuzz {

// Where AVL_FUZZ_WRITE_SEEDS names a folder, a fuzzer writes its seeds there, one file each, and
// ends: scripts/fuzz.sh starts every run from them. Without it, the fuzzer runs as usual.
inline void writeSeedsIfAsked(const char* fuzzer, const std::vector<std::string>& made) {
  const char* folder = std::getenv("AVL_FUZZ_WRITE_SEEDS");
  if (!folder) return;
  for (std::size_t i = 0; i < made.size(); ++i) {
    std::ofstream seed(std::string(folder) + "/seed-" + std::to_string(i), std::ios::binary);
    seed << made[i];
    if (!seed) {
      std::fprintf(stderr, "%s: cannot write the seeds into %s\n", fuzzer, folder);
      std::exit(1);
    }
  }
  std::printf("%s: %zu seeds written into %s\n", fuzzer, made.size(), folder);
  std::exit(0);
}

}  // namespace avl::fuzz
