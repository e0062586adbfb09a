#pragma once
// Steps the element editors share: the tap's object pick with its ring of offsets, a mesh's snapshot, the rebuild
// after a change, the perimeter edges of chosen faces, and the unrotated bounds of selected vertices.

#include <limits>
#include <memory>
#include <unordered_set>
#include <vector>

#include "mesh/model/MeshEditorState.h"
#include "mesh/model/MeshState.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/base/IMeshEditor.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration::EditorSteps {

// The objects under the pointer; when there are none, the first of eight offsets around it (up, down, right, left,
// then the unnormalised diagonals up-left, up-right, down-left, down-right, each min(screen width, height) / 30
// pixels) that finds some, the pointer then moved there. A tap just beside a thin object still reaches it.
std::vector<VornEngine::SceneObject*> PickObjectsAround(const VornEngine::Camera& camera, VornEngine::Vector3& pointer,
                                                        bool depthTest);
// The mesh's positions, faces and UVs with its object's world position, world Euler angles and local scale.
std::shared_ptr<MeshState> StateOf(const Plykit::PolyMeshComponent& mesh, bool recordUV);
// A snapshot of each mesh, keyed by its object, in the given order.
std::shared_ptr<MeshEditorState> StatesOf(const std::vector<Plykit::PolyMeshComponent*>& meshes, bool recordUV);
// The object's origin moved to the centre of the vertices, the mesh and the children staying where they are.
void CenterPivotOn(Plykit::PolyMeshComponent& mesh, const std::vector<int>& vertices);
// The ends of the edges, each once, a before b, in edge order.
std::vector<int> DistinctEnds(const std::vector<Plykit::Edge>& edges);
// Every perimeter edge of the faces the test accepts, each once, faces in order.
template <class Accept>
std::vector<Plykit::Edge> PerimeterEdges(const Plykit::PolyMesh& mesh, Accept accept) {
  std::vector<Plykit::Edge> edges;
  std::unordered_set<Plykit::Edge, Plykit::EdgeHash> seen;
  for (const auto& face : mesh.Faces())
    if (accept(*face))
      for (const Plykit::Edge& edge : face->Edges())
        if (seen.insert(edge).second) edges.push_back(edge);
  return edges;
}
// The meshes with the object's polygon mesh appended when it has one that is not among them.
std::vector<Plykit::PolyMeshComponent*> WithMeshOf(std::vector<Plykit::PolyMeshComponent*> meshes,
                                                   VornEngine::SceneObject& object);
// The distinct vertices of the faces, each once, in face order.
std::vector<int> DistinctVertices(const Plykit::FaceList& faces);
// Compiles the mesh as triangles, then refreshes everything.
void Rebuild(Plykit::PolyMeshComponent& mesh);
// Deletes the faces that touch the record's selected elements, mesh by mesh, each rebuilt; nothing for null.
void DeleteTouchedFaces(const std::shared_ptr<MeshSelection>& selection);

// A one-step rotate drag through the editor, begun from the modelling tool's pivot rotation for its current editor;
// without a modelling tool registered, a warning and nothing else.
void RunRotateTool(IMeshEditor& editor, VornEngine::Quaternion rotation);
// A one-step scale drag through the editor.
void RunScaleTool(IMeshEditor& editor, VornEngine::Vector3 scale, VornEngine::Quaternion rotation);
// Where scaling about the pivot along the rotation's axes takes the point.
VornEngine::Vector3 ScaledAbout(VornEngine::Vector3 point, VornEngine::Vector3 pivot, VornEngine::Vector3 scale,
                                VornEngine::Quaternion rotation);
// Changed(positionsOnly, forceUpdate false) on every live mesh, in order.
void RaiseChanged(const std::vector<VornEngine::Ref<PKMesh>>& meshes, bool positionsOnly);

// The size of the box around points of several objects, each local point scaled by its object's world scale and
// moved by its world position; the objects' rotations are not applied.
class UnrotatedBounds {
 public:
  void Add(const Plykit::PolyMeshComponent& mesh, int vertex);
  // Zero when nothing was added.
  VornEngine::Vector3 Size() const;

 private:
  static constexpr float kBig = std::numeric_limits<float>::max();
  VornEngine::Vector3 m_min{kBig, kBig, kBig};
  VornEngine::Vector3 m_max{-kBig, -kBig, -kBig};
  bool m_any = false;
};

}  // namespace Arbelt::PlykitIntegration::EditorSteps
