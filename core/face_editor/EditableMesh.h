#pragma once
// Makes an object's mesh editable by the face editor: the object gets its own copy of the mesh (UVs projected when
// it has none), a hidden highlight child, and per-vertex share counts so that edited faces can be cut loose from
// their neighbours before their UVs change.

#include <vector>

#include "core/face_editor/Face.h"
#include "core/face_editor/FaceSelection.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"

namespace MeshTools {

class EditableMesh : public VornEngine::ScriptBehaviour {
 public:
  // ---- Mesh ----
  // The filter's mesh; null without a filter.
  VornEngine::Mesh* Mesh() const;
  // Angle in degrees.
  void RecacluateNormals(float angle);

  // ---- Faces ----
  // Picks the nearest front-facing triangle under the world ray and adds it to the selection (once). The face is
  // built from the mesh as it is now; false and no face on a miss.
  bool SelectFace(const VornEngine::Ray& ray, std::shared_ptr<Face>& face);
  void UnselectFaces();
  FaceArray SelectedFaces() const;
  void SetSelectedFaces(const FaceArray& faces);
  // Writes each face's UVs to the vertices its three corners use.
  void RefreshUVs(const FaceArray& faces);
  // Gives every corner of the faces that uses a shared vertex a copy of its own, so a UV change stays on the faces.
  void Separate(const FaceArray& faces);
  // Whether more than one index-list entry used the vertex when the mesh was set up.
  bool IsSharedVertex(int vertex) const;

  // ---- Highlight ----
  bool IsSelectionVisible() const;
  void SetIsSelectionVisible(bool value);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::Ref<FaceSelection> m_faceSelection;
  VornEngine::Ref<VornEngine::MeshFilter> m_meshFilter;
  std::vector<int> m_sharedVertices;
};

}  // namespace MeshTools
