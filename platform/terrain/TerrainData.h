#pragma once
// The shape of a terrain: a square grid of height samples over a rectangle of its local space. Sample (x, z) stands
// at (x * Size().x / (resolution - 1), height * Size().y, z * Size().z / (resolution - 1)); heights are normalised,
// 0 at the terrain's base and 1 at Size().y. Bad arguments throw and change nothing.

#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

class TerrainData : public DataAsset {
 public:
  // The finest grid a terrain may have, samples along each side.
  static constexpr int kMaxResolution = 4097;

  TerrainData();
  TerrainData& operator=(const TerrainData& other);

  // ---- Grid ----
  // Samples along each side, 2 to kMaxResolution (else ArgumentOutOfRangeException); a new resolution sets every
  // height to 0.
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

 private:
  std::size_t Index(int x, int z) const {
    return static_cast<std::size_t>(z) * static_cast<std::size_t>(m_resolution) + static_cast<std::size_t>(x);
  }
  // ArgumentOutOfRangeException unless the block lies inside the grid.
  void CheckBlock(long long xBase, long long zBase, long long width, long long length) const;

  int m_resolution = 33;
  Vector3 m_size{100, 60, 100};
  std::vector<float> m_heights;  // m_resolution rows of m_resolution, row z at z * m_resolution
};

}  // namespace VornEngine
