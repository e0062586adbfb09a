/*
 * Enters the editing screen's classes into the reflection registry, so that components and their
 * members can be found by name. The libraries are entered first, then the screen's own components
 * through one module builder, and last the icons and toolbar button templates. Each component is
 * given its base class, a namespace and name, and where needed an execution priority and a list of
 * members. Members are passed as a string beside a member pointer: removing a member from its
 * class stops this code from compiling, but a string that no longer matches its member goes
 * unnoticed by the compiler. A static flag keeps the whole pass from running twice.
 */
#include "app/editing_screen/RegisterEditingScreenTypes.h"

#include <utility>

#include "app/editing_screen/AutoAdjustCameraPlanes.h"
#include "app/editing_screen/CanvasHelper.h"
#include "app/editing_screen/DoubleTapScrollToTop.h"
#include "app/editing_screen/DynamicTargetFrames.h"
#include "app/editing_screen/EditingScreenIcons.h"
#include "app/editing_screen/ExecutionPriorities.h"
#include "app/editing_screen/MobileSceneControlsCustom.h"
#include "app/editing_screen/MobileSceneInputCustom.h"
#include "app/editing_screen/ModalBackdrop.h"
#include "app/editing_screen/OrientationLayout.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/SceneViewEntry.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/TargetFrames.h"
#include "app/editing_screen/TextLinkHandler.h"
#include "app/editing_screen/ToolbarButtonTemplates.h"
#include "app/editing_screen/ToolbarFitter.h"
#include "app/editing_screen/TouchCircleDrawer.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/editing_screen/junkscript.h"
#include "core/RegisterCoreTypes.h"
#include "generators/RegisterGeneratorTypes.h"
#include "handles/RegisterHandlesTypes.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh_editors/RegisterMeshEditorTypes.h"
#include "modelling_tool/RegisterModellingToolTypes.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "scene_view/RuntimeSelectionInputBase.h"
#include "tools/sculpting/RegisterSculptingTypes.h"

