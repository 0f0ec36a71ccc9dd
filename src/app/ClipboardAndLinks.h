// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "app/LayoutCode.h"
#include "platform/DeviceScale.h"
#include "platform/FrameBuffer.h"

namespace avl::app {

class TForm1;

// The board as Ctrl+C puts it on the clipboard: the layout area as a picture at the screen's
// scale and as a drawing, and its layout code.
struct BoardCopy {
  platform::FrameBuffer picture;
  std::string drawing;  // SVG
  std::string code;     // empty when the board has none; then the message says why
  std::string message;
};

// What a paste did.
enum class Pasted {
  Nothing,  // the text holds no layout code, or a drag runs: nothing happens
  LaidOut,  // the code's arrangement is on the board, as one step
  Refused,  // the text means to be a code but is none: the board stays as it was
};

struct PasteOutcome {
  Pasted what = Pasted::Nothing;
  std::string message;  // why it was refused, in the board's language
};

// The board leaving as a picture, a drawing and a layout code, and coming back from one: the
// clipboard's and the links' side of the board. What the user must hear of it (a board no code
// can hold, a code refused) the session says in the status area.
namespace clipboard {

// The board for the clipboard, at this scale.
BoardCopy copyOf(const TForm1& form, const platform::DeviceScale& scale);

// The code a text holds and its arrangement, or why it holds none that can be read; nothing when
// the text does not mean to be a code at all.
std::optional<CodeReading> codeReadingIn(std::string_view text);

}  // namespace clipboard

}  // namespace avl::app
