#pragma once
// Assigning materials to faces: under the pointer, in the element selection, in a whole object or one of its slots;
// replacing a material by a default one; reapplying a recorded assignment. Every assignment answers with the
// materials before and after (null when nothing was assigned), which the tool records as one undo step.

#include <memory>
#include <vector>

#include "mesh/ApplyMaterialResult.h"
#include "mesh/MeshMaterialsState.h"
#include "mesh_editors/base/MeshSelection.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"

namespace Arbelt::PlykitIntegration {

class IMaterialEditor {
 public:
  virtual ~IMaterialEditor() = default;

  // Raised after every assignment, removal and reapplication.
  virtual VornEngine::Event<>& MaterialsApplied() = 0;
  virtual std::shared_ptr<ApplyMaterialResult> ApplyMaterial(VornEngine::Material* material,
                                                             const std::shared_ptr<MeshSelection>& selection,
                                                             const VornEngine::Camera& camera,
                                                             VornEngine::Vector3 mousePosition) = 0;
  virtual std::shared_ptr<ApplyMaterialResult> ApplyMaterial(VornEngine::Material* material,
                                                             const std::shared_ptr<MeshSelection>& selection) = 0;
  // Every face of the object and its children, or with a slot of zero or more only the faces in that slot.
  virtual std::shared_ptr<ApplyMaterialResult> ApplyMaterial(VornEngine::Material* material,
                                                             VornEngine::SceneObject* object, int submeshIndex) = 0;
  virtual std::shared_ptr<ApplyMaterialResult> RemoveMaterial(
      VornEngine::Material* material, VornEngine::Material* defaultMaterial,
      const std::vector<VornEngine::SceneObject*>& objects) = 0;
  virtual void ApplyMaterials(const MeshMaterialsState& state) = 0;
};

}  // namespace Arbelt::PlykitIntegration
