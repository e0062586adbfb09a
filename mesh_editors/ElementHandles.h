#pragma once
// The handle placement and drags the vertex and edge editors share over their selection overlay. The pivot sits at
// the centre of mass or the last picked element, the axes follow the last mesh's object unless in global mode. A
// move shifts the chosen
// vertices of every selected mesh by the difference from the pivot; a rotate or scale drag captures its vertices
// (with every vertex coincident with them) when it begins and places them anew from there at each step, so the value
// a step passes is absolute for the whole drag. After each step the overlay follows with its new anchor and every
// selected mesh reports a positions-only change; the end of a drag refreshes the colliders.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "mesh/model/PlykitExt.h"
#include "mesh_editors/EditorSteps.h"
#include "mesh_editors/VertexDrag.h"
#include "mesh_editors/base/IMeshEditor.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/VertexOperations.h"

namespace Arbelt::PlykitIntegration {

// Overlay: an element selection with Meshes(), MeshesCount(), LastMesh(), CenterOfMass(), LastPosition(),
// LastNormal(), PKMeshes() and Synchronize(centre, last position, last normal).
template <class Overlay>
class ElementHandles {
 public:
  // The vertices of a selected mesh that a drag moves.
  using Vertices = std::function<std::vector<int>(Plykit::PolyMeshComponent&)>;

  // ---- Placement (null overlay: nothing selected) ----
  static VornEngine::Vector3 Position(const Overlay* overlay, bool centerMode) {
    if (!overlay) return VornEngine::Vector3::zero;
    return centerMode ? overlay->CenterOfMass() : overlay->LastPosition();
  }
  // World forward, or the last mesh's object's forward axis.
  static VornEngine::Vector3 Normal(const Overlay* overlay, bool globalMode) {
    Plykit::PolyMeshComponent* last = overlay ? overlay->LastMesh() : nullptr;
    if (globalMode || !last) return VornEngine::Vector3::forward;
    return last->Transform()->TransformDirection(VornEngine::Vector3::forward);
  }
  static VornEngine::SceneObject* Target(const Overlay* overlay) {
    Plykit::PolyMeshComponent* last = overlay ? overlay->LastMesh() : nullptr;
    return last ? last->SceneObject() : nullptr;
  }
  // Identity in global mode, without a last mesh, or in centre mode over several meshes; the last object's rotation
  // in centre mode over several of its elements (`count` of them in all); else the package's orientation of the
  // distinct vertices of the last face (by index) that the editor's selection wholly covers on the last mesh, or,
  // with `byVertices` and no such face, of the selection's vertices there.
  static VornEngine::Quaternion Rotation(IMeshEditor& editor, const Overlay* overlay, int count, bool byVertices) {
    Plykit::PolyMeshComponent* last = overlay ? overlay->LastMesh() : nullptr;
    if (editor.GlobalMode() || !last) return VornEngine::Quaternion::identity;
    if (editor.CenterMode() && count >= 2 && overlay->MeshesCount() >= 2) return VornEngine::Quaternion::identity;
    if (editor.CenterMode() && count > 1) return last->Transform()->Rotation();
    const std::shared_ptr<MeshSelection> selection = editor.GetSelection();
    if (!selection) return VornEngine::Quaternion::identity;
    const std::shared_ptr<MeshSelection> faces = selection->ToFaces(false, false);
    if (const auto* list = faces->SelectedFaces.Find(last->SceneObject()); list && !(*list)->empty()) {
      const int face = *std::max_element((*list)->begin(), (*list)->end());
      return last->HandleRotation(last->Mesh().Faces()[static_cast<std::size_t>(face)]->DistinctIndexes());
    }
    const auto* vertices = selection->SelectedIndices.Find(last->SceneObject());
    if (byVertices && vertices && !(*vertices)->empty()) return last->HandleRotation(**vertices);
    return VornEngine::Quaternion::identity;
  }

  // ---- Drags ----
  // Translates by `delta` (world), no threshold; nothing without a selected mesh.
  static void Move(Overlay& overlay, VornEngine::Vector3 delta, const Vertices& vertices) {
    if (overlay.MeshesCount() == 0) return;
    for (Plykit::PolyMeshComponent* mesh : overlay.Meshes()) {
      Plykit::TranslateVertices(mesh->Mesh(), vertices(*mesh), mesh->Transform()->InverseTransformVector(delta));
      EditorSteps::Rebuild(*mesh);
    }
    if (overlay.LastMesh())
      overlay.Synchronize(overlay.CenterOfMass() + delta, overlay.LastPosition() + delta, overlay.LastNormal());
    EditorSteps::RaiseChanged(overlay.PKMeshes(), true);
  }
  static void RefreshColliders(const Overlay& overlay) {
    const std::vector<Plykit::PolyMeshComponent*> meshes = overlay.Meshes();
    PlykitExt::RefreshColliders(meshes);
  }

  // Captures the world last position and the vertices; a rotate keeps the inverse of its starting rotation.
  void Begin(Overlay& overlay, VornEngine::Quaternion initialRotation, const Vertices& vertices) {
    m_initialRotation = VornEngine::Quaternion::Inverse(initialRotation);
    m_drag.Clear();
    m_initialPostion = overlay.LastPosition();
    for (Plykit::PolyMeshComponent* mesh : overlay.Meshes()) m_drag.Add(*mesh, vertices(*mesh));
  }
  // About the pivot by rotation × the inverse starting rotation.
  void Rotate(Overlay& overlay, VornEngine::Vector3 pivot, VornEngine::Quaternion rotation) {
    if (overlay.MeshesCount() == 0) return;
    const VornEngine::Quaternion turn = rotation * m_initialRotation;
    m_drag.Apply([&](VornEngine::Vector3 start) { return pivot + turn * (start - pivot); });
    overlay.Synchronize(overlay.CenterOfMass(), pivot + turn * (m_initialPostion - pivot),
                        turn * overlay.LastNormal());
    EditorSteps::RaiseChanged(overlay.PKMeshes(), true);
  }
  // About the pivot along the rotation's axes.
  void Scale(Overlay& overlay, VornEngine::Vector3 pivot, VornEngine::Vector3 scale, VornEngine::Quaternion rotation) {
    if (overlay.MeshesCount() == 0) return;
    auto place = [&](VornEngine::Vector3 start) { return EditorSteps::ScaledAbout(start, pivot, scale, rotation); };
    m_drag.Apply(place);
    overlay.Synchronize(overlay.CenterOfMass(), place(m_initialPostion), overlay.LastNormal());
    EditorSteps::RaiseChanged(overlay.PKMeshes(), true);
  }
  void End(const Overlay& overlay) {
    m_drag.Clear();
    RefreshColliders(overlay);
  }

 private:
  VertexDrag m_drag;
  VornEngine::Vector3 m_initialPostion = VornEngine::Vector3::zero;
  VornEngine::Quaternion m_initialRotation = VornEngine::Quaternion::identity;
};

}  // namespace Arbelt::PlykitIntegration
