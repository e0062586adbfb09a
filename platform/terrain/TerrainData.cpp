/*
 * Checks and edits the grids of one terrain: heights, holes, detail densities and splat weights,
 * each kept as a flat array, row after row along x. An edit is validated before it touches the
 * stored grid, so a rejected argument leaves the data as it was. Changing a grid's resolution
 * clears that grid and does not resample it. When the list of detail prototypes or terrain layers
 * changes, Sources decides which old data follows which entry. Edits of the surface and of the
 * splat weights raise separate version counters, so a reader that remembers the last number can
 * tell that something changed.
 */
#include "platform/terrain/TerrainData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

namespace {

// Both ends are allowed. Callers that check an index pass size - 1 as the high end; for an empty
// list that is 0 to -1, which no value meets, so each index throws.
void CheckRange(int value, int low, int high, const char* what, const char* parameter) {
  if (value < low || value > high) {
    throw ArgumentOutOfRangeException(std::string(what) + " must be " + std::to_string(low) + " to " +
                                          std::to_string(high) + "; " + std::to_string(value) + " was given.",
                                      parameter);
  }
}

std::size_t Squared(int side) { return static_cast<std::size_t>(side) * static_cast<std::size_t>(side); }

// In 64 bits, so that no pair of large arguments can overflow into the grid.
void CheckBlockIn(long long side, long long xBase, long long zBase, long long width, long long length,
                  const char* grid) {
  // The far edge may touch the side: in a grid of 5, xBase 3 with width 2 passes and width 3 does
  // not. An empty block passes too, even at xBase 5.
  const bool inside =
      xBase >= 0 && zBase >= 0 && width >= 0 && length >= 0 && xBase + width <= side && zBase + length <= side;
  if (!inside) {
    throw ArgumentOutOfRangeException("The block of " + std::to_string(width) + " x " + std::to_string(length) +
                                          " from (" + std::to_string(xBase) + ", " + std::to_string(zBase) +
                                          ") does not lie inside the " + std::to_string(side) + " x " +
                                          std::to_string(side) + " " + grid + ".",
                                      "xBase");
  }
}

// The number of rows in a block of width values a row, or ArgumentException unless it holds whole rows.
template <class Values>
long long RowsOf(int width, const Values& values, const char* parameter) {
  // The width is tested first, since the remainder by 0 is undefined. Twelve values at width 4 are
  // 3 rows, at width 5 they throw; no values at a positive width are 0 rows.
  if (width <= 0 || values.size() % static_cast<std::size_t>(width) != 0) {
    throw ArgumentException("A block must be whole rows of " + std::to_string(width) + " values; " +
                                std::to_string(values.size()) + " were given.",
                            parameter);
  }
  return static_cast<long long>(values.size() / static_cast<std::size_t>(width));
}

// Copies a block out row by row and packs it, so entry (i, j) of the result is at j * width + i.
// With side 5, base (1, 2) and width 3 the rows start at 2 * 5 + 1 = 11 and then 16. There are no
// checks here: the caller has already passed the block through CheckBlockIn. Iterators are used,
// not pointers, because the holes are a vector<bool>, which has no plain array of elements.
template <class Value>
std::vector<Value> ReadBlock(const std::vector<Value>& grid, int side, int xBase, int zBase, int width, int length) {
  std::vector<Value> block;
  block.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(length));
  for (int z = zBase; z < zBase + length; ++z) {
    const auto row = grid.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(z) * side + xBase);
    block.insert(block.end(), row, row + width);
  }
  return block;
}

// The reverse of ReadBlock, with the row count taken from the block's size. The width must be
// above 0 and the block must fit; callers ensure both with RowsOf and a bounds check, and without
// them the copy would write outside the grid.
template <class Value>
void WriteBlock(std::vector<Value>& grid, int side, int xBase, int zBase, int width, const std::vector<Value>& block) {
  const int length = static_cast<int>(block.size() / static_cast<std::size_t>(width));
  for (int j = 0; j < length; ++j) {
    const auto from = block.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(j) * width);
    std::copy(from, from + width,
              grid.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(zBase + j) * side + xBase));
  }
}

