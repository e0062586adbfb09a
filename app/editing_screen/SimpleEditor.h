#pragma once
// The editing screen's shell: it moves the scene between the model, paint, sculpt and render workspaces for the
// workspace manager, turns quick two- and three-finger taps into undo and redo, keeps the tool toggles, pivot
// drop-downs, snapping inputs, select-hidden and undo/redo buttons in step with the editor both ways, and forwards
// the object list's and dialogs' object operations to the modelling tool.
//
// Every control, object and sprite is scene data and may be missing: a missing one is passed over.

#include <array>
#include <string>

#include "app/editing_screen/MobileSceneControlsCustom.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeTool.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::QvCommon {
class RuntimeTools;
}
namespace Arbelt::QvHandles {
class RuntimeSceneComponent;
}
namespace Tavrin {
class PKMeshModifier;
}

namespace Arbelt::QvHandles::Demo {

class SimpleEditor : public VornEngine::ScriptBehaviour {
 public:
  // ---- Class-wide ----
  // The shell, set in its creation step.
  static inline VornEngine::Ref<SimpleEditor> Instance;
  // Gesture recognition runs; the screen's modal dialogs clear it while they are open.
  static inline bool GesturesEnabled = true;

  // ---- Snapping defaults ----
  static constexpr float DEFAULT_MOVE = 0.5f;
  static constexpr float DEFAULT_ROTATE = 15.0f;
  static constexpr float DEFAULT_SCALE = 0.5f;
  static constexpr float DEFAULT_GRID = 1.0f;
  // Press-and-hold limits: counted, but nothing depends on them.
  static constexpr float WAIT_MULTITOUCH = 0.75f;
  static constexpr float DISTANCE_CANCEL = 25.0f;
  // A tap of more fingers undoes or redoes only when released sooner than this, with the camera still.
  static constexpr float QUICK_TAP_TIME = 0.375f;

  // ---- Scene references ----
  // The scene window's bar: each workspace sets its mode.
  VornEngine::Ref<MobileSceneControlsCustom> mobileSceneControlsCustom;
  // Active only in the sculpt workspace, and the paint brush only in the paint workspace.
  VornEngine::Ref<VornEngine::SceneObject> sculptFrontEnd;
  VornEngine::Ref<VornEngine::SceneObject> paintSphere;
  VornEngine::Ref<VornEngine::UI::Toggle> m_viewToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> m_positionToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> m_rotationToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> m_scaleToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> m_rectToggle;
  VornEngine::Ref<VornEngine::UI::Dropdown> m_pivotModeDropdown;
  VornEngine::Ref<VornEngine::UI::Dropdown> m_pivotRotationDropdown;
  VornEngine::Ref<VornEngine::UI::Button> m_multiSelectCancel;
  // Its children "Image" and "Text (Vesk)" show the select-hidden state.
  VornEngine::Ref<VornEngine::UI::Button> m_selectHiddenButton;
  VornEngine::Ref<VornEngine::Sprite> m_selectVisible;
  VornEngine::Ref<VornEngine::Sprite> m_selectInvisible;
  VornEngine::Ref<VornEngine::UI::Button> m_undoButton;
  VornEngine::Ref<VornEngine::UI::Button> m_redoButton;
  VornEngine::Ref<VornEngine::UI::Toggle> m_snappingOnToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> m_snappingOffToggle;
  VornEngine::Ref<VornEngine::UI::InputField> m_snappingMove;
  VornEngine::Ref<VornEngine::UI::InputField> m_snappingRotate;
  VornEngine::Ref<VornEngine::UI::InputField> m_snappingScale;
  VornEngine::Ref<VornEngine::UI::InputField> m_snappingGrid;
  VornEngine::Ref<RuntimeSceneComponent> m_runtimeSceneComponent;

  // ---- Switches ----
  // Whether the controller toasts element-mode changes.
  bool ToastModeChangedEnabled() const { return m_toastModeChangedEnabled; }
  void SetToastModeChangedEnabled(bool value) { m_toastModeChangedEnabled = value; }
  // True in the model workspace only.
  bool modeAllowsMultiSelect = true;

  // ---- Gesture state ----
  VornEngine::Vector3 m_touchPosition;
  float timePassed = 0;
  float timePassedUndo = 0;
  bool invalidTouch = false;
  int numTouched = 0;
  VornEngine::Vector3 cameraPositon;

