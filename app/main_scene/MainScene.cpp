#include "app/main_scene/MainScene.h"

#include <functional>
#include <memory>

#include "app/documents/BuildMaterialSettingsPanel.h"
#include "app/documents/BuildPaintSettingsPanel.h"
#include "app/documents/BuildRenderSettingsPanel.h"
#include "app/documents/StartScene.h"
#include "app/documents/UIMaterialSettings.h"
#include "app/documents/UIPaintSettings.h"
#include "app/documents/UIRenderSettings.h"
#include "app/editing_screen/MobileSceneControlsCustomView.h"
#include "app/editing_screen/MobileSceneInputCustom.h"
#include "app/editing_screen/ModalManagerView.h"
#include "app/editing_screen/PlykitCustomView.h"
#include "app/editing_screen/SculptToolbarView.h"
#include "app/editing_screen/ShapeDialogView.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/TouchCircleDrawer.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeUndoInput.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "core/Toast.h"
#include "handles/PositionHandle.h"
#include "handles/RectTool.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "mesh/ManualUVEditor.h"
#include "modelling_tool/PlykitTool.h"
#include "modelling_tool/ui/PlykitToolbarTemplate.h"
#include "platform/engine/Color.h"
#include "platform/engine/Connection.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/PostProcessEffects.h"
#include "platform/graphics/PostProcessLayer.h"
#include "platform/graphics/PostProcessProfile.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/ReflectionProbe.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/GroundGrid.h"
#include "scene_view/OutlineManager.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/SceneGrid.h"
#include "tools/sculpting/Carvix_InputSample.h"
#include "tools/sculpting/Carvix_Realtime.h"

