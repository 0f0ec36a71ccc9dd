// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the default lesson's canonical text, for the build to write the default lesson's
// course packages from (scripts/web.sh): the core says which lesson that is, nobody else.

#include <iostream>

#include "lesson/LessonText.h"

int main() {
  std::cout << avl::lesson::writeLesson(avl::lesson::defaultLesson()) << '\n';
  return 0;
}
