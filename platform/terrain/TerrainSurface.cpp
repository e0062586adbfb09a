/*
 * Turns a TerrainData into what the terrain drawing shows: a grid mesh with one vertex per height
 * sample, and a texture holding the splat weights. Vertices and triangles are written separately,
 * so a height edit can leave the triangles alone. Both rely on the same row-by-row order, sample
 * (x, z) at z * resolution + x, and vertices must be written before the triangles that index them.
 */
#include "platform/terrain/TerrainSurface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/engine/Color32.h"
#include "platform/engine/Vector2.h"

namespace VornEngine {

void WriteSurfaceVertices(const TerrainData& data, Mesh& mesh) {
  const int res = data.HeightmapResolution();
  const Vector3 size = data.Size();
  const float cells = static_cast<float>(res - 1);
  const float stepX = size.x / cells;
  const float stepZ = size.z / cells;
  // One block copy, checked once, in place of a checked call for each sample.
  const std::vector<float> heights = data.GetHeights(0, 0, res, res);
  const auto height = [&](int x, int z) {
    return heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(res) + static_cast<std::size_t>(x)] *
           size.y;
  };
  // 256 samples a side give exactly 65536 vertices and keep the index format; 257 give 66049 and
  // need wide indices.
  const std::size_t count = static_cast<std::size_t>(res) * static_cast<std::size_t>(res);
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  positions.reserve(count);
  normals.reserve(count);
  uvs.reserve(count);
  for (int z = 0; z < res; ++z) {
    for (int x = 0; x < res; ++x) {
      positions.emplace_back(static_cast<float>(x) * stepX, height(x, z), static_cast<float>(z) * stepZ);
      // Central differences, one-sided at the edges.
      const int x0 = std::max(x - 1, 0);
      const int x1 = std::min(x + 1, res - 1);
      const int z0 = std::max(z - 1, 0);
      const int z1 = std::min(z + 1, res - 1);
      // Divides by the span really used: two steps inside the grid, one at an edge. As the
      // resolution is at least 2, the span is never zero.
      const float slopeX = (height(x1, z) - height(x0, z)) / (static_cast<float>(x1 - x0) * stepX);
      const float slopeZ = (height(x, z1) - height(x, z0)) / (static_cast<float>(z1 - z0) * stepZ);
      // A flat spot gives (0, 1, 0); a rise of 1 per unit along x leans the normal back to about
      // (-0.71, 0.71, 0).
      normals.push_back(Vector3(-slopeX, 1, -slopeZ).Normalized());
      uvs.emplace_back(static_cast<float>(x) / cells, static_cast<float>(z) / cells);
    }
  }
  // Wide indices first: a mesh under 16-bit indices refuses more than 65536 vertices.
  if (count > 65536) mesh.SetIndexFormat(IndexFormat::UInt32);
  mesh.SetVertices(std::move(positions));
  mesh.SetNormals(std::move(normals));
  mesh.SetUv(uvs);
  // The box covers the full height range, whatever the samples hold.
  mesh.SetBounds(Bounds(size * 0.5f, size));
}

// The surface flags must number (resolution - 1) squared, row by row; a false flag leaves out both
// triangles of its cell.
void WriteSurfaceTriangles(const TerrainData& data, const std::vector<bool>& surface, Mesh& mesh) {
  const int res = data.HeightmapResolution();
  const int cells = res - 1;
  std::vector<int> triangles;
  triangles.reserve(static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells) * 6);
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      if (!surface[static_cast<std::size_t>(z) * static_cast<std::size_t>(cells) + static_cast<std::size_t>(x)]) {
        continue;
      }
      // On a grid of 33, cell (2, 1) has a = 35, b = 68, c = 69 and d = 36.
      const int a = z * res + x;  // (x, z)
      const int b = a + res;      // (x, z + 1)
      const int c = b + 1;        // (x + 1, z + 1)
      const int d = a + 1;        // (x + 1, z)
      // Clockwise seen from above: both face up.
      triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
  }
  mesh.SetTriangles(std::move(triangles), 0, false);
  mesh.SetBounds(Bounds(data.Size() * 0.5f, data.Size()));
}

void WriteControlTexture(const TerrainData& data, Texture2D& texture) {
  const int res = data.AlphamapResolution();
  const int layers = data.AlphamapLayers();
  if (texture.Width() != res || texture.Height() != res) texture.Reinitialize(res, res);
  const std::size_t count = static_cast<std::size_t>(res) * static_cast<std::size_t>(res);
  // Without layers each texel stays at full red, which gives the first splat slot the whole
  // weight.
  std::vector<Color32> texels(count, Color32{255, 0, 0, 0});
  if (layers > 0) {
    const std::vector<float> weights = data.GetAlphamaps(0, 0, res, res);
    const int drawn = std::min(layers, kDrawnTerrainLayers);
    for (std::size_t sample = 0; sample < count; ++sample) {
      std::uint8_t channel[kDrawnTerrainLayers] = {0, 0, 0, 0};
      for (int layer = 0; layer < drawn; ++layer) {
        // The stride is the full layer count, not the drawn one: with 6 layers, sample 2 of layer
        // 1 is at index 13.
        const float weight = weights[sample * static_cast<std::size_t>(layers) + static_cast<std::size_t>(layer)];
        // Clamping keeps the result within a byte, and rounding takes 0.5 to 128.
        channel[layer] = static_cast<std::uint8_t>(std::lround(std::clamp(weight, 0.0f, 1.0f) * 255.0f));
      }
      texels[sample] = Color32{channel[0], channel[1], channel[2], channel[3]};
    }
  }
  texture.SetPixels32(texels);
  texture.Apply(false);
}

}  // namespace VornEngine
