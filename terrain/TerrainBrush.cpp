/*
 * Edits a terrain's heightmap in strokes. BeginPaint takes a snapshot of all heights and EndPaint
 * records it against the editor, so the two must bracket the Paint calls. Paint filters and scales
 * the value before the base brush gets it; Modify and Smooth then read a clipped block of heights,
 * change it in memory and write it back in one call.
 */
#include "terrain/TerrainBrush.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/BrushStroke.h"
#include "terrain/TerrainDataExt.h"

namespace Arbelt::QvTerrain {
namespace {

// Smoothing speed per unit of the projector's value; the step is capped at the whole distance to the mean, so a long
// frame lands on the mean rather than overshooting it and oscillating.
constexpr float kSmoothRate = 26;

std::vector<float> WholeHeightmap(const VornEngine::TerrainData& data) {
  const int resolution = data.HeightmapResolution();
  return data.GetHeights(0, 0, resolution, resolution);
}

void WriteHeightmap(VornEngine::Terrain& terrain, const std::vector<float>& heights) {
  TerrainDataExt::SetHeights(terrain, 0, 0, terrain.TerrainData()->HeightmapResolution(), heights);
}

}  // namespace

TerrainBrush::TerrainBrush() : m_oldHeightmap(WholeHeightmap, WriteHeightmap, true) { SetBlend(BlendFunction::Add); }

void TerrainBrush::BeginPaint() {
  Brush::BeginPaint();
  m_oldHeightmap.Take(Data());
}

void TerrainBrush::EndPaint() {
  Brush::EndPaint();
  m_oldHeightmap.Record(m_editor.Get(), Terrain.Get());
}

void TerrainBrush::Paint(const VornEngine::Vector3& position, float value, float opacity) {
  if (!Terrain) {
    VornEngine::Debug::LogWarning("Terrain is null");
    return;
  }
  if (!Data()) return;
  // The sign is tested before the inversion, so a disallowed negative value is dropped even when
  // InvertValue would make it positive.
  if (value < 0 && !AllowNegativeValue) return;
  if (InvertValue) value = -value;
  Brush::Paint(position, ClampValue(value), opacity);
}

// On a terrain 600 high a value of 100 gives 100 / 6000, a sixtieth of the height or 10 world
// units. Paint checks the data first because this reads it unguarded.
float TerrainBrush::ClampValue(float value) const { return value / (Data()->Size().y * 10); }

void TerrainBrush::Modify(BrushCell min, BrushCell max, float value, float opacity) {
  const int resolution = Data()->HeightmapResolution();
  const Block block = Clip(min, max, resolution, resolution);
  if (block.Empty() || !m_blender) return;
  std::vector<float> heights = Data()->GetHeights(block.x0, block.z0, block.columns, block.rows);
  for (int i = 0; i < block.rows; ++i) {
    for (int j = 0; j < block.columns; ++j) {
      float& h = heights[static_cast<std::size_t>(i) * block.columns + j];
      h = m_blender(h, Strength(block, i, j) * value * opacity);
    }
  }
  TerrainDataExt::SetHeights(*Terrain, block.x0, block.z0, block.columns, heights);
}

void TerrainBrush::Smooth(BrushCell min, BrushCell max, float value, float opacity) {
  const int resolution = Data()->HeightmapResolution();
  const Block block = Clip(min, max, resolution, resolution);
  if (block.Empty()) return;
  std::vector<float> heights = Data()->GetHeights(block.x0, block.z0, block.columns, block.rows);
  const auto at = [&](int i, int j) -> float& {
    // Neighbours outside the block are replaced by the nearest cell inside it, so at a corner the
    // cell counts itself twice in the mean.
    i = std::clamp(i, 0, block.rows - 1);
    j = std::clamp(j, 0, block.columns - 1);
    return heights[static_cast<std::size_t>(i) * block.columns + j];
  };
  // In place, row by row: the row above and the cell to the left already hold their smoothed heights.
  for (int i = 0; i < block.rows; ++i) {
    for (int j = 0; j < block.columns; ++j) {
      float& h = at(i, j);
      const float mean = (at(i - 1, j) + at(i + 1, j) + at(i, j - 1) + at(i, j + 1)) / 4;
      // A value of 0.01 at full strength and opacity moves 0.26 of the way to the mean; 0.05 would
      // give 1.3 and is cut to 1.
      const float step = std::min(value * kSmoothRate * Strength(block, i, j) * opacity, 1.0f);
      h += step * (mean - h);
    }
  }
  TerrainDataExt::SetHeights(*Terrain, block.x0, block.z0, block.columns, heights);
}

void TerrainStampBrush::BeginPaint() {
  TerrainBrush::BeginPaint();
  m_allowPaint = true;
}

void TerrainStampBrush::EndPaint() {
  TerrainBrush::EndPaint();
  m_allowPaint = false;
}

void TerrainStampBrush::Paint(const VornEngine::Vector3& position, float value, float opacity) {
  // The flag is cleared before painting, so a call the base brush then rejects still uses up the
  // stroke's stamp.
  if (!std::exchange(m_allowPaint, false)) return;
  TerrainBrush::Paint(position, value, opacity);
}

float TerrainStampBrush::ClampValue(float value) const {
  // Only the sign of the value counts, zero being positive: a Height of 30 on a terrain 600 high
  // gives 0.05 or -0.05, whatever the frame time.
  return (value >= 0 ? 1.0f : -1.0f) * Height / Data()->Size().y;
}

}  // namespace Arbelt::QvTerrain