namespace Tavrin {

void RegisterEditingScreenTypes() {
  static bool registered = false;
  // exchange stores true and returns the old value: the first call gets false and goes on, the
  // second gets true and leaves. The flag is set before any work starts, so a call arriving from
  // inside one of the registrations below also returns at once and cannot recurse. It is a plain
  // bool, so calls must not overlap on different threads.
  if (std::exchange(registered, true)) return;
  Arbelt::QvCommon::RegisterCoreTypes();
  RegisterGeneratorTypes();
  Arbelt::QvHandles::RegisterHandlesTypes();
  // MobileSceneInputCustom, entered further down, names a class from the scene view library as its
  // base, so this call has to stay ahead of the screen's own components.
  Arbelt::QvCommon::RegisterSceneViewTypes();
  Arbelt::DeDudaziv::RegisterModellingToolBaseTypes();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
  Arbelt::PlykitIntegration::RegisterMeshEditorTypes();
  Arbelt::DeDudaziv::RegisterModellingToolTypes();
  Carvix::RegisterSculptingTypes();
  // One builder serves every component below. The first string of a Component call is a namespace
  // and the second a class name, which is how SimpleEditor, MobileSceneInputCustom and
  // MobileSceneControlsCustom keep their Arbelt namespaces while sitting in the Tavrin module.
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tavrin");
  // The subsystems below this library reach the modifier only through these names; its setters are also what the
  // screen's toggles may call.
  Reflection::MemberOptions invocable;
  // Only the four Set methods at the end of the next registration receive this option. The getters
  // and the mirror methods are entered without it, so a new setter that a toggle has to call must
  // be given it explicitly.
  invocable.invocable = true;
  // The strings here are a contract with callers that look members up by name: such a caller
  // compiles whether or not the name exists, so a rename has to be carried over to it by hand.
  // StateChanged goes through StaticField because it belongs to the class and not to one modifier,
  // so it is reached without an instance.
  module.Component<PKMeshModifier, VornEngine::ScriptBehaviour>("Tavrin", "PKMeshModifier")
      .Field("Mr", &PKMeshModifier::Mr)
      .Field("Mf", &PKMeshModifier::Mf)
      .StaticField("StateChanged", &PKMeshModifier::StateChanged)
      .Field("visible", &PKMeshModifier::visible)
      .Field("receiveShadows", &PKMeshModifier::receiveShadows)
      .Field("castShadows", &PKMeshModifier::castShadows)
      .Field("MirrorX", &PKMeshModifier::MirrorX)
      .Field("MirrorY", &PKMeshModifier::MirrorY)
      .Field("MirrorZ", &PKMeshModifier::MirrorZ)
      .Method("MirrorCount", &PKMeshModifier::MirrorCount)
      .Method("UpdateMirror", &PKMeshModifier::UpdateMirror)
      .Method("RemoveMirror", &PKMeshModifier::RemoveMirror)
      .Method("GetCastShadows", &PKMeshModifier::GetCastShadows)
      .Method("GetReceiveShadows", &PKMeshModifier::GetReceiveShadows)
      .Method("GetVisible", &PKMeshModifier::GetVisible)
      .Method("SetCastShadows", &PKMeshModifier::SetCastShadows, invocable)
      .Method("SetReceiveShadows", &PKMeshModifier::SetReceiveShadows, invocable)
      .Method("SetVisible", &PKMeshModifier::SetVisible, invocable)
      .Method("SetValuesNextFrame", &PKMeshModifier::SetValuesNextFrame, invocable);
  // With no options given, the component keeps the default execution priority, as do the others
  // entered without one, such as SceneViewEntry and ModalBackdrop.
  module.Component<DoubleTapScrollToTop, VornEngine::ScriptBehaviour>("Tavrin", "DoubleTapScrollToTop");
  // The scene references of the screen's components are registered, so the screen's builder can be checked for any
  // it leaves unset.
  module
      .Component<PlykitCustom, VornEngine::ScriptBehaviour>("Tavrin", "PlykitCustom",
                                                            {.executionPriority = ExecutionPriorities::kController})
      .Field("ButtonPrefab", &PlykitCustom::ButtonPrefab)
      .Field("LowerButtonPrefab", &PlykitCustom::LowerButtonPrefab)
      .Field("BlankPrefab", &PlykitCustom::BlankPrefab)
      .Field("ToolbarEdit", &PlykitCustom::ToolbarEdit)
      .Field("ToolbarUvEdit", &PlykitCustom::ToolbarUvEdit)
      .Field("ToolbarSelect", &PlykitCustom::ToolbarSelect)
      .Field("ToolbarMaterial", &PlykitCustom::ToolbarMaterial)
      .Field("UvEditor", &PlykitCustom::UvEditor)
      .Field("SceneComponent", &PlykitCustom::SceneComponent);
  // Has a priority constant that no other component here uses, so its place relative to the rest
  // can be changed in ExecutionPriorities without moving anything else in this list.
  module.Component<TouchCircleDrawer, VornEngine::ScriptBehaviour>(
      "Tavrin", "TouchCircleDrawer", {.executionPriority = ExecutionPriorities::kTouchCircles});
  // Seven components share kFrameRateAndLayout: this one, OrientationLayout, ToolbarFitter,
  // AutoAdjustCameraPlanes, DynamicTargetFrames, CanvasHelper and TargetFrames. Their priority
  // therefore sets no order among them, and code in one must not count on another having run
  // earlier in the same frame. MiniMenu, SettingsMenu and SceneViewMenu are also field names of
  // UIModalManager; they do not collide, because fields are entered per component.
  module
      .Component<UIDeviceResize, VornEngine::ScriptBehaviour>(
          "Tavrin", "UIDeviceResize", {.executionPriority = ExecutionPriorities::kFrameRateAndLayout})
      .Field("PlykitTools", &UIDeviceResize::PlykitTools)
      .Field("Stats", &UIDeviceResize::Stats)
      .Field("MiniMenu", &UIDeviceResize::MiniMenu)
      .Field("TapwellButton", &UIDeviceResize::TapwellButton)
      .Field("Toast", &UIDeviceResize::Toast)
      .Field("scaler", &UIDeviceResize::scaler)
      .Field("PaintParams", &UIDeviceResize::PaintParams)
      .Field("SculptParams", &UIDeviceResize::SculptParams)
      .Field("TopBar", &UIDeviceResize::TopBar)
      .Field("SettingsMenu", &UIDeviceResize::SettingsMenu)
      .Field("SceneViewMenu", &UIDeviceResize::SceneViewMenu);
  // Lists no fields, so a check for unset references has nothing to look at in this component.
  module.Component<OrientationLayout, VornEngine::ScriptBehaviour>(
      "Tavrin", "OrientationLayout", {.executionPriority = ExecutionPriorities::kFrameRateAndLayout});
  // Its base is UIBehaviour, where nearly all the others use ScriptBehaviour. The second template
  // argument has to follow the class declaration, so a change of base there must be repeated here.
  module
      .Component<ToolbarFitter, VornEngine::UI::UIBehaviour>(
          "Tavrin", "ToolbarFitter", {.executionPriority = ExecutionPriorities::kFrameRateAndLayout})
      .Field("panel", &ToolbarFitter::panel)
      .Field("orientation", &ToolbarFitter::orientation)
      .Field("padding", &ToolbarFitter::padding);
  // PlykitCustomView::Build reads several of these: the Edit, Select, UvEdit, Materials and Shape
  // modals, MiniMenu, BottomToolbar and customUVEditor. Build passes over an unset panel silently,
  // leaving a null toolbar or a button that does nothing, so keeping them listed here is what lets
  // a check by name report the gap. A new reference on the manager needs its own Field line to be
  // covered by such a check.
  module
      .Component<UIModalManager, VornEngine::ScriptBehaviour>(
          "Tavrin", "UIModalManager", {.executionPriority = ExecutionPriorities::kScreenManagers})
      .Field("LastSaveText", &UIModalManager::LastSaveText)
      .Field("AutoSaveText", &UIModalManager::AutoSaveText)
      .Field("MiniMenu", &UIModalManager::MiniMenu)
      .Field("CreateButton", &UIModalManager::CreateButton)
      .Field("ModifyButton", &UIModalManager::ModifyButton)
      .Field("MaterialButton", &UIModalManager::MaterialButton)
      .Field("UvEditButton", &UIModalManager::UvEditButton)
      .Field("MaterialButtonText", &UIModalManager::MaterialButtonText)
      .Field("MaterialButtonImage", &UIModalManager::MaterialButtonImage)
      .Field("PostEffectMenu", &UIModalManager::PostEffectMenu)
      .Field("SettingsMenu", &UIModalManager::SettingsMenu)
      .Field("SceneViewMenu", &UIModalManager::SceneViewMenu)
      .Field("CameraMenu", &UIModalManager::CameraMenu)
      .Field("RenderMenu", &UIModalManager::RenderMenu)
      .Field("ShapeModal", &UIModalManager::ShapeModal)
      .Field("SelectModal", &UIModalManager::SelectModal)
      .Field("EditModal", &UIModalManager::EditModal)
      .Field("UvEditModal", &UIModalManager::UvEditModal)
      .Field("PostProcessingModal", &UIModalManager::PostProcessingModal)
      .Field("PostEffectsList", &UIModalManager::PostEffectsList)
      .Field("RenderPreview", &UIModalManager::RenderPreview)
      .Field("MaterialsModal", &UIModalManager::MaterialsModal)
      .Field("SceneGrid", &UIModalManager::SceneGrid)
      .Field("BottomToolbar", &UIModalManager::BottomToolbar)
      .Field("SculptToolbar", &UIModalManager::SculptToolbar)
      .Field("PaintToolbar", &UIModalManager::PaintToolbar)
      .Field("PostProcessingToolbar", &UIModalManager::PostProcessingToolbar)
      .Field("PostEffectListModal", &UIModalManager::PostEffectListModal)
      .Field("MoveRotateScale", &UIModalManager::MoveRotateScale)
      .Field("SelectTools", &UIModalManager::SelectTools)
      .Field("SettingsButton", &UIModalManager::SettingsButton)
      .Field("SceneViewButton", &UIModalManager::SceneViewButton)
      .Field("RenameMenu", &UIModalManager::RenameMenu)
      .Field("RenameMenuInput", &UIModalManager::RenameMenuInput)
      .Field("ModifiersMenu", &UIModalManager::ModifiersMenu)
      .Field("ModifiersMenuCastShadows", &UIModalManager::ModifiersMenuCastShadows)
      .Field("ModifiersMenuReceiveShadows", &UIModalManager::ModifiersMenuReceiveShadows)
      .Field("ModifiersMenuMirrorX", &UIModalManager::ModifiersMenuMirrorX)
      .Field("ModifiersMenuMirrorY", &UIModalManager::ModifiersMenuMirrorY)
      .Field("ModifiersMenuMirrorZ", &UIModalManager::ModifiersMenuMirrorZ)
      .Field("PlykitView", &UIModalManager::PlykitView)
      .Field("UndoButton", &UIModalManager::UndoButton)
      .Field("RedoButton", &UIModalManager::RedoButton)
      .Field("ShowUvEditorButton", &UIModalManager::ShowUvEditorButton)
      .Field("StatsControl", &UIModalManager::StatsControl)
      .Field("simpleEditor", &UIModalManager::simpleEditor)
      .Field("customUVEditor", &UIModalManager::customUVEditor)
      .Field("postProcessLayer", &UIModalManager::postProcessLayer)
      .Field("Mode", &UIModalManager::Mode)
      .Field("m_Raycaster", &UIModalManager::m_Raycaster)
      .Field("visible", &UIModalManager::visible)
      .Field("invisible", &UIModalManager::invisible)
      .Field("SceneViewScrollView", &UIModalManager::SceneViewScrollView)
      .Field("SceneViewPrefab", &UIModalManager::SceneViewPrefab)
      .Field("autoAdjustCameraPlanes", &UIModalManager::autoAdjustCameraPlanes)
      .Field("ToggleXrayOn", &UIModalManager::ToggleXrayOn)
      .Field("BrushStatesSculptingObjects", &UIModalManager::BrushStatesSculptingObjects);
  // Shares kScreenManagers with UIModalManager, so the priority does not decide which of the two
  // managers runs first. Either one has to cope with the other not having run yet.
  module
      .Component<UIModalShapeManager, VornEngine::ScriptBehaviour>(
          "Tavrin", "UIModalShapeManager", {.executionPriority = ExecutionPriorities::kScreenManagers})
      .Field("CreateShapeDetailsModal", &UIModalShapeManager::CreateShapeDetailsModal)
      .Field("CreateShapeOptions", &UIModalShapeManager::CreateShapeOptions)
      .Field("Title", &UIModalShapeManager::Title);
  // Entered under its own namespace string, which has to agree with the C++ namespace by hand, as
  // nothing here compares the two. Taking a member's address from this free function compiles only
  // while the member is accessible to it, so making one of the m_ fields private would also mean
  // granting this function access.
  module
      .Component<Arbelt::QvHandles::Demo::SimpleEditor, VornEngine::ScriptBehaviour>(
          "Arbelt.QvHandles.Demo", "SimpleEditor", {.executionPriority = ExecutionPriorities::kShell})
      .Field("sculptFrontEnd", &Arbelt::QvHandles::Demo::SimpleEditor::sculptFrontEnd)
      .Field("paintSphere", &Arbelt::QvHandles::Demo::SimpleEditor::paintSphere)
      .Field("mobileSceneControlsCustom", &Arbelt::QvHandles::Demo::SimpleEditor::mobileSceneControlsCustom)
      .Field("m_viewToggle", &Arbelt::QvHandles::Demo::SimpleEditor::m_viewToggle)
      .Field("m_positionToggle", &Arbelt::QvHandles::Demo::SimpleEditor::m_positionToggle)
      .Field("m_rotationToggle", &Arbelt::QvHandles::Demo::SimpleEditor::m_rotationToggle)
      .Field("m_scaleToggle", &Arbelt::QvHandles::Demo::SimpleEditor::m_scaleToggle)
      .Field("m_rectToggle", &Arbelt::QvHandles::Demo::SimpleEditor::m_rectToggle)
      .Field("m_pivotModeDropdown", &Arbelt::QvHandles::Demo::SimpleEditor::m_pivotModeDropdown)
      .Field("m_pivotRotationDropdown", &Arbelt::QvHandles::Demo::SimpleEditor::m_pivotRotationDropdown)
      .Field("m_multiSelectCancel", &Arbelt::QvHandles::Demo::SimpleEditor::m_multiSelectCancel)
      .Field("m_selectHiddenButton", &Arbelt::QvHandles::Demo::SimpleEditor::m_selectHiddenButton)
      .Field("m_selectVisible", &Arbelt::QvHandles::Demo::SimpleEditor::m_selectVisible)
      .Field("m_selectInvisible", &Arbelt::QvHandles::Demo::SimpleEditor::m_selectInvisible)
      .Field("m_undoButton", &Arbelt::QvHandles::Demo::SimpleEditor::m_undoButton)
      .Field("m_redoButton", &Arbelt::QvHandles::Demo::SimpleEditor::m_redoButton)
      .Field("m_snappingOnToggle", &Arbelt::QvHandles::Demo::SimpleEditor::m_snappingOnToggle)
      .Field("m_snappingOffToggle", &Arbelt::QvHandles::Demo::SimpleEditor::m_snappingOffToggle)
      .Field("m_snappingMove", &Arbelt::QvHandles::Demo::SimpleEditor::m_snappingMove)
      .Field("m_snappingRotate", &Arbelt::QvHandles::Demo::SimpleEditor::m_snappingRotate)
      .Field("m_snappingScale", &Arbelt::QvHandles::Demo::SimpleEditor::m_snappingScale)
      .Field("m_snappingGrid", &Arbelt::QvHandles::Demo::SimpleEditor::m_snappingGrid)
      .Field("m_runtimeSceneComponent", &Arbelt::QvHandles::Demo::SimpleEditor::m_runtimeSceneComponent);
  using Arbelt::QvHandles::MobileSceneInputCustom;
  // The one component here whose base is itself a class of another library and not an engine
  // behaviour. It shares kSceneWindow with MobileSceneControlsCustom, so neither is put ahead of
  // the other by priority.
  module
      .Component<MobileSceneInputCustom, Arbelt::QvCommon::RuntimeSelectionInputBase>(
          "Arbelt.QvHandles", "MobileSceneInputCustom", {.executionPriority = ExecutionPriorities::kSceneWindow})
      .Field("RotateSensitivity", &MobileSceneInputCustom::RotateSensitivity)
      .Field("ZoomSensitivity", &MobileSceneInputCustom::ZoomSensitivity)
      .Field("MoveSensitivity", &MobileSceneInputCustom::MoveSensitivity)
      .Field("m_sceneControls", &MobileSceneInputCustom::m_sceneControls);
  // Entered without fields even though UIModalManager has a field of nearly the same name: that
  // field, autoAdjustCameraPlanes, is a member of the manager, while this line enters the class.
  module.Component<AutoAdjustCameraPlanes, VornEngine::ScriptBehaviour>(
      "Tavrin", "AutoAdjustCameraPlanes", {.executionPriority = ExecutionPriorities::kFrameRateAndLayout});
  // These are the references SceneViewEntry expects to be given from outside: Script is the object
  // it stands for, Visible and Invisible are the two sprites UpdateVisibility chooses between, and
  // the four buttons are connected in OnFirstFrame. The preview's own texture and sprite are left
  // out, since the entry creates them while running and a null there is an ordinary state, not a
  // reference left unset.
  module.Component<SceneViewEntry, VornEngine::ScriptBehaviour>("Tavrin", "SceneViewEntry")
      .Field("Script", &SceneViewEntry::Script)
      .Field("Visible", &SceneViewEntry::Visible)
      .Field("Invisible", &SceneViewEntry::Invisible)
      .Field("VisibleButton", &SceneViewEntry::VisibleButton)
      .Field("Background", &SceneViewEntry::Background)
      .Field("Preview", &SceneViewEntry::Preview)
      .Field("Name", &SceneViewEntry::Name)
      .Field("SelectButton", &SceneViewEntry::SelectButton)
      .Field("RenameButton", &SceneViewEntry::RenameButton)
      .Field("ModifiersButton", &SceneViewEntry::ModifiersButton);
  using Arbelt::QvHandles::MobileSceneControlsCustom;
  // m_selectHiddenButton is also a field of SimpleEditor. A lookup by name has to start from the
  // right component, because the field name alone does not tell the two apart.
  module
      .Component<MobileSceneControlsCustom, VornEngine::ScriptBehaviour>(
          "Arbelt.QvHandles", "MobileSceneControlsCustom", {.executionPriority = ExecutionPriorities::kSceneWindow})
      .Field("m_boxSelectionButton", &MobileSceneControlsCustom::m_boxSelectionButton)
      .Field("m_cancelButton", &MobileSceneControlsCustom::m_cancelButton)
      .Field("m_selectHiddenButton", &MobileSceneControlsCustom::m_selectHiddenButton)
      .Field("m_focusButton", &MobileSceneControlsCustom::m_focusButton)
      .Field("m_resetPositionButton", &MobileSceneControlsCustom::m_resetPositionButton)
      .Field("m_viewModeButton", &MobileSceneControlsCustom::m_viewModeButton)
      .Field("m_orbitModeButton", &MobileSceneControlsCustom::m_orbitModeButton)
      .Field("m_panModeButton", &MobileSceneControlsCustom::m_panModeButton);
  // TargetFrames is used here as a field name and again below as the name of a component. The two
  // entries are unrelated, so a search for the text when renaming one must leave the other alone.
  module
      .Component<DynamicTargetFrames, VornEngine::ScriptBehaviour>(
          "Tavrin", "DynamicTargetFrames", {.executionPriority = ExecutionPriorities::kFrameRateAndLayout})
      .Field("TargetFrames", &DynamicTargetFrames::TargetFrames)
      .Field("SlowFrames", &DynamicTargetFrames::SlowFrames)
      .Field("RunInEditor", &DynamicTargetFrames::RunInEditor)
      .Field("DisableForAndroid", &DynamicTargetFrames::DisableForAndroid);
  // Three separate references are listed, so each can be reported on its own when it is unset.
  module
      .Component<CanvasHelper, VornEngine::ScriptBehaviour>(
          "Tavrin", "CanvasHelper", {.executionPriority = ExecutionPriorities::kFrameRateAndLayout})
      .Field("canvas", &CanvasHelper::canvas)
      .Field("rectTransform", &CanvasHelper::rectTransform)
      .Field("safeAreaTransform", &CanvasHelper::safeAreaTransform);
  // Holds a single reference and takes the default priority, like the two entries after it.
  module.Component<ModalBackdrop, VornEngine::ScriptBehaviour>("Tavrin", "ModalBackdrop")
      .Field("backdrop", &ModalBackdrop::backdrop);
  module.Component<TextLinkHandler, VornEngine::ScriptBehaviour>("Tavrin", "TextLinkHandler")
      .Field("text", &TextLinkHandler::text);
  // The class name is entered in lower case exactly as it is declared; correcting its case in the
  // string alone would break a lookup that uses the present spelling.
  module.Component<junkscript, VornEngine::ScriptBehaviour>("Tavrin", "junkscript").Field("prefab", &junkscript::prefab);
  // The last component. Anything added after it should still come before the two resource
  // registrations, to keep the order of libraries, components, resources.
  module
      .Component<TargetFrames, VornEngine::ScriptBehaviour>(
          "Tavrin", "TargetFrames", {.executionPriority = ExecutionPriorities::kFrameRateAndLayout})
      .Field("TargetFrameRate", &TargetFrames::TargetFrameRate);
  // PlykitCustomView::Build loads its sprites by EditingScreenIcons::Names() and its three prefabs
  // by the ToolbarButtonTemplates constants, so this function has to have run before Build is
  // called.
  EditingScreenIcons::Register();
  ToolbarButtonTemplates::Register();
}

}  // namespace Tavrin
