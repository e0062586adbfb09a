#pragma once
// The shape of a terrain: a square grid of height samples over a rectangle of its local space. Sample (x, z) stands
// at (x * Size().x / (resolution - 1), height * Size().y, z * Size().z / (resolution - 1)); heights are normalised,
// 0 at the terrain's base and 1 at Size().y. Bad arguments throw and change nothing. Beside the heights it holds
// what the terrain tools edit: a holes map, detail layers and their prototypes, trees, splat maps over its terrain
// layers, the base-map resolution and the waving-grass settings. Every block, whatever it holds, lies row by row
// along x (element (i, j) at j * width + i) and must lie wholly inside its grid, else nothing is written.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/terrain/DetailPrototype.h"
#include "platform/terrain/TerrainLayer.h"
#include "platform/terrain/TreeInstance.h"
#include "platform/terrain/TreePrototype.h"

namespace VornEngine {

class TerrainData : public DataAsset {
 public:
  // The finest grid a terrain may have, samples along each side.
  static constexpr int kMaxResolution = 4097;

  TerrainData();
  TerrainData& operator=(const TerrainData& other);

  // ---- Grid ----
  // Samples along each side, 2 to kMaxResolution (else ArgumentOutOfRangeException), kept as given; a new
  // resolution sets every height to 0 and fills every hole.
  int HeightmapResolution() const { return m_resolution; }
  void SetHeightmapResolution(int resolution);
  // Width (x), height of a full sample (y) and length (z), in local units: x and z above 0, y 0 or more, all
  // finite (else ArgumentException).
  const Vector3& Size() const { return m_size; }
  void SetSize(const Vector3& size);

  // ---- Heights ----
  // The normalised height of one sample; outside the grid ArgumentOutOfRangeException.
  float GetHeight(int x, int z) const;
  // A block of width x length samples from (xBase, zBase), row by row: element (i, j) is sample (xBase + i,
  // zBase + j) at index j * width + i. The block must lie inside the grid (else ArgumentOutOfRangeException).
  std::vector<float> GetHeights(int xBase, int zBase, int width, int length) const;
  // Writes a block laid out as GetHeights gives it; values are clamped to 0..1. The block must lie inside the grid
  // and heights must hold whole rows of width values, all finite (else ArgumentException or
  // ArgumentOutOfRangeException, before anything is written).
  void SetHeights(int xBase, int zBase, int width, const std::vector<float>& heights);
  // The local height of a sample: its normalised height times Size().y.
  float SampleHeight(int x, int z) const { return m_heights[Index(x, z)] * m_size.y; }

  // ---- Holes ----
  // One flag per grid cell, HolesResolution() a side: true where the surface is, false for a hole. A new terrain
  // has no holes.
  int HolesResolution() const { return m_resolution - 1; }
  std::vector<bool> GetHoles(int xBase, int zBase, int width, int length) const;
  // The block must lie inside the holes map and hold whole rows of width flags (else ArgumentException or
  // ArgumentOutOfRangeException, before anything is written).
  void SetHoles(int xBase, int zBase, int width, const std::vector<bool>& surface);
  // Whether cell (x, z) has its surface; the cell must lie inside the holes map (unchecked, for the ray walk).
  bool HasSurface(int x, int z) const {
    return m_holes.empty() || m_holes[static_cast<std::size_t>(z) * static_cast<std::size_t>(HolesResolution()) +
                                      static_cast<std::size_t>(x)];
  }

  // ---- Details ----
  static constexpr int kMaxDetailResolution = 4048;
  static constexpr int kMinDetailResolutionPerPatch = 8;
  static constexpr int kMaxDetailResolutionPerPatch = 128;
  int DetailResolution() const { return m_detailResolution; }
  int DetailResolutionPerPatch() const { return m_detailResolutionPerPatch; }
  // Densities per side 0 to kMaxDetailResolution, per patch kMinDetailResolutionPerPatch to
  // kMaxDetailResolutionPerPatch (else ArgumentOutOfRangeException); every detail layer becomes zeros.
  void SetDetailResolution(int detailResolution, int resolutionPerPatch);
  const std::vector<std::shared_ptr<DetailPrototype>>& DetailPrototypes() const { return m_detailPrototypes; }
  // One detail layer per prototype; the layers follow their prototype objects (see SetTerrainLayers).
  void SetDetailPrototypes(std::vector<std::shared_ptr<DetailPrototype>> prototypes);
  // The densities of one layer, DetailResolution() rows of DetailResolution(), row by row; a layer that does not
  // exist is an ArgumentOutOfRangeException, and a layer of another size an ArgumentException.
  const std::vector<int>& GetDetailLayer(int layer) const;
  void SetDetailLayer(int layer, std::vector<int> densities);
  // A block of one layer inside the DetailResolution() grid, with the same rules as the heights' blocks.
  std::vector<int> GetDetailLayer(int xBase, int zBase, int width, int length, int layer) const;
  void SetDetailLayer(int xBase, int zBase, int layer, int width, const std::vector<int>& densities);

