// The editing scene as the app loads it: the editor, the modelling tool and the screen's controller come up without
// an error, and a cube added through the screen's own buttons is one selected editable object and one undo step.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/documents/StateSaver.h"
#include "app/documents/UIMaterialSettings.h"
#include "app/documents/UIPaintSettings.h"
#include "app/documents/UIRenderSettings.h"
#include "app/editing_screen/IMaterialSettings.h"
#include "app/editing_screen/MobileSceneInputCustom.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/SceneViewEntry.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/main_scene/MainScene.h"
#include "app/main_scene/tests/MainAppTest.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/Tapwell.h"
#include "core/RuntimeTools.h"
#include "core/Toast.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/painting/PaintableTexture.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture2D.h"
#include "platform/device/Files.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RecordingDevice.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/SceneGrid.h"
#include "testing/EngineTest.h"
#include "testing/UnsetReferences.h"
#include "tools/sculpting/Carvix_InputSample.h"
#include "tools/sculpting/Carvix_Realtime.h"

namespace Tavrin {
namespace {

using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

class MainSceneTest : public Testing::MainAppTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenMain();
    // The history starts empty, so each test counts only its own steps.
    editor->Undo()->Purge();
    before = VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>().size();
  }
  // A cube through the screen's Create button, the shape list and the details dialog.
  void AddCube() {
    Tap(manager->CreateButton.Get());
    Press(manager->ShapeModal->GetComponentInChildren<UI::ScrollRect>(true)->Content()->SceneObject(), "Cube");
    Tick();
    VornEngine::FindFirst<UIModalShapeManager>()->ConfirmCreateShape();
    Tick(2, 1.0f / 30);
  }
  // A screen point on the object that no control of the interface covers (a press over one is not a stroke).
  VornEngine::Vector2 OpenPointOn(SceneObject& object) {
    VornEngine::Camera* view = VornEngine::Camera::Main();
    const VornEngine::Vector3 at = view->WorldToScreenPoint(object.Transform()->Position());
    auto* raycaster = VornEngine::FindFirst<UI::GraphicRaycaster>();
    UI::PointerEventData pointer(VornEngine::FindFirst<UI::EventSystem>());
    for (int dy = -60; dy <= 60; dy += 6) {
      for (int dx = -60; dx <= 60; dx += 6) {
        const VornEngine::Vector2 point{at.x + dx, at.y + dy};
        VornEngine::RaycastHit hit;
        if (!VornEngine::Physics::Raycast(view->ScreenPointToRay({point.x, point.y, 0}), hit) ||
            hit.Collider()->SceneObject() != &object) {
          continue;
        }
        std::vector<UI::RaycastResult> covering;
        pointer.SetPosition(point);
        if (raycaster) raycaster->Raycast(pointer, covering);
        if (covering.empty()) return point;
      }
    }
    ADD_FAILURE() << "the interface covers the whole object";
    return {at.x, at.y};
  }
  std::size_t before = 0;

  // The render workspace open with pictures of a few pixels; its panel.
  UIRenderSettings* OpenSmallRendering() {
    manager->Mode->SetValue(UIModalManager::Rendering);
    Tick();
    UIRenderSettings::ppSettings.renderResolutionWidth = 32;
    UIRenderSettings::ppSettings.renderResolutionHeight = 16;
    return UIRenderSettings::Instance.Get();
  }

  static void Press(SceneObject* root, const std::string& name) {
    VornEngine::Transform* found = root->Transform()->Find(name);
    ASSERT_NE(found, nullptr) << name;
    found->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
  }
};

TEST_F(MainSceneTest, ItComesUpWithTheToolTheControllerAndNoError) {
  EXPECT_NE(Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>(), nullptr);
  EXPECT_NE(Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>(), nullptr);
  PlykitCustom* controller = VornEngine::FindFirst<PlykitCustom>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->m_buttons.size(), 100u);
  EXPECT_TRUE(controller->didLoad);
  auto* driver = VornEngine::FindFirst<Arbelt::QvHandles::MobileSceneInputCustom>();
  ASSERT_NE(driver, nullptr);
  EXPECT_NE(driver->m_sceneControls.Get(), nullptr) << "the touch driver drives the scene window's bar";
  EXPECT_NE(Arbelt::QvCommon::IOC::Resolve<IMaterialSettings>(), nullptr) << "the materials panel answers while closed";
  for (const Testing::CapturedLog& log : Logs()) {
    EXPECT_NE(log.type, VornEngine::LogType::Error) << log.message;
    EXPECT_NE(log.type, VornEngine::LogType::Exception) << log.message;
  }
}

