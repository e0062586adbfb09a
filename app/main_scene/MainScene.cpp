#include "app/main_scene/MainScene.h"

#include <functional>
#include <memory>
#include <vector>

#include "app/documents/BuildMaterialSettingsPanel.h"
#include "app/documents/BuildPaintSettingsPanel.h"
#include "app/documents/BuildRenderSettingsPanel.h"
#include "app/documents/StartScene.h"
#include "app/documents/UIMaterialSettings.h"
#include "app/documents/UIPaintSettings.h"
#include "app/documents/UIRenderSettings.h"
#include "app/editing_screen/CanvasHelper.h"
#include "app/editing_screen/DynamicTargetFrames.h"
#include "app/editing_screen/MobileSceneControlsCustomView.h"
#include "app/editing_screen/ModalBackdrop.h"
#include "app/editing_screen/MobileSceneInputCustom.h"
#include "app/editing_screen/ModalManagerView.h"
#include "app/editing_screen/OrientationLayout.h"
#include "app/editing_screen/PlykitCustomView.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/SculptToolbarView.h"
#include "app/editing_screen/ScreenTexts.h"
#include "app/editing_screen/ShapeDialogView.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/TargetFrames.h"
#include "app/editing_screen/TouchCircleDrawer.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeUndoInput.h"
#include "core/SaveIndicator.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "core/Toast.h"
#include "generators/StaticWriter.h"
#include "mesh/CustomUVEditor.h"
#include "mesh/ManualUVEditor.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/Color.h"
#include "platform/engine/Connection.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Find.h"
#include "platform/engine/Resources.h"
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
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/SceneWindowParts.h"
#include "tools/sculpting/Carvix_InputSample.h"
#include "tools/sculpting/Carvix_Realtime.h"

