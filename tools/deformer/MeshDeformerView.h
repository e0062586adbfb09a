#pragma once
// The deformer window's content: three mode toggles, the command tree of the tool's mode (commands that may not run
// stay listed at half opacity) and, in Settings mode, the selected deformer's settings. While the active window is
// a scene window under the pointer and the mode is not Object, it feeds the tool the scene taps and drags.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/ToolCmd.h"
#include "inspector/BoolEditor.h"
#include "inspector/RangeIntEditor.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"
#include "tools/deformer/IMeshDeformerTool.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::MeshDeformer3 {

class MeshDeformerView : public QvCommon::RuntimeWindow {
 public:
  // The window's scene data, set before its creation step.
  struct Parts {
    VornEngine::UI::Toggle* toggleObject = nullptr;
    VornEngine::UI::Toggle* toggleControlPoints = nullptr;
    VornEngine::UI::Toggle* toggleSettings = nullptr;
    UIControls::VirtualizingTreeView* commandsList = nullptr;
    VornEngine::SceneObject* settingsPanel = nullptr;
    VornEngine::SceneObject* deformerSettingsSection = nullptr;
    DaRevadi::BoolEditor* showTerminalPointsEditor = nullptr;
    DaRevadi::BoolEditor* showOriginalMeshEditor = nullptr;
    DaRevadi::RangeIntEditor* pointsPerSegmentEditor = nullptr;
  };

  MeshDeformerView() = default;
  // A copy takes the scene data only.
  MeshDeformerView& operator=(const MeshDeformerView& other);
  void SetParts(const Parts& parts);

  // ---- Reading (for tests) ----
  const QvCommon::ToolCmdList& Commands() const { return m_commands; }
  bool IsMeshDeformerSelected() const { return m_isMeshDeformerSelected; }

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;
  void OnDestroyOverride() override;

 private:
  std::string Text(const std::string& id, const std::string& fallback) const;
  void UpdateFlagsAndCommands();
  void UpdateFlags();
  void BuildCommands();
  std::shared_ptr<QvCommon::ToolCmd> MakeCommand(const std::string& text, std::function<void(IMeshDeformerTool&)> run,
                                                 std::function<bool(IMeshDeformerTool&)> check);
  void OnModeChanged();
  void HandleSceneInput();

  // ---- Tree events ----
  void OnItemDrag(UIControls::ItemArgs& args);
  void OnItemDrop(UIControls::ItemArgs& args);
  void RefuseDrop();

  VornEngine::Ref<VornEngine::UI::Toggle> m_toggleObject;
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggleControlPoints;
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggleSettings;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_commandsList;
  VornEngine::Ref<VornEngine::SceneObject> m_settingsPanel;
  VornEngine::Ref<VornEngine::SceneObject> m_deformerSettingsSection;
  VornEngine::Ref<DaRevadi::BoolEditor> m_showTerminalPointsEditor;
  VornEngine::Ref<DaRevadi::BoolEditor> m_showOriginalMeshEditor;
  VornEngine::Ref<DaRevadi::RangeIntEditor> m_pointsPerSegmentEditor;

  QvCommon::ToolCmdList m_commands;
  bool m_isMeshDeformerSelected = false;
  bool m_isDragging = false;
  QvCommon::InterfaceRef<IMeshDeformerTool> m_tool;
  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_qvStudio;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::MeshDeformer3