// The builder sets every scene reference of every component it places; the check names any it missed.
TEST_F(MainSceneTest, EverySceneReferenceIsSet) {
  std::string missing;
  for (const std::string& reference : Testing::UnsetReferences()) missing += reference + "\n";
  EXPECT_EQ(missing, "");

  // A reference cleared is named with its object and field.
  VornEngine::FindFirst<UIDeviceResize>()->Toast = nullptr;
  manager->simpleEditor->m_snappingGrid = nullptr;
  const std::vector<std::string> named{"EditingScreen: SimpleEditor.m_snappingGrid",
                                       "EditingScreen: UIDeviceResize.Toast"};
  EXPECT_EQ(Testing::UnsetReferences(), named);
}

// Each workspace puts the scene window's bar into its mode: orbiting where the model is edited, the workspace's own
// mode where one finger sculpts, paints or looks at the render.
TEST_F(MainSceneTest, EachWorkspaceSetsTheSceneBarsMode) {
  using Mode = Arbelt::QvHandles::MobileSceneControlsCustomMode;
  struct Case {
    int workspace;
    Mode mode;
  };
  const Case cases[] = {{UIModalManager::Sculpting, Mode::Sculpt},    {UIModalManager::Modeling, Mode::Orbit},
                        {UIModalManager::TexturePainting, Mode::Paint}, {UIModalManager::Materials, Mode::Orbit},
                        {UIModalManager::Rendering, Mode::Render},     {UIModalManager::UVMapping, Mode::Orbit}};
  auto* bar = manager->simpleEditor->mobileSceneControlsCustom.Get();
  ASSERT_NE(bar, nullptr);
  for (const Case& c : cases) {
    manager->Mode->SetValue(c.workspace);
    Tick();
    EXPECT_EQ(bar->CurrentMode(), c.mode) << c.workspace;
  }
}

// The scene bar's select-hidden button, shown while a rectangle is drawn, says and toggles what the left column's does.
TEST_F(MainSceneTest, TheSceneBarsSelectHiddenButtonShowsAndTogglesSelectHidden) {
  auto* bar = manager->simpleEditor->mobileSceneControlsCustom.Get();
  ASSERT_NE(bar, nullptr);
  bar->SetCurrentMode(Arbelt::QvHandles::MobileSceneControlsCustomMode::BoxSelection);
  Tick();
  UI::Button* hidden = bar->m_selectHiddenButton.Get();
  ASSERT_TRUE(hidden->SceneObject()->ActiveInHierarchy());
  const auto caption = [](const UI::Button& button) {
    return button.Transform()->Find("Text (Vesk)")->SceneObject()->GetComponent<UI::Text>()->GetText();
  };
  const auto eye = [](const UI::Button& button) {
    return button.Transform()->Find("Image")->SceneObject()->GetComponent<UI::Image>()->Sprite();
  };
  auto* tools = editor->Tools();
  ASSERT_TRUE(tools->SelectHidden());
  EXPECT_EQ(caption(*hidden), "Select Hidden: On");
  EXPECT_EQ(eye(*hidden), manager->simpleEditor->m_selectInvisible.Get());
  hidden->OnClick().Invoke();
  EXPECT_FALSE(tools->SelectHidden());
  EXPECT_EQ(caption(*hidden), "Select Hidden: Off");
  EXPECT_EQ(caption(*manager->simpleEditor->m_selectHiddenButton), "Select Hidden: Off");
  EXPECT_EQ(eye(*hidden), manager->simpleEditor->m_selectVisible.Get());
}