// Where each entry of a new array takes its data from in the old one: the entry of the same object, else the
// entry at the same index when its object left the array (replaced in place), else nothing (-1).
template <class T>
std::vector<int> Sources(const std::vector<const T*>& before, const std::vector<const T*>& after) {
  // Finds the first match by address, not by the fields' values. A null entry is never found, so
  // it counts as absent.
  const auto find = [](const std::vector<const T*>& in, const T* object) {
    const auto at = object ? std::find(in.begin(), in.end(), object) : in.end();
    return at == in.end() ? -1 : static_cast<int>(at - in.begin());
  };
  std::vector<int> sources;
  sources.reserve(after.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    int source = find(before, after[i]);
    // From [A, B, C] to [C, X, A] the sources are 2, 1, 0: X takes over index 1 because B is gone.
    // From [A, B] to [X, A, B] X gets -1, as A, which held index 0, is still in the list and keeps
    // its data. An object listed twice gets the same source twice.
    if (source < 0 && i < before.size() && find(after, before[i]) < 0) source = static_cast<int>(i);
    sources.push_back(source);
  }
  return sources;
}

// Borrowed pointers for comparing only; they are good as long as the shared pointers they came
// from.
template <class Pointer>
auto Raw(const std::vector<Pointer>& pointers) {
  std::vector<const typename Pointer::element_type*> raw;
  raw.reserve(pointers.size());
  for (const auto& pointer : pointers) raw.push_back(pointer.get());
  return raw;
}

}  // namespace

// Uses the member's default resolution, so m_resolution has to be declared before m_heights in the
// class; members are initialised in declaration order.
TerrainData::TerrainData() : m_heights(static_cast<std::size_t>(m_resolution) * m_resolution, 0.0f) {}

// Written by hand because the version counters must not be copied: they are raised instead, so
// that a reader of this object notices the new contents even when both objects had equal counts. A
// new data member has to be added to this list or assignment will leave it out. The detail
// prototypes are shared pointers, so both objects refer to the same prototypes afterwards.
TerrainData& TerrainData::operator=(const TerrainData& other) {
  DataAsset::operator=(other);
  m_resolution = other.m_resolution;
  m_size = other.m_size;
  m_heights = other.m_heights;
  m_holes = other.m_holes;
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
  ++m_surfaceVersion;
  ++m_alphamapVersion;
  return *this;
}

// ---- Grid ----

void TerrainData::SetHeightmapResolution(int resolution) {
  // Two samples a side make the smallest grid with a cell in it. InterpolatedHeight and the
  // collider's height field both count on resolution - 1 being at least 1.
  if (resolution < 2 || resolution > kMaxResolution) {
    throw ArgumentOutOfRangeException("A terrain's heightmap resolution must be 2 to " +
                                          std::to_string(kMaxResolution) + "; " + std::to_string(resolution) +
                                          " was given.",
                                      "resolution");
  }
  m_resolution = resolution;
  m_heights.assign(static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution), 0.0f);
  // An empty holes map stands for surface everywhere, so the new grid starts flat at height 0 and
  // without holes.
  m_holes.clear();
  ++m_surfaceVersion;
}

void TerrainData::SetSize(const Vector3& size) {
  const bool finite = std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z);
  // A width or length of 0 would give cells of no size, and the collider divides by the cell size.
  // A height of 0 is allowed and makes a flat terrain.
  if (!finite || !(size.x > 0) || !(size.z > 0) || !(size.y >= 0)) {
    throw ArgumentException("A terrain's width and length must be above 0 and its height 0 or more, all finite.",
                            "size");
  }
  m_size = size;
  ++m_surfaceVersion;
}

// ---- Heights ----

void TerrainData::CheckBlock(long long xBase, long long zBase, long long width, long long length) const {
  // The height grid's form of the check; ints widen to 64 bits on the way in.
  CheckBlockIn(m_resolution, xBase, zBase, width, length, "height grid");
}

float TerrainData::GetHeight(int x, int z) const {
  CheckBlock(x, z, 1, 1);
  return m_heights[Index(x, z)];
}

std::vector<float> TerrainData::GetHeights(int xBase, int zBase, int width, int length) const {
  CheckBlock(xBase, zBase, width, length);
  return ReadBlock(m_heights, m_resolution, xBase, zBase, width, length);
}

