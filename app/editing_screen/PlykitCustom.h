#pragma once
// The editing screen's controller: it loads the open document on its first frame, builds the four toolbars and keeps
// them in step with the modelling tool's mode, selection and current tool, turns multi-taps into selections, counts
// the autosave down, and is the one place the screen saves, imports, exports and leaves through.
//
// One class over several files by concern: PlykitCustomAutosave.cpp (start-up, frame step, autosave, focus),
// PlykitCustomModes.cpp (flags, modes, taps, transform and size dialogs), PlykitCustomSaving.cpp (save, import,
// export, leaving), PlykitCustomButtons.cpp (the button table), PlykitCustomDialogs.cpp (the option dialogs) and
// PlykitCustomShapes.cpp (the shape picker's entries and the shape dialog's confirm callback).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/editing_screen/IMaterialSettings.h"
#include "app/editing_screen/IRenderSettings.h"
#include "app/editing_screen/IStateSaver.h"
#include "core/InterfaceRef.h"
#include "core/UIButtonInfo.h"
#include "mesh/model/PKShapeType.h"
#include "mesh/model/ShapeTypeOptions.h"
#include "mesh/CustomUVEditor.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/device/PickedFile.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/MtlSource.h"
#include "platform/graphics/Sprite.h"
#include "scene_view/RuntimeSceneComponent.h"

namespace Arbelt::QvCommon {
class IQvE;
}

namespace Tavrin {

class PlykitCustom : public VornEngine::ScriptBehaviour {
 public:
  using ButtonList = std::vector<std::shared_ptr<Arbelt::QvCommon::UIButtonInfo>>;
  // One row of a button or choice table (PlykitButtonRow.h).
  struct ButtonRow;
  using Action = void (*)(PlykitCustom& controller);

  // ---- Messages of refused buttons ----
  static constexpr std::string_view NO_OBJECTS_SELECTED = "No objects selected";
  static constexpr std::string_view NO_FACES_SELECTED = "No faces selected";
  static constexpr std::string_view PLEASE_MAKE_A_SELECTION = "Please make a selection";
  static constexpr std::string_view PLEASE_SELECT_TWO_OBJECTS = "Please select two objects";
  static constexpr std::string_view PLEASE_SELECT_TWO_OR_MORE_OBJECTS = "Please select two or more objects";
  static constexpr std::string_view NO_EDGES_SELECTED = "No edges selected";
  static constexpr std::string_view NO_VERTICES_SELECTED = "No vertices selected";

  PlykitCustom() = default;
  // Its subscriptions are its own: a clone starts afresh.
  PlykitCustom(const PlykitCustom&) = delete;
  PlykitCustom& operator=(const PlykitCustom&) = delete;

  // Seconds from arming to the autosave.
  static constexpr float AUTO_SAVE_WAIT_TIME = 20.0f;
  // Real seconds a deferred save waits for a running one, as long as the document service itself waits.
  static constexpr float SAVE_WAIT_LIMIT = 30.0f;

  // ---- Scene settings (set by the screen's builder) ----
  // Templates: an icon-and-label button (toolbars and option panels), a label-only button (material toolbar), a gap.
  VornEngine::Ref<VornEngine::SceneObject> ButtonPrefab;
  VornEngine::Ref<VornEngine::SceneObject> LowerButtonPrefab;
  VornEngine::Ref<VornEngine::SceneObject> BlankPrefab;
  VornEngine::Ref<VornEngine::SceneObject> ToolbarEdit;
  VornEngine::Ref<VornEngine::SceneObject> ToolbarUvEdit;
  VornEngine::Ref<VornEngine::SceneObject> ToolbarSelect;
  VornEngine::Ref<VornEngine::SceneObject> ToolbarMaterial;
  VornEngine::Ref<Arbelt::PlykitIntegration::CustomUVEditor> UvEditor;
  // The command icons by name ("s_subdivide", …, "s_obj", "s_zip"); a missing name leaves its button without one.
  std::map<std::string, VornEngine::Ref<VornEngine::Sprite>, std::less<>> Icons;
  // Frames the loaded document.
  VornEngine::Ref<Arbelt::QvHandles::RuntimeSceneComponent> SceneComponent;
  bool LOGGING_ENABLED = false;

  // ---- State ----
  // Every record of the four toolbars, in table order.
  ButtonList m_buttons;
  bool m_canPlykitize = false;
  bool m_canUnplykitize = false;
  bool m_isPlykitMeshSelected = false;
  int m_numberPlykitMeshSelected = 0;
  bool m_toolHasSelection = false;
  bool triggerAutoSave = true;
  float nextAutoSaveTimer = AUTO_SAVE_WAIT_TIME;
  bool didLoad = false;
  bool booleanTestDialogShown = false;

