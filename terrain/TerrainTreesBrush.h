#pragma once
// Plants or removes trees of one prototype on a grid of 1-unit cells: each cell where the shape is above one half
// gets a tree (or loses it, for a negative value) with a chance of opacity x 5 % a frame, at most one new tree a
// cell, and when nothing changed the cell under the cursor does, so a click always plants or removes one. A still
// cursor acts again only after 0.3 s. A stroke is one undo step over the tree instances.

#include <vector>

#include "platform/terrain/TreeInstance.h"
#include "terrain/Brush.h"
#include "terrain/BrushStroke.h"

namespace Arbelt::QvTerrain {

class TerrainTreesBrush : public Brush {
 public:
  TerrainTreesBrush();

  // ---- Settings ----
  // Negative: nothing is painted.
  int TerrainTreeIndex = 0;
  float MinHeight = 1;
  float MaxHeight = 1;
  float MinWidth = 1;
  float MaxWidth = 1;
  bool LockWidthToHeight = true;

  // ---- Stroke ----
  // Always (1, 1): the grid is in world units.
  VornEngine::Vector2 Scale() const override { return {1, 1}; }
  void BeginPaint() override;
  void EndPaint() override;
  void Paint(const VornEngine::Vector3& position, float value, float opacity) override;

 private:
  bool Repeats(const VornEngine::Vector3& position);
  VornEngine::TreeInstance NewTree(float x, float z, const VornEngine::Vector3& size) const;

  StrokeSnapshot<std::vector<VornEngine::TreeInstance>> m_oldInstances;
  bool m_firstModification = true;
  float m_nextModificationTime = 0;
  VornEngine::Vector3 m_pos;
};

}  // namespace Arbelt::QvTerrain
