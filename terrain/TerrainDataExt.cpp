/*
 * Routes changes to a terrain through one place so that the rest of the editor hears about them. A
 * write goes to the terrain's data first, then raises the event for that kind of change, then the
 * general one, so a subscriber already sees the new state. The remaining methods read heights,
 * copy data, build default data and create a ready terrain, and they raise no events, except for
 * the collider update, which does.
 */
#include "terrain/TerrainDataExt.h"

#include <algorithm>
#include <unordered_set>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/FilterMode.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "terrain/ITerrainSettings.h"

namespace Arbelt::QvTerrain {

using VornEngine::Terrain;
using VornEngine::TerrainData;

namespace {

// The collider copies this road made, by instance id: only these may be destroyed when a fresh one replaces them.
// Main thread only, like the writes.
std::unordered_set<int>& ColliderCopies() {
  // Built on first use, so it does not depend on the order in which static objects are
  // initialised.
  static std::unordered_set<int> copies;
  return copies;
}

// The events live for the whole run: subscribers unsubscribe themselves.
template <int N>
TerrainDataExt::Event& EventNumber() {
  // Each number makes its own instantiation with its own static event. Two accessors given the
  // same number would share one event, so a new one needs an unused number.
  static TerrainDataExt::Event event;
  return event;
}

void Announce(TerrainDataExt::Event& changed, Terrain& terrain) {
  // The specific event comes before the general one; a listener on both is called twice for one
  // change.
  changed.Raise(terrain);
  TerrainDataExt::TerrainModified().Raise(terrain);
}

// Writes through the terrain's data and announces it; nothing at all without data.
template <class Write>
void Edit(Terrain& terrain, TerrainDataExt::Event& changed, Write write) {
  TerrainData* data = terrain.TerrainData();
  if (!data) return;
  write(*data);
  Announce(changed, terrain);
}

VornEngine::Texture2D* DefaultTexture() {
  // Registered settings have the last word, even if their texture is null; the built-in texture is
  // loaded only when no settings are registered.
  if (const auto* settings = QvCommon::IOC::Resolve<ITerrainSettings>()) return settings->DefaultTexture();
  return VornEngine::Resources::Load<VornEngine::Texture2D>(kBuiltInTerrainTexture);
}

}  // namespace

// ---- Events ----

TerrainDataExt::Event& TerrainDataExt::SizeChanged() { return EventNumber<0>(); }
TerrainDataExt::Event& TerrainDataExt::HeightsChanged() { return EventNumber<1>(); }
TerrainDataExt::Event& TerrainDataExt::AlphamapsChanged() { return EventNumber<2>(); }
TerrainDataExt::Event& TerrainDataExt::HolesChanged() { return EventNumber<3>(); }
TerrainDataExt::Event& TerrainDataExt::DetailsChanged() { return EventNumber<4>(); }
TerrainDataExt::Event& TerrainDataExt::TreeInstancesChanged() { return EventNumber<5>(); }
TerrainDataExt::Event& TerrainDataExt::TerrainDataChanged() { return EventNumber<6>(); }
TerrainDataExt::Event& TerrainDataExt::TerrainModified() { return EventNumber<7>(); }

// ---- Writes ----

void TerrainDataExt::SetSize(Terrain& terrain, const VornEngine::Vector3& size) {
  // The lambda can hold the arguments by reference because Edit runs it before returning and does
  // not store it.
  Edit(terrain, SizeChanged(), [&](TerrainData& data) { data.SetSize(size); });
}

void TerrainDataExt::SetHeights(Terrain& terrain, int x, int z, int width, const std::vector<float>& heights) {
  Edit(terrain, HeightsChanged(), [&](TerrainData& data) { data.SetHeights(x, z, width, heights); });
}

void TerrainDataExt::SetAlphamaps(Terrain& terrain, int x, int z, int width, int length,
                                  const std::vector<float>& weights) {
  Edit(terrain, AlphamapsChanged(), [&](TerrainData& data) { data.SetAlphamaps(x, z, width, length, weights); });
}

void TerrainDataExt::SetHoles(Terrain& terrain, int x, int z, int width, const std::vector<bool>& surface) {
  Edit(terrain, HolesChanged(), [&](TerrainData& data) { data.SetHoles(x, z, width, surface); });
}

void TerrainDataExt::SetDetails(Terrain& terrain, int x, int z, int layer, int width,
                                const std::vector<int>& densities) {
  Edit(terrain, DetailsChanged(), [&](TerrainData& data) { data.SetDetailLayer(x, z, layer, width, densities); });
}

void TerrainDataExt::SetTreeInstances(Terrain& terrain, std::vector<VornEngine::TreeInstance> instances,
                                      bool snapToHeightmap) {
  // The list is moved into the data, sparing a copy; the parameter is the method's own, so the
  // caller's list is affected only if the caller moved it in.
  Edit(terrain, TreeInstancesChanged(),
       [&](TerrainData& data) { data.SetTreeInstances(std::move(instances), snapToHeightmap); });
}

void TerrainDataExt::SetTerrainData(Terrain& terrain, TerrainData* data) {
  // Bypasses Edit on purpose: the change is announced even when the new data is null or the
  // terrain had none before.
  terrain.SetTerrainData(data);
  Announce(TerrainDataChanged(), terrain);
}

void TerrainDataExt::TerrainColliderWithoutHoles(Terrain& terrain) {
  auto* collider = terrain.SceneObject()->GetComponent<VornEngine::TerrainCollider>();
  const TerrainData* data = terrain.TerrainData();
  if (!collider || !data) return;
  // The collider gets its own copy with no holes carried over, while the terrain keeps drawing
  // from the data that has them.
  TerrainData* copy = CopyTerrainData(*data, false);
  TerrainData* previous = collider->TerrainData();
  collider->SetTerrainData(copy);
  // Erasing doubles as the ownership test. On the first call the collider usually holds the
  // terrain's own data, which is left alone, and copy A is recorded; on the second, A is found,
  // erased and destroyed, and copy B takes over. Data that was put there by other code is not in
  // the set and survives. The collider already points to the new copy by now, so it never refers
  // to destroyed data.
  if (previous && previous != data && ColliderCopies().erase(previous->InstanceId()) > 0) {
    VornEngine::Object::DestroyImmediate(previous);
  }
  ColliderCopies().insert(copy->InstanceId());
  // The terrain's own data is the same as before; the event is raised because the collider's data
  // was replaced.
  Announce(TerrainDataChanged(), terrain);
}

// ---- Reads and new data ----

std::optional<std::vector<float>> TerrainDataExt::GetHeights(const Terrain& terrain, int x, int z, int width,
                                                             int length) {
  const TerrainData* data = terrain.TerrainData();
  // An empty optional means the terrain has no data, which a caller can tell apart from an empty
  // block of heights.
  if (!data) return std::nullopt;
  return data->GetHeights(x, z, width, length);
}

// Copies size, heights, layers and their weights, and holes on request. Of the details only the
// resolution is taken, and tree instances are not copied. The new asset is the caller's to keep or
// destroy. Resolutions are set before the blocks that depend on them.
TerrainData* TerrainDataExt::CopyTerrainData(const TerrainData& data, bool copyHoles) {
  auto* copy = VornEngine::DataAsset::Create<TerrainData>();
  copy->SetDetailResolution(data.DetailResolution(), data.DetailResolutionPerPatch());
  const int resolution = data.HeightmapResolution();
  copy->SetHeightmapResolution(resolution);
  copy->SetSize(data.Size());
  copy->SetHeights(0, 0, resolution, data.GetHeights(0, 0, resolution, resolution));
  if (copyHoles) {
    const int holes = data.HolesResolution();
    copy->SetHoles(0, 0, holes, data.GetHoles(0, 0, holes, holes));
  }
  copy->SetAlphamapResolution(data.AlphamapResolution());
  // Layers go in before the weights, because the weight block holds one value per layer for each
  // cell. The layer objects themselves are shared with the source data, not cloned.
  copy->SetTerrainLayers(data.TerrainLayers());
  const int side = data.AlphamapResolution();
  copy->SetAlphamaps(0, 0, side, side, data.GetAlphamaps(0, 0, side, side));
  return copy;
}

TerrainData* TerrainDataExt::DefaultTerrainData() { return DefaultTerrainData({400, 128, 400}, 1026); }

TerrainData* TerrainDataExt::DefaultTerrainData(const VornEngine::Vector3& size, int resolution) {
  auto* data = VornEngine::DataAsset::Create<TerrainData>();
  data->SetDetailResolution(1024, 32);
  data->SetHeightmapResolution(resolution);
  data->SetSize(size);
  data->SetHoles(0, 0, 1, {true});

  VornEngine::Texture2D* texture = DefaultTexture();
  // These settings are written to the shared texture itself, so everything else that uses it sees
  // them as well.
  if (texture && QvCommon::RenderPipelineInfo::Type() == QvCommon::RPType::Scalable) {
    texture->SetMipMapBias(0);
    texture->SetAnisoLevel(9);
    texture->SetFilterMode(VornEngine::FilterMode::Trilinear);
  }
  auto* layer = VornEngine::DataAsset::Create<VornEngine::TerrainLayer>();
  layer->SetDiffuseTexture(texture);
  data->SetTerrainLayers({layer});
  if (texture) texture->SetHideFlags(VornEngine::HideFlags::None);

  const int side = data->AlphamapResolution();
  std::vector<float> weights = data->GetAlphamaps(0, 0, side, side);
  const std::size_t layers = static_cast<std::size_t>(data->AlphamapLayers());
  // Weights are stored cell by cell with the layers side by side, so stepping by the layer count
  // reaches the first layer of each cell: with two layers the indices are 0, 2, 4. The layer was
  // added above, which keeps the step from being zero and the loop from never ending.
  for (std::size_t cell = 0; cell < weights.size(); cell += layers) weights[cell] = 1;
  data->SetAlphamaps(0, 0, side, side, weights);
  return data;
}

VornEngine::SceneObject* TerrainDataExt::CreateTerrain() {
  TerrainData* data = DefaultTerrainData();
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Terrain");
  object->AddComponent<Terrain>()->SetTerrainData(data);
  // Terrain and collider share one data object here, so edits to it reach both until
  // TerrainColliderWithoutHoles gives the collider a copy.
  object->AddComponent<VornEngine::TerrainCollider>()->SetTerrainData(data);
  const VornEngine::Vector3& size = data->Size();
  // A terrain extends from its corner, so it is moved back by half its size to centre it on the
  // origin: 400 by 400 is placed at (-200, 0, -200).
  object->Transform()->SetPosition({-size.x / 2, 0, -size.z / 2});
  return object;
}

}  // namespace Arbelt::QvTerrain
