#pragma once
// One document tile of the start screen, and the rule that gives the next free document name (used by duplicates
// and by files handed over by other apps).

#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace Tavrin {

class UIDocumentScript : public VornEngine::ScriptBehaviour {
 public:
  // ---- File names ----
  // The next free "<base> <n>.tavm" in the path's folder: the name's trailing " <digits>" is its number (none is 0;
  // digits too many for 64 bits belong to the base), the base is trimmed, and n counts up from the number + 1.
  static std::string GetNextFilename(const std::string& filePath);
  // GetNextFilename for that name inside the folder "save".
  static std::string GetNextFilenameNoPath(const std::string& file);
};

}  // namespace Tavrin
