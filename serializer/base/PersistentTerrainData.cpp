// The terrain data's hand-written copying. Its grids travel as flat arrays whose sizes the file states beside them:
// every size is checked against its array and against what the terrain data accepts before anything is made from
// it or set on the live asset, so a damaged record fails with the asset unchanged.
#include "serializer/base/PersistentTerrainData.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::QvSL {

namespace {

using VornEngine::TerrainData;

// The checks below all fail through here, so the message names the member at fault. It never
// returns, so code after a failed check can rely on what was checked.
[[noreturn]] void RefuseTerrain(const char* member, const std::string& why) {
  throw VornEngine::InvalidDataException(fmt::format("The terrain data record's {0} {1}", member, why));
}

// Both ends are allowed; passing the same number as low and high demands exactly that value.
void RequireRange(const char* member, std::int64_t value, std::int64_t low, std::int64_t high) {
  if (value < low || value > high) RefuseTerrain(member, fmt::format("is {0}; it must be {1} to {2}", value, low, high));
}

// The element count of a grid of the sides given, or the member refused when the product overflows.
std::int64_t GridSize(const char* member, std::initializer_list<std::int64_t> sides) {
  std::int64_t product = 1;
  for (std::int64_t side : sides) {
    // A negative side is refused before multiplying, since two of them would give a plausible
    // positive product. A side of 0 is accepted and makes the grid empty.
    if (side < 0 || __builtin_mul_overflow(product, side, &product)) RefuseTerrain(member, "names a grid too large to hold");
  }
  return product;
}

void RequireCount(const char* member, std::size_t count, std::int64_t expected) {
  if (static_cast<std::int64_t>(count) != expected) {
    RefuseTerrain(member, fmt::format("holds {0} values where its sizes give {1}", count, expected));
  }
}

// Catches NaN as well as both infinities, and stops at the first one found.
void RequireFinite(const char* member, const std::vector<float>& values) {
  for (float value : values) {
    if (!std::isfinite(value)) RefuseTerrain(member, "holds a value that is not a finite number");
  }
}

// An absent array counts as 0, the same as an empty one.
std::size_t Length(const auto& array) { return array ? array->size() : 0; }

// The elements of an array member, none when it is absent.
template <class V>
const V& ElementsOf(const std::optional<V>& array) {
  // Static because the caller gets a reference: a local would be gone before the caller's loop
  // reads it.
  static const V none;
  return array ? *array : none;
}

// Every size the write below relies on, against its array and the ranges the live terrain data accepts.
template <class TID>
void CheckSizes(const PersistentTerrainData<TID>& record) {
  // These resolutions are checked even when the record holds no grids, because the write sets them
  // regardless. They also come first because they serve as upper limits for the grid sides below.
  RequireRange("m_heightmapResolution", record.m_heightmapResolution, 2, TerrainData::kMaxResolution);
  RequireRange("m_detailResolution", record.m_detailResolution, 0, TerrainData::kMaxDetailResolution);
  RequireRange("m_detailResolutionPerPatch", record.m_detailResolutionPerPatch,
               TerrainData::kMinDetailResolutionPerPatch, TerrainData::kMaxDetailResolutionPerPatch);
  RequireRange("alphamapResolution", record.alphamapResolution, TerrainData::kMinAlphamapResolution,
               TerrainData::kMaxAlphamapResolution);
  RequireRange("baseMapResolution", record.baseMapResolution, TerrainData::kMinBaseMapResolution,
               TerrainData::kMaxBaseMapResolution);
  // A record without a size is accepted; the write then makes no SetSize call.
  if (record.m_size) {
    const VornEngine::Vector3 size = record.m_size->ToValue();
    const bool finite = std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z);
    if (!finite || !(size.x > 0) || !(size.z > 0) || !(size.y >= 0)) {
      RefuseTerrain("m_size", "is no terrain size (width and length above 0, height 0 or more, all finite)");
    }
  }
  if (record.m_data) {
    // The stored heights may cover less than the full grid. With a resolution of 513, sides of 257
    // and 129 pass and need 257 * 129 = 33153 values.
    RequireRange("m_heightMapWidth", record.m_heightMapWidth, 1, record.m_heightmapResolution);
    RequireRange("m_heightMapHeight", record.m_heightMapHeight, 1, record.m_heightmapResolution);
    RequireCount("m_data", record.m_data->size(),
                 GridSize("m_data", {record.m_heightMapWidth, record.m_heightMapHeight}));
    RequireFinite("m_data", *record.m_data);
  }
  // Three layers on a 512 by 512 map need 512 * 512 * 3 = 786432 weights. With no terrain layers
  // the stated count must be 0, and so must the number of weights.
  if (record.m_alphamaps) {
    RequireRange("m_alphamapWidth", record.m_alphamapWidth, 1, record.alphamapResolution);
    RequireRange("m_alphamapHeight", record.m_alphamapHeight, 1, record.alphamapResolution);
    // The weights are laid out by the stated layer count and set over the layers the record names.
    RequireRange("m_terrainLayersLength", record.m_terrainLayersLength,
                 static_cast<std::int64_t>(Length(record.terrainLayers)),
                 static_cast<std::int64_t>(Length(record.terrainLayers)));
    RequireCount(
        "m_alphamaps", record.m_alphamaps->size(),
        GridSize("m_alphamaps", {record.m_alphamapWidth, record.m_alphamapHeight, record.m_terrainLayersLength}));
    RequireFinite("m_alphamaps", *record.m_alphamaps);
  }
  // Detail grids pair with detail prototypes by position, so the counts must agree. The write sets
  // the grids under this same condition; change both together.
  if (record.m_details && record.detailPrototypes) {
    RequireCount("m_details", record.m_details->size(), static_cast<std::int64_t>(record.detailPrototypes->size()));
    // Each layer is a full square: a resolution of 1024 needs 1048576 values. A missing layer
    // counts as 0 values and so passes only when the resolution is 0.
    const std::int64_t layer = GridSize("m_details", {record.m_detailResolution, record.m_detailResolution});
    for (const auto& details : *record.m_details)
      RequireCount("m_details", details ? Length(details->Array) : 0, layer);
  }
}

}  // namespace

