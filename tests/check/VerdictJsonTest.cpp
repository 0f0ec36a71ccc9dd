// SPDX-License-Identifier: GPL-3.0-or-later

// The verdict as JSON: strings escaped so that any input comes out as valid JSON, and the whole
// verdict of one layout written out. (The command line's JSON for every case is read by a real
// JSON parser in tests/check/check-command.sh.)

#include <gtest/gtest.h>

#include "CheckTestSupport.h"
#include "check/VerdictJson.h"

namespace avl::check::test {
namespace {

// Pins the JSON writer down by exact text. One test runs jsonString over a table whose rows hold a
// name for the failure report, the raw bytes and the quoted string expected. The other judges
// arrangements taken from the case catalogue and compares what verdictJson makes of them: the
// whole text for one correct tree, excerpts for an open tree and for a loose piece.
struct Escaped {
  const char* name;
  std::string text;
  std::string json;
};

TEST(VerdictJson, StringsAreEscapedAndInvalidUtf8IsReplaced) {
  const Escaped kEscaped[] = {
      {"plain", "Fall 4.1", "\"Fall 4.1\""},
      {"quoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"controlCharacters", std::string("t\tn\nz\0!\x7f", 8),
       "\"t\\u0009n\\u000az\\u0000!\\u007f\""},
      {"umlautsStay", "Höhe „h“", "\"Höhe „h“\""},
      {"fourBytesStay", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      {"strayByte",
       "a\xFF"
       "b",
       "\"a\\ufffdb\""},
      {"overlong", "\xC0\xAF", "\"\\ufffd\\ufffd\""},
      {"surrogate", "\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
      {"cutShort", "x\xE2\x82", "\"x\\ufffd\\ufffd\""},
      {"beyondUnicode", "\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
  };
  for (const Escaped& e : kEscaped) EXPECT_EQ(jsonString(e.text), e.json) << e.name;
}

TEST(VerdictJson, WritesTheWholeVerdictOfALayout) {
  const cases::Case& fall1 = caseCaptioned("Fall 1");
  EXPECT_EQ(verdictJson(judge(arrangementOf(fall1), &fall1), "Fall 1"),
            "{\"input\":\"Fall 1\",\"case\":\"Fall 1\",\"correct\":true,\"kind\":\"correct\","
            "\"message\":\"Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher\",\"pieces\":[],"
            "\"height\":\"h\",\"heightBefore\":\"h\",\"openFirst\":null,"
            "\"tree\":[{\"piece\":\"Knotenx\",\"kind\":\"node\",\"lettering\":\"X\","
            "\"label\":\"Schrifth\",\"labelSays\":\"h\",\"height\":\"h\",\"children\":["
            "{\"side\":\"left\",\"edge\":\"holz1\",\"child\":{\"piece\":\"baumh_1_1\","
            "\"kind\":\"subtree\",\"lettering\":\"h-1\",\"height\":\"h-1\"}},"
            "{\"side\":\"right\",\"edge\":\"holz2\",\"child\":{\"piece\":\"baumh_2_1\","
            "\"kind\":\"subtree\",\"lettering\":\"h-2\",\"height\":\"h-2\"}}]}],\"loose\":[]}");

  // Fall 4 leaves a subtree open, so openFirst names that piece and the cases to choose from. Only
  // excerpts are compared here, and the first prints the whole text when it fails.
  const cases::Case& fall4 = caseCaptioned("Fall 4");
  Arrangement withLoose = arrangementOf(fall4);
  // A label added on top of the finished arrangement belongs to no node and must turn up under
  // loose.
  withLoose.push_back({ControlId::Schrifth_2_4, 300, 560});
  const std::string json = verdictJson(judge(arrangementOf(fall4), &fall4), "Fall 4");
  EXPECT_NE(json.find("\"openFirst\":{\"piece\":\"baumh_1_1\",\"cases\":[\"Fall 4.1\","
                      "\"Fall 4.2\",\"Fall 4.3\"]}"),
            std::string::npos)
      << json;
  EXPECT_NE(verdictJson(judge(withLoose, &fall4), "x").find("\"loose\":[\"Schrifth_2_4\"]"),
            std::string::npos);
  EXPECT_EQ(badInputJson("Fall 9", "kein Fall"),
            "{\"input\":\"Fall 9\",\"correct\":false,\"kind\":\"bad-input\",\"message\":\"kein "
            "Fall\"}");
}

}  // namespace
}  // namespace avl::check::test
