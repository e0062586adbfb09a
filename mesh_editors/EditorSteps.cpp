/*
 * Small steps that mesh editing operations share: picking objects near the pointer, capturing
 * state, gathering distinct vertices, deleting faces, and running a rotation or scale as one
 * begin, change, end sequence. Most are free functions that keep nothing between calls and work on
 * the components, selections or editors handed in. Deleting faces ends in the same rebuild that
 * other edits can call. The bounds type is the exception: it accumulates vertices over repeated
 * calls and is then asked for its size.
 */
#include "mesh_editors/EditorSteps.h"

#include <algorithm>
#include <unordered_set>

#include "core/IOC.h"
#include "mesh/PKUtility.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/ObjectSpace.h"

namespace Arbelt::PlykitIntegration::EditorSteps {

using VornEngine::Vector3;

// The exact position is tried first, then eight positions around it, stopping at the first that
// hits. The pointer is in and out: it moves to the position that hit, and stays as given when
// nothing does.
std::vector<VornEngine::SceneObject*> PickObjectsAround(const VornEngine::Camera& camera, Vector3& pointer,
                                                        bool depthTest) {
  std::vector<VornEngine::SceneObject*> objects = PKUtility::PickObjects(camera, {pointer.x, pointer.y}, depthTest);
  if (!objects.empty()) return objects;
  // A thirtieth of the shorter screen side: on a 1920 by 1080 screen the ring lies 36 pixels out.
  const float step = static_cast<float>(std::min(VornEngine::Screen::Width(), VornEngine::Screen::Height())) / 30;
  // Straight neighbours come before the diagonals, which lie about 1.4 times as far away, so a
  // nearer hit wins.
  const Vector3 ring[] = {{0, 1, 0},  {0, -1, 0}, {1, 0, 0},   {-1, 0, 0},
                          {-1, 1, 0}, {1, 1, 0},  {-1, -1, 0}, {1, -1, 0}};
  for (const Vector3& offset : ring) {
    const Vector3 moved = pointer + offset * step;
    objects = PKUtility::PickObjects(camera, {moved.x, moved.y}, depthTest);
    if (!objects.empty()) {
      pointer = moved;
      break;
    }
  }
  return objects;
}

std::shared_ptr<MeshState> StateOf(const Plykit::PolyMeshComponent& mesh, bool recordUV) {
  return MeshState::Capture(mesh.Mesh(), *mesh.Transform(), recordUV);
}

std::shared_ptr<MeshEditorState> StatesOf(const std::vector<Plykit::PolyMeshComponent*>& meshes, bool recordUV) {
  auto state = std::make_shared<MeshEditorState>();
  for (Plykit::PolyMeshComponent* mesh : meshes) state->State.Set(mesh->SceneObject(), StateOf(*mesh, recordUV));
  return state;
}

// The children are off the object while its pivot moves, so the move does not carry them along.
void CenterPivotOn(Plykit::PolyMeshComponent& mesh, const std::vector<int>& vertices) {
  const auto children = Plykit::DetachChildren(*mesh.SceneObject());
  Plykit::CenterPivot(mesh, vertices);
  Plykit::ReattachChildren(*mesh.SceneObject(), children);
}

// The set only answers whether an end was seen; the vector keeps first-met order, so edges (3, 5)
// and (5, 7) give 3, 5, 7.
std::vector<int> DistinctEnds(const std::vector<Plykit::Edge>& edges) {
  std::vector<int> ends;
  std::unordered_set<int> seen;
  for (const Plykit::Edge& edge : edges)
    for (int end : {edge.a, edge.b})
      if (seen.insert(end).second) ends.push_back(end);
  return ends;
}

// The list is taken by value, so the caller's own stays as it was.
std::vector<Plykit::PolyMeshComponent*> WithMeshOf(std::vector<Plykit::PolyMeshComponent*> meshes,
                                                   VornEngine::SceneObject& object) {
  Plykit::PolyMeshComponent* own = object.GetComponent<Plykit::PolyMeshComponent>();
  if (own && std::find(meshes.begin(), meshes.end(), own) == meshes.end()) meshes.push_back(own);
  return meshes;
}

std::vector<int> DistinctVertices(const Plykit::FaceList& faces) {
  std::vector<int> vertices;
  std::unordered_set<int> seen;
  for (const auto& face : faces)
    for (int v : face->DistinctIndexes())
      if (seen.insert(v).second) vertices.push_back(v);
  return vertices;
}

void Rebuild(Plykit::PolyMeshComponent& mesh) {
  mesh.ToMesh(Plykit::Topology::Triangles);
  mesh.Refresh(Plykit::RefreshMask::All);
}

void DeleteTouchedFaces(const std::shared_ptr<MeshSelection>& selection) {
  if (!selection) return;
  const std::shared_ptr<MeshSelection> touched = selection->ToFaces(false, true);
  for (const auto& [object, faces] : touched->SelectedFaces) {
    Plykit::PolyMeshComponent* mesh = object ? object->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
    if (!mesh || !faces) continue;
    Plykit::DeleteFaces(mesh->Mesh(), *faces);
    Rebuild(*mesh);
  }
}

void RunRotateTool(IMeshEditor& editor, VornEngine::Quaternion rotation) {
  auto* tool = QvCommon::IOC::Resolve<DeDudaziv::IPlykitTool>();
  // Checked before BeginRotate, so a missing tool leaves no rotation begun without its end.
  if (!tool) {
    VornEngine::Debug::LogWarning("RotateTool needs the modelling tool; nothing was rotated.");
    return;
  }
  editor.BeginRotate(tool->GetPivotRotation(tool->GetEditor()));
  editor.Rotate(rotation);
  editor.EndRotate();
}

void RunScaleTool(IMeshEditor& editor, Vector3 scale, VornEngine::Quaternion rotation) {
  editor.BeginScale();
  editor.Scale(scale, rotation);
  editor.EndScale();
}

// The offset from the pivot is turned into the rotation's axes, scaled there and turned back. With
// no rotation, pivot (1, 0, 0) and scale (2, 1, 1), point (3, 0, 0) lands on (5, 0, 0).
Vector3 ScaledAbout(Vector3 point, Vector3 pivot, Vector3 scale, VornEngine::Quaternion rotation) {
  return pivot + rotation * Vector3::Scale(scale, VornEngine::Quaternion::Inverse(rotation) * (point - pivot));
}

void RaiseChanged(const std::vector<VornEngine::Ref<PKMesh>>& meshes, bool positionsOnly) {
  for (const auto& mesh : meshes)
    if (mesh) mesh->RaiseChanged(positionsOnly, false);
}

void UnrotatedBounds::Add(const Plykit::PolyMeshComponent& mesh, int vertex) {
  const auto& positions = mesh.Mesh().Positions();
  if (vertex < 0 || static_cast<std::size_t>(vertex) >= positions.size()) return;
  const VornEngine::Transform& transform = *mesh.Transform();
  // Scale and position are applied but rotation is left out, so the size is measured along the
  // object's own axes.
  const Vector3 p = Vector3::Scale(positions[static_cast<std::size_t>(vertex)], transform.LossyScale()) +
                    transform.Position();
  m_min = Vector3::Min(m_min, p);
  m_max = Vector3::Max(m_max, p);
  m_any = true;
}

// Without an accepted vertex the size is zero, not a difference of unset corners.
Vector3 UnrotatedBounds::Size() const { return m_any ? m_max - m_min : Vector3::zero; }

}  // namespace Arbelt::PlykitIntegration::EditorSteps
