/*
 * Turns a pointer position into a range of grid cells and gives subclasses what they need to edit
 * them: a blend function, the shape's alpha and a clipped block with shape coordinates. Paint
 * refreshes the clamp bounds, works out the footprint from Scale and passes it to Modify or
 * Smooth. Terrain and texture are looked up through their references on each use, so either may
 * vanish during a stroke.
 */
#include "terrain/Brush.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/Debug.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/HeightmapScale.h"

namespace Arbelt::QvTerrain {
namespace {

float BlenderSet(float, float value) { return value; }
float BlenderAdd(float height, float value) { return height + value; }
// Paint sends this blend to Smooth instead of Modify; the entry keeps m_blender callable.
float BlenderSmooth(float, float) { return 0; }

}  // namespace

Brush::Brush() : m_editor(QvCommon::IOC::Resolve<QvCommon::IQvE>()) {}

void Brush::SetBlend(BlendFunction blend) {
  m_blend = blend;
  switch (blend) {
    case BlendFunction::Set:
      m_blender = BlenderSet;
      break;
    case BlendFunction::Add:
      m_blender = BlenderAdd;
      break;
    case BlendFunction::Clamp:
      // Reads the bounds through this at each call, so it follows the values Paint sets. The brush
      // cannot be copied, so the captured pointer stays with its owner.
      m_blender = [this](float height, float value) {
        const float sum = height + value;
        // A height already above the maximum steps down by value instead of snapping to it. With a
        // maximum of 0.5 and a value of 0.1, 0.8 becomes 0.7, while 0.55 would fall to 0.45 and
        // stops at 0.5.
        if (sum > m_clampMax) return height - value >= m_clampMax ? height - value : m_clampMax;
        return sum >= m_clampMin ? sum : m_clampMin;
      };
      break;
    case BlendFunction::Smooth:
      m_blender = BlenderSmooth;
      break;
  }
}

VornEngine::TerrainData* Brush::Data() const {
  VornEngine::Terrain* terrain = Terrain.Get();
  return terrain ? terrain->TerrainData() : nullptr;
}

VornEngine::Vector2 Brush::Scale() const {
  const VornEngine::TerrainData* data = Data();
  if (!data) return {1, 1};
  const VornEngine::Vector3 scale = HeightmapScale(*data);
  return {scale.x, scale.z};
}

float Brush::Eval(float u, float v) const {
  const VornEngine::Texture2D* texture = Texture.Get();
  if (!texture) return 0;
  if (!texture->IsReadable()) {
    // The flag is set as it is tested, so a held stroke logs one warning, not one a frame.
    if (!std::exchange(m_warnedUnreadable, true)) {
      VornEngine::Debug::LogWarning("The brush shape \"" + texture->Name() +
                                    "\" cannot be read; the brush has no effect until it is made readable");
    }
    return 0;
  }
  return texture->GetPixelBilinear(u, v).a;
}

bool Brush::NamesLayer(int index, int count, const char* kind) const {
  if (index < 0) return false;
  if (index < count) return true;
  if (!std::exchange(m_warnedMissingLayer, true)) {
    VornEngine::Debug::LogWarning("The terrain has no " + std::string(kind) + " " + std::to_string(index) +
                                  "; the brush paints nothing");
  }
  return false;
}

BrushCell Brush::Floor(VornEngine::Vector2 v) {
  // A plain cast rounds towards zero and would put -0.5 in cell 0; floor gives -1, which keeps
  // footprints over the low edge in place.
  return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y))};
}

BrushCell Brush::Ceil(VornEngine::Vector2 v) {
  return {static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y))};
}

BrushCell Brush::FootprintMin(const VornEngine::Vector3& p, VornEngine::Vector2 s) const {
  // With x = 10, a radius of 3 and a spacing of 2 the minimum is floor(5 - 1.5) = 3 and the
  // maximum ceil(5 + 1.5) = 7, so cells 3 to 6 are covered.
  return Floor({p.x / s.x - Radius / s.x, p.z / s.y - Radius / s.y});
}

BrushCell Brush::FootprintMax(const VornEngine::Vector3& p, VornEngine::Vector2 s) const {
  return Ceil({p.x / s.x + Radius / s.x, p.z / s.y + Radius / s.y});
}

void Brush::Paint(const VornEngine::Vector3& position, float value, float opacity) {
  const VornEngine::TerrainData* data = Data();
  if (!data) return;
  const float heightScale = HeightmapScale(*data).y;
  // Blenders work on normalised heights, so the world bounds are divided by the terrain's height
  // before any cell is edited.
  m_clampMin = Min / heightScale;
  m_clampMax = Max / heightScale;
  const VornEngine::Vector2 scale = Scale();
  const BrushCell min = FootprintMin(position, scale);
  const BrushCell max = FootprintMax(position, scale);
  if (m_blend == BlendFunction::Smooth) {
    Smooth(min, max, value, opacity);
  } else {
    Modify(min, max, value, opacity);
  }
}

Brush::Block Brush::Clip(BrushCell min, BrushCell max, int columns, int rows) {
  Block block{.min = min, .max = max};
  block.x0 = std::max(min.x, 0);
  block.z0 = std::max(min.z, 0);
  // Zero or negative when the footprint misses the grid, so test Empty before using the block. For
  // min.x = -2 and max.x = 3 on 10 columns, x0 is 0, columns is 3 and U(0) is 2 / 4 = 0.5.
  block.columns = std::min(columns, max.x) - block.x0;
  block.rows = std::min(rows, max.z) - block.z0;
  return block;
}

float Brush::Across(int k, int span) {
  const int divisor = span - 1;
  return divisor == 0 ? 0.5f : static_cast<float>(k) / static_cast<float>(divisor);
}

float Brush::Block::U(int j) const { return Across(j + x0 - min.x, max.x - min.x); }
float Brush::Block::V(int i) const { return Across(i + z0 - min.z, max.z - min.z); }

}  // namespace Arbelt::QvTerrain
