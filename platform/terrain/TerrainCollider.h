#pragma once
// A collider of a terrain's height field, in its object's local space as the Terrain lays it out. Each grid cell
// is two triangles split along the diagonal from sample (x, z) to (x + 1, z + 1), facing up; a ray is tested exactly
// against those triangles in the cells it crosses, in the order it crosses them. A hit reports the triangle
// (2 per cell, cells row by row along x), its corner weights and the terrain's texture coordinate (0..1 across
// its width and length). Like a mesh collider it is one-sided unless Physics::QueriesHitBackfaces is on. Its
// heights are read at each query, so an edit of the data shows in the next cast.

#include "platform/engine/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/terrain/TerrainData.h"

namespace VornEngine {

class TerrainCollider : public Collider {
 public:
  // Without data nothing is hit.
  VornEngine::TerrainData* TerrainData() const { return m_terrainData.Get(); }
  void SetTerrainData(VornEngine::TerrainData* data) { m_terrainData = data; }

 protected:
  bool RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  VornEngine::Bounds WorldBounds() const override;

 private:
  Ref<VornEngine::TerrainData> m_terrainData;
};

}  // namespace VornEngine
