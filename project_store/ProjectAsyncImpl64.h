#pragma once
// ProjectAsyncImpl<>: the task-form store of 64-bit identifiers, over the library layer. Library objects and project
// assets share one identifier space (AssetDB<>'s bit layout). New project identifiers come from the open project's
// counter (ProjectInfo::AssetIdentifier): its high 16 bits give the dynamic ordinal 44535 + h, its low 16 bits the
// local identifier, so the counter serves 21000 ordinals of 65536 identifiers each. A library object's identifier
// follows from its library's ordinal and its local identifier, so nothing about it is stored.

#include <cstdint>

#include "project_store/ProjectAsyncWithAssetLibraries.h"

namespace Arbelt::QvSL {

template <>
class ProjectAsyncImpl<void> : public ProjectAsyncWithAssetLibraries<std::int64_t> {
 public:
  static constexpr int DYNAMICLIB_FIRST = 44535;
  static constexpr int DYNAMICLIB_LAST = 65534;

  // count dynamic identifiers taken from the counter, before the call returns (the token is not consulted). With
  // too few left: the counter is put back, the error is logged and InvalidOperationException "Identifiers
  // Exhausted" is thrown by the call itself. InvalidOperationException without an open project,
  // ArgumentOutOfRangeException for a negative count.
  VornEngine::Task<std::vector<std::int64_t>> GenerateIdentifiersAsync(int count, Token ct) override;
  // Sets each asset's AssetLibraryIDs to the distinct ordinals of its resource dependencies in first-seen order
  // (project ordinals included; other identifiers carry none), then lets the library layer load the libraries they
  // name.
  VornEngine::Task<> ResolveDependenciesAsync(ProjectItems items, std::unordered_set<std::int64_t> unresolved,
                                              Token ct) override;
  // Each persistent identifier of the library's mapping to its static identifier, after one yield.
  VornEngine::Task<IDMap> LoadIDsForAssetLibraryAsync(int ordinal, AssetLibraryAsset* library, Token ct) override;
  // Nothing to keep, after one yield.
  VornEngine::Task<> SaveIDsForAssetLibraryAsync(int ordinal, IDMap ids, Token ct) override;

  // Only the low 16 bits of the ordinal and of the local identifier are kept.
  static std::int64_t ToStaticResourceID(int ordinal, int id);
  static std::int64_t ToDynamicResourceID(int ordinal, int id);
  // Takes the next identifier from the counter: true and the counter advanced, or, past the last dynamic ordinal,
  // false with the error logged, local identifier 0 and the counter unchanged. The ordinal is always written.
  static bool GetOrdinalAndId(std::int32_t& counter, int& ordinal, int& id);
  // The next count dynamic identifiers from the project record's counter; none, with the counter put back, when they
  // run out. Both forms take identifiers by it.
  static std::optional<std::vector<std::int64_t>> TakeDynamicIDs(QvSL::ProjectInfo& info, int count);
  static int ToOrdinal(std::int32_t id) { return static_cast<int>(static_cast<std::uint32_t>(id) >> 16); }
};

}  // namespace Arbelt::QvSL
