/*
 * Forwards text reads and writes to the running engine's input backend, keeping no text itself.
 */
#include "platform/input/Clipboard.h"

#include "platform/input/InputSystem.h"

namespace VornEngine {

std::string Clipboard::Text() { return InputSystem::Current().Backend().ClipboardText(); }

void Clipboard::SetText(const std::string& text) { InputSystem::Current().Backend().SetClipboardText(text); }

}  // namespace VornEngine