// The screen opens as the Modeling workspace shows it, so a trip through every other workspace and back leaves each
// bar and panel as it was.
TEST_F(MainSceneTest, ARoundTripThroughTheWorkspacesLeavesEveryBarAsItOpened) {
  VornEngine::Transform* fullUI = VornEngine::FindFirst<UI::Canvas>()->Transform()->Find("SafeArea")->Find("FullUI");
  ASSERT_NE(fullUI, nullptr);
  const auto shown = [fullUI] {
    std::map<std::string, bool> active;
    for (VornEngine::Transform* t : fullUI->SceneObject()->GetComponentsInChildren<VornEngine::Transform>(true)) {
      // A scroll bar shows only while its content is larger than its view.
      if (t->SceneObject()->GetComponent<UI::Scrollbar>() != nullptr) continue;
      std::string path = t->SceneObject()->Name();
      for (const VornEngine::Transform* p = t->Parent(); p != nullptr && p != fullUI; p = p->Parent()) {
        path = p->SceneObject()->Name() + "/" + path;
      }
      active[path + "#" + std::to_string(t->GetSiblingIndex())] = t->SceneObject()->ActiveSelf();
    }
    return active;
  };
  const std::map<std::string, bool> opened = shown();
  for (const int workspace : {UIModalManager::Sculpting, UIModalManager::Materials, UIModalManager::UVMapping,
                              UIModalManager::TexturePainting, UIModalManager::Rendering, UIModalManager::Modeling}) {
    manager->Mode->SetValue(workspace);
    Tick(3, 1.0f / 30);
  }
  const std::map<std::string, bool> back = shown();
  for (const auto& [path, active] : opened) {
    const auto found = back.find(path);
    if (found == back.end()) continue;
    EXPECT_EQ(found->second, active) << path << (active ? " was shown" : " was hidden") << " when the screen opened";
  }
}

// The mode bar is one copy of the modelling toolbar, shared by the manager and the device layout: a tap on a toggle
// switches the tool's element mode and a toast announces it, and the toggles follow a mode set elsewhere.
TEST_F(MainSceneTest, TheModeBarSwitchesTheToolsElementMode) {
  SceneObject* bar = manager->PlykitView.Get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(UIDeviceResize::Instance->PlykitTools->SceneObject(), bar);
  auto* tool = Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>();
  Tap(bar->Transform()->Find("Face")->SceneObject());
  EXPECT_EQ(tool->Mode(), Arbelt::DeDudaziv::PlykitToolMode::Face);
  // The change is announced, on the toast's own strip.
  EXPECT_TRUE(Arbelt::QvCommon::Toast::ToastContains("Face Mode"));
  tool->SetMode(Arbelt::DeDudaziv::PlykitToolMode::Vertex);
  Tick();
  EXPECT_TRUE(bar->Transform()->Find("Vertex")->SceneObject()->GetComponent<UI::Toggle>()->IsOn());
  EXPECT_FALSE(bar->Transform()->Find("Face")->SceneObject()->GetComponent<UI::Toggle>()->IsOn());
}

TEST_F(MainSceneTest, CreateCubeOkAddsOneSelectedEditableCubeAsOneUndoStep) {
  ASSERT_NE(manager, nullptr);

  manager->CreateButton->GetComponent<UI::Button>()->OnClick().Invoke();
  EXPECT_TRUE(manager->ShapeModal->ActiveSelf());
  Press(manager->ShapeModal->GetComponentInChildren<UI::ScrollRect>(true)->Content()->SceneObject(), "Cube");
  Tick();
  UIModalShapeManager* shapes = VornEngine::FindFirst<UIModalShapeManager>();
  ASSERT_NE(shapes, nullptr);
  ASSERT_TRUE(shapes->CreateShapeDetailsModal->ActiveSelf());
  shapes->ConfirmCreateShape();
  Tick(2, 1.0f / 30);

  const auto meshes = VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>();
  ASSERT_EQ(meshes.size(), before + 1);
  EXPECT_EQ(editor->Selection()->ActiveObject(), meshes.back()->SceneObject());
  EXPECT_TRUE(editor->Undo()->CanUndo());
  editor->Undo()->Undo();
  EXPECT_FALSE(editor->Undo()->CanUndo());
}

