/*
 * Hands out and reads back 64-bit identifiers built from an ordinal and a 16-bit local number. New
 * project identifiers run from the open project's counter through GetOrdinalAndId into
 * ToDynamicResourceID, and TakeDynamicIDs makes a batch all or nothing. Library objects need no
 * counter: their static identifiers are computed again from the library's ordinal when its mapping
 * is read, which is why saving them does no work. Dependency resolution goes the other way, taking
 * ordinals out of identifiers before the base class carries on.
 */
#include "project_store/ProjectAsyncImpl64.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "project_store/AssetDB.h"
#include "project_store/ResourceIDs.h"

namespace Arbelt::QvSL {

using VornEngine::Task;

Task<std::vector<std::int64_t>> ProjectAsyncImpl<>::GenerateIdentifiersAsync(int count, Token) {
  if (count < 0) throw VornEngine::ArgumentOutOfRangeException("The count cannot be negative.", "count");
  std::shared_ptr<QvSL::ProjectInfo> info = ProjectState().ProjectInfo();
  if (!info) throw VornEngine::InvalidOperationException("No project is open.");
  // A count of 0 yields an empty list, which is still a value and so is not taken for exhaustion.
  std::optional<std::vector<std::int64_t>> ids = TakeDynamicIDs(*info, count);
  if (!ids) throw VornEngine::InvalidOperationException("Identifiers Exhausted");
  return Task<std::vector<std::int64_t>>::FromResult(std::move(*ids));
}

std::optional<std::vector<std::int64_t>> ProjectAsyncImpl<>::TakeDynamicIDs(QvSL::ProjectInfo& info, int count) {
  // Kept for a batch that runs out midway: with 3 asked for and 2 left, the two already taken are
  // dropped and the counter returns to this value.
  const std::int32_t remembered = info.AssetIdentifier;
  std::vector<std::int64_t> ids;
  ids.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    int ordinal = 0;
    int id = 0;
    if (!GetOrdinalAndId(info.AssetIdentifier, ordinal, id)) {
      info.AssetIdentifier = remembered;
      return std::nullopt;
    }
    ids.push_back(ToDynamicResourceID(ordinal, id));
  }
  return ids;
}

Task<> ProjectAsyncImpl<>::ResolveDependenciesAsync(ProjectItems items, std::unordered_set<std::int64_t> unresolved,
                                                    Token ct) {
  // The loop has to finish before items is moved into the base call, since that call works from
  // the AssetLibraryIDs set here.
  for (const ItemPtr& item : items) {
    auto* asset = dynamic_cast<AssetItem<std::int64_t>*>(item.get());
    // A skipped asset keeps the AssetLibraryIDs it had; one whose dependencies carry no resource
    // bit gets an empty list instead.
    if (!asset || !asset->DependencyIDs || asset->DependencyIDs->empty()) continue;
    std::vector<std::int32_t> ordinals;
    std::unordered_set<std::int32_t> seen;
    for (std::int64_t dependency : *asset->DependencyIDs) {
      // The low bits of a scene object's or an instance's identifier are no ordinal.
      constexpr std::int64_t kResource =
          QvSL::AssetDB<>::m_staticResourceIDMask | QvSL::AssetDB<>::m_dynamicResourceIDMask;
      if ((dependency & kResource) == 0) continue;
      // ToOrdinal needs just the low 32 bits: 0xADF70005 there gives 0xADF7, ordinal 44535, and
      // the local number 5 is dropped.
      const std::int32_t ordinal = ToOrdinal(static_cast<std::int32_t>(dependency));
      if (seen.insert(ordinal).second) ordinals.push_back(ordinal);
    }
    asset->AssetLibraryIDs = std::move(ordinals);
  }
  return ProjectAsyncWithAssetLibraries<std::int64_t>::ResolveDependenciesAsync(std::move(items), std::move(unresolved),
                                                                               std::move(ct));
}

Task<ProjectAsyncImpl<>::IDMap> ProjectAsyncImpl<>::LoadIDsForAssetLibraryAsync(int ordinal, AssetLibraryAsset* library,
                                                                               Token ct) {
  if (!library) throw VornEngine::ArgumentNullException("The library asset is missing.", "asset");
  // The engine object can be destroyed while this routine is suspended, so it is watched through a
  // Ref and tested again after the yield; the raw pointer is not used past this point.
  VornEngine::Ref<AssetLibraryAsset> held = library;
  co_await VornEngine::Dispatcher::Yield();
  ct.ThrowIfCancellationRequested();
  if (!held) throw VornEngine::InvalidOperationException("The library asset was destroyed before its mapping was read.");
  MappingInfo mapping;
  held->LoadIDMappingTo(mapping, true, false);
  IDMap ids;
  for (const auto& [instanceID, persistentID] : mapping.InstanceIDtoPID) {
    // The value depends on the ordinal and persistentID alone, so instances sharing a persistent
    // identifier write the same entry.
    ids[persistentID] = ToStaticResourceID(ordinal, persistentID);
  }
  co_return ids;
}

Task<> ProjectAsyncImpl<>::SaveIDsForAssetLibraryAsync(int, IDMap, Token ct) {
  co_await VornEngine::Dispatcher::Yield();
  ct.ThrowIfCancellationRequested();
}

std::int64_t ProjectAsyncImpl<>::ToStaticResourceID(int ordinal, int id) {
  return ComposeResourceID(QvSL::AssetDB<>::m_staticResourceIDMask, ordinal, id);
}

std::int64_t ProjectAsyncImpl<>::ToDynamicResourceID(int ordinal, int id) {
  return ComposeResourceID(QvSL::AssetDB<>::m_dynamicResourceIDMask, ordinal, id);
}

bool ProjectAsyncImpl<>::GetOrdinalAndId(std::int32_t& counter, int& ordinal, int& id) {
  // A counter of 65541 (1 * 65536 + 5) gives ordinal 44536 and local identifier 5. At 1376256000
  // (21000 * 65536) the ordinal is 65535, one past the last, and the request is refused.
  ordinal = static_cast<int>(static_cast<std::uint32_t>(counter) >> 16) + DYNAMICLIB_FIRST;
  // Read unsigned: a damaged negative counter lies past the last ordinal, not before the first.
  if (static_cast<std::uint32_t>(ordinal) <= static_cast<std::uint32_t>(DYNAMICLIB_LAST)) {
    id = counter & 0xFFFF;
    // The increment carries into the high half, so local identifier 65535 is followed by 0 under
    // the next ordinal.
    ++counter;
    return true;
  }
  VornEngine::Debug::LogError("Unable to generate identifier. Allotted Identifiers range was exhausted");
  id = 0;
  return false;
}

}  // namespace Arbelt::QvSL
