#pragma once
// A modelling tool that does nothing: every member of the contract answers neutrally (no mode but Object, no
// selection, no editor, identity rotation) and every command is ignored. Tests and benchmarks derive their recording
// fakes from it and override only what they look at, so a member added to the contract needs one answer here.

#include <memory>
#include <vector>

#include "modelling_tool/base/IPlykitTool.h"

namespace Arbelt::DeDudaziv::Testing {

class NeutralPlykitTool : public IPlykitTool {
 public:
  // ---- Events ----
  VornEngine::Event<PlykitToolMode>& ModeChanged() override { return m_modeChanged; }
  VornEngine::Event<>& SelectionChanging() override { return m_selectionChanging; }
  VornEngine::Event<>& SelectionChanged() override { return m_selectionChanged; }

  // ---- State ----
  PlykitToolMode Mode() const override { return PlykitToolMode::Object; }
  bool HasSelection() override { return false; }
  bool HasSelectedManualUVs() override { return false; }
  bool HasSelectedAutoUVs() override { return false; }
  std::shared_ptr<PlykitIntegration::PKAutoUnwrapSettings> UV() override { return nullptr; }
  void SetUVEditingMode(bool) override {}
  std::shared_ptr<PlykitIntegration::MeshSelection> CurrentSelection() override { return nullptr; }

  // ---- Editors and the pivot ----
  PlykitIntegration::IMeshEditor* GetEditor() override { return nullptr; }
  void TryUpdatePivotTransform() override {}

  // ---- Commands ----
  void GroupFaces() override {}
  void UngroupFaces() override {}
  void SelectFaceGroup() override {}
  void ConvertUVs(bool) override {}
  void ResetUVs() override {}
  void UpdatePlykitMesh(VornEngine::SceneObject*, const std::vector<VornEngine::Vector3>&) override {}
  void SelectIndex(int, int, int, int, bool) override {}
  void TransformUVs(const PlykitIntegration::UVHandleSizeChange&) override {}
  VornEngine::Quaternion GetPivotRotation(PlykitIntegration::IMeshEditor*) override {
    return VornEngine::Quaternion::identity;
  }

 protected:
  VornEngine::Event<PlykitToolMode> m_modeChanged;
  VornEngine::Event<> m_selectionChanging;
  VornEngine::Event<> m_selectionChanged;
};

}  // namespace Arbelt::DeDudaziv::Testing