TEST_F(MainSceneTest, TappingCreateCubeAndOkAddsACube) {
  ASSERT_NE(manager, nullptr);

  Tap(manager->CreateButton.Get());
  ASSERT_TRUE(manager->ShapeModal->ActiveSelf());
  VornEngine::Transform* cube =
      manager->ShapeModal->GetComponentInChildren<UI::ScrollRect>(true)->Content()->Find("Cube");
  ASSERT_NE(cube, nullptr);
  Tap(cube->SceneObject());
  UIModalShapeManager* shapes = VornEngine::FindFirst<UIModalShapeManager>();
  ASSERT_TRUE(shapes->CreateShapeDetailsModal->ActiveSelf());
  SceneObject* ok = nullptr;
  for (UI::Button* button : shapes->CreateShapeDetailsModal->GetComponentsInChildren<UI::Button>()) {
    if (button->SceneObject()->Name() == "OK") ok = button->SceneObject();
  }
  ASSERT_NE(ok, nullptr);
  Tap(ok);

  EXPECT_EQ(VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>().size(), before + 1);
  EXPECT_FALSE(shapes->CreateShapeDetailsModal->ActiveSelf());
  EXPECT_TRUE(editor->Undo()->CanUndo());
}

// The Text shape's OK writes the text's letters as one editable object, one undo step that takes them away again.
TEST_F(MainSceneTest, TheTextShapeAddsItsLettersAsOneUndoStep) {
  Tap(manager->CreateButton.Get());
  Press(manager->ShapeModal->GetComponentInChildren<UI::ScrollRect>(true)->Content()->SceneObject(), "Text");
  Tick();
  UIModalShapeManager* shapes = VornEngine::FindFirst<UIModalShapeManager>();
  ASSERT_TRUE(shapes->CreateShapeDetailsModal->ActiveSelf());
  UIModalShapeManager::createShapeOptions.Text_String = "Hi";
  shapes->ConfirmCreateShape();
  Tick(2, 1.0f / 30);

  const auto meshes = VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>();
  ASSERT_EQ(meshes.size(), before + 1);
  Arbelt::PlykitIntegration::PKMesh* text = meshes.back();
  EXPECT_EQ(editor->Selection()->ActiveObject(), text->SceneObject());
  EXPECT_GT(text->PlykitMesh()->Mesh().FaceCount(), 12) << "the faces of two letters";
  ASSERT_TRUE(editor->Undo()->CanUndo());
  editor->Undo()->Undo();
  Tick();
  EXPECT_FALSE(editor->Undo()->CanUndo()) << "one step";
  EXPECT_EQ(VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>().size(), before);
}

TEST_F(MainSceneTest, AQuickTwoFingerTapUndoesTheNewCube) {
  AddCube();
  ASSERT_EQ(VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>().size(), before + 1);

  Input().BeginTouch(1, {1100, 500});
  Input().BeginTouch(2, {1300, 500});
  Tick(3, 1.0f / 30);
  Input().EndTouch(1);
  Input().EndTouch(2);
  Tick(2, 1.0f / 30);
  EXPECT_EQ(VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>().size(), before);
  EXPECT_FALSE(editor->Undo()->CanUndo());
}

// Closing the window after an edit writes the new document (the engine raises focus-lost before the close).
TEST_F(MainSceneTest, ClosingTheWindowSavesAnEditedDocument) {
  SimulateFocus(true);
  Tick();
  ASSERT_FALSE(Device::Files::FileExists(StateSaver::GetFilename()));
  AddCube();
  SimulateWindowClose();
  Tick();
  EXPECT_TRUE(Device::Files::FileExists(StateSaver::GetFilename()));
}

