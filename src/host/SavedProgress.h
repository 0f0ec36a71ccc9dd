// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "app/Session.h"

// Where the desktop keeps a lesson's progress between two runs: one file a lesson in the user's
// state folder, holding the progress string itself (Session::progressText), written whole or
// not at all after every check and every new task. The session decides what the progress is and
// whether a saved one can be taken up; this only reads and writes the files.

namespace avl::host {

// The user's folder for the board's saved state: $XDG_STATE_HOME/avl-board, or
// $HOME/.local/state/avl-board where XDG_STATE_HOME is unset, empty or not an absolute path (the
// freedesktop.org rule for state folders); none without a home either.
std::optional<std::string> stateFolder(const std::function<const char*(const char*)>& environment);

// The name of a lesson's file, from its canonical text (lesson::writeLesson): the text's first
// characters as a reader recognises them, every one but A-Z a-z 0-9 . - as "_", then "-", the
// text's 64-bit FNV-1a hash as 16 hexadecimal digits, and ".avlp". "tasks=4.1,4.2;tries=3"
// gives "tasks_4.1_4.2_tries_3-" and its hash. The same lesson always gives the same name, and
// the name is safe in every file system and shell.
std::string progressFileName(std::string_view lessonText);

// A saved progress as the file holds it.
struct SavedFile {
  enum class State {
    Missing,     // nothing saved yet
    Read,        // `text` is what the file holds, without the line end an editor may add
    Unreadable,  // the file is there but cannot be read: `reason` says why
  };
  State state = State::Missing;
  std::string text;
  std::string reason;
};
SavedFile readSavedFile(const std::string& path);

// Follows a lesson on the board and keeps its progress in the state folder.
class ProgressKeeper {
 public:
  // Messages for a user at a terminal go to `terminal` (the program's standard error).
  ProgressKeeper(std::optional<std::string> folder, std::ostream& terminal);

  // Starts the lesson (its text read already) from what was saved of it. A saved progress that
  // cannot be taken up is announced (the session does that, or here when the file itself cannot
  // be read), said once on the terminal, and left as it is until the student starts again.
  void startLesson(app::Session& board, std::string_view lessonText);

  // After every change of the board: saves the progress when it changed, unless a saved one is
  // being left alone. Saving that fails is announced and said on the terminal, once for each
  // reason.
  void follow(app::Session& board);

  // The student chose "Neu beginnen": from now on the lesson's progress replaces whatever the
  // file held.
  void startedAgain() { keepFile_ = false; }

  // The running lesson's file; empty without a lesson or without a state folder.
  const std::string& file() const { return file_; }

 private:
  std::optional<std::string> folder_;
  std::ostream& terminal_;
  std::string file_;
  // The session's count of progress changes when the progress was last saved or taken up.
  std::uint64_t savedAt_ = 0;
  // A file that could not be read stays as it is.
  bool keepFile_ = false;
  std::string lastProblem_;
};

}  // namespace avl::host