  // ---- Refreshing (PlykitCustomModes.cpp) ----
  void UpdateButtons();
  void UpdateFlags();
  void ModeChanged(Arbelt::DeDudaziv::PlykitToolMode oldObjMode);
  void DoubleClick();
  void TripleClick();
  void QuadrupleClick();
  // The transform-by-values dialog for "Move", "Rotate", "Scale", "UV Move", "UV Rotate" or "UV Scale".
  void OnTranslate(const std::string& action);
  void ShowSelectionSizeButton();
  // ---- Shapes (PlykitCustomShapes.cpp) ----
  // Each opens the shape dialog for its type.
  void OnCreateCube();
  void OnCreateStair();
  void OnCreateCurvedStair();
  void OnCreatePrism();
  void OnCreateCylinder();
  void OnCreatePlane();
  void OnCreateDoor();
  void OnCreatePipe();
  void OnCreateCone();
  void OnCreateSprite();
  void OnCreateArch();
  void OnCreateSphere();
  void OnCreateTorus();
  void OnCreateText();
  // The shape dialog's confirm callback: a primitive created and selected, or the typed transform of the selection
  // or of its texture coordinates.
  void OnCreateShape(Arbelt::PlykitIntegration::PKShapeType type,
                     const Arbelt::PlykitIntegration::ShapeTypeOptions& options);

  // ---- Saving and leaving (PlykitCustomSaving.cpp) ----
  // False when the save made at once (an autosave on the main thread) wrote nothing; a deferred save answers true.
  bool Save(bool autoSave, bool waitOtherSave, bool separateThread, bool backToStartScreen);
  void SaveButton();
  void ToggleAutoSave();
  void BackToStart();
  void Import();
  // Reads the model with its materials from the companions, converts it and toasts what came in; a file that
  // cannot be read leaves nothing behind and is told in a toast.
  void ImportObj(const Device::PickedFile& file, Formats::MtlSource companions = Formats::MtlSource::None());
  void ImportTavm(const Device::PickedFile& file);
  void Export();

  // ---- The toolbars (PlykitCustomButtons.cpp) ----
  void AddButtons();
  // Hands the palette's new materials and the x-ray state on after a material change.
  void MaterialUpdateCallback();

  // ---- Command option dialogs (PlykitCustomDialogs.cpp) ----
  void Extrude(const std::string& type);
  void Bevel();
  void WeldVertices();
  void GenerateUvsMesh();
  void GenerateUvsObject();
  void HandleMirror();
  void ShowMirrorObjectActionOptions();
  void ShowSubdivideObjectActionOptions();
  void ShowBooleanActionDialog();
  void ShowBooleanActionOptions();
  void ShowConvertToTriQuadsOptions();
  void ShowSmoothingActionOptions();
  void ShowSmoothingActionFaceOptions();
  void ShowNormalObjectOptions();
  void ShowNormalFacesOptions();
  void ShowUvTransformOptions();

  void DebugLog(std::string_view text) const;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnPauseChanged(bool paused) override;
  void OnDestroy() override;

 private:
  // The tool operation without arguments, as a table's action.
  template <auto Operation>
  static void Run(PlykitCustom& controller) {
    if (controller.tool) (controller.tool.Get()->*Operation)();
  }
  std::shared_ptr<Arbelt::QvCommon::UIButtonInfo> MakeButton(const ButtonRow& row);

  void Load();
  void DovikSaveStateChanged();
  void DovikRenderSettingsStateChanged();
  void RefreshMeshEditorSelection();
  void SelectionChanged() { UpdateButtons(); }
  void ObjectSelectionChanged() { UpdateButtons(); }
  void ToolChanged() { UpdateButtons(); }
  enum class FocusSave { Written, Skipped, Failed };
  // The save the focus-lost path runs on the main thread, after a save already writing. A failure is reported.
  FocusSave SaveNow();
  // The window closes while its edits are owed after a failed save: it stays open, and the dialog lets the user quit
  // without them.
  void KeepWindowAfterFailedSave();
  // Saving or autosave is off, by the user or the service's own rules: a skipped autosave is then not owed.
  bool AutoSaveSwitchedOff();
  VornEngine::Routine DeferredSave(bool autoSave, bool waitOtherSave, bool separateThread, bool backToStartScreen);
  // Shows the toast once a save started this frame has run and the toasts shown meanwhile have had their time, so
  // neither hides the other.
  VornEngine::Routine ToastAfterSave(std::string text);
  VornEngine::Routine ImportObjSteps(Device::PickedFile file, Formats::MtlSource companions);
  // The objects an import added since before, set beside the rest, selected and framed; answers how many.
  std::size_t PlaceImported(const std::vector<VornEngine::SceneObject*>& before);
  // The choices of one option panel, built from ButtonPrefab and shown.
  void ShowChoices(const ButtonRow* rows, std::size_t count);
  void OnCreate(Arbelt::PlykitIntegration::PKShapeType type);
  void CreatePrimitive(Arbelt::PlykitIntegration::PKShapeType type,
                       const Arbelt::PlykitIntegration::ShapeTypeOptions& options);
  void CreateSprite(const Arbelt::PlykitIntegration::ShapeTypeOptions& options);
  void CreateText(const Arbelt::PlykitIntegration::ShapeTypeOptions& options);
  // Where the tool places a new shape in the scene window (its rotation is not used).
  VornEngine::Vector3 PlacementPosition();
  template <class F>
  void InOneUndoStep(F steps);
  VornEngine::Sprite* Icon(std::string_view name) const;
  Arbelt::DeDudaziv::PlykitToolMode Mode() const;
  // The document service while one is registered; without one the saving steps do nothing.
  static Arbelt::QvCommon::InterfaceRef<IStateSaver> StateSaver();

  Arbelt::QvCommon::IQvE* qve = nullptr;
  Arbelt::QvCommon::InterfaceRef<Arbelt::DeDudaziv::IPlykitTool> tool;
  // Every subscription ends with the controller, so no handler of a closed screen runs.
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Tavrin