// The render workspace shows the effect list; an effect opens its section in the panel, and a change there is
// stored and arms the document's autosave.
TEST_F(MainSceneTest, TheRenderWorkspaceShowsThePanelAndAChangeArmsTheAutosave) {
  UIRenderSettings* panel = UIRenderSettings::Instance.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->RenderCamera && panel->ppVolume && panel->directionalLight && panel->reflectionProbe &&
              panel->SafeArea && panel->mobileSceneInputCustom);
  manager->Mode->SetValue(UIModalManager::Rendering);
  Tick();
  ASSERT_TRUE(manager->PostProcessingToolbar->ActiveInHierarchy());
  EXPECT_TRUE(manager->RenderPreview->ActiveInHierarchy());
  Press(manager->PostProcessingToolbar.Get(), "PostEffectsButton");
  ASSERT_TRUE(manager->PostEffectsList->ActiveInHierarchy());
  Press(manager->PostEffectsList->Transform()->Find("Items")->SceneObject(), "Bloom");
  ASSERT_TRUE(manager->PostEffectMenu->ActiveInHierarchy());

  const auto sliders = manager->PostEffectMenu->GetComponentsInChildren<UI::Slider>();
  ASSERT_FALSE(sliders.empty()) << "the open section shows its controls";
  int changes = 0;
  auto counted = panel->StateChanged().Subscribe([&changes] { ++changes; });
  PlykitCustom* controller = VornEngine::FindFirst<PlykitCustom>();
  controller->triggerAutoSave = false;
  const float before = UIRenderSettings::ppSettings.bloomIntensity;
  UI::Slider* slider = sliders.front();
  slider->SetValue(slider->Value() == slider->MaxValue() ? slider->MinValue() : slider->MaxValue());
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(controller->triggerAutoSave);
  EXPECT_NE(UIRenderSettings::ppSettings.bloomIntensity, before);
}

// The scene list's row acts on its own object through the shell: it shows the selection, hides the object as one
// undo step (a hidden object's row does not select it), shows it again, and opens the rename and modifier dialogs.
TEST_F(MainSceneTest, ASceneListRowSelectsHidesRenamesAndOpensTheModifiersOfItsObject) {
  AddCube();
  SceneObject* cube = VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>().back()->SceneObject();
  editor->Undo()->Purge();

  manager->SceneViewButton->GetComponent<UI::Button>()->OnClick().Invoke();
  Tick();
  SceneViewEntry* row = nullptr;
  for (SceneViewEntry* entry : manager->SceneViewScrollView->SceneObject()->GetComponentsInChildren<SceneViewEntry>()) {
    if (entry->Script && entry->Script->SceneObject() == cube) row = entry;
  }
  ASSERT_NE(row, nullptr);
  EXPECT_FLOAT_EQ(row->Background->Color().r, 0.3f) << "the new cube is selected";

  row->VisibleButton->OnClick().Invoke();
  Tick();
  EXPECT_FALSE(cube->GetComponent<PKMeshModifier>()->visible);
  EXPECT_TRUE(editor->Undo()->CanUndo());
  editor->Selection()->SetActiveObject(nullptr);
  row->SelectButton->OnClick().Invoke();
  EXPECT_EQ(editor->Selection()->ActiveGameObject(), nullptr) << "a hidden object is not selected from the list";

  row->VisibleButton->OnClick().Invoke();
  Tick();
  ASSERT_TRUE(cube->GetComponent<PKMeshModifier>()->visible);
  row->SelectButton->OnClick().Invoke();
  Tick();
  EXPECT_EQ(editor->Selection()->ActiveGameObject(), cube);

  row->RenameButton->OnClick().Invoke();
  EXPECT_TRUE(manager->RenameMenu->ActiveInHierarchy());
  manager->HideRename();
  row->ModifiersButton->OnClick().Invoke();
  EXPECT_TRUE(manager->ModifiersMenu->ActiveInHierarchy());
}

// The sculpt front end lives only in the sculpt workspace, its brush and driver set up without an error.
TEST_F(MainSceneTest, TheSculptFrontEndIsActiveOnlyInTheSculptWorkspace) {
  AddCube();
  auto* shell = manager->simpleEditor.Get();
  ASSERT_NE(shell->sculptFrontEnd.Get(), nullptr);
  SceneObject* front = shell->sculptFrontEnd.Get();
  EXPECT_FALSE(front->ActiveSelf());
  ASSERT_NE(front->GetComponent<Carvix::Carvix_InputSample>(), nullptr);
  manager->Mode->SetValue(UIModalManager::Sculpting);
  Tick(3, 1.0f / 30);
  EXPECT_TRUE(front->ActiveSelf());
  EXPECT_TRUE(front->GetComponent<Carvix::Carvix_Realtime>()->Enabled()) << "the brush found its camera and cursor";
  manager->Mode->SetValue(UIModalManager::Modeling);
  Tick();
  EXPECT_FALSE(front->ActiveSelf());
  for (const Testing::CapturedLog& log : Logs()) EXPECT_NE(log.type, VornEngine::LogType::Error) << log.message;
}