template <class TID>
void PersistentTerrainData<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentObject<TID>::ReadFromImpl(object);
  const TerrainData& data = PersistentSurrogateBase::Cast<TerrainData>(object);
  ReadMembers(data);
  m_detailResolution = data.DetailResolution();
  m_detailResolutionPerPatch = data.DetailResolutionPerPatch();
  const int resolution = data.HeightmapResolution();
  // The whole square is read, so both sides equal the resolution, and the array read below has
  // exactly the count that CheckSizes later asks for.
  m_heightmapResolution = m_heightMapWidth = m_heightMapHeight = resolution;
  m_size = std::make_shared<PersistentVector3<TID>>();
  m_size->SetFrom(data.Size());
  detailPrototypes = this->Assign(data.DetailPrototypes(), [](const auto& prototype) {
    auto record = std::make_shared<PersistentDetailPrototype<TID>>();
    record->SetFrom(prototype.get());
    return record;
  });
  treeInstances = this->Assign(data.TreeInstances(), [](const VornEngine::TreeInstance& instance) {
    auto record = std::make_shared<PersistentTreeInstance<TID>>();
    record->SetFrom(instance);
    return record;
  });
  treePrototypes = this->Assign(data.TreePrototypes(), [](const auto& prototype) {
    auto record = std::make_shared<PersistentTreePrototype<TID>>();
    record->SetFrom(prototype.get());
    return record;
  });
  m_data = data.GetHeights(0, 0, resolution, resolution);
  m_alphamapWidth = data.AlphamapWidth();
  m_alphamapHeight = data.AlphamapHeight();
  // CheckSizes compares this with the number of terrainLayers in the record, so the two have to
  // describe the same layers.
  m_terrainLayersLength = data.AlphamapLayers();
  m_alphamaps = data.GetAlphamaps(0, 0, m_alphamapWidth, m_alphamapHeight);
  std::vector<std::shared_ptr<IntArray>> details;
  // The layer number is the index of its detail prototype, which keeps m_details and
  // detailPrototypes the same length.
  for (int layer = 0; layer < static_cast<int>(data.DetailPrototypes().size()); ++layer) {
    details.push_back(std::make_shared<IntArray>());
    details.back()->Array = data.GetDetailLayer(layer);
  }
  // Without prototypes this stores an empty list, not an absent one.
  m_details = std::move(details);
}

