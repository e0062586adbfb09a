#include "platform/terrain/TerrainData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

namespace {

void CheckRange(int value, int low, int high, const char* what, const char* parameter) {
  if (value < low || value > high) {
    throw ArgumentOutOfRangeException(std::string(what) + " must be " + std::to_string(low) + " to " +
                                          std::to_string(high) + "; " + std::to_string(value) + " was given.",
                                      parameter);
  }
}

std::size_t Squared(int side) { return static_cast<std::size_t>(side) * static_cast<std::size_t>(side); }

}  // namespace

TerrainData::TerrainData() : m_heights(static_cast<std::size_t>(m_resolution) * m_resolution, 0.0f) {}

TerrainData& TerrainData::operator=(const TerrainData& other) {
  DataAsset::operator=(other);
  m_resolution = other.m_resolution;
  m_size = other.m_size;
  m_heights = other.m_heights;
  m_detailResolution = other.m_detailResolution;
  m_detailResolutionPerPatch = other.m_detailResolutionPerPatch;
  m_detailPrototypes = other.m_detailPrototypes;
  m_detailLayers = other.m_detailLayers;
  m_treePrototypes = other.m_treePrototypes;
  m_treeInstances = other.m_treeInstances;
  m_alphamapResolution = other.m_alphamapResolution;
  m_terrainLayers = other.m_terrainLayers;
  m_alphamaps = other.m_alphamaps;
  m_baseMapResolution = other.m_baseMapResolution;
  m_wavingGrassStrength = other.m_wavingGrassStrength;
  m_wavingGrassAmount = other.m_wavingGrassAmount;
  m_wavingGrassSpeed = other.m_wavingGrassSpeed;
  m_wavingGrassTint = other.m_wavingGrassTint;
  return *this;
}

// ---- Grid ----

void TerrainData::SetHeightmapResolution(int resolution) {
  if (resolution < 2 || resolution > kMaxResolution) {
    throw ArgumentOutOfRangeException("A terrain's heightmap resolution must be 2 to " +
                                          std::to_string(kMaxResolution) + "; " + std::to_string(resolution) +
                                          " was given.",
                                      "resolution");
  }
  m_resolution = resolution;
  m_heights.assign(static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution), 0.0f);
}

void TerrainData::SetSize(const Vector3& size) {
  const bool finite = std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z);
  if (!finite || !(size.x > 0) || !(size.z > 0) || !(size.y >= 0)) {
    throw ArgumentException("A terrain's width and length must be above 0 and its height 0 or more, all finite.",
                            "size");
  }
  m_size = size;
}

// ---- Heights ----

// In 64 bits, so that no pair of large arguments can overflow into the grid.
void TerrainData::CheckBlock(long long xBase, long long zBase, long long width, long long length) const {
  const bool inside = xBase >= 0 && zBase >= 0 && width >= 0 && length >= 0 && xBase + width <= m_resolution &&
                      zBase + length <= m_resolution;
  if (!inside) {
    throw ArgumentOutOfRangeException("The block of " + std::to_string(width) + " x " + std::to_string(length) +
                                          " samples from (" + std::to_string(xBase) + ", " + std::to_string(zBase) +
                                          ") does not lie inside the " + std::to_string(m_resolution) + " x " +
                                          std::to_string(m_resolution) + " grid.",
                                      "xBase");
  }
}

float TerrainData::GetHeight(int x, int z) const {
  CheckBlock(x, z, 1, 1);
  return m_heights[Index(x, z)];
}

std::vector<float> TerrainData::GetHeights(int xBase, int zBase, int width, int length) const {
  CheckBlock(xBase, zBase, width, length);
  std::vector<float> block;
  block.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(length));
  for (int z = zBase; z < zBase + length; ++z) {
    const auto row = m_heights.begin() + static_cast<std::ptrdiff_t>(Index(xBase, z));
    block.insert(block.end(), row, row + width);
  }
  return block;
}

void TerrainData::SetHeights(int xBase, int zBase, int width, const std::vector<float>& heights) {
  if (width <= 0 || heights.size() % static_cast<std::size_t>(width) != 0) {
    throw ArgumentException("The heights must be whole rows of " + std::to_string(width) + " values; " +
                                std::to_string(heights.size()) + " were given.",
                            "heights");
  }
  if (!std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); })) {
    throw ArgumentException("A terrain height must be a finite number.", "heights");
  }
  const auto length = static_cast<long long>(heights.size() / static_cast<std::size_t>(width));
  CheckBlock(xBase, zBase, width, length);
  for (int j = 0; j < static_cast<int>(length); ++j) {
    for (int i = 0; i < width; ++i) {
      const float h = heights[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + static_cast<std::size_t>(i)];
      m_heights[Index(xBase + i, zBase + j)] = std::clamp(h, 0.0f, 1.0f);
    }
  }
}

// ---- Details ----

