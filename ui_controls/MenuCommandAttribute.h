#pragma once
// Declares a method of a menu definition as a menu command at a slash-separated path whose first segment names
// the menu. A Validate method is the entry's validator (bool Method()), any other its action (void Method()).
// Whether a command needs an object follows from its method being an instance method, so RequiresInstance always
// reads false whatever the constructor was given.

#include <climits>
#include <string>
#include <utility>

#include "platform/reflection/Attribute.h"

namespace Arbelt::UIControls {

class MenuCommandAttribute : public ::Reflection::Attribute {
 public:
  static constexpr int kDefaultPriority = INT_MAX;

  MenuCommandAttribute(std::string path, bool validate, bool hide, int priority, bool /*requiresInstance*/)
      : Path(std::move(path)), Validate(validate), Hide(hide), Priority(priority) {}
  explicit MenuCommandAttribute(std::string path, std::string iconPath = {}, bool /*requiresInstance*/ = false)
      : Path(std::move(path)), IconPath(std::move(iconPath)) {}
  MenuCommandAttribute(std::string path, std::string iconPath, int priority, bool /*requiresInstance*/)
      : Path(std::move(path)), IconPath(std::move(iconPath)), Priority(priority) {}

  std::string Path;
  std::string IconPath;
  bool Validate = false;
  bool Hide = false;
  int Priority = kDefaultPriority;
  bool RequiresInstance() const { return false; }
};

}  // namespace Arbelt::UIControls
