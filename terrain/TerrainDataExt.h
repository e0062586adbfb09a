#pragma once
// The one road through which the terrain tools write terrain data. Every write goes to the terrain's data and is then
// announced by class-level events (the data's own event, then TerrainModified, each with the terrain), so a tool that
// holds derived state learns of every change whichever tool made it. A terrain without data is left alone: the write
// does nothing and raises nothing. Blocks follow the terrain data's rules: a block outside its grid throws before
// anything is written or raised, so callers clip. Writes and raises run on the main thread; subscribing and
// unsubscribing are safe from any thread.

#include <optional>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/terrain/TreeInstance.h"
#include "terrain/TerrainEvent.h"

namespace VornEngine {
class SceneObject;
class Terrain;
class TerrainData;
}  // namespace VornEngine

namespace Arbelt::QvTerrain {

class TerrainDataExt {
 public:
  TerrainDataExt() = delete;
  using Event = TerrainEvent<VornEngine::Terrain&>;

  // ---- Events ----
  static Event& SizeChanged();
  static Event& HeightsChanged();
  static Event& AlphamapsChanged();
  static Event& HolesChanged();
  static Event& DetailsChanged();
  static Event& TreeInstancesChanged();
  static Event& TerrainDataChanged();
  static Event& TerrainModified();

  // ---- Writes ----
  static void SetSize(VornEngine::Terrain& terrain, const VornEngine::Vector3& size);
  static void SetHeights(VornEngine::Terrain& terrain, int x, int z, int width, const std::vector<float>& heights);
  static void SetAlphamaps(VornEngine::Terrain& terrain, int x, int z, int width, int length,
                           const std::vector<float>& weights);
  static void SetHoles(VornEngine::Terrain& terrain, int x, int z, int width, const std::vector<bool>& surface);
  static void SetDetails(VornEngine::Terrain& terrain, int x, int z, int layer, int width,
                         const std::vector<int>& densities);
  static void SetTreeInstances(VornEngine::Terrain& terrain, std::vector<VornEngine::TreeInstance> instances,
                               bool snapToHeightmap);
  // Also with null data, and also on a terrain without data.
  static void SetTerrainData(VornEngine::Terrain& terrain, VornEngine::TerrainData* data);
  // Gives the terrain's collider a fresh copy of the data without holes, so ray casts for painting keep hitting
  // where holes were cut. The collider's previous copy made here is destroyed first; the terrain's own data never
  // is. Without a terrain collider or data nothing happens.
  static void TerrainColliderWithoutHoles(VornEngine::Terrain& terrain);

  // ---- Reads and new data ----
  // None without data.
  static std::optional<std::vector<float>> GetHeights(const VornEngine::Terrain& terrain, int x, int z, int width,
                                                      int length);
  // New data with the same detail resolutions, heightmap resolution, size, heights, holes when asked, the same
  // (shared) terrain layers and every splat weight; no detail layers, detail or tree prototypes, or trees.
  static VornEngine::TerrainData* CopyTerrainData(const VornEngine::TerrainData& data, bool copyHoles);
  // 400 x 128 x 400 at resolution 1026.
  static VornEngine::TerrainData* DefaultTerrainData();
  // One layer of the default texture (the settings service's when one resolves, else the shipped grass) with
  // weight 1 everywhere, no holes, details 1024 a side in patches of 32. Raises nothing.
  static VornEngine::TerrainData* DefaultTerrainData(const VornEngine::Vector3& size, int resolution);
  // "Terrain": a terrain and a terrain collider sharing one default data, centred on the origin with its base at
  // height 0. Not registered with the editor.
  static VornEngine::SceneObject* CreateTerrain();
};

}  // namespace Arbelt::QvTerrain
