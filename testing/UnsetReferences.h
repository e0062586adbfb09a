#pragma once
// Finds the scene references a scene's builder left unset: every reference field the type registry knows of, on
// every component of the loaded scenes (inactive ones included). A field counts when its type is an engine object
// (a scene object, component or asset); the engine's own types are left out, whose empty references are defaults.

#include <string>
#include <string_view>
#include <vector>

namespace Tavrin::Testing {

// One "object path: Type.field" per unset reference, in the order the components were created. With a module
// prefix, only the components whose types were registered in a module of that prefix are read (a scene that shows
// a library checks its own components, not the library's).
std::vector<std::string> UnsetReferences(std::string_view modulePrefix = "");

}  // namespace Tavrin::Testing