void TerrainData::SetDetailResolution(int detailResolution, int resolutionPerPatch) {
  CheckRange(detailResolution, 0, kMaxDetailResolution, "A terrain's detail resolution", "detailResolution");
  CheckRange(resolutionPerPatch, kMinDetailResolutionPerPatch, kMaxDetailResolutionPerPatch,
             "A terrain's detail resolution per patch", "resolutionPerPatch");
  m_detailResolution = detailResolution;
  m_detailResolutionPerPatch = resolutionPerPatch;
  for (auto& layer : m_detailLayers) layer.assign(Squared(detailResolution), 0);
}

void TerrainData::SetDetailPrototypes(std::vector<std::shared_ptr<DetailPrototype>> prototypes) {
  m_detailLayers.resize(prototypes.size(), std::vector<int>(Squared(m_detailResolution), 0));
  m_detailPrototypes = std::move(prototypes);
}

const std::vector<int>& TerrainData::GetDetailLayer(int layer) const {
  CheckRange(layer, 0, static_cast<int>(m_detailLayers.size()) - 1, "A detail layer index", "layer");
  return m_detailLayers[static_cast<std::size_t>(layer)];
}

void TerrainData::SetDetailLayer(int layer, std::vector<int> densities) {
  CheckRange(layer, 0, static_cast<int>(m_detailLayers.size()) - 1, "A detail layer index", "layer");
  if (densities.size() != Squared(m_detailResolution)) {
    throw ArgumentException("A detail layer must hold " + std::to_string(Squared(m_detailResolution)) +
                                " densities; " + std::to_string(densities.size()) + " were given.",
                            "densities");
  }
  m_detailLayers[static_cast<std::size_t>(layer)] = std::move(densities);
}

// ---- Splat maps ----

void TerrainData::SetAlphamapResolution(int resolution) {
  CheckRange(resolution, kMinAlphamapResolution, kMaxAlphamapResolution, "A terrain's alphamap resolution",
             "resolution");
  m_alphamapResolution = resolution;
  m_alphamaps.assign(Squared(resolution) * m_terrainLayers.size(), 0.0f);
}

std::vector<TerrainLayer*> TerrainData::TerrainLayers() const {
  std::vector<TerrainLayer*> layers;
  layers.reserve(m_terrainLayers.size());
  for (const auto& layer : m_terrainLayers) layers.push_back(layer.Get());
  return layers;
}

void TerrainData::SetTerrainLayers(const std::vector<TerrainLayer*>& layers) {
  const bool resized = layers.size() != m_terrainLayers.size();
  m_terrainLayers.assign(layers.begin(), layers.end());
  if (resized) m_alphamaps.assign(Squared(m_alphamapResolution) * layers.size(), 0.0f);
}

std::vector<float> TerrainData::GetAlphamaps(int xBase, int yBase, int width, int height) const {
  const bool inside = xBase >= 0 && yBase >= 0 && width >= 0 && height >= 0 &&
                      static_cast<long long>(xBase) + width <= m_alphamapResolution &&
                      static_cast<long long>(yBase) + height <= m_alphamapResolution;
  if (!inside) throw ArgumentOutOfRangeException("The block does not lie inside the splat map.", "xBase");
  const std::size_t layers = m_terrainLayers.size();
  std::vector<float> block;
  block.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * layers);
  for (int y = yBase; y < yBase + height; ++y) {
    const std::size_t row = (static_cast<std::size_t>(y) * m_alphamapResolution + xBase) * layers;
    block.insert(block.end(), m_alphamaps.begin() + static_cast<std::ptrdiff_t>(row),
                 m_alphamaps.begin() + static_cast<std::ptrdiff_t>(row + width * layers));
  }
  return block;
}

void TerrainData::SetAlphamaps(int xBase, int yBase, int width, int height, const std::vector<float>& weights) {
  const bool inside = xBase >= 0 && yBase >= 0 && width >= 0 && height >= 0 &&
                      static_cast<long long>(xBase) + width <= m_alphamapResolution &&
                      static_cast<long long>(yBase) + height <= m_alphamapResolution;
  if (!inside) throw ArgumentOutOfRangeException("The block does not lie inside the splat map.", "xBase");
  const std::size_t layers = m_terrainLayers.size();
  if (weights.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * layers) {
    throw ArgumentException("The weights must be " + std::to_string(width) + " x " + std::to_string(height) +
                                " samples of " + std::to_string(layers) + " layers.",
                            "weights");
  }
  if (!std::all_of(weights.begin(), weights.end(), [](float w) { return std::isfinite(w); })) {
    throw ArgumentException("A splat weight must be a finite number.", "weights");
  }
  const std::size_t rowLength = static_cast<std::size_t>(width) * layers;
  for (int j = 0; j < height; ++j) {
    const std::size_t row = (static_cast<std::size_t>(yBase + j) * m_alphamapResolution + xBase) * layers;
    std::copy_n(weights.begin() + static_cast<std::ptrdiff_t>(j * rowLength), rowLength,
                m_alphamaps.begin() + static_cast<std::ptrdiff_t>(row));
  }
}

// ---- Base map ----

void TerrainData::SetBaseMapResolution(int resolution) {
  CheckRange(resolution, kMinBaseMapResolution, kMaxBaseMapResolution, "A terrain's base map resolution",
             "resolution");
  m_baseMapResolution = resolution;
}

}  // namespace VornEngine
