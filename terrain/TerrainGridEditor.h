#pragma once
// The Grid page of the terrain window: the handle spacings (5 to 40, laid out anew by the grid tool's Refresh at the
// end of each edit) and the z test, and the commands "Reset Position", "Cut Holes" and "Clear Holes". "Cut Holes"
// swaps the list for a small panel while the user picks the objects to cut out (the handles hidden); apply, cancel,
// Escape or leaving the page ends it. While the page is enabled the grid tool is active. Each part may be missing.

#include <vector>

#include "core/ILocalization.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "editor_shell/ToolCmd.h"
#include "inspector/BoolEditor.h"
#include "inspector/ICustomSelectionComponent.h"
#include "inspector/RangeEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "terrain/TerrainToolServices.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain {

class TerrainGridEditor : public VornEngine::ScriptBehaviour {
 public:
  // A copy takes the scene data only.
  TerrainGridEditor& operator=(const TerrainGridEditor& other);

  // ---- Scene data ----
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_commandsList;
  VornEngine::Ref<DaRevadi::BoolEditor> m_zTestEditor;
  VornEngine::Ref<DaRevadi::RangeEditor> m_xSpacingEditor;
  VornEngine::Ref<DaRevadi::RangeEditor> m_zSpacingEditor;
  VornEngine::Ref<VornEngine::SceneObject> m_cutHolesEditor;
  VornEngine::Ref<VornEngine::UI::Button> m_cutHolesApplyButton;
  VornEngine::Ref<VornEngine::UI::Button> m_cutHolesCancelButton;

  const QvCommon::ToolCmdList& Commands() const { return m_commands; }
  bool IsTerrainHandleSelected() const { return m_isTerrainHandleSelected; }
  // Shows the cut-holes panel and lets the handle selection pick scene objects; nothing without the panel.
  void BeginCutHoles();
  void EndCutHoles();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  void SubscribeList(UIControls::VirtualizingTreeView& tree);
  void SetUpEditors();
  void CutHoles();
  void UpdateFlag();
  void RefuseDrop();

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  QvCommon::InterfaceRef<ITerrainGridTool> m_terrainTool;
  QvCommon::InterfaceRef<DaRevadi::ICustomSelectionComponent> m_customSelection;
  QvCommon::ToolCmdList m_commands;
  bool m_isTerrainHandleSelected = false;
  bool m_isCuttingHoles = false;
  std::vector<VornEngine::ScopedConnection> m_connections;
  VornEngine::ScopedConnection m_editorSelectionChanged;
};

}  // namespace Arbelt::QvTerrain
