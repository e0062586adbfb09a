#pragma once
// The smoothing groups panel's preview of one mesh: every grouped face tinted in its group's colour and a short
// normal line at every vertex, drawn by two hidden child objects of the mesh's object.

#include <map>
#include <vector>

#include "mesh/model/OrderedMap.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/PolyMesh.h"

namespace Arbelt::PlykitIntegration {

class PKSmoothGroupData {
 public:
  explicit PKSmoothGroupData(PKMesh* mesh);
  PKSmoothGroupData(const PKSmoothGroupData&) = delete;
  PKSmoothGroupData& operator=(const PKSmoothGroupData&) = delete;

  // Regroups the faces and rebuilds both preview meshes.
  void Rebuild(PKMesh* mesh);
  // The group numbers in order of first appearance.
  std::vector<int> Groups() const;
  // Meshes and the normals object go at once, the preview object at the end of the frame.
  void Clear();

  static VornEngine::Color32 GetColor(int group);
  // The shared materials' values; 0 while no preview has made the materials.
  static float PreviewOpacity();
  static void SetPreviewOpacity(float value);
  static float NormalsScale();
  static void SetNormalsScale(float value);

  PKMesh* Mesh() const { return m_mesh.Get(); }
  const VornEngine::Mesh* PreviewMesh() const { return m_previewMesh.Get(); }
  const VornEngine::Mesh* NormalsMesh() const { return m_normalsMesh.Get(); }
  VornEngine::SceneObject* PreviewObject() const { return m_preview.Get(); }
  VornEngine::SceneObject* NormalsObject() const { return m_normals.Get(); }

  // The colour each drawn group got.
  std::map<int, VornEngine::Color> groupColors;

 private:
  static void CreateMaterials();
  void RebuildPreview(const Plykit::PolyMesh& mesh);
  void RebuildNormals();

  static VornEngine::Ref<VornEngine::Material> m_previewMaterial;
  static VornEngine::Ref<VornEngine::Material> m_normalsMaterial;

  OrderedMap<int, Plykit::FaceList> m_groups;
  VornEngine::Ref<PKMesh> m_mesh;
  VornEngine::Ref<VornEngine::Mesh> m_previewMesh;
  VornEngine::Ref<VornEngine::Mesh> m_normalsMesh;
  VornEngine::Ref<VornEngine::SceneObject> m_preview;
  VornEngine::Ref<VornEngine::SceneObject> m_normals;
};

}  // namespace Arbelt::PlykitIntegration
