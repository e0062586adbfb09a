#pragma once
// The object root's after-read step: a saved scene read from an older file holds its embedded assets and their ids
// in the scene's own fields; they move to the template's. The 32-bit identifiers of the oldest files become ids of
// the second identifier space ((1 << 33) | identifier): a 64-bit id as it stands, while no Guid is made from a
// number, so a Guid-family scene of that form fails to read; beside ids of the newer form they are dropped, so one
// read settles a record. Only the root's read runs it, once per record read through the root; the step before a
// write is SavedSceneWrite.h.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "serializer/base/PersistentRuntimeScene.h"

namespace Arbelt::QvSL {

template <class TID>
TID SavedSceneAssetId(std::int32_t identifier) {
  const std::uint64_t id = (std::uint64_t{1} << 33) | static_cast<std::uint32_t>(identifier);
  if constexpr (std::is_same_v<TID, std::int64_t>) {
    return static_cast<std::int64_t>(id);
  } else {
    throw VornEngine::InvalidCastException(
        "AssetIdentifiers: a 64-bit identifier of an older scene cannot be converted to a Guid");
  }
}

template <class TID>
void UpgradeSavedScene(PersistentRuntimeScene<TID>& scene) {
  if (scene.AssetIdentifiers) {
    if (!scene.AssetIds) {
      std::vector<TID> ids;
      ids.reserve(scene.AssetIdentifiers->size());
      for (std::int32_t identifier : *scene.AssetIdentifiers) ids.push_back(SavedSceneAssetId<TID>(identifier));
      scene.AssetIds = std::move(ids);
    }
    // Beside ids of the newer form the 32-bit list is their older copy. Kept, it would be converted by the next
    // read, once the ids below have moved on, and a record read, written and read again would change.
    scene.AssetIdentifiers.reset();
  }
  if (scene.AssetIds && !scene.EmbeddedAssetIds) {
    scene.EmbeddedAssetIds = std::move(scene.AssetIds);
    scene.AssetIds.reset();
  }
  if (scene.Assets && !scene.EmbeddedAssets) {
    scene.EmbeddedAssets = std::move(scene.Assets);
    scene.Assets.reset();
  }
}

template <class TID>
void UpgradeSavedScene(const std::shared_ptr<PersistentObject<TID>>& record) {
  if (auto* scene = dynamic_cast<PersistentRuntimeScene<TID>*>(record.get())) UpgradeSavedScene(*scene);
}

}  // namespace Arbelt::QvSL
