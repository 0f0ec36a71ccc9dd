// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/SavedProgress.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "app/Version.h"
#include "host/WholeFile.h"
#include "text/Translation.h"

namespace avl::host {

namespace {

using app::kProgramName;
using text::fill;

// How many characters of the lesson's text the name shows before its hash.
constexpr std::size_t kReadablePart = 40;
// No progress is anywhere near this long (the longest lesson of cases has
// kLongestCaseLessonProgress characters): a larger file is not one the board wrote.
constexpr off_t kLargestSavedFile = 1 << 20;

// The cast to unsigned char keeps bytes above 127 from being sign-extended, so the hash is the
// same whether or not char is signed; the product wraps modulo 2^64. File names depend on this
// value: with other steps or constants, progress saved earlier would not be found again.
std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  return hash;
}

// Fixed ASCII ranges keep the answer independent of the locale, and each byte of a UTF-8 letter
// such as "ä" counts as unsafe.
bool safeInName(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

// Each missing folder of the path made, readable by the user alone, as the desktop's rules for
// state folders ask; the system's reason when one cannot be.
std::string makeFolders(const std::string& folder) {
  // Searching from 1 skips the root's slash, which would give an empty part. "/a/b" gives "/a" and
  // then "/a/b", where find() returns npos and substr() takes the whole path.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
    if (slash == std::string::npos) return {};
  }
}

std::string trimmedEnd(std::string text) {
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
    text.pop_back();
  return text;
}

}  // namespace

std::optional<std::string> stateFolder(const std::function<const char*(const char*)>& environment) {
  const char* state = environment("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/avl-board";
  const char* home = environment("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/state/avl-board";
  return std::nullopt;
}

std::string progressFileName(std::string_view lessonText) {
  std::string name;
  // The cut counts bytes, and a shorter text is taken whole. The hash below covers the full text,
  // so it tells apart two lessons that are alike in their first 40 bytes.
  for (const char c : lessonText.substr(0, kReadablePart)) {
    const char shown = safeInName(c) ? c : '_';
    // One "_" stands for a run of them.
    if (shown != '_' || name.empty() || name.back() != '_') name += shown;
  }
  // A name starting with "." would be hidden, one starting with "-" an option to a shell command.
  if (!name.empty() && (name.front() == '.' || name.front() == '-')) name.front() = '_';
  constexpr char kHex[] = "0123456789abcdef";
  std::string hash(16, '0');
  std::uint64_t value = fnv1a(lessonText);
  // Digits are filled from the last to the first, four bits at a time, so leading zeros stay: 0x2f
  // comes out as fourteen zeros and "2f".
  for (std::size_t i = hash.size(); i-- > 0; value >>= 4) hash[i] = kHex[value & 15u];
  return name + "-" + hash + ".avlp";
}

SavedFile readSavedFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    return {SavedFile::State::Unreadable, {}, std::strerror(errno)};
  }
  SavedFile saved{SavedFile::State::Read, {}, {}};
  struct stat seen {};
  if (::fstat(fd, &seen) != 0) {
    saved = {SavedFile::State::Unreadable, {}, std::strerror(errno)};
  } else if (S_ISDIR(seen.st_mode)) {
    // open() with O_RDONLY succeeds on a folder, so a folder is turned down here with a reason of
    // its own.
    saved = {SavedFile::State::Unreadable, {}, std::strerror(EISDIR)};
  } else if (seen.st_size > kLargestSavedFile) {
    saved = {SavedFile::State::Unreadable, {}, std::strerror(EFBIG)};
  } else {
    char buffer[4096];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        saved = {SavedFile::State::Unreadable, {}, std::strerror(errno)};
        break;
      }
      if (got == 0) break;
      saved.text.append(buffer, static_cast<std::size_t>(got));
      // The size fstat() gave can be out of date, or 0 for something other than a regular file, so
      // the limit is checked again on the bytes that arrived.
      if (saved.text.size() > static_cast<std::size_t>(kLargestSavedFile)) {
        saved = {SavedFile::State::Unreadable, {}, std::strerror(EFBIG)};
        break;
      }
    }
  }
  ::close(fd);
  if (saved.state == SavedFile::State::Read) saved.text = trimmedEnd(std::move(saved.text));
  return saved;
}

