// The grid tool's height work: the base and the offsets, the cut-out test, the writes and the two interpolations.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/TerrainDataExt.h"
#include "terrain/TerrainGridHandle.h"
#include "terrain/TerrainGridTool.h"

namespace Arbelt::QvTerrain {
namespace {

// Row-major index of sample (c, r): At(3, 2, 513) is 1029. The cast comes before the product, so
// it is not computed in int. Nothing is checked; callers keep c and r inside [0, res).
std::size_t At(int c, int r, int res) { return static_cast<std::size_t>(r) * res + c; }

}  // namespace

int TerrainGridTool::Resolution() const {
  const VornEngine::TerrainData* data = TerrainData();
  return data ? data->HeightmapResolution() : 0;
}

// (sx, sy, sz): the world distance between neighbouring samples along X and Z, and the height of a normalised 1.
VornEngine::Vector3 TerrainGridTool::SampleSpacing() const {
  const VornEngine::TerrainData* data = TerrainData();
  // A single sample spans no cell and would divide by zero below. The ones also keep the callers'
  // divisions by the spacing defined.
  if (!data || data->HeightmapResolution() < 2) return {1, 1, 1};
  const VornEngine::Vector3 size = data->Size();
  const float cells = static_cast<float>(data->HeightmapResolution() - 1);
  return {size.x / cells, size.y, size.z / cells};
}

// The mask pictures max(size.x, size.z) around the terrain's centre (see the mask renderer), so on a square
// terrain sample (c, r) is read at (c / (res - 1), r / (res - 1)); a longer side leaves a margin on the shorter.
bool TerrainGridTool::IsCutout(int c, int r) const {
  const TerrainToolState* state = m_state.Get();
  const VornEngine::Texture2D* mask = state ? state->CutoutTexture() : nullptr;
  const VornEngine::TerrainData* data = TerrainData();
  if (!mask || !data) return false;
  const VornEngine::Vector3 size = data->Size();
  const VornEngine::Vector3 s = SampleSpacing();
  const float side = std::max(size.x, size.z);
  if (side <= 0) return false;
  // On a terrain 200 by 100 the side is 200, so row 0 reads v = 0.5 - 50 / 200 = 0.25 and the last
  // row 0.75, while u runs from 0 to 1.
  const float u = 0.5f + (c * s.x - size.x / 2) / side;
  const float v = 0.5f + (r * s.z - size.z / 2) / side;
  if (u < 0 || u > 1 || v < 0 || v > 1) return false;
  // Only full alpha cuts a sample out; where the bilinear read blends to 0.5 at the rim of a
  // shape, the sample still takes its offset.
  return VornEngine::Mathf::Approximately(mask->GetPixelBilinear(u, v).a, 1.0f);
}

std::vector<float> TerrainGridTool::FullHeightmap() const {
  const VornEngine::TerrainData* data = TerrainData();
  if (!data) return {};
  const int res = data->HeightmapResolution();
  return data->GetHeights(0, 0, res, res);
}

// Splits the terrain's present heights into the base (m_additiveHeights) and the saved offsets
// (m_interpolatedHeights): a sample at 0.5 with offset 0.2 gets the base 0.3. Without a saved map
// of the right size the offsets are zero and the whole terrain is base. This has to run before
// SetTerrainHeights, which writes nothing until the base has the heightmap's size.
void TerrainGridTool::InitAdditiveAndInterpolatedHeights() {
  const int res = Resolution();
  m_additiveHeights = FullHeightmap();
  m_interpolatedHeights.assign(static_cast<std::size_t>(res) * res, 0.0f);
  const TerrainToolState* state = m_state.Get();
  if (!state || !state->HeightMap || state->HeightMap->size() != m_interpolatedHeights.size() ||
      m_additiveHeights.size() != m_interpolatedHeights.size())
    return;
  const std::vector<float>& offsets = *state->HeightMap;
  for (int r = 0; r < res; ++r)
    for (int c = 0; c < res; ++c) {
      const std::size_t i = At(c, r, res);
      m_interpolatedHeights[i] = offsets[i];
      // A cut-out sample already stands at its bare base in the terrain, so taking the offset off
      // would sink it.
      if (!IsCutout(c, r)) m_additiveHeights[i] -= offsets[i];
    }
}

// Writes base plus offset, block holding the offsets row by row, w to a row. The rectangle must
// lie inside the heightmap, since the base is indexed without a check.
void TerrainGridTool::SetTerrainHeights(int x, int y, int w, int h, const std::vector<float>& block) {
  VornEngine::Terrain* terrain = m_terrain.Get();
  const int res = Resolution();
  if (!terrain || w <= 0 || h <= 0 || m_additiveHeights.size() != static_cast<std::size_t>(res) * res) return;
  std::vector<float> heights(static_cast<std::size_t>(w) * h);
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j) {
      const float base = m_additiveHeights[At(x + j, y + i, res)];
      heights[static_cast<std::size_t>(i) * w + j] =
          IsCutout(x + j, y + i) ? base : block[static_cast<std::size_t>(i) * w + j] + base;
    }
  TerrainDataExt::SetHeights(*terrain, x, y, w, heights);
}

