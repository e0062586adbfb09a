#pragma once
// Input without a window: no touch screen, a mouse, a clipboard kept in memory for the engine's life, and no cursor
// to show.

#include <string>

#include "platform/input/IInputBackend.h"

namespace VornEngine {

class HeadlessInputBackend final : public IInputBackend {
 public:
  bool DirectTouchScreenPresent() const override { return false; }
  bool MousePresent() const override { return true; }
  void SetTextInputActive(bool) override {}
  std::string ClipboardText() const override { return m_clipboard; }
  void SetClipboardText(const std::string& text) override { m_clipboard = text; }
  void ShowCursor(const CursorState&) override {}

 private:
  std::string m_clipboard;
};

}  // namespace VornEngine
