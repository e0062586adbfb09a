#include "app/editing_screen/RegisterEditingScreenTypes.h"

#include "app/editing_screen/AutoAdjustCameraPlanes.h"
#include "app/editing_screen/CanvasHelper.h"
#include "app/editing_screen/DoubleTapScrollToTop.h"
#include "app/editing_screen/EditingScreenIcons.h"
#include "app/editing_screen/DynamicTargetFrames.h"
#include "app/editing_screen/MobileSceneControlsCustom.h"
#include "app/editing_screen/MobileSceneInputCustom.h"
#include "app/editing_screen/OrientationLayout.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/SceneViewEntry.h"
#include "app/editing_screen/SensitivitySlider.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/TargetFrames.h"
#include "app/editing_screen/TextLinkHandler.h"
#include "app/editing_screen/ToolbarButtonTemplates.h"
#include "app/editing_screen/TouchCircleDrawer.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/editing_screen/junkscript.h"
#include "platform/reflection/ModuleBuilder.h"
#include "scene_view/RuntimeSelectionInputBase.h"

namespace Tavrin {

void RegisterEditingScreenTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tavrin");
  // The subsystems below this library reach the modifier only through these names; its setters are also what the
  // screen's toggles may call.
  Reflection::MemberOptions invocable;
  invocable.invocable = true;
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
  module.Component<DoubleTapScrollToTop, VornEngine::ScriptBehaviour>("Tavrin", "DoubleTapScrollToTop");
  module.Component<PlykitCustom, VornEngine::ScriptBehaviour>("Tavrin", "PlykitCustom");
  module.Component<TouchCircleDrawer, VornEngine::ScriptBehaviour>("Tavrin", "TouchCircleDrawer");
  module.Component<UIDeviceResize, VornEngine::ScriptBehaviour>("Tavrin", "UIDeviceResize");
  module.Component<OrientationLayout, VornEngine::ScriptBehaviour>("Tavrin", "OrientationLayout");
  module.Component<UIModalManager, VornEngine::ScriptBehaviour>("Tavrin", "UIModalManager");
  module.Component<UIModalShapeManager, VornEngine::ScriptBehaviour>("Tavrin", "UIModalShapeManager");
  module.Component<Arbelt::QvHandles::Demo::SimpleEditor, VornEngine::ScriptBehaviour>("Arbelt.QvHandles.Demo",
                                                                                     "SimpleEditor");
  using Arbelt::QvHandles::MobileSceneInputCustom;
  module
      .Component<MobileSceneInputCustom, Arbelt::QvCommon::RuntimeSelectionInputBase>("Arbelt.QvHandles",
                                                                                       "MobileSceneInputCustom")
      .Field("RotateSensitivity", &MobileSceneInputCustom::RotateSensitivity)
      .Field("ZoomSensitivity", &MobileSceneInputCustom::ZoomSensitivity)
      .Field("MoveSensitivity", &MobileSceneInputCustom::MoveSensitivity)
      .Field("m_sceneControls", &MobileSceneInputCustom::m_sceneControls);
  module.Component<AutoAdjustCameraPlanes, VornEngine::ScriptBehaviour>("Tavrin", "AutoAdjustCameraPlanes");
  module.Component<SceneViewEntry, VornEngine::ScriptBehaviour>("Tavrin", "SceneViewEntry");
  using Arbelt::QvHandles::MobileSceneControlsCustom;
  module.Component<MobileSceneControlsCustom, VornEngine::ScriptBehaviour>("Arbelt.QvHandles",
                                                                          "MobileSceneControlsCustom")
      .Field("m_boxSelectionButton", &MobileSceneControlsCustom::m_boxSelectionButton)
      .Field("m_cancelButton", &MobileSceneControlsCustom::m_cancelButton)
      .Field("m_selectHiddenButton", &MobileSceneControlsCustom::m_selectHiddenButton)
      .Field("m_focusButton", &MobileSceneControlsCustom::m_focusButton)
      .Field("m_resetPositionButton", &MobileSceneControlsCustom::m_resetPositionButton)
      .Field("m_viewModeButton", &MobileSceneControlsCustom::m_viewModeButton)
      .Field("m_orbitModeButton", &MobileSceneControlsCustom::m_orbitModeButton)
      .Field("m_panModeButton", &MobileSceneControlsCustom::m_panModeButton);
  module.Component<DynamicTargetFrames, VornEngine::ScriptBehaviour>("Tavrin", "DynamicTargetFrames")
      .Field("TargetFrames", &DynamicTargetFrames::TargetFrames)
      .Field("SlowFrames", &DynamicTargetFrames::SlowFrames)
      .Field("RunInEditor", &DynamicTargetFrames::RunInEditor)
      .Field("DisableForAndroid", &DynamicTargetFrames::DisableForAndroid);
  module.Component<CanvasHelper, VornEngine::ScriptBehaviour>("Tavrin", "CanvasHelper")
      .Field("canvas", &CanvasHelper::canvas)
      .Field("rectTransform", &CanvasHelper::rectTransform)
      .Field("safeAreaTransform", &CanvasHelper::safeAreaTransform);
  module.Component<TextLinkHandler, VornEngine::ScriptBehaviour>("Tavrin", "TextLinkHandler")
      .Field("text", &TextLinkHandler::text);
  module.Component<junkscript, VornEngine::ScriptBehaviour>("Tavrin", "junkscript").Field("prefab", &junkscript::prefab);
  module.Component<SensitivitySlider, VornEngine::ScriptBehaviour>("Tavrin", "SensitivitySlider")
      .Field("m_mobileInput", &SensitivitySlider::m_mobileInput)
      .Field("m_sensitivity", &SensitivitySlider::m_sensitivity);
  module.Component<TargetFrames, VornEngine::ScriptBehaviour>("Tavrin", "TargetFrames")
      .Field("TargetFrameRate", &TargetFrames::TargetFrameRate);
  EditingScreenIcons::Register();
  ToolbarButtonTemplates::Register();
}

}  // namespace Tavrin
