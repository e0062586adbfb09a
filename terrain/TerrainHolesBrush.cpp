/*
 * Edits the terrain's holes map as a grid of bools in which true is surface and false is a hole.
 * BeginPaint takes a snapshot of the whole map, Modify rewrites just the cells under the brush,
 * and EndPaint turns the snapshot into the stroke's undo record. The two free functions are the
 * reader and writer given to that snapshot.
 */
#include "terrain/TerrainHolesBrush.h"

#include <cstddef>
#include <utility>

#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/BrushStroke.h"
#include "terrain/TerrainDataExt.h"

namespace Arbelt::QvTerrain {
namespace {

std::vector<bool> WholeHoles(const VornEngine::TerrainData& data) {
  const int resolution = data.HolesResolution();
  return data.GetHoles(0, 0, resolution, resolution);
}

void WriteHoles(VornEngine::Terrain& terrain, const std::vector<bool>& surface) {
  TerrainDataExt::SetHoles(terrain, 0, 0, terrain.TerrainData()->HolesResolution(), surface);
}

}  // namespace

TerrainHolesBrush::TerrainHolesBrush() : m_oldHoles(WholeHoles, WriteHoles, true) {}

void TerrainHolesBrush::BeginPaint() {
  Brush::BeginPaint();
  VornEngine::Terrain* terrain = Terrain.Get();
  if (terrain) TerrainDataExt::TerrainColliderWithoutHoles(*terrain);
  m_oldHoles.Take(Data());
}

void TerrainHolesBrush::EndPaint() {
  Brush::EndPaint();
  m_oldHoles.Record(m_editor.Get(), Terrain.Get());
}

void TerrainHolesBrush::Modify(BrushCell min, BrushCell max, float value, float opacity) {
  const int resolution = Data()->HolesResolution();
  // The brush square may hang over the map's edge; a square wholly outside leaves nothing to
  // write.
  const Block block = Clip(min, max, resolution, resolution);
  if (block.Empty()) return;
  std::vector<bool> surface = Data()->GetHoles(block.x0, block.z0, block.columns, block.rows);
  // A negative value writes true and so closes; zero or more writes false and so cuts.
  const bool fill = value < 0;
  for (int i = 0; i < block.rows; ++i) {
    for (int j = 0; j < block.columns; ++j) {
      const float strength = Strength(block, i, j);
      // At opacity 0 every cell passes "at least the opacity", which would cut the whole square whatever the
      // shape; the shape still rules there.
      const bool inside = opacity > 0 ? strength >= opacity : strength > 0;
      // Rows lie one after another: in a block 4 columns wide, row 2 and column 1 give index 2 * 4
      // + 1 = 9.
      if (inside) surface[static_cast<std::size_t>(i) * block.columns + j] = fill;
    }
  }
  TerrainDataExt::SetHoles(*Terrain, block.x0, block.z0, block.columns, surface);
}

}  // namespace Arbelt::QvTerrain
