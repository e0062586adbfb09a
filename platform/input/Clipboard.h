#pragma once
// The system clipboard's text: SDL's in a window, one kept in memory for the engine's life without one. Each call
// goes to the running engine (InvalidOperationException when none runs).

#include <string>

namespace VornEngine {

class Clipboard {
 public:
  // Empty when the clipboard holds no text.
  static std::string Text();
  static void SetText(const std::string& text);
};

}  // namespace VornEngine
