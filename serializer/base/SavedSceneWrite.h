#pragma once
// The object root's before-write step: a saved scene lists the embedded assets its binary block carries. The
// template's routine then writes the embedded assets without those whose block stands in for the standard record,
// into a scratch copy: a write never changes the caller's record, so a second write, or one whose block is not
// written, still holds every asset.

#include <cstddef>
#include <memory>

#include "serializer/base/PersistentRuntimeScene.h"

namespace Arbelt::QvSL {

template <class TID>
void PrepareSavedScene(PersistentObject<TID>& record) {
  if (auto* scene = dynamic_cast<PersistentRuntimeScene<TID>*>(&record)) scene->OnBeforeSerialization();
}

// The embedded assets the standard record holds: the record's own array, or the scratch copy of it with the assets
// that write only their block set to null (the wire leaves null elements out).
template <class TID, class Assets>
const Assets& StandardEmbeddedAssets(const PersistentRuntimeTemplate<TID>& record, Assets& scratch) {
  const auto* scene = dynamic_cast<const PersistentRuntimeScene<TID>*>(&record);
  if (scene == nullptr || !record.EmbeddedAssets) return record.EmbeddedAssets;
  bool leftOut = false;
  for (std::size_t i = 0; i < scene->m_customSerializationAssets.size(); ++i) {
    if (scene->m_customSerializationAssets[i]->AllowStandardSerialization()) continue;
    const auto index = static_cast<std::size_t>(scene->m_customSerializationAssetIndices[i]);
    if (!leftOut) scratch = record.EmbeddedAssets;
    leftOut = true;
    if (index < scratch->size()) (*scratch)[index] = nullptr;
  }
  return leftOut ? scratch : record.EmbeddedAssets;
}

}  // namespace Arbelt::QvSL
