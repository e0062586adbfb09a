/*
 * Paints by reading a clipped block of splat weights, shifting them cell by cell and writing the
 * block back. BeginPaint takes a snapshot of the whole map and EndPaint hands it on for recording,
 * so the two must enclose the Modify calls of a stroke.
 */
#include "terrain/TerrainTextureBrush.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/BrushStroke.h"
#include "terrain/TerrainDataExt.h"

namespace Arbelt::QvTerrain {
namespace {

std::vector<float> WholeAlphamaps(const VornEngine::TerrainData& data) {
  return data.GetAlphamaps(0, 0, data.AlphamapWidth(), data.AlphamapHeight());
}

void WriteAlphamaps(VornEngine::Terrain& terrain, const std::vector<float>& weights) {
  const VornEngine::TerrainData& data = *terrain.TerrainData();
  TerrainDataExt::SetAlphamaps(terrain, 0, 0, data.AlphamapWidth(), data.AlphamapHeight(), weights);
}

}  // namespace

TerrainTextureBrush::TerrainTextureBrush() : m_oldAlphamaps(WholeAlphamaps, WriteAlphamaps, true) {
  SetBlend(BlendFunction::Add);
}

VornEngine::Vector2 TerrainTextureBrush::Scale() const {
  const VornEngine::TerrainData* data = Data();
  if (!data) return {1, 1};
  // A terrain 500 units wide with 250 splat cells across gives 2 units a cell.
  return {data->Size().x / static_cast<float>(data->AlphamapWidth()),
          data->Size().z / static_cast<float>(data->AlphamapHeight())};
}

void TerrainTextureBrush::BeginPaint() {
  Brush::BeginPaint();
  m_oldAlphamaps.Take(Data());
}

void TerrainTextureBrush::EndPaint() {
  Brush::EndPaint();
  m_oldAlphamaps.Record(m_editor.Get(), Terrain.Get());
}

void TerrainTextureBrush::Modify(BrushCell min, BrushCell max, float value, float opacity) {
  const VornEngine::TerrainData& data = *Data();
  const int layers = data.AlphamapLayers();
  const int painted = TerrainLayerIndex;
  if (!NamesLayer(painted, layers, "terrain layer")) return;
  const Block block = Clip(min, max, data.AlphamapWidth(), data.AlphamapHeight());
  if (block.Empty()) return;
  std::vector<float> weights = data.GetAlphamaps(block.x0, block.z0, block.columns, block.rows);
  for (int i = 0; i < block.rows; ++i) {
    for (int j = 0; j < block.columns; ++j) {
      const float delta = Strength(block, i, j) * value * opacity;
      // Weights lie row by row with a cell's layers side by side: with 4 columns and 3 layers, row
      // 1, column 2 starts at (4 + 2) * 3 = 18.
      float* cell = &weights[(static_cast<std::size_t>(i) * block.columns + j) * layers];
      float sum = 0;
      for (int k = 0; k < layers; ++k) {
        cell[k] = std::clamp(k == painted ? cell[k] + delta : cell[k] - delta, 0.0f, 1.0f);
        sum += cell[k];
      }
      // Weights 0.5, 0.3, 0.2 with 0.25 painted on layer 2 become 0.25, 0.05, 0.45; they sum to
      // 0.75, so layer 0 rises to 0.5.
      if (sum < 1) cell[0] += 1 - sum;
    }
  }
  TerrainDataExt::SetAlphamaps(*Terrain, block.x0, block.z0, block.columns, block.rows, weights);
}

}  // namespace Arbelt::QvTerrain