// An edit is autosaved once its wait has passed; a new start on the same data folder reopens the document with the
// one cube where it was, and no error is logged on either side.
TEST_F(MainSceneTest, AnAutosavedCubeComesBackAfterARestart) {
  AddCube();
  auto* added = VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>().back();
  added->Transform()->SetPosition({1.5f, 0, -2});
  const std::string file = StateSaver::GetFilename();
  ASSERT_FALSE(Device::Files::FileExists(file));
  ASSERT_TRUE(TickUntil([&] { return Device::Files::FileExists(file) && StateSaver::LiveSaveThreads() == 0; }, 300,
                        0.25f));
  Tick(5, 1.0f / 30);
  for (const Testing::CapturedLog& log : Logs()) EXPECT_NE(log.type, VornEngine::LogType::Error) << log.message;

  RestartEngine();
  SetScreen(2400, 1080, 400);
  StateSaver::SetFilename(file);
  VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
  VornEngine::SceneManager::LoadScene("Main");
  Tick(10, 1.0f / 30);
  const std::vector<Arbelt::PlykitIntegration::PKMesh*> meshes = Cubes();
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0]->PlykitMesh()->Mesh().FaceCount(), 6);
  const VornEngine::Vector3 at = meshes[0]->Transform()->Position();
  EXPECT_NEAR(at.x, 1.5f, 1e-4f);
  EXPECT_NEAR(at.z, -2.0f, 1e-4f);
  for (const Testing::CapturedLog& log : Logs()) EXPECT_NE(log.type, VornEngine::LogType::Error) << log.message;
}

// The scene's light casts soft shadows, and a new model is one of the casters of the editing view's shadow map.
TEST_F(MainSceneTest, ANewModelCastsSoftShadowsFromTheScenesLight) {
  VornEngine::Light* light = UIRenderSettings::Instance->directionalLight.Get();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->Shadows(), VornEngine::LightShadows::Soft);
  EXPECT_EQ(light->ShadowStrength(), 1.0f);
  AddCube();
  Tick();
  VornEngine::MeshRenderer* cube = nullptr;
  for (auto* mesh : VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>()) {
    if (mesh->PlykitMesh() && mesh->PlykitMesh()->Mesh().FaceCount() > 0) {
      cube = mesh->GetComponent<VornEngine::MeshRenderer>();
    }
  }
  ASSERT_NE(cube, nullptr);
  const VornEngine::RecordedFrame* frame = Recording().LastFrame();
  ASSERT_NE(frame, nullptr);
  bool cast = false;
  for (const VornEngine::RecordedCameraRender& render : frame->cameras) {
    if (!render.shadows || render.info.camera != VornEngine::Camera::Main()) continue;
    EXPECT_EQ(render.shadows->light, light);
    for (const VornEngine::ShadowCaster& caster : render.shadows->casters) cast = cast || caster.renderer == cube;
  }
  EXPECT_TRUE(cast);
}