// Heights are shares of Size().y and are clamped to 0..1, so 1.5 is stored as 1. Non-finite values
// are refused first, because clamping cannot bring NaN into the range.
void TerrainData::SetHeights(int xBase, int zBase, int width, const std::vector<float>& heights) {
  const long long length = RowsOf(width, heights, "heights");
  if (!std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); })) {
    throw ArgumentException("A terrain height must be a finite number.", "heights");
  }
  CheckBlock(xBase, zBase, width, length);
  // Narrowing the row count is harmless here, as CheckBlock has just limited it to the grid's
  // side.
  for (int j = 0; j < static_cast<int>(length); ++j) {
    for (int i = 0; i < width; ++i) {
      const float h = heights[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + static_cast<std::size_t>(i)];
      m_heights[Index(xBase + i, zBase + j)] = std::clamp(h, 0.0f, 1.0f);
    }
  }
  ++m_surfaceVersion;
}

// Blends the four samples around (u, v), first along x on the two rows and then along z. The
// result is the stored 0..1 share, not a world height, and holes are ignored. Between samples it
// can differ a little from the collider, which uses two flat triangles a cell. The arguments must
// not be NaN, as the clamp would let it through to the integer conversion.
float TerrainData::InterpolatedHeight(float u, float v) const {
  const float cells = static_cast<float>(m_resolution - 1);
  const float x = std::clamp(u, 0.0f, 1.0f) * cells;
  const float z = std::clamp(v, 0.0f, 1.0f) * cells;
  // Keeps x0 + 1 inside the grid at the far edge. With 5 samples, u = 0.6 gives x = 2.4, cell 2
  // and fx = 0.4; u = 1 gives x = 4, which is held to cell 3 with fx = 1 and so reads the last
  // sample exactly.
  const int x0 = std::min(static_cast<int>(x), m_resolution - 2);
  const int z0 = std::min(static_cast<int>(z), m_resolution - 2);
  const float fx = x - static_cast<float>(x0);
  const float fz = z - static_cast<float>(z0);
  const float near = m_heights[Index(x0, z0)] + (m_heights[Index(x0 + 1, z0)] - m_heights[Index(x0, z0)]) * fx;
  const float far =
      m_heights[Index(x0, z0 + 1)] + (m_heights[Index(x0 + 1, z0 + 1)] - m_heights[Index(x0, z0 + 1)]) * fx;
  return near + (far - near) * fz;
}

// ---- Holes ----

std::vector<bool> TerrainData::GetHoles(int xBase, int zBase, int width, int length) const {
  CheckBlockIn(HolesResolution(), xBase, zBase, width, length, "holes map");
  // No map is stored until SetHoles is first called; true means surface.
  if (m_holes.empty()) return std::vector<bool>(static_cast<std::size_t>(width) * static_cast<std::size_t>(length), true);
  return ReadBlock(m_holes, HolesResolution(), xBase, zBase, width, length);
}

void TerrainData::SetHoles(int xBase, int zBase, int width, const std::vector<bool>& surface) {
  CheckBlockIn(HolesResolution(), xBase, zBase, width, RowsOf(width, surface, "surface"), "holes map");
  // The full map is made only after the block has passed its checks, so a refused call does not
  // create one.
  if (m_holes.empty()) m_holes.assign(Squared(HolesResolution()), true);
  WriteBlock(m_holes, HolesResolution(), xBase, zBase, width, surface);
  ++m_surfaceVersion;
}

// ---- Details ----

void TerrainData::SetDetailResolution(int detailResolution, int resolutionPerPatch) {
  // Both arguments are checked before either is stored, so a bad patch resolution does not leave a
  // changed detail resolution behind.
  CheckRange(detailResolution, 0, kMaxDetailResolution, "A terrain's detail resolution", "detailResolution");
  CheckRange(resolutionPerPatch, kMinDetailResolutionPerPatch, kMaxDetailResolutionPerPatch,
             "A terrain's detail resolution per patch", "resolutionPerPatch");
  m_detailResolution = detailResolution;
  m_detailResolutionPerPatch = resolutionPerPatch;
  // Each layer must keep exactly one density per grid entry, so all are emptied to 0, even when
  // the resolution is the same as before. At resolution 0 the layers hold nothing.
  for (auto& layer : m_detailLayers) layer.assign(Squared(detailResolution), 0);
}

