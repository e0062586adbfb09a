#pragma once
// Input in an SDL window: the window's one event pump hands every event to the translator, which feeds the
// engine's InputState; text input, the clipboard and the touch devices are SDL's.

#include <memory>
#include <string>

#include "platform/input/IInputBackend.h"

struct SDL_Cursor;

namespace VornEngine {

class InputState;
class SdlWindow;

class SdlInputBackend final : public IInputBackend {
 public:
  // ---- Construction ----
  // Hooks the window's pump and turns SDL's made-up mouse events from touches, and touches from the mouse, off.
  SdlInputBackend(SdlWindow& window, InputState& state);
  ~SdlInputBackend() override;
  SdlInputBackend(const SdlInputBackend&) = delete;
  SdlInputBackend& operator=(const SdlInputBackend&) = delete;

  // ---- IInputBackend ----
  bool DirectTouchScreenPresent() const override;
  // SDL cannot tell whether a mouse is plugged in; a desktop has one.
  bool MousePresent() const override { return true; }
  void SetTextInputActive(bool active) override;
  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& text) override;
  // Auto shows the image as the system's cursor; ForceSoftware hides the system's, as the UI draws the image.
  void ShowCursor(const CursorState& cursor) override;

 private:
  struct Feed;
  // Shared with the window's hook, which holds it weakly: a hook outliving this back end feeds nothing.
  std::shared_ptr<Feed> m_feed;
  SDL_Cursor* m_cursor = nullptr;  // the image cursor shown, none for the system arrow
};

}  // namespace VornEngine