// A new user paints: the Texture Painting workspace offers a paintable material for the default-only cube, a stroke
// paints it as one undo step, and leaving the workspace writes the stroke into the material's texture.
TEST_F(MainSceneTest, AStrokeInTheTexturePaintingWorkspaceEndsUpInTheMaterialsTexture) {
  AddCube();
  SceneObject* cube = VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>().back()->SceneObject();
  // Up out of the paint toolbar's way across the middle of the screen.
  cube->Transform()->SetPosition({0, 1.5f, 0});
  auto* shell = manager->simpleEditor.Get();
  ASSERT_NE(shell->paintSphere.Get(), nullptr);
  EXPECT_FALSE(shell->paintSphere->ActiveSelf());
  manager->Mode->SetValue(UIModalManager::TexturePainting);
  Tick(2, 1.0f / 30);
  EXPECT_TRUE(shell->paintSphere->ActiveSelf());

  auto* palette = Arbelt::DeDudaziv::MaterialPalette::Instance.Get();
  ASSERT_NE(palette, nullptr);
  const std::size_t entries = palette->Materials.size();
  ASSERT_EQ(cube->GetComponent<Painting::PaintableTexture>(), nullptr) << "the cube shows only the default material";
  SceneObject* dialog = Arbelt::QvCommon::ConfirmDialog::Instance->ConfirmDialogObject.Get();
  // The first tap offers a paintable material; accepting it makes the cube paintable.
  TapAt(OpenPointOn(*cube));
  ASSERT_TRUE(dialog->ActiveSelf());
  Arbelt::QvCommon::ConfirmDialog::Submit();
  Tick(3, 1.0f / 30);
  ASSERT_NE(cube->GetComponent<Painting::PaintableTexture>(), nullptr);
  EXPECT_EQ(palette->Materials.size(), entries + 1);
  const int selected = UIMaterialSettings::Instance->SelectedIndex();
  ASSERT_GE(selected, 1);
  editor->Undo()->Purge();

  // The shape's automatic texture coordinates are kept ("Do not unwrap"), then the stroke paints.
  const VornEngine::Vector2 start = OpenPointOn(*cube);
  TapAt(start);
  ASSERT_TRUE(dialog->ActiveSelf());
  Arbelt::QvCommon::ConfirmDialog::Cancel();
  Tick(2, 1.0f / 30);
  Input().BeginTouch(1, start);
  Tick();
  Input().MoveTouch(1, start + VornEngine::Vector2{6, 0});
  Tick();
  Input().EndTouch(1);
  Tick(2, 1.0f / 30);
  EXPECT_TRUE(editor->Undo()->CanUndo()) << "the stroke is one undo step";
  manager->Mode->SetValue(UIModalManager::Modeling);
  Tick();
  EXPECT_EQ(cube->GetComponent<Painting::PaintableTexture>(), nullptr);
  auto* painted = dynamic_cast<VornEngine::Texture2D*>(palette->Materials[static_cast<std::size_t>(selected)]->MainTexture());
  ASSERT_NE(painted, nullptr);
  const std::vector<VornEngine::Color32> pixels = painted->GetPixels32();
  const auto isPainted = [](const VornEngine::Color32& texel) { return texel.r < 250 || texel.g < 250 || texel.b < 250; };
  const long count = std::count_if(pixels.begin(), pixels.end(), isPainted);
  ASSERT_GT(count, 0) << "the stroke reached the material's texture";
  for (const Testing::CapturedLog& log : Logs()) EXPECT_NE(log.type, VornEngine::LogType::Error) << log.message;

  // Saved, the app started again and the document opened from its tile: the painted picture is the material's.
  StateSaver::SaveState(false, false, false);
  const int width = painted->Width();
  const int height = painted->Height();
  RestartEngine();
  StartApp();
  OpenFromTile();
  palette = Arbelt::DeDudaziv::MaterialPalette::Instance.Get();
  ASSERT_NE(palette, nullptr);
  ASSERT_EQ(palette->Materials.size(), entries + 1);
  auto* reopened = dynamic_cast<VornEngine::Texture2D*>(palette->Materials[static_cast<std::size_t>(selected)]->MainTexture());
  ASSERT_NE(reopened, nullptr) << "the painted texture was not saved with the document";
  EXPECT_EQ(reopened->Width(), width);
  EXPECT_EQ(reopened->Height(), height);
  EXPECT_TRUE(reopened->GetPixels32() == pixels) << "the picture came back as it was painted";
  const std::vector<Arbelt::PlykitIntegration::PKMesh*> meshes = Cubes();
  ASSERT_EQ(meshes.size(), 1u);
  const auto* slots = meshes[0]->GetComponent<VornEngine::MeshRenderer>();
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(palette->GetIndex(slots->SharedMaterial()), static_cast<std::size_t>(selected)) << "the cube keeps its slot";
  for (const Testing::CapturedLog& log : Logs()) EXPECT_NE(log.type, VornEngine::LogType::Error) << log.message;
}

