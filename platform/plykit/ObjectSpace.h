#pragma once
// Utilities between a package mesh's object space and the scene: world positions, baking the scale, moving the
// pivot while every vertex keeps its world position, and keeping children in place while their parent moves.

#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Plykit {

// ---- World space ----
// Every position through the object's full local-to-world matrix.
std::vector<VornEngine::Vector3> VertexPositionsInWorldSpace(const PolyMeshComponent& component);
// The local scale multiplied into the positions, the scale set to (1, 1, 1); committed. Windings are left as they
// are (a caller freezing a mirroring scale reverses them itself).
void FreezeScale(PolyMeshComponent& component);

// ---- Pivot ----
// The object moves to the centre of its engine mesh's bounds (committed first when it has none) and the positions
// shift so world positions stay; committed. With a zero scale component (here or in a parent) world positions
// cannot be kept: nothing changes and a warning is logged.
void CenterPivot(PolyMeshComponent& component);
// The same to the mean position of the distinct given vertices (ArgumentOutOfRangeException for an index out of
// range); a mesh with fewer than 3 vertices is left alone.
void CenterPivot(PolyMeshComponent& component, const std::vector<int>& vertices);

// ---- Children ----
struct ChildPlacement {
  VornEngine::Ref<VornEngine::Transform> child;
  int siblingIndex = 0;
};
// Every child taken out to the scene root with its world placement kept, in sibling order.
std::vector<ChildPlacement> DetachChildren(VornEngine::SceneObject& object);
// The children put back under the object at their old sibling places, world placements kept; destroyed ones are
// skipped.
void ReattachChildren(VornEngine::SceneObject& object, const std::vector<ChildPlacement>& placements);

}  // namespace Plykit
