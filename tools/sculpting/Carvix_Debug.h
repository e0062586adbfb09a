#pragma once
// The sculpting package's one logger. Every sculpting failure is reported here and the call returns: the package
// throws nothing to its callers and shows nothing to the user. Callable from any thread.

#include <string>

namespace VornEngine {
class Component;
}

namespace Carvix {

class Carvix_Debug {
 public:
  enum class DebugType : int { Error = 0, Warning = 1, Information = 2 };

  // "<sender type> [<sender object>]: <message>"; without a sender both names read "(Unknown sender)". Error,
  // Warning and Information go to the engine's error, warning and information logs.
  static void Debug(const VornEngine::Component* sender, const std::string& message, DebugType type);
};

}  // namespace Carvix
