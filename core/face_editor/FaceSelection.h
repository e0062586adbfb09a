#pragma once
// The highlight of the picked faces of one editable mesh: a child mesh that repeats each selected triangle (three
// own vertices per face, no normals) and is drawn with the face-highlight material. Faces are keyed by their Index.

#include <map>
#include <memory>

#include "core/face_editor/Face.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"

namespace MeshTools {

class FaceSelection : public VornEngine::ScriptBehaviour {
 public:
  // ---- Selected faces ----
  // False, and the face not taken, when its index is already selected. The highlight is not rebuilt.
  bool Add(int index, std::shared_ptr<Face> face);
  // Only the map; the highlight is not rebuilt.
  void Remove(int index);
  void Clear();
  bool Contains(int index) const { return m_indexToFace.contains(index); }
  bool IsSelected(int index) const { return Contains(index); }
  // In index order.
  FaceArray SelectedFaces() const;
  // Replaces the content (a repeated index keeps its first face) and rebuilds; an empty list clears.
  void SetSelectedFaces(const FaceArray& faces);

  // ---- Highlight ----
  void Rebuild();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::Ref<VornEngine::MeshFilter> m_meshFilter;
  VornEngine::Ref<VornEngine::MeshRenderer> m_meshRenderer;
  std::map<int, std::shared_ptr<Face>> m_indexToFace;
  // The highlight's own mesh, made at creation and destroyed with the component.
  VornEngine::Ref<VornEngine::Mesh> m_mesh;
};

}  // namespace MeshTools
