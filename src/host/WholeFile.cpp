// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace avl::host {

namespace {

std::string reason(int error) {
  return std::strerror(error);
}

// Where a path ends up: the file a symbolic link points to, else the path itself.
std::string target(const std::string& path) {
  struct stat seen {};
  if (::lstat(path.c_str(), &seen) != 0 || !S_ISLNK(seen.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return path;  // a link to nowhere is replaced itself
  std::string resolved(real);
  std::free(real);
  return resolved;
}

// The permissions the file gets: a file that is there keeps its own, a new one gets those that
// creating it would give under the user's umask.
mode_t permissionsFor(const std::string& path) {
  struct stat seen {};
  if (::stat(path.c_str(), &seen) == 0 && S_ISREG(seen.st_mode)) return seen.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// A file that was opened and is to be removed again unless it is renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& beside) {
    const std::size_t slash = beside.rfind('/');
    folder_ = slash == std::string::npos ? std::string(".") : beside.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? beside : beside.substr(slash + 1);
    const std::string pattern =
        (slash == std::string::npos ? std::string() : folder_) + "." + name + ".XXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    fd_ = ::mkstemp(path.data());
    if (fd_ >= 0) path_ = path.data();
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  const std::string& folder() const { return folder_; }

  // Closes the file; false with errno set when the system reports a failure.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  // The file was renamed into place: nothing to remove any more.
  void kept() { path_.clear(); }

 private:
  int fd_ = -1;
  std::string path_;
  std::string folder_;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::string writeWholeFile(const std::string& path, std::string_view bytes) {
  const std::string destination = target(path);
  const mode_t permissions = permissionsFor(destination);
  TemporaryFile file(destination);
  if (file.fd() < 0) return reason(errno);
  if (::fchmod(file.fd(), permissions) != 0) return reason(errno);
  if (!writeAll(file.fd(), bytes)) return reason(errno);
  // A disk that is full or failing may tell only now, when the data must reach it.
  if (::fsync(file.fd()) != 0) return reason(errno);
  if (!file.close()) return reason(errno);
  if (::rename(file.path().c_str(), destination.c_str()) != 0) return reason(errno);
  file.kept();
  // The new name is made lasting too. The picture is complete under its name already, so a
  // folder that cannot be flushed (some file systems refuse) is no failure of the writing.
  const int folder = ::open(file.folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {};
}

}  // namespace avl::host
