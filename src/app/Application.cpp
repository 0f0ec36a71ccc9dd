// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"

#include <utility>

#include "app/Snapshot.h"

namespace avl::app {

Application::Application(const platform::Clock& clock) : input_(form_, clock) {
  input_.setAfterInput([this] { takeStep(); });
}

bool Application::keyPressed(platform::Key key, platform::TShiftState Shift) {
  if (input_.keyPressed(key, Shift)) return true;
  // During a drag the board's commands wait: Ctrl has already repeated the drag's step.
  if (!atRest()) return false;
  const std::optional<BoardCommand> command = commandOfKey(key, Shift);
  if (!command) return false;
  run(*command);
  return true;
}

void Application::run(BoardCommand command) {
  switch (command) {
    case BoardCommand::Undo:
      undo();
      return;
    case BoardCommand::Redo:
      redo();
      return;
    case BoardCommand::Copy:
      clipboardRequest_ = ClipboardRequest::Copy;
      return;
    case BoardCommand::Paste:
      clipboardRequest_ = ClipboardRequest::Paste;
      return;
  }
}

void Application::choose(platform::TMenuItem& item) {
  item.Click();
  takeStep();
}

// The one place that says when the board may take a step. Input that leaves something open
// (a drag now; anything else that gathers several inputs into one step) keeps it from rest.
bool Application::atRest() const {
  return !input_.dragging();
}

void Application::takeStep() {
  if (atRest()) history_.record(arrangementOf(form_));
}

bool Application::undo() {
  if (!atRest()) return false;
  takeStep();
  const Arrangement* back = history_.undo();
  if (!back) return false;
  layOut(form_, *back);
  return true;
}

bool Application::redo() {
  if (!atRest()) return false;
  takeStep();
  const Arrangement* forth = history_.redo();
  if (!forth) return false;
  layOut(form_, *forth);
  return true;
}

std::string Application::openWith(std::string_view code) {
  CodeReading read = readCode(code);
  if (!read.arrangement) return std::move(read.message);
  layOut(form_, *read.arrangement);
  history_.restart(arrangementOf(form_));
  return {};
}

PasteOutcome Application::paste(std::string_view text) {
  if (!atRest()) return {};
  const std::optional<std::string_view> code = codeInText(text);
  if (!code) return {};
  CodeReading read = readCode(*code);
  if (!read.arrangement) return {Pasted::Refused, std::move(read.message)};
  takeStep();
  layOut(form_, *read.arrangement);
  takeStep();
  return {Pasted::LaidOut, {}};
}

ClipboardRequest Application::takeClipboardRequest() {
  return std::exchange(clipboardRequest_, ClipboardRequest::None);
}

BoardCopy Application::copy() const {
  CodeWriting written = layoutCode();
  BoardCopy copied;
  copied.picture = pictureOf(form_, scale_, kLayoutArea);
  copied.drawing = drawingOf(form_, scale_.factor(), kLayoutArea,
                             written.code.empty() ? form_.Caption : written.code);
  copied.code = std::move(written.code);
  copied.message = std::move(written.message);
  return copied;
}

bool Application::keyReleased(platform::Key key, platform::TShiftState Shift) {
  return input_.keyReleased(key, Shift);
}

void Application::resizeClient(int width, int height) {
  if (width == clientWidth_ && height == clientHeight_) return;
  const int oldWidth = clientWidth_;
  const int oldHeight = clientHeight_;
  clientWidth_ = width;
  clientHeight_ = height;
  // What the window showed stays as it was: a pixel depends on the board alone, not on the size
  // of the window. Only what comes into view needs painting.
  if (width > oldWidth) form_.Invalidate({oldWidth, 0, width - oldWidth, height});
  if (height > oldHeight) form_.Invalidate({0, oldHeight, width, height - oldHeight});
}

void Application::setScale(double scale) {
  if (scale == scale_.factor()) return;
  scale_ = platform::DeviceScale(scale);
  form_.Invalidate({0, 0, clientWidth_, clientHeight_});
}

platform::Rect Application::deviceBounds() const {
  return {0, 0, scale_.frameExtent(clientWidth_), scale_.frameExtent(clientHeight_)};
}

std::vector<platform::Rect> Application::takeChangedAreas() {
  const platform::Rect bounds = deviceBounds();
  std::vector<platform::Rect> changed;
  for (const platform::Rect& area : form_.TakeInvalidated()) {
    const platform::Rect visible = scale_.covering(area).intersected(bounds);
    if (!visible.empty()) changed.push_back(visible);
  }
  return changed;
}

void Application::paintArea(platform::FrameBuffer& target, platform::Point origin,
                            const platform::Rect& area) const {
  form_.PaintArea(target, area.intersected(deviceBounds()), scale_, origin);
}

std::vector<platform::Rect> Application::repaint() {
  // The frame follows the client's size and scale only here, so that a window that keeps the
  // pixels itself never has it filled.
  const platform::Rect bounds = deviceBounds();
  frame_.resize(bounds.width, bounds.height);
  std::vector<platform::Rect> painted = takeChangedAreas();
  for (const platform::Rect& area : painted) form_.PaintArea(frame_, area, scale_);
  return painted;
}

platform::FrameBuffer Application::freshFrame() const {
  const platform::Rect bounds = deviceBounds();
  platform::FrameBuffer fresh(bounds.width, bounds.height);
  form_.PaintArea(fresh, bounds, scale_);
  return fresh;
}

}  // namespace avl::app
