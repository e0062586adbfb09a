// "Main" end to end in real pixels, driven by fingers only: a document opened from the Start screen's tile, a cube
// added, a face extruded with the move handle while the hold button is held, undone, autosaved and reopened after
// a restart; and a sculpt stroke over the cube.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/documents/StartScene.h"
#include "app/documents/StateSaver.h"
#include "app/documents/UIStartScreen.h"
#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/main_scene/MainScene.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Tapwell.h"
#include "handles/HandrelComponent.h"
#include "handles/PositionHandle.h"
#include "mesh/model/PKMesh.h"
#include "platform/device/Files.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "testing/EngineTest.h"
#include "tools/sculpting/Carvix_Model.h"

namespace Tavrin {
namespace {

using Arbelt::PlykitIntegration::PKMesh;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;
namespace UI = VornEngine::UI;

constexpr float kFrame = 1.0f / 30;

class MainSceneTouchTest : public Testing::EngineTest {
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
  void StartApp() {
    SetScreen(1280, 720, 160);
    VornEngine::SceneManager::Register("Start", [] { BuildStartScene(); });
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Start");
    Tick(3, kFrame);
  }
  // Taps the Start screen's first tile and waits for "Main".
  void OpenFromTile() {
    VornEngine::SceneManager::LoadScene("Start");
    Tick(3, kFrame);
    ASSERT_FALSE(UIStartScreen::Instance->files.empty());
    SceneObject* tile = UIStartScreen::Instance->files.front()->TileObject.Get();
    Tap(tile->Transform()->Find("DocClickInvisible")->SceneObject());
    ASSERT_TRUE(TickUntil([] { return UIModalManager::Instance.Get() != nullptr; }, 30, kFrame));
    Tick(5, kFrame);
    manager = UIModalManager::Instance.Get();
    editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
    camera = VornEngine::Camera::Main();
  }

  // ---- Fingers ----
  static Vector2 CentreOf(SceneObject* target) {
    std::array<Vector3, 4> corners;
    target->GetComponent<UI::RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  void TapAt(Vector2 at) {
    Input().BeginTouch(1, at);
    Tick(kFrame);
    Input().EndTouch(1);
    Tick(2, kFrame);
  }
  void Tap(SceneObject* target) { TapAt(CentreOf(target)); }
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
  void AddCube() {
    Tap(manager->CreateButton.Get());
    Tap(Named(manager->ShapeModal.Get(), "Cube"));
    auto* shapes = VornEngine::FindFirst<UIModalShapeManager>();
    SceneObject* ok = nullptr;
    for (UI::Button* button : shapes->CreateShapeDetailsModal->GetComponentsInChildren<UI::Button>()) {
      if (button->SceneObject()->Name() == "OK") ok = button->SceneObject();
    }
    ASSERT_NE(ok, nullptr);
    Tap(ok);
  }
  // The document's objects: those with faces (the tool keeps an empty mesh of its own).
  static std::vector<PKMesh*> Cubes() {
    std::vector<PKMesh*> meshes;
    for (PKMesh* mesh : VornEngine::FindAll<PKMesh>()) {
      if (mesh->PlykitMesh() && mesh->PlykitMesh()->Mesh().FaceCount() > 0) meshes.push_back(mesh);
    }
    return meshes;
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

  UIModalManager* manager = nullptr;
  Arbelt::QvCommon::IQvE* editor = nullptr;
  VornEngine::Camera* camera = nullptr;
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

}  // namespace
}  // namespace Tavrin