// The order of the setters matters: resolutions go in before the grids measured against them, and
// terrain layers before their weights.
template <class TID>
Reflection::Value PersistentTerrainData<TID>::WriteToImpl(const Reflection::Value& object) {
  TerrainData& data = PersistentSurrogateBase::Cast<TerrainData>(object);
  CheckSizes(*this);
  data.SetDetailResolution(m_detailResolution, m_detailResolutionPerPatch);
  data.SetHeightmapResolution(m_heightmapResolution);
  if (m_size) data.SetSize(m_size->ToValue());
  // Prototypes before the instances that name them; an instance naming no prototype never reaches the terrain.
  std::vector<std::shared_ptr<VornEngine::DetailPrototype>> details;
  for (const auto& record : ElementsOf(detailPrototypes)) {
    // An empty entry becomes a default prototype instead of being skipped. Skipping entry 1 would
    // move entry 2 down and attach its detail grid to the wrong prototype.
    details.push_back(record ? record->ToValue() : std::make_shared<VornEngine::DetailPrototype>());
  }
  data.SetDetailPrototypes(std::move(details));
  std::vector<std::shared_ptr<VornEngine::TreePrototype>> trees;
  for (const auto& record : ElementsOf(treePrototypes)) {
    // Placeholders hold positions here too, because tree instances name their prototype by index.
    trees.push_back(record ? record->ToValue() : std::make_shared<VornEngine::TreePrototype>());
  }
  // Counted before the move below, after which the vector's size can't be relied on.
  const int treeKinds = static_cast<int>(trees.size());
  data.SetTreePrototypes(std::move(trees));
  std::vector<VornEngine::TreeInstance> instances;
  for (const auto& record : ElementsOf(treeInstances)) {
    if (!record) continue;
    const VornEngine::TreeInstance instance = record->ToValue();
    // With 3 prototypes the indices 0 to 2 are kept; an instance naming 3 is logged and dropped
    // while the rest of the restore goes on.
    if (instance.prototypeIndex < 0 || instance.prototypeIndex >= treeKinds) {
      VornEngine::Debug::LogWarningFormat(
          "Terrain data \"{0}\": a tree instance names prototype {1} of {2}; it is left out.", data.Name(),
          instance.prototypeIndex, treeKinds);
      continue;
    }
    instances.push_back(instance);
  }
  data.SetTreeInstances(std::move(instances));
  // Only the width is passed. CheckSizes has tied the count to width times height, so 33153 values
  // at width 257 make 129 rows.
  if (m_data) data.SetHeights(0, 0, m_heightMapWidth, *m_data);
  // The base step: name, flags, grass, the alphamap and base-map resolutions and the layers the weights are over.
  Reflection::Value written = PersistentObject<TID>::WriteToImpl(object);
  WriteMembers(data);
  // Has to follow WriteMembers, which puts in place the alphamap resolution and the layers these
  // weights apply to.
  if (m_alphamaps) data.SetAlphamaps(0, 0, m_alphamapWidth, m_alphamapHeight, *m_alphamaps);
  // Without detailPrototypes the grids were never measured by CheckSizes, and the terrain was
  // given an empty prototype list above.
  if (m_details && detailPrototypes) {
    for (std::size_t layer = 0; layer < m_details->size(); ++layer) {
      const auto& densities = (*m_details)[layer];
      // The empty fallback is reached only at a detail resolution of 0, since CheckSizes refuses a
      // missing layer at any other.
      data.SetDetailLayer(static_cast<int>(layer),
                          densities && densities->Array ? *densities->Array : std::vector<std::int32_t>{});
    }
  }
  return written;
}

// The prototype records are nested, so their identifiers are added here one by one. Tree instances
// are not walked: they refer to prototypes by index.
template <class TID>
void PersistentTerrainData<TID>::GetDepsImpl(GetDepsContext<TID>& context) {
  PersistentObject<TID>::GetDepsImpl(context);
  GetDepsMembers(context);
  for (const auto& record : ElementsOf(detailPrototypes)) {
    if (!record) continue;
    this->AddDep(record->prototype, context);
    this->AddDep(record->prototypeTexture, context);
  }
  for (const auto& record : ElementsOf(treePrototypes)) {
    if (record) this->AddDep(record->objectTemplate, context);
  }
}

// Live counterpart of GetDepsImpl, collecting the same three prototype references from the terrain
// itself. A reference added to one belongs in the other, or the two dependency lists drift apart.
template <class TID>
void PersistentTerrainData<TID>::GetDepsFromImpl(const Reflection::Value& object, GetDepsFromContext& context) {
  PersistentObject<TID>::GetDepsFromImpl(object, context);
  const TerrainData& data = PersistentSurrogateBase::Cast<TerrainData>(object);
  GetDepsFromMembers(data, context);
  for (const auto& prototype : data.DetailPrototypes()) {
    if (!prototype) continue;
    PersistentSurrogate<TID>::AddDep(prototype->prototype.Get(), context);
    PersistentSurrogate<TID>::AddDep(prototype->prototypeTexture.Get(), context);
  }
  for (const auto& prototype : data.TreePrototypes()) {
    if (prototype) PersistentSurrogate<TID>::AddDep(prototype->objectTemplate.Get(), context);
  }
}

// The template bodies are in this source, so a further identifier type needs its own line here to
// link.
template class PersistentTerrainData<std::int64_t>;
template class PersistentTerrainData<Formats::Guid>;

}  // namespace Arbelt::QvSL