  // ---- Trees ----
  const std::vector<std::shared_ptr<TreePrototype>>& TreePrototypes() const { return m_treePrototypes; }
  void SetTreePrototypes(std::vector<std::shared_ptr<TreePrototype>> prototypes) {
    m_treePrototypes = std::move(prototypes);
  }
  const std::vector<TreeInstance>& TreeInstances() const { return m_treeInstances; }
  void SetTreeInstances(std::vector<TreeInstance> instances) { m_treeInstances = std::move(instances); }
  // With snapping each tree's y becomes the height under its (x, z), read between the four samples around it; a
  // tree whose x or z is not finite is an ArgumentException and nothing is set.
  void SetTreeInstances(std::vector<TreeInstance> instances, bool snapToHeightmap);

  // ---- Splat maps ----
  // A square map of AlphamapResolution() samples a side, each with one weight per terrain layer.
  static constexpr int kMinAlphamapResolution = 16;
  static constexpr int kMaxAlphamapResolution = 4096;
  int AlphamapResolution() const { return m_alphamapResolution; }
  int AlphamapWidth() const { return m_alphamapResolution; }
  int AlphamapHeight() const { return m_alphamapResolution; }
  int AlphamapLayers() const { return static_cast<int>(m_terrainLayers.size()); }
  // kMinAlphamapResolution to kMaxAlphamapResolution (else ArgumentOutOfRangeException); a new resolution sets every
  // weight to 0.
  void SetAlphamapResolution(int resolution);
  // The layers in weight order. The weights follow the layer objects: new channel i takes the old channel of the
  // same layer object, else old channel i when that layer left the array (a replacement in place), else zeros.
  std::vector<TerrainLayer*> TerrainLayers() const;
  void SetTerrainLayers(const std::vector<TerrainLayer*>& layers);
  // A block of width x height samples from (xBase, yBase), row by row, each sample's weights in layer order. The
  // block must lie inside the map and weights must hold width x height x AlphamapLayers() finite values (else
  // ArgumentOutOfRangeException or ArgumentException, before anything is written).
  std::vector<float> GetAlphamaps(int xBase, int yBase, int width, int height) const;
  void SetAlphamaps(int xBase, int yBase, int width, int height, const std::vector<float>& weights);

  // ---- Change counts (for what draws the terrain) ----
  // Rise with every change of the resolution, size, heights or holes, and of the splat map's resolution, layers or
  // weights; an assignment raises both.
  std::uint64_t SurfaceVersion() const { return m_surfaceVersion; }
  std::uint64_t AlphamapVersion() const { return m_alphamapVersion; }

  // ---- Base map and grass ----
  static constexpr int kMinBaseMapResolution = 16;
  static constexpr int kMaxBaseMapResolution = 2048;
  int BaseMapResolution() const { return m_baseMapResolution; }
  // kMinBaseMapResolution to kMaxBaseMapResolution, else ArgumentOutOfRangeException.
  void SetBaseMapResolution(int resolution);
  float WavingGrassStrength() const { return m_wavingGrassStrength; }
  void SetWavingGrassStrength(float strength) { m_wavingGrassStrength = strength; }
  float WavingGrassAmount() const { return m_wavingGrassAmount; }
  void SetWavingGrassAmount(float amount) { m_wavingGrassAmount = amount; }
  float WavingGrassSpeed() const { return m_wavingGrassSpeed; }
  void SetWavingGrassSpeed(float speed) { m_wavingGrassSpeed = speed; }
  const Color& WavingGrassTint() const { return m_wavingGrassTint; }
  void SetWavingGrassTint(const Color& tint) { m_wavingGrassTint = tint; }

 private:
  std::size_t Index(int x, int z) const {
    return static_cast<std::size_t>(z) * static_cast<std::size_t>(m_resolution) + static_cast<std::size_t>(x);
  }
  // ArgumentOutOfRangeException unless the block lies inside the grid.
  void CheckBlock(long long xBase, long long zBase, long long width, long long length) const;
  // The normalised height at (u, v) of 0..1 across the terrain, between the four samples around it.
  float InterpolatedHeight(float u, float v) const;

  int m_resolution = 33;
  Vector3 m_size{100, 60, 100};
  std::vector<float> m_heights;  // m_resolution rows of m_resolution, row z at z * m_resolution
  std::vector<bool> m_holes;     // HolesResolution() squared, or empty while there are no holes

  int m_detailResolution = 1024;
  int m_detailResolutionPerPatch = 32;
  std::vector<std::shared_ptr<DetailPrototype>> m_detailPrototypes;
  std::vector<std::vector<int>> m_detailLayers;  // one per prototype, each m_detailResolution squared
  std::vector<std::shared_ptr<TreePrototype>> m_treePrototypes;
  std::vector<TreeInstance> m_treeInstances;
  int m_alphamapResolution = 512;
  std::vector<Ref<TerrainLayer>> m_terrainLayers;
  std::vector<float> m_alphamaps;  // m_alphamapResolution rows of as many samples of one weight per layer
  int m_baseMapResolution = 1024;
  float m_wavingGrassStrength = 0.5f;
  float m_wavingGrassAmount = 0.5f;
  float m_wavingGrassSpeed = 0.5f;
  Color m_wavingGrassTint{0.7f, 0.6f, 0.5f, 1};
  std::uint64_t m_surfaceVersion = 0;
  std::uint64_t m_alphamapVersion = 0;
};

}  // namespace VornEngine