// Keeps one density layer per prototype, in the same order. Prototypes are matched by object, so a
// reordered list takes its densities along and an equal copy of a prototype counts as a new
// object.
void TerrainData::SetDetailPrototypes(std::vector<std::shared_ptr<DetailPrototype>> prototypes) {
  const std::vector<int> sources = Sources(Raw(m_detailPrototypes), Raw(prototypes));
  std::vector<std::vector<int>> layers;
  layers.reserve(sources.size());
  for (const int source : sources) {
    // Copied, not moved: a prototype listed twice reads the same old layer twice.
    layers.push_back(source >= 0 ? m_detailLayers[static_cast<std::size_t>(source)]
                                 : std::vector<int>(Squared(m_detailResolution), 0));
  }
  m_detailLayers = std::move(layers);
  m_detailPrototypes = std::move(prototypes);
}

// A reference into the stored layers. SetDetailPrototypes replaces those arrays, so it must not be
// kept across that call.
const std::vector<int>& TerrainData::GetDetailLayer(int layer) const {
  CheckRange(layer, 0, static_cast<int>(m_detailLayers.size()) - 1, "A detail layer index", "layer");
  return m_detailLayers[static_cast<std::size_t>(layer)];
}

void TerrainData::SetDetailLayer(int layer, std::vector<int> densities) {
  CheckRange(layer, 0, static_cast<int>(m_detailLayers.size()) - 1, "A detail layer index", "layer");
  // Keeps the layer's size equal to the grid's, which the block reads and writes rely on.
  if (densities.size() != Squared(m_detailResolution)) {
    throw ArgumentException("A detail layer must hold " + std::to_string(Squared(m_detailResolution)) +
                                " densities; " + std::to_string(densities.size()) + " were given.",
                            "densities");
  }
  m_detailLayers[static_cast<std::size_t>(layer)] = std::move(densities);
}

std::vector<int> TerrainData::GetDetailLayer(int xBase, int zBase, int width, int length, int layer) const {
  const std::vector<int>& densities = GetDetailLayer(layer);
  CheckBlockIn(m_detailResolution, xBase, zBase, width, length, "detail grid");
  return ReadBlock(densities, m_detailResolution, xBase, zBase, width, length);
}

// The layer comes before the width here, but after the length in the reading overload. All are
// ints, so swapped arguments compile.
void TerrainData::SetDetailLayer(int xBase, int zBase, int layer, int width, const std::vector<int>& densities) {
  // Called only for its range check, before the layer is indexed below.
  GetDetailLayer(layer);
  CheckBlockIn(m_detailResolution, xBase, zBase, width, RowsOf(width, densities, "densities"), "detail grid");
  WriteBlock(m_detailLayers[static_cast<std::size_t>(layer)], m_detailResolution, xBase, zBase, width, densities);
}

// ---- Trees ----

void TerrainData::SetTreeInstances(std::vector<TreeInstance> instances, bool snapToHeightmap) {
  if (snapToHeightmap) {
    for (const TreeInstance& tree : instances) {
      if (!std::isfinite(tree.position.x) || !std::isfinite(tree.position.z)) {
        throw ArgumentException("A tree's position across the terrain must be finite.", "instances");
      }
    }
    for (TreeInstance& tree : instances) tree.position.y = InterpolatedHeight(tree.position.x, tree.position.z);
  }
  m_treeInstances = std::move(instances);
}

// ---- Splat maps ----

void TerrainData::SetAlphamapResolution(int resolution) {
  CheckRange(resolution, kMinAlphamapResolution, kMaxAlphamapResolution, "A terrain's alphamap resolution",
             "resolution");
  m_alphamapResolution = resolution;
  // The array holds one weight per layer for each sample. All start at 0, so no layer has any
  // weight until SetAlphamaps is called.
  m_alphamaps.assign(Squared(resolution) * m_terrainLayers.size(), 0.0f);
  ++m_alphamapVersion;
}

std::vector<TerrainLayer*> TerrainData::TerrainLayers() const {
  std::vector<TerrainLayer*> layers;
  layers.reserve(m_terrainLayers.size());
  for (const auto& layer : m_terrainLayers) layers.push_back(layer.Get());
  return layers;
}