// The result is laid out as SetTerrainHeights expects its block. The rectangle must lie inside the
// heightmap here too; a negative side gives an empty block.
std::vector<float> TerrainGridTool::GetInterpolatedHeights(int x, int y, int w, int h) const {
  const int res = Resolution();
  std::vector<float> block(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0));
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j)
      block[static_cast<std::size_t>(i) * w + j] = m_interpolatedHeights[At(x + j, y + i, res)];
  return block;
}

// Runs after SetTerrainHeights and saves what the terrain really holds, so base plus offset stays
// equal to it: where 0.9 + 0.3 was asked and 1 is read, the offset becomes 0.1. A failed read
// leaves the old offsets in place.
void TerrainGridTool::ReadBackContribution(int x, int y, int w, int h, const std::vector<float>& block) {
  VornEngine::Terrain* terrain = m_terrain.Get();
  TerrainToolState* state = m_state.Get();
  const int res = Resolution();
  if (!terrain || !state || w <= 0 || h <= 0) return;
  const std::optional<std::vector<float>> written = TerrainDataExt::GetHeights(*terrain, x, y, w, h);
  if (!written) return;
  const std::size_t count = static_cast<std::size_t>(res) * res;
  if (!state->HeightMap || state->HeightMap->size() != count) state->HeightMap = std::vector<float>(count, 0.0f);
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j) {
      const std::size_t k = At(x + j, y + i, res);
      const std::size_t b = static_cast<std::size_t>(i) * w + j;
      // A cut-out sample keeps its offset, unwritten, so clearing the holes brings it back.
      const float offset = IsCutout(x + j, y + i) ? block[b] : (*written)[b] - m_additiveHeights[k];
      (*state->HeightMap)[k] = offset;
      m_interpolatedHeights[k] = offset;
    }
}

namespace {

// The samples a grid edit touches: [x0, x1) x [z0, z1), every edge clamped to [0, res].
struct Rect {
  int x0, z0, x1, z1;
  // Clamping both edges, not the width, drops just the part outside: x = -3 and w = 8 give x0 = 0,
  // x1 = 5 and a width of 5.
  Rect(int x, int z, int w, int h, int res)
      : x0(std::clamp(x, 0, res)),
        z0(std::clamp(z, 0, res)),
        x1(std::clamp(x + w, 0, res)),
        z1(std::clamp(z + h, 0, res)) {}
  int W() const { return x1 - x0; }
  int H() const { return z1 - z0; }
  bool Contains(int c, int r) const { return c >= x0 && c < x1 && r >= z0 && r < z1; }
  // Holds only for samples that pass Contains; others would land in a wrong row or outside the
  // block.
  std::size_t Index(int c, int r) const { return static_cast<std::size_t>(r - z0) * W() + (c - x0); }
};

// The neighbourhood of side n around the handle, edge values repeated; entry [r][c] at r·n + c.
void FillNeighbourhood(std::vector<float>& out, int n, int key, int xCount, int zCount,
                       const std::vector<float>& grid) {
  out.assign(static_cast<std::size_t>(n) * n, 0.0f);
  if (xCount <= 0 || zCount <= 0 || key < 0) return;
  // Handles are numbered along X first: with 5 to a row, key 7 is column 2 of row 1, and n = 3
  // then takes columns 1 to 3 and rows 0 to 2.
  const int hx = key % xCount;
  const int hz = key / xCount;
  const int half = n / 2;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const std::size_t k = static_cast<std::size_t>(std::clamp(hz - half + r, 0, zCount - 1)) * xCount +
                            std::clamp(hx - half + c, 0, xCount - 1);
      out[static_cast<std::size_t>(r) * n + c] = k < grid.size() ? grid[k] : 0.0f;
    }
}

}  // namespace

