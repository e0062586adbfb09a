#pragma once
// The editing screen's workspace and modal manager. It owns the screen's menus and modal panels and keeps at most
// one of them open, closes a modal panel on any complete tap and the settings, camera, render and post-effect menus
// on a press that hits no control, runs the screen's own small dialogs (rename, modifiers, the scene-object list,
// x-ray, the save-state mini menu, the post-effect lists) and reconfigures the whole screen when the user picks a
// workspace in the drop-down.
//
// Every reference is the screen's; the first frame logs one error for each one missing, and the operations pass
// over it. The settings panels and the document service live above this library and are reached through the
// interfaces registered in IOC; without them their calls do nothing.

#include <array>
#include <string>
#include <vector>

#include "app/editing_screen/AutoAdjustCameraPlanes.h"
#include "app/editing_screen/IMaterialSettings.h"
#include "app/editing_screen/IRenderSettings.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/SimpleEditor.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeTool.h"
#include "mesh/CustomUVEditor.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/PostProcessLayer.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Tavrin {

class UIModalManager : public VornEngine::ScriptBehaviour {
 public:
  using ObjectRef = VornEngine::Ref<VornEngine::SceneObject>;

  // The workspaces, numbered as the drop-down's options are laid out.
  static constexpr int Modeling = 0;
  static constexpr int Sculpting = 1;
  static constexpr int Materials = 2;
  static constexpr int UVMapping = 3;
  static constexpr int TexturePainting = 4;
  static constexpr int Rendering = 5;

  // ---- Class-wide ----
  // The screen's manager, set in its first-frame step.
  static inline VornEngine::Ref<UIModalManager> Instance;
  // The open workspace: the drop-down's current index; Modeling without a manager or a drop-down.
  static int GetMode();
  // The operations below act on Instance; without one they do nothing.
  static void HideModals();
  static void ShowShapeModal();
  static void ShowSelectModal();
  static void ShowEditModal();
  static void ShowUvEditModal();
  // A second press closes each menu.
  static void ToggleMiniMenu();
  static void ToggleSettingsMenu();
  static void ToggleCameraMenu();
  static void ToggleRenderMenu();
  static void ToggleMaterialMenu();
  static void UpdateMaterialDisplay();
  // The render settings panel's page of that section (0 lighting … 9 vignette) in the post-effect menu.
  static void ShowPostEffectsModal(int option);
  // The list of post effects, each coloured by whether the document has it on.
  static void ShowPostEffectsListModal();
  // Asks first, then resets that section and reopens it.
  static void ResetPostEffects(int option);
  // Brings the scene-object list in step with the scene's editable objects.
  static void LoadExposeToEditor();

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::UI::Text> LastSaveText;
  VornEngine::Ref<VornEngine::UI::Text> AutoSaveText;
  ObjectRef MiniMenu;
  ObjectRef CreateButton;
  ObjectRef ModifyButton;
  ObjectRef MaterialButton;
  ObjectRef UvEditButton;
  VornEngine::Ref<VornEngine::UI::Text> MaterialButtonText;
  VornEngine::Ref<VornEngine::UI::Image> MaterialButtonImage;
  ObjectRef PostEffectMenu;
  ObjectRef SettingsMenu;
  ObjectRef SceneViewMenu;
  ObjectRef CameraMenu;
  ObjectRef RenderMenu;
  ObjectRef ShapeModal;
  ObjectRef SelectModal;
  ObjectRef EditModal;
  ObjectRef UvEditModal;
  ObjectRef PostProcessingModal;
  ObjectRef PostEffectsList;
  ObjectRef RenderPreview;
  ObjectRef MaterialsModal;
  // The scene window's ground grid, which its builder hands over: the render workspace hides it, so that neither the
  // view nor a rendered image shows it.
  ObjectRef SceneGrid;
  ObjectRef BottomToolbar;
  ObjectRef SculptToolbar;
  ObjectRef PaintToolbar;
  ObjectRef PostProcessingToolbar;
  ObjectRef PostEffectListModal;
  ObjectRef MoveRotateScale;
  ObjectRef SelectTools;
  ObjectRef SettingsButton;
  ObjectRef SceneViewButton;
  ObjectRef RenameMenu;
  VornEngine::Ref<VornEngine::UI::InputField> RenameMenuInput;
  ObjectRef ModifiersMenu;
  VornEngine::Ref<VornEngine::UI::Toggle> ModifiersMenuCastShadows;
  VornEngine::Ref<VornEngine::UI::Toggle> ModifiersMenuReceiveShadows;
  VornEngine::Ref<VornEngine::UI::Toggle> ModifiersMenuMirrorX;
  VornEngine::Ref<VornEngine::UI::Toggle> ModifiersMenuMirrorY;
  VornEngine::Ref<VornEngine::UI::Toggle> ModifiersMenuMirrorZ;
  // The modelling window.
  ObjectRef PlykitView;
  ObjectRef UndoButton;
  ObjectRef RedoButton;
  ObjectRef ShowUvEditorButton;
  VornEngine::Ref<VornEngine::UI::RectTransform> StatsControl;
  VornEngine::Ref<Arbelt::QvHandles::Demo::SimpleEditor> simpleEditor;
  VornEngine::Ref<Arbelt::PlykitIntegration::CustomUVEditor> customUVEditor;
  VornEngine::Ref<VornEngine::PostProcessLayer> postProcessLayer;
  // The workspace drop-down.
  VornEngine::Ref<VornEngine::UI::Dropdown> Mode;
  // The UI ray caster of the screen's canvas.
  VornEngine::Ref<VornEngine::UI::GraphicRaycaster> m_Raycaster;
  VornEngine::Ref<VornEngine::Sprite> visible;
  VornEngine::Ref<VornEngine::Sprite> invisible;
  // The scene-object list's content and its row template (a SceneViewEntry).
  VornEngine::Ref<VornEngine::UI::RectTransform> SceneViewScrollView;
  ObjectRef SceneViewPrefab;
  VornEngine::Ref<AutoAdjustCameraPlanes> autoAdjustCameraPlanes;
  VornEngine::Ref<VornEngine::UI::Toggle> ToggleXrayOn;
  // The row of sculpt brush-state buttons.
  ObjectRef BrushStatesSculptingObjects;

