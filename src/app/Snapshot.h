// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DeviceScale.h"
#include "platform/Form.h"
#include "platform/FrameBuffer.h"
#include "platform/Geometry.h"

namespace avl::app {

// Pictures of a layout for slides, worksheets and print: the board as a menu command or a layout
// code lays it out on a fresh start, without a window.

// The layout that the menu command with this caption (in any of the board's languages) lays
// out, or that this layout code describes, as the window shows it in `area` at device scale
// `scale`: ceil(width * scale) x ceil(height * scale) device pixels. None for a caption that no
// menu command carries, or a code that cannot be read.
std::optional<platform::FrameBuffer> layoutPicture(std::string_view layout, double scale,
                                                   const platform::Rect& area);

// The same layout as a vector drawing (SVG): the background and divider as rectangles, every
// piece drawn from its outlines in the board's colours, in stacking order. The drawing is
// `scale` times the area's size; its coordinates are board pixels. Its title is the caption or
// the code.
std::optional<std::string> layoutDrawing(std::string_view layout, double scale,
                                         const platform::Rect& area);

// The form's area as it shows now, whatever the window's size: the picture of the first two.
platform::FrameBuffer pictureOf(const platform::TForm& form, const platform::DeviceScale& scale,
                                const platform::Rect& area);
std::string drawingOf(const platform::TForm& form, double scale, const platform::Rect& area,
                      std::string_view title);

}  // namespace avl::app
