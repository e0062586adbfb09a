#pragma once
// The registered reference fields of an engine object that hold nothing: instance fields whose type is an engine
// object (a scene object, component or asset), those its bases declare included. A scene built in code is checked
// with it for references its builder left unset.

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace Reflection {

// The fields' names, in registration order; none for a type without registered reference fields.
std::vector<std::string> UnsetReferenceFields(const VornEngine::Object& object);

}  // namespace Reflection
