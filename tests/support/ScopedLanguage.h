// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Translation.h"

namespace avl::testing {

// The language of every message, the board's and the command line's, for as long as it lives;
// the ones before come back afterwards, so that no test leaves another a language it did not
// ask for.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(text::Language language)
      : board_(text::language()), commandLine_(text::commandLineLanguage()) {
    text::setLanguage(language);
    text::setCommandLineLanguage(language);
  }
  ~ScopedLanguage() {
    text::setLanguage(board_);
    text::setCommandLineLanguage(commandLine_);
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  text::Language board_;
  text::Language commandLine_;
};

}  // namespace avl::testing