  // ---- State ----
  // The last Move, Rotate or Scale tool, restored when a modelling workspace opens again.
  Arbelt::QvCommon::RuntimeTool lastTool = Arbelt::QvCommon::RuntimeTool::Move;
  ObjectRef renameTarget;
  VornEngine::Ref<PKMeshModifier> modifierTarget;
  // A modal panel is open; the UV editor ignores touches meanwhile.
  bool ModalShown() const { return m_modalShown; }
  void SetModalShown(bool value);

  // ---- Workspaces and dialogs ----
  // The drop-down's value-changed handler: the workspace is chosen by the option's text.
  void ShowHideModeControls(int selectedIndex);
  // Takes the state of ToggleXrayOn; the argument is the toggle's and is not read.
  void ToggleXray(bool value);
  void RefreshXray();
  void ShowRename(bool show, VornEngine::SceneObject* target);
  void HideRename();
  // The shell renames the target to the input's text.
  void DoRename();
  void ShowModifiers(bool show, PKMeshModifier* target);
  void HideModifiers();
  // The shell applies the five toggles to the target as one undo step.
  void DoModifiers();
  void ToggleSceneview();
  // Highlights the sculpt brush-state button at that index.
  void EditButtonSelected(int selectedIndex);

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  // The open scene list stops following the tool: when the screen goes, the tool's last events would otherwise
  // rebuild the list, and bring the editor back, while the scene is being torn down.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // One error per registered scene reference left unset.
  void ReportMissingReferences() const;
  void CloseMenus();
  void ShowModal(const ObjectRef& modal);
  void ToggleMenu(const ObjectRef& menu);
  bool MenuOpen() const;
  bool PressHitsNoControl() const;
  void AttachSceneListHandlers();
  void DetachSceneListHandlers();
  void RefreshSceneList();
  void SetTouchDialogOpen(bool open);
  void ApplyWorkspace(int workspace);
  void RefreshRenderSettings(bool updateTextBoxes);
  VornEngine::Routine RefreshRenderSettingsLater();

  IRenderSettings* RenderSettings();
  IMaterialSettings* MaterialSettings();

  bool m_modalShown = false;
  bool wasDown = false;
  Arbelt::QvCommon::InterfaceRef<Arbelt::DeDudaziv::IPlykitTool> m_Tool;
  Arbelt::QvCommon::InterfaceRef<IRenderSettings> uiRenderSettings;
  Arbelt::QvCommon::InterfaceRef<IMaterialSettings> uiMaterialSettings;
  // The scene list's refreshes (toasts, the tool's selection, mode and object selection), attached while the list
  // is open.
  std::array<VornEngine::ScopedConnection, 4> m_sceneListHandlers;
  bool m_sceneListAttached = false;
};

}  // namespace Tavrin