void TerrainData::SetTerrainLayers(const std::vector<TerrainLayer*>& layers) {
  // Taken before the member changes, since it is needed both to match the layers and to know the
  // old spacing of the weights.
  const std::vector<TerrainLayer*> before = TerrainLayers();
  const std::vector<int> sources = Sources(std::vector<const TerrainLayer*>(before.begin(), before.end()),
                                           std::vector<const TerrainLayer*>(layers.begin(), layers.end()));
  const std::size_t oldCount = before.size();
  const std::size_t newCount = layers.size();
  std::vector<float> weights(Squared(m_alphamapResolution) * newCount, 0.0f);
  for (std::size_t sample = 0; sample < Squared(m_alphamapResolution); ++sample) {
    for (std::size_t i = 0; i < newCount; ++i) {
      if (sources[i] >= 0) {
        // A sample's weights lie side by side, so a change in the number of layers moves them all.
        // Going from 2 to 3 layers, old layer 1 of sample 4 is at 4 * 2 + 1 = 9 and, as new layer
        // 2, lands at 4 * 3 + 2 = 14. Layers without a source stay 0, and the remaining weights
        // are not rescaled when a layer is dropped.
        weights[sample * newCount + i] = m_alphamaps[sample * oldCount + static_cast<std::size_t>(sources[i])];
      }
    }
  }
  m_terrainLayers.assign(layers.begin(), layers.end());
  m_alphamaps = std::move(weights);
  ++m_alphamapVersion;
}

std::vector<float> TerrainData::GetAlphamaps(int xBase, int yBase, int width, int height) const {
  CheckBlockIn(m_alphamapResolution, xBase, yBase, width, height, "splat map");
  const std::size_t layers = m_terrainLayers.size();
  std::vector<float> block;
  block.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * layers);
  for (int y = yBase; y < yBase + height; ++y) {
    // Rows are counted in samples and then multiplied by the layers: at resolution 16 with 3
    // layers, sample (2, 1) starts at (16 + 2) * 3 = 54. Without layers the result is empty.
    const std::size_t row = (static_cast<std::size_t>(y) * m_alphamapResolution + xBase) * layers;
    block.insert(block.end(), m_alphamaps.begin() + static_cast<std::ptrdiff_t>(row),
                 m_alphamaps.begin() + static_cast<std::ptrdiff_t>(row + width * layers));
  }
  return block;
}

void TerrainData::SetAlphamaps(int xBase, int yBase, int width, int height, const std::vector<float>& weights) {
  // Comes first because it rules out negative sizes, which the casts in the next check would turn
  // into huge numbers.
  CheckBlockIn(m_alphamapResolution, xBase, yBase, width, height, "splat map");
  const std::size_t layers = m_terrainLayers.size();
  if (weights.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * layers) {
    throw ArgumentException("The weights must be " + std::to_string(width) + " x " + std::to_string(height) +
                                " samples of " + std::to_string(layers) + " layers.",
                            "weights");
  }
  // Weights only have to be finite; unlike heights they are neither clamped nor made to sum to 1.
  if (!std::all_of(weights.begin(), weights.end(), [](float w) { return std::isfinite(w); })) {
    throw ArgumentException("A splat weight must be a finite number.", "weights");
  }
  const std::size_t rowLength = static_cast<std::size_t>(width) * layers;
  for (int j = 0; j < height; ++j) {
    const std::size_t row = (static_cast<std::size_t>(yBase + j) * m_alphamapResolution + xBase) * layers;
    std::copy_n(weights.begin() + static_cast<std::ptrdiff_t>(j * rowLength), rowLength,
                m_alphamaps.begin() + static_cast<std::ptrdiff_t>(row));
  }
  ++m_alphamapVersion;
}

// ---- Base map ----

void TerrainData::SetBaseMapResolution(int resolution) {
  CheckRange(resolution, kMinBaseMapResolution, kMaxBaseMapResolution, "A terrain's base map resolution",
             "resolution");
  // Only the number is stored: no grid depends on it here and neither version counter moves.
  m_baseMapResolution = resolution;
}

}  // namespace VornEngine
