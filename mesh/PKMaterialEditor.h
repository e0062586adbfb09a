#pragma once
// The material assignment service. After each assignment the renderer keeps only the materials its faces use.

#include "mesh/IMaterialEditor.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::PlykitIntegration {

class PKMaterialEditor : public VornEngine::ScriptBehaviour, public IMaterialEditor {
 public:
  VornEngine::Event<>& MaterialsApplied() override { return m_materialsApplied; }
  std::shared_ptr<ApplyMaterialResult> ApplyMaterial(VornEngine::Material* material,
                                                     const std::shared_ptr<MeshSelection>& selection,
                                                     const VornEngine::Camera& camera,
                                                     VornEngine::Vector3 mousePosition) override;
  std::shared_ptr<ApplyMaterialResult> ApplyMaterial(VornEngine::Material* material,
                                                     const std::shared_ptr<MeshSelection>& selection) override;
  std::shared_ptr<ApplyMaterialResult> ApplyMaterial(VornEngine::Material* material, VornEngine::SceneObject* object,
                                                     int submeshIndex) override;
  std::shared_ptr<ApplyMaterialResult> RemoveMaterial(VornEngine::Material* material,
                                                      VornEngine::Material* defaultMaterial,
                                                      const std::vector<VornEngine::SceneObject*>& objects) override;
  void ApplyMaterials(const MeshMaterialsState& state) override;

  // Drops every slot no face uses, lowering the faces' higher slots; the renderer keeps the rest in order.
  static void RemoveUnusedMaterials(Plykit::PolyMeshComponent& mesh);

 private:
  VornEngine::Event<> m_materialsApplied;
};

}  // namespace Arbelt::PlykitIntegration
