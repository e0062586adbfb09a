#include "platform/terrain/TerrainData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

TerrainData::TerrainData() : m_heights(static_cast<std::size_t>(m_resolution) * m_resolution, 0.0f) {}

TerrainData& TerrainData::operator=(const TerrainData& other) {
  DataAsset::operator=(other);
  m_resolution = other.m_resolution;
  m_size = other.m_size;
  m_heights = other.m_heights;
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

}  // namespace VornEngine