// Stores one handle's offset and recomputes the heights around it; position is (x, offset, z). The
// grid keeps offsets normalised, 30 on a terrain 600 high as 0.05, and takes the new one before
// FillNeighbourhood reads it.
void TerrainGridTool::UpdateTerrain(int key, const VornEngine::Vector3& position) {
  TerrainToolState* state = m_state.Get();
  if (!state || !m_terrain || Resolution() < 2) return;
  const VornEngine::Vector3 s = SampleSpacing();
  if (key < 0)
    VornEngine::Debug::LogError("Handle is not found!");
  else if (state->Grid && static_cast<std::size_t>(key) < state->Grid->size())
    (*state->Grid)[key] = position.y / s.y;
  // Distances become whole samples, cut towards zero: 500 units over 513 samples make a step of
  // about 0.977, so a spacing of 10 (10.24 steps) counts as 10 samples. A spacing below one step
  // gives 0 and ends the update, with the grid entry already stored.
  const Cells cells{static_cast<int>(m_xSpacing / s.x), static_cast<int>(m_zSpacing / s.z),
                    static_cast<int>(position.x / s.x), static_cast<int>(position.z / s.z)};
  if (cells.cx <= 0 || cells.cz <= 0 || !state->Grid) return;
  const bool bicubic = state->Interpolation == Interpolation::Bicubic;
  FillNeighbourhood(m_lerpGrid, bicubic ? 7 : 3, key, static_cast<int>(std::floor(m_xCount)),
                    static_cast<int>(std::floor(m_zCount)), *state->Grid);
  if (bicubic)
    UpdateTerrainBicubic(cells);
  else
    UpdateTerrainBilinear(cells);
}

// The handle shapes the ground two spacings to each side, hence four patches each way. Each patch
// needs four handles in a row, so the four together use columns 0 to 6 of the neighbourhood, with
// the moved handle in the middle at 3.
void TerrainGridTool::UpdateTerrainBicubic(const Cells& cells) {
  const auto [cx, cz, px, pz] = cells;
  const int res = Resolution();
  const int left = px - 2 * cx;
  const int bottom = pz - 2 * cz;
  const Rect rect(left, bottom, 4 * cx, 4 * cz, res);
  if (rect.W() <= 0 || rect.H() <= 0) return;
  std::vector<float> block = GetInterpolatedHeights(rect.x0, rect.z0, rect.W(), rect.H());
  CachedBicubicInterpolator& interpolator = m_interpolator;
  for (int v = 0; v < 4; ++v)
    for (int u = 0; u < 4; ++u) {
      CachedBicubicInterpolator::Patch patch;
      // The patch is indexed X first, the neighbourhood row first. Patch u = 2 starts at sample px
      // and takes columns 2 to 5, the moved handle being its second.
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) patch[i][j] = m_lerpGrid[static_cast<std::size_t>(v + j) * 7 + (u + i)];
      interpolator.UpdateCoefficients(patch);
      for (int sz = 0; sz < cz; ++sz)
        for (int sx = 0; sx < cx; ++sx) {
          const int r = bottom + v * cz + sz;
          const int c = left + u * cx + sx;
          if (!rect.Contains(c, r)) continue;
          block[rect.Index(c, r)] = interpolator.GetValue(static_cast<float>(sx) / cx, static_cast<float>(sz) / cz);
        }
    }
  SetTerrainHeights(rect.x0, rect.z0, rect.W(), rect.H(), block);
  ReadBackContribution(rect.x0, rect.z0, rect.W(), rect.H(), block);
}

