/*
 * Rewrites a mesh's local positions and its object's Transform as a pair, so that a change to one
 * is offset in the other. Both CenterPivot overloads only choose a local point and hand it to
 * MovePivotTo; that and FreezeScale end in Commit, which rebuilds the engine mesh and refreshes
 * every channel. DetachChildren and ReattachChildren are meant to bracket such a change, and the
 * caller has to make both calls.
 */
#include "platform/plykit/ObjectSpace.h"

#include <algorithm>
#include <set>

#include "platform/plykit/Log.h"
#include "platform/plykit/Validation.h"

namespace Plykit {

using VornEngine::Transform;
using VornEngine::Vector3;

namespace {

void Commit(PolyMeshComponent& component) {
  component.ToMesh(Topology::Triangles);
  component.Refresh(RefreshMask::All);
}

// Moves the object's origin onto the local point and the positions by the opposite amount: a translation in local
// space, so world positions stay whatever rotation, scale and parents the object has.
void MovePivotTo(PolyMeshComponent& component, const Vector3& localPoint) {
  Transform* transform = component.Transform();
  Vector3 scale = transform->LossyScale();
  if (scale.x == 0 || scale.y == 0 || scale.z == 0) {
    Log::Warning("Cannot move the pivot of an object with a zero scale: its vertices would lose their places");
    return;
  }
  // TransformPoint must see the old placement. With scale 2 at the origin and localPoint (1,0,0),
  // the object moves to (2,0,0); a vertex at x = 3 becomes 2 and stays at world x = 6.
  transform->SetPosition(transform->TransformPoint(localPoint));
  PolyMesh& mesh = component.Mesh();
  std::vector<Vector3> positions = mesh.Positions();
  for (Vector3& p : positions) p = p - localPoint;
  mesh.SetPositions(std::move(positions));
  Commit(component);
}

}  // namespace

// ---- World space ----

std::vector<Vector3> VertexPositionsInWorldSpace(const PolyMeshComponent& component) {
  VornEngine::Matrix4x4 localToWorld = component.Transform()->LocalToWorldMatrix();
  std::vector<Vector3> world;
  world.reserve(component.Mesh().Positions().size());
  for (const Vector3& p : component.Mesh().Positions()) world.push_back(localToWorld.MultiplyPoint3x4(p));
  return world;
}

void FreezeScale(PolyMeshComponent& component) {
  Transform* transform = component.Transform();
  Vector3 scale = transform->LocalScale();
  std::vector<Vector3> positions = component.Mesh().Positions();
  for (Vector3& p : positions) p = Vector3::Scale(p, scale);
  component.Mesh().SetPositions(std::move(positions));
  transform->SetLocalScale({1, 1, 1});
  Commit(component);
}

// ---- Pivot ----

void CenterPivot(PolyMeshComponent& component) {
  if (!component.EngineMesh()) Commit(component);
  MovePivotTo(component, component.EngineMesh()->Bounds().center);
}

void CenterPivot(PolyMeshComponent& component, const std::vector<int>& vertices) {
  PolyMesh& mesh = component.Mesh();
  CheckVertices(mesh, vertices, "vertices");
  if (mesh.VertexCount() < 3) return;
  // A vertex listed twice counts once: {0, 0, 1} at x = 0 and x = 3 gives 1.5, not 1. Leaving on
  // an empty set avoids dividing by zero.
  std::set<int> distinct(vertices.begin(), vertices.end());
  if (distinct.empty()) return;
  // The mean of local positions maps to the mean of world positions: the placement is affine.
  Vector3 sum{0, 0, 0};
  for (int v : distinct) sum = sum + mesh.Positions()[v];
  MovePivotTo(component, sum / static_cast<float>(distinct.size()));
}

// ---- Children ----

std::vector<ChildPlacement> DetachChildren(VornEngine::SceneObject& object) {
  Transform* parent = object.Transform();
  std::vector<ChildPlacement> placements;
  // Listed in full before any child leaves, because each departure shifts the indexes of those
  // after it.
  for (int k = 0; k < parent->ChildCount(); ++k) placements.push_back({parent->GetChild(k), k});
  for (const ChildPlacement& placement : placements) placement.child->SetParent(nullptr, true);
  return placements;
}

void ReattachChildren(VornEngine::SceneObject& object, const std::vector<ChildPlacement>& placements) {
  Transform* parent = object.Transform();
  for (const ChildPlacement& placement : placements)
    if (Transform* child = placement.child.Get()) child->SetParent(parent, true);
  // Indexes are set once all are back, lowest first. If X joined meanwhile, [X, A, B] becomes [A,
  // X, B], then [A, B, X].
  for (const ChildPlacement& placement : placements)
    if (Transform* child = placement.child.Get()) child->SetSiblingIndex(placement.siblingIndex);
}

}  // namespace Plykit