namespace Tavrin {

namespace {

using VornEngine::Ref;
using VornEngine::SceneObject;
using VornEngine::Vector2;
namespace UI = VornEngine::UI;

UI::RectTransform* RectOf(const VornEngine::Component& component) {
  return static_cast<UI::RectTransform*>(component.Transform());
}

using L = ScreenLayout;

// Centred on its parent, size in canvas units, closed until opened.
SceneObject* CentredPanel(UI::RectTransform& parent, const char* name, Vector2 size) {
  UI::Image* image = UI::UIFactory::CreatePanel(&parent);
  image->SceneObject()->SetName(name);
  L::Pin(*RectOf(*image), {0.5f, 0.5f}, {0, 0}, size);
  // Opaque: the scene moving behind a dialog would show through its labels.
  image->SetColor({0.12f, 0.12f, 0.12f, 1});
  image->SceneObject()->SetActive(false);
  return image->SceneObject();
}

UI::Text* TextIn(UI::RectTransform& parent, const char* name, Vector2 at, Vector2 size) {
  UI::Text* text = UI::UIFactory::CreateText(&parent, "");
  text->SceneObject()->SetName(name);
  text->SetFontSize(40);
  L::Pin(*RectOf(*text), at, {0, 0}, size);
  return text;
}

// A dialog's title along its top and its text under it.
UI::Text* TitleIn(UI::RectTransform& dialog) {
  UI::Text* title = TextIn(dialog, "Title", {0.5f, 1}, {L::kDialogWidthLandscape - 60, 60});
  RectOf(*title)->SetAnchoredPosition({0, -20});
  return title;
}

UI::Text* BodyIn(UI::RectTransform& dialog) {
  UI::Text* body = TextIn(dialog, "Text", {0.5f, 1}, {L::kDialogWidthLandscape - 60, 160});
  RectOf(*body)->SetAnchoredPosition({0, -90});
  body->SetFontSize(static_cast<int>(L::kLabelSize) + 4);
  return body;
}

UI::Button* ButtonIn(UI::RectTransform& parent, const char* name, const char* label, void (*onClick)()) {
  UI::Button* button = UI::UIFactory::CreateButton(&parent, label);
  button->SceneObject()->SetName(name);
  button->OnClick().AddListener(VornEngine::Delegate<void()>(onClick));
  L::SizeControl(*button, L::kBottomButtonWidth, L::kButton);
  return button;
}

// OK and Cancel side by side along a dialog's lower edge.
void DialogButtons(UI::Button& ok, UI::Button& cancel) {
  const float offset = (L::kBottomButtonWidth + 20) / 2;
  L::Pin(*RectOf(ok), {0.5f, 0}, {-offset, 20}, {L::kBottomButtonWidth, L::kButton});
  L::Pin(*RectOf(cancel), {0.5f, 0}, {offset, 20}, {L::kBottomButtonWidth, L::kButton});
}

// Core's toast strip (top centre, 900 x 90 on a dark backing of its own, so it reads over any model; the device
// layout moves it) and the long-task panel.
Arbelt::QvCommon::Toast* BuildToast(UI::RectTransform& root) {
  SceneObject* host = SceneObject::Create("Toast");
  host->AddComponent<UI::RectTransform>();
  host->Transform()->SetParent(&root, false);
  L::Place(*RectOf(*host->GetComponent<UI::RectTransform>()), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* toast = host->AddComponent<Arbelt::QvCommon::Toast>();
  toast->cg = host->AddComponent<UI::CanvasGroup>();
  UI::Image* strip = UI::UIFactory::CreatePanel(RectOf(*toast));
  strip->SceneObject()->SetName("ToastStrip");
  strip->SetColor({0.12f, 0.12f, 0.12f, 0.9f});
  // A message over the scene: a press on it is the model's behind it.
  strip->SetRaycastTarget(false);
  L::Pin(*RectOf(*strip), {0.5f, 1}, {0, -182}, L::kToastSize);
  UI::Text* text = TextIn(*RectOf(*strip), "ToastText", {0.5f, 0.5f}, L::kToastSize);
  text->SetFontSize(static_cast<int>(L::kToastTextSize));
  // A long message (the render's names the file it wrote) is shrunk as far as the least label size, on two lines,
  // rather than lose its second line below the strip or run past its sides.
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(static_cast<int>(L::kMinLabelSize));
  text->SetResizeTextMaxSize(static_cast<int>(L::kToastTextSize));
  text->SetAlignment(UI::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  toast->text = text;
  SceneObject* task = CentredPanel(root, "LongRunningTask", {L::kDialogWidthLandscape, 400});
  UI::RectTransform& taskRect = *RectOf(*task->GetComponent<UI::Image>());
  toast->longRunningTaskModal = task;
  ModalBackdrop::Attach(*task);
  toast->title = TitleIn(taskRect);
  toast->details = BodyIn(taskRect);
  toast->progress = UI::UIFactory::CreateSlider(&taskRect);
  // It shows the task's progress; nothing is set with it.
  toast->progress->SetInteractable(false);
  L::Pin(*RectOf(*toast->progress), {0.5f, 0}, {0, 40}, {L::kDialogWidthLandscape - 100, 40});
  return toast;
}

// Core's saving indicator under the toast strip: a turning arrow, clear of touches, seen only while a save runs.
void BuildSaveIndicator(UI::RectTransform& root) {
  UI::Image* icon = UI::UIFactory::CreateImage(&root);
  icon->SceneObject()->SetName("SaveIndicator");
  icon->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("s_qvh_rotate"));
  icon->SetRaycastTarget(false);
  L::Pin(*RectOf(*icon), {0.5f, 1}, {0, -290}, {L::kButton, L::kButton});
  auto* indicator = icon->SceneObject()->AddComponent<Arbelt::QvCommon::SaveIndicator>();
  indicator->SaveIndicatorCanvasGroup = icon->SceneObject()->AddComponent<UI::CanvasGroup>();
  indicator->SaveIndicatorCanvasGroup->SetAlpha(0);
  indicator->SaveIndicatorCanvasGroup->SetBlocksRaycasts(false);
  indicator->SaveIndicatorLoadingIcon = RectOf(*icon);
}

// Core's option panel: a dimmed backdrop over the whole screen, which closes the panel on a tap outside it and keeps
// that tap from the scene, holding the centred panel. The choices core moves into the panel stack from its top one
// row each, as wide as the panel and as high as their template (a finger's size), and the panel grows to hold them.
void BuildOptionPanel(UI::RectTransform& root) {
  auto* options = SceneObject::Create("ActionOptionsModal")->AddComponent<Arbelt::QvCommon::ActionOptionsModal>();
  UI::Image* backdrop = UI::UIFactory::CreatePanel(&root);
  backdrop->SceneObject()->SetName("ActionOptionsBackdrop");
  L::Place(*RectOf(*backdrop), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  backdrop->SetColor({0, 0, 0, 0.35f});
  auto* close = backdrop->SceneObject()->AddComponent<UI::Button>();
  close->SetTransition(UI::Selectable::Transition::None);
  close->OnClick().AddListener(VornEngine::Delegate<void()>(&Arbelt::QvCommon::ActionOptionsModal::Hide));
  backdrop->SceneObject()->SetActive(false);

  SceneObject* panel = CentredPanel(*RectOf(*backdrop), "ActionOptionsModalObject", {L::kDialogWidthLandscape, 0});
  panel->SetActive(true);
  auto* rows = panel->AddComponent<UI::VerticalLayoutGroup>();
  rows->SetPadding({20, 20, 20, 20});
  rows->SetSpacing(12);
  rows->SetChildControlWidth(true);
  rows->SetChildControlHeight(false);
  rows->SetChildForceExpandHeight(false);
  rows->SetChildAlignment(UI::TextAnchor::UpperCenter);
  panel->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
  options->ActionOptionsModalObject = backdrop->SceneObject();
  options->ActionOptionsToolbar = panel->Transform();
}

// Core's confirm and number dialogs and its option panel, centred.
void BuildDialogs(UI::RectTransform& root) {
  auto* dialog = SceneObject::Create("ConfirmDialog")->AddComponent<Arbelt::QvCommon::ConfirmDialog>();
  SceneObject* confirm = CentredPanel(root, "ConfirmDialogObject", {L::kDialogWidthLandscape, 420});
  UI::RectTransform& confirmRect = *RectOf(*confirm->GetComponent<UI::Image>());
  dialog->ConfirmDialogObject = confirm;
  ModalBackdrop::Attach(*confirm);
  dialog->ConfirmDialogTitle = TitleIn(confirmRect);
  dialog->ConfirmDialogText = BodyIn(confirmRect);
  UI::Button* cancel = ButtonIn(confirmRect, "Cancel", ScreenTexts::kCancel, &Arbelt::QvCommon::ConfirmDialog::Cancel);
  DialogButtons(*ButtonIn(confirmRect, "OK", ScreenTexts::kOk, &Arbelt::QvCommon::ConfirmDialog::Submit), *cancel);
  dialog->CancelButtonObject = cancel->SceneObject();

  SceneObject* unit = CentredPanel(root, "ConfirmUnitDialogObject", {L::kDialogWidthLandscape, 520});
  UI::RectTransform& unitRect = *RectOf(*unit->GetComponent<UI::Image>());
  dialog->ConfirmUnitDialogObject = unit;
  ModalBackdrop::Attach(*unit);
  dialog->ConfirmUnitDialogTitle = TitleIn(unitRect);
  dialog->ConfirmUnitDialogText = BodyIn(unitRect);
  dialog->ConfirmUnitDialogInput = UI::UIFactory::CreateInputField(&unitRect);
  L::Pin(*RectOf(*dialog->ConfirmUnitDialogInput), {0.5f, 0}, {0, 150}, {L::kDialogWidthLandscape - 100, L::kMenuRow});
  L::SizeControl(*dialog->ConfirmUnitDialogInput, L::kDialogWidthLandscape - 100, L::kMenuRow);
  DialogButtons(*ButtonIn(unitRect, "OK", ScreenTexts::kOk, &Arbelt::QvCommon::ConfirmDialog::Submit),
                *ButtonIn(unitRect, "Cancel", ScreenTexts::kCancel, &Arbelt::QvCommon::ConfirmDialog::Cancel));

  BuildOptionPanel(root);
}

// The scene window's parts; the touch input comes before the scene component so that it adds no desktop driver.
Arbelt::QvHandles::RuntimeSceneComponent* AddSceneComponent() {
  SceneObject* scene = Arbelt::QvHandles::SceneWindowParts::CreateHolder();
  scene->AddComponent<Arbelt::QvHandles::MobileSceneInputCustom>();
  auto* component = scene->AddComponent<Arbelt::QvHandles::RuntimeSceneComponent>();
  scene->SetActive(true);
  return component;
}

// The screen canvas: overlay, scaled with the screen at match 0.5 (the device layout sets the reference size). A
// `CanvasHelper` keeps its child "SafeArea" on the screen's safe area, and that child holds everything: the UV editor
// under "FullUI" (the screen's controls, which the editor hides while it fills the screen, showing the empty
// "MinUI" instead), and core's toast and dialogs over both.
struct ScreenRoots {
  Ref<UI::Canvas> canvas;
  Ref<UI::RectTransform> safeArea;
  Ref<UI::RectTransform> fullUI;
  Ref<SceneObject> minUI;
};

UI::RectTransform* Stretched(UI::RectTransform& parent, const char* name) {
  auto* rect = SceneObject::Create(name)->AddComponent<UI::RectTransform>();
  rect->SetParent(&parent, false);
  L::Place(*rect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

ScreenRoots BuildCanvas() {
  if (!UI::EventSystem::Current()) UI::UIFactory::CreateEventSystem();
  UI::Canvas* canvas = UI::UIFactory::CreateCanvas("ScreenCanvas");
  auto* scaler = canvas->SceneObject()->GetComponent<UI::CanvasScaler>();
  if (scaler == nullptr) scaler = canvas->SceneObject()->AddComponent<UI::CanvasScaler>();
  scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetMatchWidthOrHeight(0.5f);
  UI::RectTransform* safeArea = Stretched(*RectOf(*canvas), "SafeArea");
  auto* helper = canvas->SceneObject()->AddComponent<CanvasHelper>();
  helper->safeAreaTransform = safeArea;
  helper->ApplySafeArea();
  UI::RectTransform* fullUI = Stretched(*safeArea, "FullUI");
  SceneObject* minUI = Stretched(*safeArea, "MinUI")->SceneObject();
  minUI->SetActive(false);
  return {canvas, safeArea, fullUI, minUI};
}

// The screen's builders put their views straight on the canvas; they move, in order so that they keep drawing over
// one another as built, into the full UI, and the UV editor under it.
void GatherIntoSafeArea(const ScreenRoots& roots, UIModalManager& manager) {
  UI::RectTransform& canvas = *RectOf(*roots.canvas);
  std::vector<VornEngine::Transform*> built;
  for (int i = 0; i < canvas.ChildCount(); ++i) {
    if (canvas.GetChild(i) != roots.safeArea.Get()) built.push_back(canvas.GetChild(i));
  }
  // A move keeps the local position, which a rectangle's anchored position is measured from its new parent's size.
  const auto move = [](VornEngine::Transform& child, UI::RectTransform& parent) {
    auto* rect = dynamic_cast<UI::RectTransform*>(&child);
    const Vector2 position = rect ? rect->AnchoredPosition() : Vector2{};
    child.SetParent(&parent, false);
    if (rect) rect->SetAnchoredPosition(position);
  };
  VornEngine::Transform* uvEditor = nullptr;
  for (VornEngine::Transform* child : built) {
    if (manager.customUVEditor && manager.customUVEditor->Transform()->IsChildOf(child)) {
      uvEditor = child;
    } else {
      move(*child, *roots.fullUI);
    }
  }
  if (uvEditor != nullptr) {
    move(*uvEditor, *roots.safeArea);
    uvEditor->SetAsFirstSibling();
    manager.customUVEditor->FullUI = roots.fullUI->SceneObject();
    manager.customUVEditor->MinUI = roots.minUI.Get();
  }
}

// The orientation gizmo hangs from the top right corner under the top bar (as low as the bar reaches), and in portrait
// under the mode bar too, so no control covers it (a landscape mode bar under the top bar stays clear of the corner).
void PlaceGizmo(Arbelt::QvHandles::SceneGizmo& gizmo, UI::RectTransform& root, OrientationLayout& orientation) {
  UI::RectTransform* anchor = Stretched(root, "SceneGizmoAnchor");
  const Vector2 landscape{-L::kMargin, -L::kGizmoTopLandscape};
  const Vector2 portrait{-L::kMargin, -L::kGizmoTopPortrait};
  L::Pin(*anchor, {1, 1}, landscape, {0, 0});
  orientation.Add(*anchor, {landscape, {0, 0}, std::nullopt, true}, {portrait, {0, 0}, std::nullopt, true});
  gizmo.SceneGizmoAnchor = anchor;
}

// The touch library's hold button, bottom left; the device layout moves it with the orientation and workspace.
UI::RectTransform* BuildHoldButton(UI::RectTransform& root, Arbelt::QvCommon::Tapwell& tapwell) {
  UI::Image* button = UI::UIFactory::CreateImage(&root);
  button->SceneObject()->SetName("TapwellButton");
  button->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("s_hold"));
  L::Pin(*RectOf(*button), {0, 0}, {125, 15}, {L::kButton, L::kButton});
  tapwell.uiTapwellButton = button;
  return RectOf(*button);
}

// The scene window's bar sits on the bottom toolbar, its buttons centred.
Arbelt::QvHandles::MobileSceneControlsCustom* BuildSceneBar(UI::RectTransform& root) {
  Arbelt::QvHandles::MobileSceneControlsCustom* bar = MobileSceneControlsCustomView::Build(root);
  RectOf(*bar)->SetAnchoredPosition({0, L::kSceneBarBottom - 8});
  return bar;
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
  // Global, so that it reaches the render camera and the editing view wherever they are: a local volume has no
  // extent here, and no camera would run its effects.
  panel->ppVolume->SetIsGlobal(true);
  panel->ppVolume->SetSharedProfile(profile);
  panel->directionalLight = &light;
  panel->reflectionProbe = SceneObject::Create("ReflectionProbe")->AddComponent<VornEngine::ReflectionProbe>();
  panel->SafeArea = &safeArea;
  panel->mobileSceneInputCustom = input;
  // The post-effect list reaches the effects' sections only; the render menu opens the camera and image section,
  // which holds the render size and the Render button.
  constexpr int kCameraAndImageSection = 10;
  if (manager.RenderMenu) {
    UI::Button* open = UI::UIFactory::CreateButton(static_cast<UI::RectTransform*>(manager.RenderMenu->Transform()),
                                                   "Camera and Image");
    open->SceneObject()->SetName("CameraAndImageButton");
    L::SizeControl(*open, L::kMenuWidth - 2 * L::kMargin, L::kMenuRow);
    open->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda(
        [] { UIModalManager::ShowPostEffectsModal(kCameraAndImageSection); }));
  }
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
// controller and shell, wired to the scene component, and the frame rate.
void AddEditor(SceneObject& cameraObject, VornEngine::Light& light, SceneObject& screen, const ScreenRoots& roots,
               UI::RectTransform& toastStrip) {
  UI::Canvas& canvas = *roots.canvas;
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
  // A press on the screen's controls is over the UI for the tool, so it never picks the element under them.
  if (auto* plykit = VornEngine::FindFirst<Arbelt::DeDudaziv::PlykitTool>()) {
    plykit->m_Raycaster = canvas.SceneObject()->GetComponent<UI::GraphicRaycaster>();
  }
  Arbelt::QvHandles::RuntimeSceneComponent* sceneComponent = AddSceneComponent();
  // The Text shape writes its letters through it.
  SceneObject::Create("StaticWriter")->AddComponent<StaticWriter>();

  UIModalManager* manager = ModalManagerView::Build(canvas, screen);
  if (auto* grid = sceneComponent->SceneObject()->GetComponentInChildren<Arbelt::QvCommon::SceneGrid>(true)) {
    manager->SceneGrid = grid->SceneObject();
  }
  // The scene window's bar, set before the touch driver's first frame so that it drives this bar.
  auto* input = sceneComponent->SceneObject()->GetComponent<Arbelt::QvHandles::MobileSceneInputCustom>();
  input->m_sceneControls = BuildSceneBar(*RectOf(canvas));
  AddRenderPanel(*manager, light, *roots.safeArea, input);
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
    shell->mobileSceneControlsCustom = input->m_sceneControls;
    if (paint) shell->paintSphere = paint->PaintMode->SceneObject();
    if (auto* camera = cameraObject.GetComponent<VornEngine::Camera>()) {
      shell->sculptFrontEnd = AddSculptFrontEnd(*camera, *sceneComponent);
      SculptToolbarView::Build(*manager, *shell->sculptFrontEnd->GetComponent<Carvix::Carvix_Realtime>());
    }
  }
  auto* layout = screen.GetComponent<UIDeviceResize>();
  layout->TapwellButton = BuildHoldButton(*RectOf(canvas), *tapwell);
  // The scene window's bar and the hold button lie over the toolbars but under the panels, menus and dialogs built
  // before them, so an open menu is whole where it reaches them (a phone held sideways).
  const int underPanels = manager->PostEffectsList->Transform()->GetSiblingIndex();
  layout->TapwellButton->SetSiblingIndex(underPanels);
  RectOf(*input->m_sceneControls)->SetSiblingIndex(underPanels);
  layout->Toast = &toastStrip;
  GatherIntoSafeArea(roots, *manager);
  // The builders lay default dark labels on dark panels as well as on light buttons.
  L::MakeLabelsReadable(*roots.canvas->Transform());
  // (The device layout gives the dialogs and the option panel their widths, with their labels.)
  auto* orientation = screen.GetComponent<OrientationLayout>();
  if (VornEngine::Transform* gizmo = sceneComponent->Transform()->Find("SceneGizmo")) {
    manager->customUVEditor->SceneGizmo = gizmo->SceneObject();
    PlaceGizmo(*gizmo->SceneObject()->GetComponent<Arbelt::QvHandles::SceneGizmo>(), *roots.safeArea, *orientation);
  }

  SceneObject* frameRate = SceneObject::Create("FrameRate");
  frameRate->AddComponent<DynamicTargetFrames>();
  frameRate->AddComponent<TargetFrames>();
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
  const ScreenRoots roots = BuildCanvas();
  Arbelt::QvCommon::Toast* toast = BuildToast(*roots.safeArea);
  BuildSaveIndicator(*roots.safeArea);
  BuildDialogs(*roots.safeArea);
  SceneObject* screen = SceneObject::Create("EditingScreen");

  auto loaded = std::make_shared<VornEngine::Connection>();
  *loaded = VornEngine::SceneManager::SceneLoaded().Subscribe(std::function<void(VornEngine::Scene)>(
      [loaded, cameraRef = Ref<SceneObject>(cameraObject), lightRef = Ref<VornEngine::Light>(light),
       screenRef = Ref<SceneObject>(screen), roots,
       toastRef = Ref<UI::RectTransform>(static_cast<UI::RectTransform*>(toast->text->Transform()->Parent()))](
          VornEngine::Scene) {
        loaded->Disconnect();
        if (cameraRef && lightRef && screenRef && roots.canvas && roots.safeArea && roots.fullUI && roots.minUI &&
            toastRef) {
          AddEditor(*cameraRef, *lightRef, *screenRef, roots, *toastRef);
        }
      }));
}

}  // namespace Tavrin
