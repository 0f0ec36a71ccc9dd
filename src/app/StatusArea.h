// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace avl::app {

// The board's one status area: what it says to the user, in the board's language. Both hosts
// give it to assistive technology as a live region, so every message the board has for the user
// goes through here, and only here.
class StatusArea {
 public:
  // The last message announced, and how many were announced so far (the same text twice is two
  // announcements).
  struct Announcement {
    std::string text;
    std::uint64_t count = 0;
  };

  void announce(std::string message) {
    status_.text = std::move(message);
    ++status_.count;
  }
  const Announcement& status() const { return status_; }

 private:
  Announcement status_;
};

}  // namespace avl::app