ProgressKeeper::ProgressKeeper(std::optional<std::string> folder, std::ostream& terminal)
    : folder_(std::move(folder)), terminal_(terminal) {}

void ProgressKeeper::startLesson(app::Session& board, std::string_view lessonText) {
  // A keepFile_ left over from an earlier lesson would stop follow() from saving this one, and an
  // old lastProblem_ would silence the first report of the same failure.
  keepFile_ = false;
  lastProblem_.clear();
  if (!folder_) {
    file_.clear();
    if (!board.startLesson(lessonText).empty()) return;
    savedAt_ = board.progressChanges();
    terminal_ << fill(text::trCommandLine("{0}: Weder XDG_STATE_HOME noch HOME ist gesetzt: der "
                                          "Fortschritt der Lektion wird nicht gespeichert."),
                      {kProgramName})
              << '\n';
    return;
  }
  file_ = *folder_ + "/" + progressFileName(lessonText);
  const SavedFile saved = readSavedFile(file_);
  // Taken before the start, this count lets follow() see whatever the start adds to it as a change
  // not yet saved.
  const std::uint64_t before = board.progressChanges();
  // The command line has read the lesson's text already.
  if (!board.startLesson(lessonText, saved.state == SavedFile::State::Read ? saved.text : "")
           .empty()) {
    // An empty file_ makes follow() return at once, so nothing is written after a start that gave
    // back a message.
    file_.clear();
    return;
  }
  // Taken up, the progress is where the file has it; a fresh start is saved at once.
  savedAt_ = saved.state == SavedFile::State::Read && !board.savedProgressRefused()
                 ? board.progressChanges()
                 : before;
  std::string reason;
  if (saved.state == SavedFile::State::Unreadable) {
    keepFile_ = true;
    reason = saved.reason;
    board.announce(fill(text::tr("Der gespeicherte Fortschritt dieser Lektion lässt sich nicht "
                                 "lesen ({0}): sie beginnt bei ihrer ersten Aufgabe, und die "
                                 "Datei bleibt, wie sie ist, bis „Neu beginnen“ gewählt wird."),
                        {reason}));
  } else if (board.savedProgressRefused()) {
    // The session has said why, in the status area.
    reason = board.status().text;
  }
  if (!reason.empty())
    terminal_ << fill(text::trCommandLine("{0}: Der gespeicherte Fortschritt in {1} lässt sich "
                                          "nicht übernehmen ({2}); die Datei bleibt, wie sie ist, "
                                          "bis „Neu beginnen“ gewählt wird."),
                      {kProgramName, file_, reason})
              << '\n';
}

void ProgressKeeper::follow(app::Session& board) {
  if (!board.inLesson() || file_.empty() || board.progressChanges() == savedAt_) return;
  // savedAt_ is not moved here, so a change held back still counts as unsaved once startedAgain()
  // has cleared keepFile_.
  if (keepFile_ || board.savedProgressRefused()) return;
  // Moved on before the write, so a save that fails is not tried again until the progress changes
  // once more.
  savedAt_ = board.progressChanges();
  std::string problem = makeFolders(*folder_);
  if (problem.empty()) problem = writeWholeFile(file_, board.progressText());
  // A good save clears lastProblem_, so a failure for the same reason is told again after it: of
  // fail, fail, success, fail, the first and the last are reported.
  if (problem.empty() || problem == lastProblem_) {
    lastProblem_ = problem;
    return;
  }
  lastProblem_ = problem;
  board.announce(fill(text::tr("Der Fortschritt lässt sich nicht speichern: {0}"), {problem}));
  terminal_ << fill(text::trCommandLine("{0}: Der Fortschritt lässt sich nicht in {1} speichern: "
                                        "{2}"),
                    {kProgramName, file_, problem})
            << '\n';
}

}  // namespace avl::host
