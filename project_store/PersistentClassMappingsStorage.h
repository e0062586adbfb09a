#pragma once
// The version of the class mappings a project's records were made from.

#include <string>

namespace Arbelt::QvSL {

struct PersistentClassMappingsStorage {
  std::string Version;
  int PatchCounter = 0;
};

}  // namespace Arbelt::QvSL
