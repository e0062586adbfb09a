#pragma once
// Finds the scene references a scene's builder left unset: every reference field the type registry knows of, on
// every component of the loaded scenes (inactive ones included). A field counts when its type is an engine object
// (a scene object, component or asset); the engine's own types are left out, whose empty references are defaults.

#include <string>
#include <vector>

namespace Tavrin::Testing {

// One "object path: Type.field" per unset reference, in the order the components were created.
std::vector<std::string> UnsetReferences();

}  // namespace Tavrin::Testing
