#pragma once
// The shared part of the terrain brushes. A brush turns the strokes of the brush projector into edits of one
// terrain: BeginPaint when the pointer goes down, Paint once a frame while it is held, EndPaint on release. Paint
// finds the footprint, the cells [min, max) under the brush's radius in the grid the brush edits (Scale), and hands
// it to Modify, or to Smooth for the Smooth blend. The shape texture's alpha gives the strength at each point of the
// footprint. Main thread only.

#include <functional>

#include "core/InterfaceRef.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Terrain;
class TerrainData;
class Texture2D;
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class IQvE;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvTerrain {

// A cell of the grid a brush edits, x along the terrain's local x, z along its z.
struct BrushCell {
  int x = 0;
  int z = 0;
  bool operator==(const BrushCell&) const = default;
};

class Brush {
 public:
  enum class BlendFunction { Set = 0, Add = 1, Clamp = 2, Smooth = 3 };
  // (normalised height, amount) -> the new height.
  using Blender = std::function<float(float height, float value)>;

  Brush();
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;
  virtual ~Brush() = default;

  // ---- Settings ----
  BlendFunction Blend() const { return m_blend; }
  // A value outside Set..Smooth is stored and keeps the previous blend function.
  void SetBlend(BlendFunction blend);
  bool IsPainting = false;
  // Half the footprint's width, world units.
  float Radius = 10;
  // The Clamp blend's bounds in world height units.
  float Min = 0;
  float Max = 100;
  VornEngine::Ref<VornEngine::Terrain> Terrain;
  // The brush shape; a destroyed texture counts as none.
  VornEngine::Ref<VornEngine::Texture2D> Texture;

  // ---- Stroke ----
  // World size of one cell of the edited grid along local x and z: the heightmap's sample spacing here; (1, 1)
  // without terrain or data.
  virtual VornEngine::Vector2 Scale() const;
  // The shape's alpha at (u, v), bilinear; 0 without a texture or with one that cannot be read.
  virtual float Eval(float u, float v) const;
  virtual void BeginPaint() { IsPainting = true; }
  virtual void EndPaint() { IsPainting = false; }
  // position is in the terrain object's local space; only x and z place the footprint.
  virtual void Paint(const VornEngine::Vector3& position, float value, float opacity);

 protected:
  // The footprint clipped to a grid of columns x rows cells, with the shape coordinates of its cells measured
  // across the unclipped footprint, so a shape cut by the grid's edge keeps its place.
  struct Block {
    BrushCell min, max;
    int x0 = 0, z0 = 0, columns = 0, rows = 0;
    bool Empty() const { return columns <= 0 || rows <= 0; }
    // Shape coordinates of block column j and row i; 0.5 across a footprint one cell wide.
    float U(int j) const;
    float V(int i) const;
  };
  static Block Clip(BrushCell min, BrushCell max, int columns, int rows);
  // Shape coordinate of cell k of a footprint span cells wide: 0 to 1 across it, 0.5 for a single cell.
  static float Across(int k, int span);
  // Strength of block cell (row i, column j).
  float Strength(const Block& block, int i, int j) const { return Eval(block.U(j), block.V(i)); }

  virtual void Modify(BrushCell /*min*/, BrushCell /*max*/, float /*value*/, float /*opacity*/) {}
  virtual void Smooth(BrushCell /*min*/, BrushCell /*max*/, float /*value*/, float /*opacity*/) {}
  // The cells under the brush at position for a grid of the given cell size.
  BrushCell FootprintMin(const VornEngine::Vector3& position, VornEngine::Vector2 scale) const;
  BrushCell FootprintMax(const VornEngine::Vector3& position, VornEngine::Vector2 scale) const;
  static BrushCell Floor(VornEngine::Vector2 v);
  static BrushCell Ceil(VornEngine::Vector2 v);

  // Whether index names one of count layers: a negative index is the panels' "nothing selected" and is silent, one
  // past the last layer warns once for the brush.
  bool NamesLayer(int index, int count, const char* kind) const;

  // The terrain's data, or null without terrain or data.
  VornEngine::TerrainData* Data() const;

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  Blender m_blender;
  float m_clampMin = 0;
  float m_clampMax = 0;

 private:
  BlendFunction m_blend = BlendFunction::Set;
  mutable bool m_warnedUnreadable = false;
  mutable bool m_warnedMissingLayer = false;
};

}  // namespace Arbelt::QvTerrain