  // ---- Workspaces ----
  // Keeps a Move, Rotate or Scale tool, else takes Move; sculpting and painting off.
  void ChangeToModel();
  void ChangeToPaint();
  // Every editable mesh gets a sculptable model (or its own one enabled and registered again).
  void ChangeToSculpt();
  // Does not pass through ChangeToModel: the workspace manager calls that just before.
  void ChangeToRender();

  // ---- Tools ----
  void EnableMultiSelect(bool enable);
  void SetTool(QvCommon::RuntimeTool tool);
  // None without an editor.
  QvCommon::RuntimeTool GetTool();
  // The scene component's grid and the three handles' steps.
  void UpdateGrid(float move, float rotate, float scale, float grid);
  // The input's number clamped into [min, max]; the default for no input or text that is no finite number. With
  // updateText the value used is written back.
  static float GetSnappingValue(VornEngine::UI::InputField* input, float defaultValue, bool updateText, float min,
                                float max);

  // ---- Undo ----
  // In the sculpt workspace the sculptable copies are registered again so they follow the restored meshes.
  void OnUndoClick();
  void OnRedoClick();
  void UpdateUndoRedoButtons();

  // ---- Object operations of the list and dialogs ----
  void Rename(VornEngine::SceneObject* go, const std::string& newName);
  void ShowVisibility(VornEngine::SceneObject* go, bool visible, DeDudaziv::IPlykitTool::VisibilityAction setVisibility,
                      DeDudaziv::IPlykitTool::Callback callback);
  bool IsInSelection(VornEngine::SceneObject* go, int mode);
  void SelectSceneView(VornEngine::SceneObject* go, bool multiselect);
  // One undo step through the tool; none when no flag changes.
  void SetModifiers(Tavrin::PKMeshModifier* modifier, bool castShadows, bool receiveShadows, bool mirrorX,
                    bool mirrorY, bool mirrorZ);
  // Applies the flags to the object's modifier and rebuilds its copies this frame.
  static void SetValues(VornEngine::SceneObject* go, bool castShadows, bool receiveShadows, bool mirrorX, bool mirrorY,
                        bool mirrorZ);

  // ---- Select hidden ----
  void SetHiddenTextImage();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  QvCommon::RuntimeTools* Tools();
  QvCommon::IRuntimeUndo* Undo();
  DeDudaziv::IPlykitTool* Tool();
  void RegisterSculptModelsAgain();
  void SetWorkspaceObjects(bool sculpt, bool paint);
  void SetBarMode(MobileSceneControlsCustomMode mode);
  // The tool is Sculpt or the bar is in its Sculpt mode.
  bool InSculptWorkspace();

  // UI to tools.
  // Every (UI event, handler) pair of the present controls.
  template <class F>
  void ForEachUIListener(F apply);
  void SubscribeUIEvents();
  void UnsubscribeUIEvents();
  void OnViewToggle(bool);
  void OnPositionToggle(bool);
  void OnRotationToggle(bool);
  void OnScaleToogle(bool);
  void OnRectToggle(bool);
  void OnPivotModeToggle(int index);
  void OnPivotRotationToggle(int index);
  void OnUnitSnappingToggle(bool on);
  void OnSnappingChange(std::string);
  void OnSnappingEndEdit(std::string);
  void OnSelectHiddenClick();
  void OnMultiSelectCancelClick();
  void ReadSnapping(bool updateTexts);

  // Tools to UI: each unwires the UI first, so setting a control does not call back.
  template <class F>
  void Unwired(F update);
  void OnToolChanged();
  void OnPivotModeChanged();
  void OnPivotRotationChanged();
  void OnMultiSelectionModeChanged();
  void OnUnitSnappingChanged();
  // The switches and the steps as the tools' snapping stands (call unwired).
  void ShowUnitSnapping();
  // The move, rotate and scale steps take input only while the handles snap.
  void UnlockSnappingSteps(bool on);
  void OnSelectHiddenChanged();

  void UpdateQuickTaps();

  bool m_toastModeChangedEnabled = true;
  bool m_touchWasDown = false;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<DeDudaziv::IPlykitTool> m_tool;
  // The six tools events and the three undo events, ended with the shell.
  std::array<VornEngine::ScopedConnection, 9> m_connections;
};

}  // namespace Arbelt::QvHandles::Demo
