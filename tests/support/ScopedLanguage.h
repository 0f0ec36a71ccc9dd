// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Translation.h"

namespace avl::testing {

// The language of messages for as long as it lives; the one before comes back afterwards, so
// that no test leaves another test a language it did not ask for.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(text::Language language) : before_(text::language()) {
    text::setLanguage(language);
  }
  ~ScopedLanguage() { text::setLanguage(before_); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  text::Language before_;
};

}  // namespace avl::testing
