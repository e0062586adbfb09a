#pragma once
// What the inspector model's events carry: the objects an edit is on (none is distinct from an empty list) and the
// live components among them.

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/reflection/Value.h"

namespace Arbelt::DaRevadi::Models {

using ObjectValues = std::vector<Reflection::Value>;

// The live components among the objects, in order; other and empty entries are skipped.
std::vector<VornEngine::Component*> ComponentsAmong(const ObjectValues& objects);

struct InspectorModelEventArgs {
  std::optional<ObjectValues> Targets;

  std::vector<VornEngine::Component*> TargetComponents() const {
    return Targets ? ComponentsAmong(*Targets) : std::vector<VornEngine::Component*>{};
  }
};

}  // namespace Arbelt::DaRevadi::Models
