/*
 * Paints one detail layer with densities of 1 or 0: BeginPaint saves the whole layer, Modify
 * writes clipped blocks through TerrainDataExt, and EndPaint hands the saved and the current
 * densities to RecordStroke. The layer index is remembered with the saved densities, and -1 means
 * there is nothing to record.
 */
#include "terrain/TerrainDetailsBrush.h"

#include <cstddef>
#include <utility>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/BrushStroke.h"
#include "terrain/TerrainDataExt.h"

namespace Arbelt::QvTerrain {
namespace {

constexpr float kRepeatDelay = 0.3f;

int DetailLayers(const VornEngine::TerrainData& data) { return static_cast<int>(data.DetailPrototypes().size()); }

std::vector<int> WholeLayer(const VornEngine::TerrainData& data, int layer) {
  const int resolution = data.DetailResolution();
  return data.GetDetailLayer(0, 0, resolution, resolution, layer);
}

}  // namespace

TerrainDetailsBrush::TerrainDetailsBrush() { SetBlend(BlendFunction::Add); }

VornEngine::Vector2 TerrainDetailsBrush::Scale() const {
  const VornEngine::TerrainData* data = Data();
  if (!data) return {1, 1};
  const auto resolution = static_cast<float>(data->DetailResolution());
  // Size of one detail cell: a terrain 400 wide at detail resolution 1024 gives 400 / 1024 =
  // 0.390625.
  return {data->Size().x / resolution, data->Size().z / resolution};
}

void TerrainDetailsBrush::BeginPaint() {
  Brush::BeginPaint();
  m_firstModification = true;
  const VornEngine::TerrainData* data = Data();
  const bool layerExists = data && TerrainDetailIndex >= 0 && TerrainDetailIndex < DetailLayers(*data);
  m_oldDetailsLayer = layerExists ? TerrainDetailIndex : -1;
  m_oldDetails = layerExists ? WholeLayer(*data, TerrainDetailIndex) : std::vector<int>{};
}

void TerrainDetailsBrush::EndPaint() {
  Brush::EndPaint();
  std::vector<int> old = std::move(m_oldDetails);
  m_oldDetails.clear();
  // Reset so that a second EndPaint without a new BeginPaint records nothing. The index is checked
  // again below because the layer may have been removed during the stroke.
  const int layer = std::exchange(m_oldDetailsLayer, -1);
  VornEngine::Terrain* terrain = Terrain.Get();
  const VornEngine::TerrainData* data = terrain ? terrain->TerrainData() : nullptr;
  if (!data || layer < 0 || layer >= DetailLayers(*data)) return;
  RecordStroke(m_editor.Get(), *terrain, std::move(old), WholeLayer(*data, layer),
               [layer](VornEngine::Terrain& t, const std::vector<int>& densities) {
                 TerrainDataExt::SetDetails(t, 0, 0, layer, t.TerrainData()->DetailResolution(), densities);
               });
}

// Holds back a resting brush. The first call of a stroke stores its block and lets it paint; that
// block is then skipped for 0.3 seconds, so after painting at 10.0 it is skipped at 10.2 and
// paints at 10.4, while a different block paints at once.
bool TerrainDetailsBrush::Repeats(BrushCell min, BrushCell max) {
  if (std::exchange(m_firstModification, false)) {
    m_minPos = min;
    m_maxPos = max;
    m_nextModificationTime = VornEngine::Time::SinceStart() + kRepeatDelay;
    return false;
  }
  return VornEngine::Time::SinceStart() < m_nextModificationTime && min == m_minPos && max == m_maxPos;
}

void TerrainDetailsBrush::Modify(BrushCell min, BrushCell max, float value, float opacity) {
  const VornEngine::TerrainData& data = *Data();
  const int layer = TerrainDetailIndex;
  if (!NamesLayer(layer, DetailLayers(data), "detail layer")) return;
  // Erasing does not wait: a value of 0 or less never reaches Repeats.
  if (value > 0 && Repeats(min, max)) return;
  const int resolution = data.DetailResolution();
  const Block block = Clip(min, max, resolution, resolution);
  if (block.Empty()) return;
  std::vector<int> densities = data.GetDetailLayer(block.x0, block.z0, block.columns, block.rows, layer);
  const int density = value > 0 ? 1 : 0;
  bool changed = false;
  for (int i = 0; i < block.rows; ++i) {
    for (int j = 0; j < block.columns; ++j) {
      if (Strength(block, i, j) <= 0.5f || VornEngine::Random::Value() >= opacity) continue;
      densities[static_cast<std::size_t>(i) * block.columns + j] = density;
      changed = true;
    }
  }
  // When no cell was hit the middle one is set, so a small or faint brush still has an effect; 5
  // rows by 4 columns give index 2 * 4 + 2 = 10.
  if (!changed) densities[static_cast<std::size_t>(block.rows / 2) * block.columns + block.columns / 2] = density;
  TerrainDataExt::SetDetails(*Terrain, block.x0, block.z0, layer, block.columns, densities);
}

}  // namespace Arbelt::QvTerrain