// The render panel's volume reaches its camera: a render with the vignette on runs the final image pass with the
// record's intensity.
TEST_F(MainSceneTest, ARenderRunsTheEffectsTheRecordSwitchesOn) {
  UIRenderSettings* panel = OpenSmallRendering();
  ASSERT_NE(panel, nullptr);
  UIRenderSettings::ppSettings.enableVignette = true;
  UIRenderSettings::ppSettings.vignetteIntensityEnabled = true;
  UIRenderSettings::ppSettings.vignetteIntensity = 0.6f;
  panel->LoadPostProcessingValues(true);
  Recording().ClearRecordings();
  panel->RenderToFile();
  const VornEngine::RecordedBlit* finalPass = nullptr;
  for (const VornEngine::RecordedFrame& frame : Recording().Frames()) {
    for (const VornEngine::RecordedCameraRender& render : frame.cameras) {
      if (render.info.camera != panel->RenderCamera.Get()) continue;
      for (const VornEngine::RecordedBlit& blit : render.blits) {
        if (blit.material && blit.material->values.shaderName == "Hidden/Tavrin/PostProcess/Final") finalPass = &blit;
      }
    }
  }
  ASSERT_NE(finalPass, nullptr) << "the render camera ran no image pass";
  EXPECT_FLOAT_EQ(finalPass->material->values.floats.at("_VignetteIntensity"), 0.6f);
}

// The rendered image is the model's, without the editing view's ground grid; the grid is back once editing again.
TEST_F(MainSceneTest, ARenderedImageLeavesOutTheGroundGridWhichComesBackOnLeaving) {
  AddCube();
  UIRenderSettings* panel = OpenSmallRendering();
  ASSERT_NE(panel, nullptr);
  Recording().ClearRecordings();
  panel->RenderToFile();
  std::vector<std::string> drawn;
  for (const VornEngine::RecordedFrame& frame : Recording().Frames()) {
    for (const VornEngine::RecordedCameraRender& render : frame.cameras) {
      if (render.info.camera != panel->RenderCamera.Get()) continue;
      for (const VornEngine::RecordedDraw& draw : render.draws) drawn.push_back(draw.command.values.shaderName);
    }
  }
  ASSERT_FALSE(drawn.empty()) << "the render camera drew nothing";
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Tavrin/Grid"), 0);

  manager->Mode->SetValue(UIModalManager::Modeling);
  Tick();
  auto* grid = VornEngine::FindFirst<Arbelt::QvCommon::SceneGrid>(true);
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->SceneObject()->ActiveInHierarchy());
}


// The settings' snapping fields are what the scene uses from the first frame, not from their first change: the drawn
// cells (the minor lines' scale) and the handles' steps read as the fields do at start, after an edit of the Grid
// field, and again in a freshly opened document.
TEST_F(MainSceneTest, TheGroundGridAndTheHandlesFollowTheSnappingFields) {
  const auto expectFields = [&](const char* when) {
    SCOPED_TRACE(when);
    Arbelt::QvHandles::Demo::SimpleEditor* shell = manager->simpleEditor.Get();
    ASSERT_NE(shell, nullptr);
    auto* grid = VornEngine::FindFirst<Arbelt::QvCommon::SceneGrid>(true);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->small.Get(), nullptr);
    const float cell = std::stof(shell->m_snappingGrid->Text());
    EXPECT_FLOAT_EQ(1 / grid->small->GetFloat("_GridScale"), cell);
    EXPECT_FLOAT_EQ(grid->SizeOfGrid(), cell);
    auto* scene = shell->m_runtimeSceneComponent.Get();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->PositionHandle(), nullptr);
    ASSERT_NE(scene->RotationHandle(), nullptr);
    EXPECT_FLOAT_EQ(scene->PositionHandle()->GridSize, std::stof(shell->m_snappingMove->Text()));
    EXPECT_FLOAT_EQ(scene->RotationHandle()->GridSize, std::stof(shell->m_snappingRotate->Text()));
  };
  expectFields("at start");

  manager->simpleEditor->m_snappingGrid->SetText("2");
  manager->simpleEditor->m_snappingGrid->OnEndEdit().Invoke("2");
  Tick();
  ASSERT_EQ(manager->simpleEditor->m_snappingGrid->Text(), "2");
  expectFields("after an edit");

  OpenMain();
  expectFields("in a reopened document");
}

}  // namespace
}  // namespace Tavrin
