// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace avl::host {

// Writes a file whole or not at all: the bytes go to a new file beside it, which is flushed to
// the disk, closed and only then renamed over the path. When any of that fails (a full disk, a
// file-size limit, a folder that is missing or cannot be written), nothing is left behind: no
// empty or partial file, and a file that was there keeps its old content. A symbolic link is
// followed: the file it points to is replaced, the link stays. A new file gets the permissions
// that creating it would give; a replaced one keeps its own.
//
// Returns the system's reason when it failed, and nothing when the file was written.
std::string writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace avl::host
