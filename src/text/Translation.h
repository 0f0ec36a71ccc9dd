// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace avl::text {

// The languages the board speaks. German is its own: every message is written in German where
// it is used, and that text is what a translation looks up.
enum class Language { German, English };

// The language of every message from now on; German until set.
Language language();
void setLanguage(Language language);

// A message in the board's language, from its German text.
std::string_view tr(std::string_view german);

// A message with its blanks filled: "{0}", "{1}", ... stand for the values in their order, so a
// translation may put them where its sentence needs them. A blank with no value stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace avl::text
