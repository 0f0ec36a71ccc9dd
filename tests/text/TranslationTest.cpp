// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Translation.h"

#include <gtest/gtest.h>

namespace avl::text {
namespace {

TEST(FillTest, PutsEachValueWhereItsBlankStands) {
  struct Row {
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* filled;
  };
  const Row rows[] = {
      {"Knoten {0}", {"X"}, "Knoten X"},
      // A translation may put the blanks in another order, or use one twice.
      {"{1} below {0}", {"Y", "h-3"}, "h-3 below Y"},
      {"{0}{0}", {"ab"}, "abab"},
      {"no blanks", {"unused"}, "no blanks"},
      // What is no blank of a value stays as it is.
      {"{2} {x} {} {0", {"a", "b"}, "{2} {x} {} {0"},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
      {"", {}, ""},
      {"}{0}{", {"v"}, "}v{"},
  };
  for (const Row& row : rows) EXPECT_EQ(fill(row.pattern, row.values), row.filled) << row.pattern;
}

}  // namespace
}  // namespace avl::text
