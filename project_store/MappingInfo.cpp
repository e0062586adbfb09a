/*
 * Fills the three lookup tables of the library part and refuses duplicate keys. Each Add tries to
 * insert and, when the key exists, leaves the old entry untouched and ends in ThrowDuplicate. The
 * tables are not tied together: an Add that throws does not take back entries made by earlier
 * calls.
 */
#include "project_store/MappingInfo.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/Registry.h"
#include "project_store/AssetLibraryAsset.h"

namespace Arbelt::QvSL {
namespace {

// Null is a real case, as an entry may hold no object. Otherwise the text reads like: Texture2D,
// name: Wall, InstanceID: 42.
std::string Describe(VornEngine::Object* object) {
  if (!object) return "null";
  return Reflection::Registry::TypeOfObject(*object).Name() + ", name: " + object->Name() +
         ", InstanceID: " + std::to_string(object->InstanceId());
}

// Logs before throwing, so the message is on record even if a caller catches the exception.
[[noreturn]] void ThrowDuplicate(const std::string& message) {
  VornEngine::Debug::LogWarning(message);
  throw VornEngine::ArgumentException(message);
}

}  // namespace

void MappingInfo::Add(AssetLibraryAsset* library, IDLists ids) {
  if (!LibToIDs.try_emplace(library, std::move(ids)).second) {
    ThrowDuplicate("Asset library " + library->Name() + " ordinal " + std::to_string(library->Ordinal()) +
                   " already added.");
  }
}

void MappingInfo::Add(int instanceID, std::int32_t mappedID) {
  if (auto [found, added] = InstanceIDtoPID.try_emplace(instanceID, mappedID); !added) {
    ThrowDuplicate("An element with instanceId = " + std::to_string(instanceID) +
                   " already exists. mappedId = " + std::to_string(found->second));
  }
}

void MappingInfo::Add(std::int32_t mappedID, VornEngine::Object* object) {
  if (auto [found, added] = PersistentIDtoObj.try_emplace(mappedID, object); !added) {
    ThrowDuplicate("An element with mappedId = " + std::to_string(mappedID) +
                   " already exists. existing obj = " + Describe(found->second.Get()) +
                   "; new obj = " + Describe(object));
  }
}

}  // namespace Arbelt::QvSL
