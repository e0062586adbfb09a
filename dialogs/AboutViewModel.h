#pragma once
// The text of the about box: the framework's name and version with the project's contacts.

#include <string>

#include "platform/engine/Behaviour.h"

namespace Arbelt::DaRevadi::ViewModels {

class AboutViewModel : public VornEngine::ScriptBehaviour {
 public:
  // Composed on every read.
  std::string Text() const;
};

}  // namespace Arbelt::DaRevadi::ViewModels
