/*
 * Builds one line of text from the sender's type name, its object name and the message, then hands
 * it to the engine log that matches the severity. A value outside the three enumerators matches no
 * case and logs nothing.
 */
#include "tools/sculpting/Carvix_Debug.h"

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"

namespace Carvix {

void Carvix_Debug::Debug(const VornEngine::Component* sender, const std::string& message, DebugType type) {
  const std::string unknown = "(Unknown sender)";
  const std::string text = (sender ? sender->TypeInfo().ShortName() : unknown) + " [" +
                           (sender ? sender->Name() : unknown) + "]: " + message;
  switch (type) {
    case DebugType::Error:
      VornEngine::Debug::LogError(text);
      break;
    case DebugType::Warning:
      VornEngine::Debug::LogWarning(text);
      break;
    case DebugType::Information:
      VornEngine::Debug::Log(text);
      break;
  }
}

}  // namespace Carvix
