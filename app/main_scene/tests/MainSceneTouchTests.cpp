// "Main" end to end in real pixels, driven by fingers only: a document opened from the Start screen's tile, a cube
// added, a face extruded with the move handle while the hold button is held, undone, autosaved and reopened after
// a restart; a sculpt stroke over the cube; and a render with bloom and vignette switched on in the render
// workspace, written to a file and kept in the reopened document.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/documents/DocumentText.h"
#include "app/documents/StartScene.h"
#include "app/documents/StateSaver.h"
#include "app/documents/UIRenderSettings.h"
#include "app/documents/UIStartScreen.h"
#include "app/documents/tests/HeldWrite.h"
#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/main_scene/MainScene.h"
#include "app/main_scene/tests/MainAppTest.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Tapwell.h"
#include "handles/HandrelComponent.h"
#include "handles/PositionHandle.h"
#include "mesh/model/PKMesh.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "testing/EngineTest.h"
#include "tools/sculpting/Carvix_Model.h"

namespace Tavrin {
namespace {

using Arbelt::PlykitIntegration::PKMesh;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;
namespace UI = VornEngine::UI;

class MainSceneTouchTest : public Testing::MainAppTest {
 protected:
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
    StartApp();
    // A document to open: the Start screen's new one, written once and listed as a tile.
    UIStartScreen::Instance->CreateNew();
    Tick(3, kFrame);
    StateSaver::SaveState(true, false, false);
    OpenFromTile();
  }
  SceneObject* Named(SceneObject* root, const std::string& name) {
    for (VornEngine::Transform* t : root->GetComponentsInChildren<VornEngine::Transform>(true)) {
      if (t->SceneObject()->Name() == name) return t->SceneObject();
    }
    ADD_FAILURE() << "no " << name;
    return root;
  }
  Vector2 OnScreen(const Vector3& world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // A one-finger drag in steps of one frame, held still first for the given time.
  void Drag(std::int32_t finger, Vector2 from, Vector2 to, float holdFirst, int steps) {
    Input().BeginTouch(finger, from);
    Tick(kFrame);
    for (float held = 0; held < holdFirst; held += kFrame) Tick(kFrame);
    for (int i = 1; i <= steps; ++i) {
      Input().MoveTouch(finger, from + (to - from) * (static_cast<float>(i) / steps));
      Tick(kFrame);
    }
    Input().EndTouch(finger);
    Tick(2, kFrame);
  }

  // ---- The screen ----
  void AddCube() { AddShape("Cube"); }
  // A shape of the Create list, made with its details as they open.
  void AddShape(const std::string& shape) {
    Tap(manager->CreateButton.Get());
    Tap(Named(manager->ShapeModal.Get(), shape));
    auto* shapes = VornEngine::FindFirst<UIModalShapeManager>();
    SceneObject* ok = nullptr;
    for (UI::Button* button : shapes->CreateShapeDetailsModal->GetComponentsInChildren<UI::Button>()) {
      if (button->SceneObject()->Name() == "OK") ok = button->SceneObject();
    }
    ASSERT_NE(ok, nullptr);
    Tap(ok);
  }
  static int Faces(PKMesh* mesh) { return mesh->PlykitMesh()->Mesh().FaceCount(); }
  int UndoSteps() {
    int steps = 0;
    // Counted by undoing and redoing them all, which leaves the history as it was.
    while (editor->Undo()->CanUndo()) {
      editor->Undo()->Undo();
      ++steps;
    }
    for (int i = 0; i < steps; ++i) editor->Undo()->Redo();
    return steps;
  }
  void ExpectNoError() {
    for (const Testing::CapturedLog& log : Logs()) {
      EXPECT_NE(log.type, VornEngine::LogType::Error) << log.message;
      EXPECT_NE(log.type, VornEngine::LogType::Exception) << log.message;
    }
  }
};

TEST_F(MainSceneTouchTest, ACubeIsExtrudedWithTheHandleUndoneAutosavedAndReopened) {
  ASSERT_NE(manager, nullptr);
  const std::string file = StateSaver::GetFilename();
  const std::string empty = Device::Files::ReadAllText(file);
  editor->Undo()->Purge();
  AddCube();
  std::vector<PKMesh*> cubes = Cubes();
  ASSERT_EQ(cubes.size(), 1u);
  PKMesh* cube = cubes[0];
  EXPECT_EQ(editor->Selection()->ActiveGameObject(), cube->SceneObject());
  EXPECT_EQ(UndoSteps(), 1);

  Tap(Named(manager->PlykitView.Get(), "Face"));
  const Vector3 top = cube->Transform()->TransformPoint({0, 0.5f, 0});
  TapAt(OnScreen(top));
  const int selected = UndoSteps();

  auto* handle = VornEngine::FindFirst<Arbelt::QvHandles::PositionHandle>();
  ASSERT_NE(handle, nullptr);
  ASSERT_TRUE(handle->SceneObject()->ActiveInHierarchy()) << "the top face is selected and the move handle shows";
  VornEngine::Ref<Arbelt::QvHandles::HandrelComponent> appearance;
  Arbelt::QvHandles::HandrelComponent::InitializeIfRequired(appearance);
  const Vector3 origin = handle->Transform()->Position();
  const float unit =
      Arbelt::QvHandles::HandrelComponent::GetScreenScale(origin, *camera) * appearance->HandleScale();
  const Vector2 grab = OnScreen(origin + handle->Transform()->Up() * (0.7f * unit));

  Input().BeginTouch(7, CentreOf(Arbelt::QvCommon::Tapwell::Instance->uiTapwellButton->SceneObject()));
  Tick(kFrame);
  Drag(1, grab, grab + Vector2{0, 120}, 0.3f, 10);
  Input().EndTouch(7);
  Tick(2, kFrame);
  EXPECT_EQ(Faces(cube), 10);
  EXPECT_EQ(UndoSteps(), selected + 2) << "Extrude, then Move";

  Tap(manager->UndoButton.Get());
  EXPECT_EQ(Faces(cube), 6);

  const auto written = [&] { return StateSaver::LiveSaveThreads() == 0 && Device::Files::ReadAllText(file) != empty; };
  ASSERT_TRUE(TickUntil(written, 400, 0.25f));
  Tick(5, kFrame);
  const Vector3 at = cube->Transform()->Position();
  ExpectNoError();

  RestartEngine();
  StartApp();
  OpenFromTile();
  cubes = Cubes();
  ASSERT_EQ(cubes.size(), 1u);
  EXPECT_EQ(Faces(cubes[0]), 6);
  EXPECT_LT((cubes[0]->Transform()->Position() - at).SqrMagnitude(), 1e-8f);
  ExpectNoError();
}

// Closing the window while an autosave is armed writes the document at once, whatever the focus did before: a
// focus gain the application already had changes nothing, and a window closed while another has the focus still
// writes what changed after that focus loss and its save.
TEST_F(MainSceneTouchTest, ClosingTheWindowWithAnArmedAutosaveSavesTheDocument) {
  struct Case {
    const char* name;
    bool lostBefore;
    bool gainedAgain;
  };
  const std::vector<Case> cases = {
      {"focused throughout", false, false},
      {"a repeated focus gain just before the close", false, true},
      {"the focus lost before the change", true, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    if (i > 0) {
      RestartEngine();
      StartApp();
      OpenFromTile();
    }
    if (cases[i].lostBefore) {
      SimulateFocus(false);
      Tick(kFrame);
    }
    const std::string file = StateSaver::GetFilename();
    const std::string before = Device::Files::ReadAllText(file);
    AddCube();
    ASSERT_TRUE(VornEngine::FindFirst<PlykitCustom>()->triggerAutoSave) << "the new cube arms the autosave";
    if (cases[i].gainedAgain) SimulateFocus(true);
    SimulateWindowClose();
    Tick(kFrame);
    EXPECT_FALSE(VornEngine::FindFirst<PlykitCustom>()->triggerAutoSave);
    EXPECT_TRUE(Device::Files::ReadAllText(file) != before) << "the cube is written";
  }
  ExpectNoError();
}

// An edit made while the autosave's thread still writes reaches the document when the window closes: the close's
// save waits for that write, then writes the scene as it is now.
TEST_F(MainSceneTouchTest, AnEditMadeWhileTheAutosaveWritesIsSavedByTheClose) {
  const std::string file = StateSaver::GetFilename();
  Testing::HeldWrite held;
  VornEngine::ScopeGuard released([&] {
    held.Release();
    while (StateSaver::LiveSaveThreads() > 0) std::this_thread::yield();
  });
  AddCube();
  ASSERT_TRUE(TickUntil([&] { return held.Entered(); }, 400, 0.25f)) << "the autosave writes on its thread";
  AddCube();
  ASSERT_TRUE(VornEngine::FindFirst<PlykitCustom>()->triggerAutoSave) << "the second cube arms the autosave again";
  int waits = 0;
  StateSaver::TestHooks().sleep = [&](std::chrono::milliseconds) {
    ++waits;
    held.Release();
    while (StateSaver::FileProcessInProgress) std::this_thread::yield();
  };
  SimulateWindowClose();
  Tick(kFrame);
  EXPECT_GE(waits, 1);
  EXPECT_FALSE(VornEngine::FindFirst<PlykitCustom>()->triggerAutoSave);
  std::optional<MeshEditorStateSerializer> saved = ReadDocument(Device::Files::ReadAllText(file));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->State.size(), 2u) << "both cubes";
  ExpectNoError();
}

// A finger dragged over the cube's middle in the sculpt workspace sculpts it without orbiting: one "Sculpt" step,
// and its corners moved.
TEST_F(MainSceneTouchTest, AStrokeInTheSculptWorkspaceIsOneSculptStep) {
  AddCube();
  PKMesh* cube = Cubes().at(0);
  const std::vector<Vector3> before = cube->PlykitMesh()->Mesh().Positions();
  editor->Undo()->Purge();
  manager->Mode->SetValue(UIModalManager::Sculpting);
  ASSERT_TRUE(TickUntil([&] { return cube->SceneObject()->GetComponent<Carvix::Carvix_Model>() != nullptr; }, 30,
                        kFrame));
  Tick(30, kFrame);
  // A brush wide enough to take in the corners of the face it lands on (a cube has vertices only there).
  UI::Slider* radius = nullptr;
  for (UI::Slider* slider : manager->SculptToolbar->GetComponentsInChildren<UI::Slider>()) {
    if (slider->SceneObject()->Name() == "Radius") radius = slider;
  }
  ASSERT_NE(radius, nullptr);
  radius->SetValue(radius->MaxValue());

  const Vector3 centre = cube->Transform()->Position();
  const Vector2 from = OnScreen(centre) - Vector2{30, 0};
  const Vector2 to = OnScreen(centre) + Vector2{30, 0};
  const Vector3 cameraAt = camera->Transform()->Position();
  Drag(1, from, to, 0, 15);
  ASSERT_TRUE(TickUntil([&] { return editor->Undo()->CanUndo(); }, 60, kFrame));
  EXPECT_LT((camera->Transform()->Position() - cameraAt).SqrMagnitude(), 1e-10f) << "a stroke on the model never orbits";
  EXPECT_EQ(UndoSteps(), 1);
  EXPECT_TRUE(TakeToast("Sculpt"));
  EXPECT_NE(cube->PlykitMesh()->Mesh().Positions(), before);
  ExpectNoError();
}

// ---- The render workspace ----

// The workspace is entered with taps on its drop-down; the panel's buttons, switches, sliders and fields are then
// worked through each control's own events, as a user's press, drag or typing raises them, so that the test holds
// wherever the screen's layout puts them.
class MainSceneRenderTest : public MainSceneTouchTest {
 protected:
  void EnterWorkspace(int workspace, const std::string& label) {
    Tap(manager->Mode->SceneObject());
    Tick(10, kFrame);
    Tap(Named(manager->Mode->SceneObject(), "Item " + std::to_string(workspace) + ": " + label));
    Tick(3, kFrame);
  }
  void Press(SceneObject* button) {
    button->GetComponent<UI::Button>()->OnClick().Invoke();
    Tick(2, kFrame);
  }
  // The render toolbar's "Post Effects" button, then the list's entry of that section.
  void OpenSection(const std::string& entry) {
    Press(Named(manager->PostProcessingToolbar.Get(), "PostEffectsButton"));
    ASSERT_TRUE(manager->PostEffectsList->ActiveInHierarchy());
    Press(Named(manager->PostEffectsList.Get(), entry));
    ASSERT_TRUE(manager->PostEffectMenu->ActiveInHierarchy()) << entry;
  }
  // The "Render" button's menu, then its button into the camera and image section.
  void OpenCameraAndImage() {
    Press(Named(manager->RenderMenu->Transform()->Parent()->SceneObject(), "RenderButton"));
    ASSERT_TRUE(manager->RenderMenu->ActiveInHierarchy());
    Press(Named(manager->RenderMenu.Get(), "CameraAndImageButton"));
    ASSERT_TRUE(manager->PostEffectMenu->ActiveInHierarchy());
  }
  // The button under root whose label reads so.
  static SceneObject* Labelled(SceneObject* root, const std::string& label) {
    for (UI::Button* button : root->GetComponentsInChildren<UI::Button>(true)) {
      const UI::Text* text = button->SceneObject()->GetComponentInChildren<UI::Text>(true);
      if (text && text->GetText() == label) return button->SceneObject();
    }
    ADD_FAILURE() << "no button " << label;
    return root;
  }
  // A control of the open section; the test fails if that section does not show it.
  SceneObject* Control(const std::string& name) {
    SceneObject* control = Named(manager->PostEffectMenu.Get(), name);
    EXPECT_TRUE(control->ActiveInHierarchy()) << name;
    return control;
  }
  void SwitchOn(const std::string& name) { Control(name)->GetComponent<UI::Toggle>()->SetIsOn(true); }
  void Slide(const std::string& name, float value) { Control(name)->GetComponent<UI::Slider>()->SetValue(value); }
  // Typed into, then the edit ended.
  void Type(const std::string& name, const std::string& text) {
    auto* field = Control(name)->GetComponent<UI::InputField>();
    field->SetText(text);
    field->OnEndEdit().Invoke(text);
  }
  // The camera and image section's "Render" button pressed; the written image read back.
  VornEngine::Texture2D* RenderThroughTheButton() {
    OpenCameraAndImage();
    Press(Labelled(Control("CameraActions"), "Render"));
    const std::vector<std::uint8_t> read = Device::Files::ReadAllBytes(Device::AppFolders::Export() + "/export.png");
    std::vector<std::byte> bytes(read.size());
    std::transform(read.begin(), read.end(), bytes.begin(), [](std::uint8_t b) { return static_cast<std::byte>(b); });
    VornEngine::Texture2D* image = VornEngine::Texture2D::Create(2, 2, VornEngine::TextureFormat::RGBA32, false);
    EXPECT_TRUE(image->LoadImage(bytes)) << "export.png is a PNG";
    return image;
  }
};

// A new shape under the scene's own light reads as a shape: the light comes from behind the default view, so on a
// white material every point facing it within about 40 degrees came out the same full white, a flat disc.
TEST_F(MainSceneRenderTest, ANewSphereInTheScenesLightIsShadedWithoutAFlatWhiteDisc) {
  EnterWorkspace(UIModalManager::Rendering, "Rendering");
  constexpr int kWidth = 320, kHeight = 180;
  OpenCameraAndImage();
  Type("RenderResolutionWidth", std::to_string(kWidth));
  Type("RenderResolutionHeight", std::to_string(kHeight));
  VornEngine::Texture2D* empty = RenderThroughTheButton();
  EnterWorkspace(UIModalManager::Modeling, "Modeling");
  AddShape("Sphere");
  EnterWorkspace(UIModalManager::Rendering, "Rendering");
  VornEngine::Texture2D* sphere = RenderThroughTheButton();
  ASSERT_EQ(sphere->Width(), kWidth);

  std::vector<float> shades;
  int white = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const VornEngine::Color c = sphere->GetPixel(x, y), sky = empty->GetPixel(x, y);
      if (std::abs(c.r - sky.r) + std::abs(c.g - sky.g) + std::abs(c.b - sky.b) < 0.1f) continue;
      shades.push_back(c.r + c.g + c.b);
      white += std::min({c.r, c.g, c.b}) > 0.99f;
    }
  }
  ASSERT_GT(shades.size(), 100u) << "the sphere shows in the render";
  EXPECT_EQ(white, 0) << "of " << shades.size() << " pixels of the sphere";
  std::sort(shades.begin(), shades.end());
  EXPECT_GT(shades.back() - shades[shades.size() / 2], 0.15f) << "light falls off from the sphere's lit middle";
  ExpectNoError();
}

