#pragma once
// A view-side component with one bool property, so that a binding can show or hide a part of a window: IsActive is
// the own object's active-self flag; writing it activates or deactivates that object.

#include "platform/engine/Behaviour.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

class IsActiveProperty : public VornEngine::ScriptBehaviour {
 public:
  bool IsActive() const;
  void SetIsActive(bool value);
};

}  // namespace Arbelt::DaRevadi::Binding::Adapters
