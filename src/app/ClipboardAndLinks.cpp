// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ClipboardAndLinks.h"

#include <utility>

#include "app/Snapshot.h"
#include "app/TForm1.h"
#include "board/BoardGeometry.h"

namespace avl::app::clipboard {

// Gathers a board's layout area as picture, drawing and code for the clipboard, and picks a layout
// code out of a given text and reads it.
BoardCopy copyOf(const TForm1& form, const platform::DeviceScale& scale) {
  CodeWriting written = writeCode(arrangementOf(form));
  BoardCopy copied;
  copied.picture = pictureOf(form, scale, board::kLayoutArea);
  // Uses the code, or the form's caption when there is none, so it must run before the code is
  // moved out below.
  copied.drawing = drawingOf(form, scale.factor(), board::kLayoutArea,
                             written.code.empty() ? form.Caption : written.code);
  copied.code = std::move(written.code);
  copied.message = std::move(written.message);
  return copied;
}

std::optional<CodeReading> codeReadingIn(std::string_view text) {
  const std::optional<std::string_view> code = codeInText(text);
  if (!code) return std::nullopt;
  return readCode(*code);
}

}  // namespace avl::app::clipboard