namespace Tavrin {

namespace {

using VornEngine::Ref;
using VornEngine::SceneObject;
using VornEngine::Vector2;
namespace UI = VornEngine::UI;

template <class T>
T* AddChild(SceneObject& parent, const char* name, bool active) {
  SceneObject* child = SceneObject::Create(name);
  child->SetActive(active);
  child->Transform()->SetParent(parent.Transform(), false);
  return child->AddComponent<T>();
}

UI::RectTransform* RectOf(const VornEngine::Component& component) {
  return static_cast<UI::RectTransform*>(component.Transform());
}

// Centred on its parent, size in canvas units, closed until opened.
SceneObject* CentredPanel(UI::RectTransform& parent, const char* name, Vector2 size) {
  UI::Image* image = UI::UIFactory::CreatePanel(&parent);
  image->SceneObject()->SetName(name);
  UI::RectTransform* rect = RectOf(*image);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  image->SetColor({0.12f, 0.12f, 0.12f, 0.97f});
  image->SceneObject()->SetActive(false);
  return image->SceneObject();
}

UI::Text* TextIn(UI::RectTransform& parent, const char* name) {
  UI::Text* text = UI::UIFactory::CreateText(&parent, "");
  text->SceneObject()->SetName(name);
  text->SetFontSize(40);
  return text;
}

UI::Button* ButtonIn(UI::RectTransform& parent, const char* name, const char* label, void (*onClick)()) {
  UI::Button* button = UI::UIFactory::CreateButton(&parent, label);
  button->SceneObject()->SetName(name);
  button->OnClick().AddListener(VornEngine::Delegate<void()>(onClick));
  return button;
}

// Core's toast strip (top centre, 900 x 90) and the long-task panel.
void BuildToast(UI::RectTransform& root) {
  SceneObject* host = SceneObject::Create("Toast");
  host->AddComponent<UI::RectTransform>();
  host->Transform()->SetParent(&root, false);
  auto* toast = host->AddComponent<Arbelt::QvCommon::Toast>();
  toast->cg = host->AddComponent<UI::CanvasGroup>();
  UI::Text* strip = TextIn(*RectOf(*toast), "ToastText");
  UI::RectTransform* rect = RectOf(*strip);
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetSizeDelta({900, 90});
  rect->SetAnchoredPosition({0, -182});
  toast->text = strip;
  SceneObject* task = CentredPanel(root, "LongRunningTask", {900, 400});
  toast->longRunningTaskModal = task;
  toast->title = TextIn(*RectOf(*task->Transform()->SceneObject()->GetComponent<UI::Image>()), "Title");
  toast->details = TextIn(*RectOf(*task->GetComponent<UI::Image>()), "Details");
  toast->progress = UI::UIFactory::CreateSlider(RectOf(*task->GetComponent<UI::Image>()));
}

// Core's confirm and number dialogs and its option panel, centred, 900 wide.
void BuildDialogs(UI::RectTransform& root) {
  auto* dialog = SceneObject::Create("ConfirmDialog")->AddComponent<Arbelt::QvCommon::ConfirmDialog>();
  SceneObject* confirm = CentredPanel(root, "ConfirmDialogObject", {900, 500});
  UI::RectTransform& confirmRect = *RectOf(*confirm->GetComponent<UI::Image>());
  dialog->ConfirmDialogObject = confirm;
  dialog->ConfirmDialogTitle = TextIn(confirmRect, "Title");
  dialog->ConfirmDialogText = TextIn(confirmRect, "Text");
  ButtonIn(confirmRect, "OK", "OK", &Arbelt::QvCommon::ConfirmDialog::Submit);
  dialog->CancelButtonObject =
      ButtonIn(confirmRect, "Cancel", "Cancel", &Arbelt::QvCommon::ConfirmDialog::Cancel)->SceneObject();

  SceneObject* unit = CentredPanel(root, "ConfirmUnitDialogObject", {900, 500});
  UI::RectTransform& unitRect = *RectOf(*unit->GetComponent<UI::Image>());
  dialog->ConfirmUnitDialogObject = unit;
  dialog->ConfirmUnitDialogTitle = TextIn(unitRect, "Title");
  dialog->ConfirmUnitDialogText = TextIn(unitRect, "Text");
  dialog->ConfirmUnitDialogInput = UI::UIFactory::CreateInputField(&unitRect);
  ButtonIn(unitRect, "OK", "OK", &Arbelt::QvCommon::ConfirmDialog::Submit);
  ButtonIn(unitRect, "Cancel", "Cancel", &Arbelt::QvCommon::ConfirmDialog::Cancel);

  auto* options = SceneObject::Create("ActionOptionsModal")->AddComponent<Arbelt::QvCommon::ActionOptionsModal>();
  SceneObject* panel = CentredPanel(root, "ActionOptionsModalObject", {900, 600});
  options->ActionOptionsModalObject = panel;
  options->ActionOptionsToolbar = panel->Transform();
}

// The scene window's parts; the touch input comes before the scene component so that it adds no desktop driver.
Arbelt::QvHandles::RuntimeSceneComponent* AddSceneComponent() {
  SceneObject* scene = SceneObject::Create("SceneComponent");
  scene->SetActive(false);
  AddChild<Arbelt::QvHandles::PositionHandle>(*scene, "PositionHandle", false);
  AddChild<Arbelt::QvHandles::RotationHandle>(*scene, "RotationHandle", false);
  AddChild<Arbelt::QvHandles::ScaleHandle>(*scene, "ScaleHandle", false);
  AddChild<Arbelt::QvHandles::RectTool>(*scene, "RectTool", false);
  AddChild<Arbelt::QvCommon::BoxSelection>(*scene, "BoxSelection", true);
  Arbelt::QvCommon::GroundGrid::Create(*scene, 0);
  AddChild<Arbelt::QvCommon::OutlineManager>(*scene, "OutlineManager", true);
  AddChild<VornEngine::Camera>(*scene, "SceneGizmo", true)->SceneObject()->AddComponent<Arbelt::QvHandles::SceneGizmo>();
  scene->AddComponent<Arbelt::QvHandles::MobileSceneInputCustom>();
  auto* component = scene->AddComponent<Arbelt::QvHandles::RuntimeSceneComponent>();
  scene->SetActive(true);
  return component;
}

// The screen canvas: overlay, scaled with the screen at match 0.5 (the device layout sets the reference size).
UI::Canvas* BuildCanvas() {
  if (!UI::EventSystem::Current()) UI::UIFactory::CreateEventSystem();
  UI::Canvas* canvas = UI::UIFactory::CreateCanvas("ScreenCanvas");
  auto* scaler = canvas->SceneObject()->GetComponent<UI::CanvasScaler>();
  if (scaler == nullptr) scaler = canvas->SceneObject()->AddComponent<UI::CanvasScaler>();
  scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetMatchWidthOrHeight(0.5f);
  return canvas;
}

// The touch library's hold button, bottom left (the device layout moves it): held, a second finger's drag
// extrudes and its taps add to the selection.
UI::Image* AddHoldButton(UI::RectTransform& root) {
  UI::Image* button = UI::UIFactory::CreateImage(&root);
  button->SceneObject()->SetName("TapwellButton");
  UI::RectTransform* rect = RectOf(*button);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({110, 110});
  rect->SetAnchoredPosition({125, 15});
  return button;
}

// The render workspace's panel in the manager's effect menu and preview, with the scene it renders: a camera of its
// own (off until a render; its post-processing layer follows it), the volume whose profile holds every effect the
// panel sets, the scene's light and a reflection probe for the skies.
void AddRenderPanel(UIModalManager& manager, VornEngine::Light& light, UI::RectTransform& safeArea,
                    Arbelt::QvHandles::MobileSceneInputCustom* input) {
  if (!manager.PostEffectMenu || !manager.RenderPreview) return;
  UIRenderSettings* panel = BuildRenderSettingsPanel(*manager.PostEffectMenu, *manager.RenderPreview);
  SceneObject* cameraObject = SceneObject::Create("Render Camera");
  auto* camera = cameraObject->AddComponent<VornEngine::Camera>();
  camera->SetEnabled(false);
  cameraObject->AddComponent<VornEngine::PostProcessLayer>()->SetEnabled(false);
  panel->RenderCamera = camera;
  auto* profile = VornEngine::DataAsset::Create<VornEngine::PostProcessProfile>();
  profile->AddSettings<VornEngine::AmbientOcclusion>();
  profile->AddSettings<VornEngine::Bloom>();
  profile->AddSettings<VornEngine::ChromaticAberration>();
  profile->AddSettings<VornEngine::ColorGrading>();
  profile->AddSettings<VornEngine::DepthOfField>();
  profile->AddSettings<VornEngine::Grain>();
  profile->AddSettings<VornEngine::LensDistortion>();
  profile->AddSettings<VornEngine::Vignette>();
  panel->ppVolume = SceneObject::Create("PostProcessVolume")->AddComponent<VornEngine::PostProcessVolume>();
  panel->ppVolume->SetSharedProfile(profile);
  panel->directionalLight = &light;
  panel->reflectionProbe = SceneObject::Create("ReflectionProbe")->AddComponent<VornEngine::ReflectionProbe>();
  panel->SafeArea = &safeArea;
  panel->mobileSceneInputCustom = input;
}

// The sculpt workspace's front end, inactive until the shell enters that workspace: the brush on the main camera
// with its cursor, and the touch driver that turns strokes into brush passes around the scene window's pivot.
SceneObject* AddSculptFrontEnd(VornEngine::Camera& camera, Arbelt::QvHandles::RuntimeSceneComponent& sceneComponent) {
  SceneObject* object = SceneObject::Create("Sculpting");
  object->SetActive(false);
  SceneObject* cursor = SceneObject::Create("BrushCursor");
  cursor->Transform()->SetParent(object->Transform(), false);
  auto* front = object->AddComponent<Carvix::Carvix_Realtime>();
  front->targetPlatform = Carvix::Carvix_Realtime::TargetPlatform::Mobile;
  front->mainCamera = &camera;
  front->targetBrush = cursor;
  auto* input = object->AddComponent<Carvix::Carvix_InputSample>();
  input->SetSpr(front);
  input->SceneComponent =
      Arbelt::QvCommon::InterfaceRef<Arbelt::QvHandles::IScenePivot>(static_cast<Arbelt::QvHandles::IScenePivot*>(
          &sceneComponent));
  return object;
}

// What needs the editor: the runtime and its undo keys, the modelling tool, the scene window, then the screen's
// controller and shell, wired to the scene component.
void AddEditor(SceneObject& cameraObject, VornEngine::Light& light, SceneObject& screen, UI::Canvas& canvas) {
  cameraObject.AddComponent<Arbelt::QvCommon::TapwellCamera>();
  auto* tapwell = SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();
  tapwell->m_Raycaster = canvas.SceneObject()->GetComponent<UI::GraphicRaycaster>();
  Arbelt::QvCommon::IQvE* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  SceneObject::Create("RuntimeUndo")->AddComponent<Arbelt::QvCommon::RuntimeUndoInput>();
  // The tool's extension waits for an editor state that only the editor's open button provides; this screen opens
  // with its editor, so the tool goes where that extension puts it, under the editor root.
  if (editor != nullptr && Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>() == nullptr) {
    SceneObject* tool = SceneObject::Create("PlykitTool");
    tool->Transform()->SetParent(editor->Root(), false);
    tool->AddComponent<Arbelt::DeDudaziv::PlykitTool>();
    tool->AddComponent<Arbelt::PlykitIntegration::ManualUVEditor>();
  }
  Arbelt::QvHandles::RuntimeSceneComponent* sceneComponent = AddSceneComponent();

  UIModalManager* manager = ModalManagerView::Build(canvas, screen);
  // The mode bar: a copy of the modelling toolbar (element modes and pivot toggles) in the manager's tool panel.
  if (manager->PlykitView) {
    VornEngine::Object::Instantiate(Arbelt::DeDudaziv::PlykitToolbarTemplate::Create(), manager->PlykitView->Transform());
  }
  tapwell->uiTapwellButton = AddHoldButton(*RectOf(canvas));
  if (auto* layout = screen.GetComponent<UIDeviceResize>()) layout->TapwellButton = RectOf(*tapwell->uiTapwellButton);
  // The scene window's bar, set before the touch driver's first frame so that it drives this bar.
  auto* input = sceneComponent->SceneObject()->GetComponent<Arbelt::QvHandles::MobileSceneInputCustom>();
  input->m_sceneControls = MobileSceneControlsCustomView::Build(*RectOf(canvas));
  AddRenderPanel(*manager, light, *RectOf(canvas), input);
  UIMaterialSettings* materials = BuildMaterialSettingsPanel(*manager->MaterialsModal);
  UIPaintSettings* paint = manager->PaintToolbar ? BuildPaintSettingsPanel(*manager->PaintToolbar) : nullptr;
  if (paint) {
    materials->MaterialPaintIndexDropdown = paint->PaintMaterials;
    paint->mobileSceneInputCustom = input;
  }
  ShapeDialogView::BuildDetailsPanel(canvas, screen);
  PlykitCustom* controller = PlykitCustomView::Build(*manager, screen);
  controller->SceneComponent = sceneComponent;
  if (auto* shell = manager->simpleEditor.Get()) {
    shell->m_runtimeSceneComponent = sceneComponent;
    if (paint) shell->paintSphere = paint->PaintMode->SceneObject();
    shell->mobileSceneControlsCustom = input->m_sceneControls;
    if (auto* camera = cameraObject.GetComponent<VornEngine::Camera>()) {
      shell->sculptFrontEnd = AddSculptFrontEnd(*camera, *sceneComponent);
      SculptToolbarView::Build(*manager, *shell->sculptFrontEnd->GetComponent<Carvix::Carvix_Realtime>());
    }
  }
  if (!TouchCircleDrawer::Instance) SceneObject::Create("TouchCircles")->AddComponent<TouchCircleDrawer>();
}

}  // namespace

void BuildMainScene() {
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<VornEngine::Camera>();
  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(VornEngine::Color{0.19f, 0.2f, 0.23f, 1.0f});
  cameraObject->Transform()->SetPosition({4.0f, 3.2f, -6.4f});
  cameraObject->Transform()->LookAt({0, 0, 0});

  SceneObject* lightObject = SceneObject::Create("Directional Light");
  auto* light = lightObject->AddComponent<VornEngine::Light>();
  light->SetType(VornEngine::LightType::Directional);
  light->SetShadows(VornEngine::LightShadows::Soft);
  light->SetShadowStrength(1);
  lightObject->Transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});

  SceneObject* root = SceneObject::Create("Main");
  AddDocumentComponents(root);
  UI::Canvas* canvas = BuildCanvas();
  UI::RectTransform& canvasRect = *RectOf(*canvas);
  BuildToast(canvasRect);
  BuildDialogs(canvasRect);
  SceneObject* screen = SceneObject::Create("EditingScreen");

  auto loaded = std::make_shared<VornEngine::Connection>();
  *loaded = VornEngine::SceneManager::SceneLoaded().Subscribe(std::function<void(VornEngine::Scene)>(
      [loaded, cameraRef = Ref<SceneObject>(cameraObject), lightRef = Ref<VornEngine::Light>(light),
       screenRef = Ref<SceneObject>(screen), canvasRef = Ref<UI::Canvas>(canvas)](VornEngine::Scene) {
        loaded->Disconnect();
        if (cameraRef && lightRef && screenRef && canvasRef) {
          AddEditor(*cameraRef, *lightRef, *screenRef, *canvasRef);
        }
      }));
}

}  // namespace Tavrin
