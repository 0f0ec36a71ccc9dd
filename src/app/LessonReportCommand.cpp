// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LessonReportCommand.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <system_error>

#include "app/Version.h"
#include "lesson/Report.h"
#include "text/Translation.h"

namespace avl::app {

namespace {

using lesson::ReportOutcome;
using text::fill;
using text::trCommandLine;
using text::trimmed;

// A line of a list that holds no progress: a blank one, or a comment.
bool isNoProgress(std::string_view line) {
  // Trimming comes first, so a line of nothing but spaces counts as blank and an indented "#"
  // still starts a comment. The empty test must stay on the left: front() on an empty view is
  // undefined.
  const std::string_view text = trimmed(line);
  return text.empty() || text.front() == '#';
}

ReportOutcome reportOne(std::string_view progress, bool json, std::ostream& out) {
  const lesson::LessonReport report = lesson::reportOn(trimmed(progress));
  out << (json ? report.json : report.text) << '\n';
  return report.outcome;
}

// Every progress of a list, one a line.
int reportList(std::string_view state, bool json, std::istream& in, std::ostream& out,
               std::ostream& err) {
  // Indexed by the outcome's own number, so the outcomes have to stay numbered from 0 to 2.
  std::array<std::size_t, 3> given{};  // reports by outcome
  std::size_t skipped = 0;
  ReportOutcome worst = ReportOutcome::AllHold;
  std::string line;
  while (std::getline(in, line)) {
    if (isNoProgress(line)) {
      ++skipped;
      continue;
    }
    // As text a report has several lines: a blank line comes between two.
    if (!json && given[0] + given[1] + given[2] > 0) out << '\n';
    // A progress that cannot be read does not stop the list: its report is printed and counted
    // like the others.
    const ReportOutcome outcome = reportOne(line, json, out);
    ++given[static_cast<std::size_t>(outcome)];
    // The outcomes are ordered from good to bad, and their numbers become the exit code. Outcomes
    // 0, 2, 1 in a list leave 2.
    worst = std::max(worst, outcome);
  }
  // Flushed before anything goes to err, so that the reports come before the closing count where
  // both streams reach the same terminal.
  out.flush();
  const std::size_t reports = given[0] + given[1] + given[2];
  // A list of blank lines and comments alone must not end as a success, though worst still says
  // AllHold here.
  if (reports == 0) {
    err << fill(trCommandLine("{0}: --lesson-report {1} las keinen Fortschritt: einen je Zeile"),
                {kProgramName, state})
        << '\n';
    return static_cast<int>(ReportOutcome::Unreadable);
  }
  const auto count = [&](ReportOutcome outcome) {
    return std::to_string(given[static_cast<std::size_t>(outcome)]);
  };
  err << fill(trCommandLine("{0}: --lesson-report {1}: Berichte: {2}, davon hält jede Angabe: "
                            "{3}, mit einer Angabe, die nicht hält: {4}, nicht lesbar: {5}; "
                            "übersprungene Zeilen: {6}"),
              {kProgramName, state, std::to_string(reports), count(ReportOutcome::AllHold),
               count(ReportOutcome::ClaimFails), count(ReportOutcome::Unreadable),
               std::to_string(skipped)})
      << '\n';
  return static_cast<int>(worst);
}

}  // namespace

bool isProgressText(std::string_view state) {
  return trimmed(state).starts_with("avlp");
}

int runLessonReport(std::string_view state, bool json, std::istream& standardInput,
                    std::ostream& out, std::ostream& err) {
  // Tested before any file is looked for, so a file whose own name starts with "avlp" is reached
  // only through a path such as ./avlp-list.
  if (isProgressText(state)) {
    const ReportOutcome outcome = reportOne(state, json, out);
    out.flush();
    return static_cast<int>(outcome);
  }
  if (state == "-") return reportList(state, json, standardInput, out, err);

  const std::filesystem::path path(state);
  std::error_code ignored;
  std::ifstream file;
  // A folder opens as a file would, and then gives nothing to read.
  const bool folder = std::filesystem::is_directory(path, ignored);
  // A folder is never opened, and an unopened stream tests as good, which is why the next
  // condition asks for folder as well.
  if (!folder) file.open(path, std::ios::binary);
  if (folder || !file) {
    // Copied into a string at once, before the translation and the output below can change errno.
    const std::string reason = std::strerror(folder ? EISDIR : errno);
    err << fill(trCommandLine("{0}: --lesson-report: „{1}“ ist kein Fortschritt (der beginnt mit "
                              "„avlp“), und als Datei lässt es sich nicht lesen: {2}"),
                {kProgramName, state, reason})
        << '\n';
    return static_cast<int>(ReportOutcome::Unreadable);
  }
  return reportList(state, json, file, out, err);
}

}  // namespace avl::app