TEST_F(MainSceneRenderTest, BloomAndVignetteSwitchedOnShowInTheRenderedFileAndComeBackWithTheDocument) {
  AddCube();
  ASSERT_EQ(Cubes().size(), 1u);
  EnterWorkspace(UIModalManager::Rendering, "Rendering");
  ASSERT_EQ(UIModalManager::GetMode(), UIModalManager::Rendering);
  ASSERT_TRUE(manager->PostProcessingToolbar->ActiveInHierarchy());

  constexpr int kWidth = 160, kHeight = 90;
  OpenCameraAndImage();
  Type("RenderResolutionWidth", std::to_string(kWidth));
  Type("RenderResolutionHeight", std::to_string(kHeight));
  // A light strong enough to take the cube's lit faces above the bloom threshold of 1, and the sky below it.
  OpenSection("Lighting");
  SwitchOn("EnableLighting");
  Slide("LightingIntensity", 8);
  VornEngine::Texture2D* plain = RenderThroughTheButton();
  ASSERT_EQ(plain->Width(), kWidth);
  ASSERT_EQ(plain->Height(), kHeight);

  OpenSection("Bloom");
  SwitchOn("EnableBloom");
  SwitchOn("BloomIntensityEnabled");
  Slide("BloomIntensity", 4);
  // No knee, so that only pixels above the threshold bloom, and a short pyramid, so that the glow stays near the
  // cube in so small an image.
  SwitchOn("BloomSoftKneeEnabled");
  Slide("BloomSoftKnee", 0);
  SwitchOn("BloomDiffusionEnabled");
  Slide("BloomDiffusion", 2);
  VornEngine::Texture2D* bloom = RenderThroughTheButton();

  OpenSection("Vignette");
  SwitchOn("EnableVignette");
  SwitchOn("VignetteIntensityEnabled");
  Slide("VignetteIntensity", 0.8f);
  VornEngine::Texture2D* vignette = RenderThroughTheButton();
  EXPECT_TRUE(UIRenderSettings::ppSettings.enableBloom && UIRenderSettings::ppSettings.enableVignette);

  // Bloom: the pixels just outside the cube's white faces brighten, the sky far from it stays as it was.
  const auto brightness = [](const VornEngine::Texture2D* image, int x, int y) {
    const VornEngine::Color c = image->GetPixel(x, y);
    return c.r + c.g + c.b;
  };
  const auto onCube = [&](int x, int y) { return brightness(plain, x, y) > 2.9f; };
  const auto distanceToCube = [&](int x, int y) {
    int nearest = 1 << 20;
    for (int v = 0; v < kHeight; ++v) {
      for (int u = 0; u < kWidth; ++u) {
        if (onCube(u, v)) nearest = std::min(nearest, std::max(std::abs(u - x), std::abs(v - y)));
      }
    }
    return nearest;
  };
  int cube = 0, ring = 0, ringBrighter = 0;
  float farChange = 0;
  for (int y = 0; y < kHeight; y += 2) {
    for (int x = 0; x < kWidth; x += 2) {
      if (onCube(x, y)) {
        ++cube;
        continue;
      }
      const int distance = distanceToCube(x, y);
      const float change = brightness(bloom, x, y) - brightness(plain, x, y);
      if (distance <= 3) {
        ++ring;
        ringBrighter += change > 0.1f;
      } else if (distance >= 24) {
        farChange = std::max(farChange, std::abs(change));
      }
    }
  }
  ASSERT_GT(cube, 10) << "the lit cube shows white in the render";
  EXPECT_GT(ringBrighter, ring * 3 / 4) << "bloom carries the cube's light past its edges";
  EXPECT_LT(farChange, 0.1f) << "the sky, below the threshold, does not bloom";

  // Vignette: each corner darker than with bloom alone, the middle as it was.
  const int corners[][2] = {{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}};
  for (const auto& corner : corners) {
    const int x = corner[0], y = corner[1];
    EXPECT_LT(brightness(vignette, x, y), brightness(bloom, x, y) * 0.7f) << x << "," << y;
  }
  EXPECT_NEAR(brightness(vignette, kWidth / 2, kHeight / 2), brightness(bloom, kWidth / 2, kHeight / 2), 0.05f);

  // Saved by the autosave the changes armed; after a restart the render workspace shows the same record.
  const PostProcessingSettings chosen = UIRenderSettings::ppSettings;
  const auto saved = [] {
    return StateSaver::LiveSaveThreads() == 0 && !VornEngine::FindFirst<PlykitCustom>()->triggerAutoSave;
  };
  ASSERT_TRUE(TickUntil(saved, 400, 0.25f));
  Tick(5, kFrame);
  ExpectNoError();
  RestartEngine();
  StartApp();
  OpenFromTile();
  EnterWorkspace(UIModalManager::Rendering, "Rendering");
  EXPECT_TRUE(UIRenderSettings::ppSettings == chosen);
  EXPECT_TRUE(UIRenderSettings::ppSettings.enableBloom && UIRenderSettings::ppSettings.enableVignette);
  EXPECT_FLOAT_EQ(UIRenderSettings::ppSettings.bloomIntensity, 4);
  EXPECT_EQ(UIRenderSettings::ppSettings.renderResolutionWidth, kWidth);
  ExpectNoError();
}

}  // namespace
}  // namespace Tavrin
