#pragma once
// The library part of the 64-bit identifier map: library objects by instance and by 32-bit persistent id, and
// which keys each loaded library added, so that unloading it takes exactly those out.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvSL {

class AssetLibraryAsset;

class MappingInfo {
 public:
  struct IDLists {
    std::vector<int> InstanceIDs;
    std::vector<std::int32_t> PersistentIDs;
  };

  // Each add refuses a key already present: it logs a warning naming both sides, then throws ArgumentException.
  void Add(AssetLibraryAsset* library, IDLists ids);
  void Add(int instanceID, std::int32_t mappedID);
  void Add(std::int32_t mappedID, VornEngine::Object* object);

  std::unordered_map<int, std::int32_t> InstanceIDtoPID;
  std::unordered_map<std::int32_t, VornEngine::Ref<VornEngine::Object>> PersistentIDtoObj;
  std::unordered_map<VornEngine::Ref<AssetLibraryAsset>, IDLists> LibToIDs;
};

}  // namespace Arbelt::QvSL
