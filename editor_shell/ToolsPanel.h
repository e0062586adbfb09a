#pragma once
// The editor's tool strip: toggles for the transform tool, pivot rotation and mode, auto focus, the two snapping
// modes and play mode; buttons to create, save and save-as the scene and to undo and redo. It mirrors every change
// of the editor's tools, play state, undo history and scene events back into the controls without calling the
// setters back. Every control is optional.

#include <vector>

#include "core/InterfaceRef.h"
#include "core/RuntimeTool.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "project_store/IProjectAsync.h"

namespace Arbelt::DaRevadi {

class ToolsPanel : public QvCommon::RuntimeWindow {
 public:
  // ---- Configuration (set before the creation step) ----
  VornEngine::Ref<VornEngine::UI::Toggle> ViewToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> MoveToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> RotateToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> ScaleToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> RectToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> PivotRotationToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> PivotModeToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> WireframeToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> AutoFocusToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> VertexSnappingToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> UnitSnappingToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> PlayToggle;
  // Set in the scene data and not used.
  VornEngine::Ref<VornEngine::SceneObject> SaveSceneDialog;
  VornEngine::Ref<VornEngine::UI::Button> BtnNew;
  VornEngine::Ref<VornEngine::UI::Button> BtnSave;
  VornEngine::Ref<VornEngine::UI::Button> BtnSaveAs;
  VornEngine::Ref<VornEngine::UI::Button> BtnUndo;
  VornEngine::Ref<VornEngine::UI::Button> BtnRedo;

 protected:
  void AwakeOverride() override;
  void OnEnable() override;
  void OnDisable() override;

  // ---- Control handlers ----
  virtual void OnViewToggleValueChanged(bool value);
  virtual void OnRotateToggleValueChanged(bool value);
  virtual void OnScaleToggleValueChanged(bool value);
  virtual void OnRectToggleValueChanged(bool value);
  virtual void OnPivotRotationToggleValueChanged(bool value);
  virtual void OnPivotModeToggleValueChanged(bool value);
  // A hook with no state behind it yet.
  virtual void OnWireframeToggleValueChanged(bool value);
  virtual void OnAutoFocusToggleValueChanged(bool value);
  virtual void OnUnitSnappingToggleValueChanged(bool value);
  virtual void OnBoundingBoxSnappingToggleValueChanged(bool value);
  virtual void OnPlayToggleValueChanged(bool value);
  // ---- Mirrors ----
  virtual void OnPlaymodeStateChanged();
  virtual void OnPivotRotationChanged();
  virtual void OnPivotModeChanged();
  virtual void OnRuntimeToolChanged();
  virtual void OnAutoFocusChanged();
  virtual void OnUnitSnappingChanged();
  virtual void OnBoundingBoxSnappingChanged();
  virtual void UpdateLoadSaveButtonsState();
  virtual void UpdateUndoRedoButtonsState();
  // ---- Buttons ----
  virtual void OnSaveClick();
  virtual void OnSaveAsClick();
  virtual void OnNewClick();
  virtual void OnUndoClick();
  virtual void OnRedoClick();
  // ---- Undo history and scene notices ----
  virtual void OnStateChanged();
  virtual void OnRedoCompleted();
  virtual void OnUndoCompleted();
  virtual void OnSceneSaved();
  virtual void OnSceneLoaded();

  void OnMoveToggleValueChanged(bool value);

 private:
  struct ToggleHandler {
    VornEngine::Ref<VornEngine::UI::Toggle> ToolsPanel::*toggle;
    void (ToolsPanel::*handler)(bool);
  };
  struct ButtonHandler {
    VornEngine::Ref<VornEngine::UI::Button> ToolsPanel::*button;
    void (ToolsPanel::*handler)();
  };
  static const std::vector<ToggleHandler>& ToggleHandlers();
  static const std::vector<ButtonHandler>& ButtonHandlers();

  void OnToolToggleValueChanged(VornEngine::UI::Toggle* toggle, QvCommon::RuntimeTool tool, bool value);
  void SetToggle(VornEngine::UI::Toggle* toggle, bool on);
  void UpdateAfterHistoryChange();

  bool m_handleValueChange = true;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_editor;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  std::vector<VornEngine::Connection> m_connections;
};

}  // namespace Arbelt::DaRevadi
