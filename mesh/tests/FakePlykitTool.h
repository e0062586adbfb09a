#pragma once
// A recording stand-in for the modelling tool: a mode, an element editor that hands out a scripted selection, the
// tool's events raised on demand, and a log of the UV commands called on it. Header-only: the UV window's tests use
// it too.

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "mesh/model/PKAutoUnwrapSettings.h"
#include "mesh_editors/base/PKBaseEditor.h"
#include "modelling_tool/base/tests/NeutralPlykitTool.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::PlykitIntegration::Testing {

// Hands out whatever selection the test gives it.
class ScriptedEditor : public PKBaseEditor {
 public:
  bool HasSelection() const override { return m_selection != nullptr; }
  VornEngine::Vector3 Position() override { return {}; }
  void SetPosition(VornEngine::Vector3) override {}
  VornEngine::Vector3 Normal() override { return VornEngine::Vector3::forward; }
  VornEngine::SceneObject* Target() override { return nullptr; }
  Selection GetSelection() override { return m_selection; }
  void SetSelection(const Selection& selection) override { m_selection = selection; }

 private:
  Selection m_selection;
};

class FakePlykitTool : public DeDudaziv::Testing::NeutralPlykitTool {
 public:
  // Registers the editor type (once per engine), makes the editor and becomes the fallback IPlykitTool.
  FakePlykitTool() {
    VornEngine::RegisterComponentType<ScriptedEditor, VornEngine::ScriptBehaviour>(
        {.fullName = "Tests.ScriptedEditor"});
    m_editor = VornEngine::SceneObject::Create("ScriptedEditor")->AddComponent<ScriptedEditor>();
    QvCommon::IOC::RegisterFallback<DeDudaziv::IPlykitTool>(this);
  }
  ~FakePlykitTool() override { QvCommon::IOC::UnregisterFallback<DeDudaziv::IPlykitTool>(this); }

  // ---- Scripting ----
  ScriptedEditor& Editor() { return *m_editor; }
  // Sets the mode and raises ModeChanged with the previous one.
  void SwitchMode(DeDudaziv::PlykitToolMode mode) {
    const DeDudaziv::PlykitToolMode previous = m_mode;
    m_mode = mode;
    m_modeChanged.Raise(previous);
  }
  // Gives the editor the selection, then notifies as the tool does: SelectionChanging, SelectionChanged.
  void Select(std::shared_ptr<MeshSelection> selection) {
    m_editor->SetSelection(std::move(selection));
    m_selectionChanging.Raise();
    m_selectionChanged.Raise();
  }
  bool hasManualUVs = false;
  bool hasAutoUVs = false;
  // Every call of a command or setter, in order ("ConvertUVs(true)", "SetUVEditingMode(false)", …).
  std::vector<std::string> calls;

  // ---- IPlykitTool ----
  DeDudaziv::PlykitToolMode Mode() const override { return m_mode; }
  bool HasSelection() override { return GetEditor() && GetEditor()->HasSelection(); }
  bool HasSelectedManualUVs() override { return HasSelection() && hasManualUVs; }
  bool HasSelectedAutoUVs() override { return HasSelection() && hasAutoUVs; }
  std::shared_ptr<PKAutoUnwrapSettings> UV() override { return m_uv; }
  void SetUVEditingMode(bool value) override { calls.push_back(value ? "SetUVEditingMode(true)" : "SetUVEditingMode(false)"); }
  IMeshEditor* GetEditor() override {
    const bool element = m_mode == DeDudaziv::PlykitToolMode::Vertex || m_mode == DeDudaziv::PlykitToolMode::Edge ||
                         m_mode == DeDudaziv::PlykitToolMode::Face;
    return element && m_editor ? m_editor.Get() : nullptr;
  }
  void TryUpdatePivotTransform() override { calls.push_back("TryUpdatePivotTransform"); }
  void GroupFaces() override { calls.push_back("GroupFaces"); }
  void UngroupFaces() override { calls.push_back("UngroupFaces"); }
  void SelectFaceGroup() override { calls.push_back("SelectFaceGroup"); }
  void ConvertUVs(bool autoUV) override { calls.push_back(autoUV ? "ConvertUVs(true)" : "ConvertUVs(false)"); }
  void ResetUVs() override { calls.push_back("ResetUVs"); }
  void UpdatePlykitMesh(VornEngine::SceneObject*, const std::vector<VornEngine::Vector3>&) override {
    calls.push_back("UpdatePlykitMesh");
  }
  void SetMode(DeDudaziv::PlykitToolMode mode) override { SwitchMode(mode); }

 private:
  DeDudaziv::PlykitToolMode m_mode = DeDudaziv::PlykitToolMode::Object;
  std::shared_ptr<PKAutoUnwrapSettings> m_uv = std::make_shared<PKAutoUnwrapSettings>();
  VornEngine::Ref<ScriptedEditor> m_editor;
};

}  // namespace Arbelt::PlykitIntegration::Testing
