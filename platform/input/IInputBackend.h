#pragma once
// What input needs from the platform besides its events: the devices present, text input, the clipboard. Events
// do not pass through here: a back end pushes them into the engine's InputState as they arrive.

#include <string>

#include "platform/input/CursorState.h"

namespace VornEngine {

class IInputBackend {
 public:
  virtual ~IInputBackend() = default;

  // ---- Devices ----
  virtual bool DirectTouchScreenPresent() const = 0;
  virtual bool MousePresent() const = 0;

  // ---- Text ----
  // Typed text arrives only while text input is on; an input field turns it on while it has the focus.
  virtual void SetTextInputActive(bool active) = 0;
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  // ---- Cursor ----
  // The texture, when there is one, is readable and the hot spot inside it.
  virtual void ShowCursor(const CursorState& cursor) = 0;
};

}  // namespace VornEngine