// Here the handle reaches one spacing to each side, over four quads of a 3 by 3 neighbourhood.
// With 0.4 at the centre and 0 around it, the middle of the first quad has top = 0 and under =
// 0.2, so it gets 0.1. The rectangle's extra last row and column are not reached by the loops and
// keep the offsets copied into block.
void TerrainGridTool::UpdateTerrainBilinear(const Cells& cells) {
  const auto [cx, cz, px, pz] = cells;
  const auto n = [this](int r, int c) { return m_lerpGrid[static_cast<std::size_t>(r) * 3 + c]; };
  const int res = Resolution();
  const int left = px - cx;
  const int bottom = pz - cz;
  const Rect rect(left, bottom, 2 * cx + 1, 2 * cz + 1, res);
  if (rect.W() <= 0 || rect.H() <= 0) return;
  std::vector<float> block = GetInterpolatedHeights(rect.x0, rect.z0, rect.W(), rect.H());
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < cz; ++k)
        for (int l = 0; l < cx; ++l) {
          const int r = bottom + i * cz + k;
          const int c = left + j * cx + l;
          if (!rect.Contains(c, r)) continue;
          const float tz = std::clamp(static_cast<float>(k) / cz, 0.0f, 1.0f);
          const float tx = std::clamp(static_cast<float>(l) / cx, 0.0f, 1.0f);
          const float top = n(i, j) + tx * (n(i, j + 1) - n(i, j));
          const float under = n(i + 1, j) + tx * (n(i + 1, j + 1) - n(i + 1, j));
          block[rect.Index(c, r)] = top + tz * (under - top);
        }
  SetTerrainHeights(rect.x0, rect.z0, rect.W(), rect.H(), block);
  ReadBackContribution(rect.x0, rect.z0, rect.W(), rect.H(), block);
}

VornEngine::Texture2D* TerrainGridTool::MaskOf(const std::vector<VornEngine::SceneObject*>& objects) const {
  ITerrainCutoutMaskRenderer* renderer = m_cutoutMaskRenderer.Get();
  const VornEngine::TerrainData* data = TerrainData();
  VornEngine::Terrain* terrain = m_terrain.Get();
  if (!renderer || !data || !terrain) return nullptr;
  const VornEngine::Vector3 size = data->Size();
  // The mask is centred on the terrain, half its size from the corner where its position lies;
  // IsCutout's u and v count on that centre.
  return renderer->CreateTerrainMask(data, objects,
                                     terrain->Transform()->Position() + VornEngine::Vector3{size.x / 2, 0, size.z / 2});
}

std::vector<VornEngine::SceneObject*> TerrainGridTool::CreateAndApplyCutoutTexture(
    std::vector<VornEngine::SceneObject*> objects) {
  // Handles and terrains are dropped, as are nulls, so that they don't end up in the mask; the
  // caller gets back the objects really used.
  std::erase_if(objects, [](VornEngine::SceneObject* object) {
    return !object || object->GetComponent<TerrainGridHandle>() || object->GetComponent<VornEngine::Terrain>();
  });
  TerrainToolState* state = m_state.Get();
  if (!state) return objects;
  // The mask has to be set before the heights are written, because SetTerrainHeights asks IsCutout
  // about each sample. Rewriting the whole map lowers newly cut samples to their base and gives
  // freed ones their kept offsets back.
  state->SetCutoutTexture(MaskOf(objects));
  const int res = Resolution();
  SetTerrainHeights(0, 0, res, res, m_interpolatedHeights);
  return objects;
}

}  // namespace Arbelt::QvTerrain
