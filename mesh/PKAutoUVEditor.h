#pragma once
// The automatic-UV service of the modelling tool, on its scene object; its state lives in the meshes it edits.

#include "mesh/IAutoUVEditor.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::PlykitIntegration {

class PKAutoUVEditor : public VornEngine::ScriptBehaviour, public IAutoUVEditor {
 public:
  void ApplySettings(const PKAutoUnwrapSettings& settings, const std::shared_ptr<MeshSelection>& selection) override;
  std::shared_ptr<PKAutoUnwrapSettings> GetSettings(const std::shared_ptr<MeshSelection>& selection) override;
  bool HasAutoUV(const std::shared_ptr<MeshSelection>& selection, bool automatic) override;
  void SetAutoUV(const std::shared_ptr<MeshSelection>& selection, bool automatic) override;
  void ResetUV(const std::shared_ptr<MeshSelection>& selection) override;
  void GroupFaces(const std::shared_ptr<MeshSelection>& selection) override;
  void UngroupFaces(const std::shared_ptr<MeshSelection>& selection) override;
  std::shared_ptr<MeshSelection> SelectFaceGroup(const std::shared_ptr<MeshSelection>& currentSelection) override;
};

}  // namespace Arbelt::PlykitIntegration
