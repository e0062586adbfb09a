/*
 * Simulated mouse, touch and key input drives the tool here, and the tests read back the
 * selection, the toasts, the undo steps and the pivot or UV values. The shared fixture puts one
 * cube in Face mode before the window's camera and makes that camera the main one. A test changes
 * the input or moves the pivot, then ticks frames so that the tool can react, and only then
 * checks. The derived UV fixture starts its drags on a face that uses automatic UVs.
 */
#include <algorithm>
#include <limits>

#include "core/TapwellCamera.h"
#include "mesh/PKAutoUVEditor.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/ui/BaseRaycaster.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

// Press lengths are counted in these frames: 2 of them last about 0.07 s, 10 a third of a second
// and 40 about 1.3 s.
constexpr float kFrame = 1.0f / 30.0f;

// A UI layer that covers the whole screen.
class CoveringRaycaster : public VornEngine::UI::BaseRaycaster {
 public:
  void Raycast(VornEngine::UI::PointerEventData&, std::vector<VornEngine::UI::RaycastResult>& results) override {
    // One default result is added wherever the pointer is, so no screen point counts as free of
    // UI.
    results.push_back({});
  }
  VornEngine::Camera* EventCamera() const override { return nullptr; }
};

class InputTest : public PlykitToolTest {
 protected:
  void SetUp() override {
    PlykitToolTest::SetUp();
    // The type has to be known to the engine before TapRules adds it as a component and stores it
    // as a BaseRaycaster.
    VornEngine::RegisterComponentType<CoveringRaycaster, VornEngine::UI::BaseRaycaster>(
        {.fullName = "Arbelt.DeDudaziv.Tests.CoveringRaycaster"});
    // This is a static that outlives the fixture, so TearDown clears it before the window's camera
    // goes away.
    QvCommon::TapwellCamera::main = VornEngine::Ref<VornEngine::Camera>(window->Camera());
    window->SetIsPointerOver(true);
    cube = Cube();
    tool->SetMode(PlykitToolMode::Face);
    Tick(10, kFrame);
  }
  void TearDown() override {
    QvCommon::TapwellCamera::main = nullptr;
    PlykitToolTest::TearDown();
  }
  // Projects a point of the face at z = -0.5 through the camera as it stands at the call, so the
  // pixel stays right after a test has moved the camera.
  VornEngine::Vector2 FrontFace() const {
    const Vector3 screen = window->Camera()->WorldToScreenPoint({0.1f, 0.2f, -0.5f});
    return {screen.x, screen.y};
  }
  // Presses on the cube's front face for the frames, moving the camera a little in each when asked, and releases.
  void Press(int heldFrames, bool moveCamera) {
    // The pointer is moved before the button goes down, so the press begins on the face. The
    // button is held for heldFrames + 1 ticks, and the release gets a tick of its own: 40 gives 41
    // ticks, about 1.37 s. With moveCamera the camera drifts by 0.001 a frame, 0.04 over 40
    // frames, which still leaves the pixel on the cube.
    Input().MoveMouse(FrontFace());
    Input().PressMouseButton(0);
    Tick(kFrame);
    for (int frame = 0; frame < heldFrames; ++frame) {
      if (moveCamera) window->Camera()->Transform()->SetPosition(window->Camera()->Transform()->Position() + Vector3{0, 0, 0.001f});
      Tick(kFrame);
    }
    Input().ReleaseMouseButton(0);
    Tick(kFrame);
  }
  // The tool may have no editor at the moment, which counts as nothing selected.
  bool Selected() const { return tool->GetEditor() && tool->GetEditor()->HasSelection(); }

  PKMesh* cube = nullptr;
};

// The first three rows show that motion alone or length alone does not spoil a tap; only a press
// that is both long and orbited is refused. The last three use a short, still press, so their
// setup is the sole reason for selecting nothing.
TEST_F(InputTest, TapRules) {
  enum class Setup { None, OverUI, CustomTool, OtherWindow };
  const struct {
    const char* name;
    int heldFrames;
    bool moveCamera;
    Setup setup;
    bool selects;
  } cases[] = {
      {"short press that orbited", 2, true, Setup::None, true},
      {"long press without motion", 40, false, Setup::None, true},
      {"long press that orbited", 40, true, Setup::None, false},
      {"press that crossed the UI", 2, false, Setup::OverUI, false},
      {"with a custom tool", 2, false, Setup::CustomTool, false},
      {"in another window", 2, false, Setup::OtherWindow, false},
  };
  for (const auto& c : cases) {
    tool->SetMode(PlykitToolMode::Face);
    tool->SetSelection(nullptr);
    // Earlier rows have moved the camera, so it goes back to the same start.
    window->Camera()->Transform()->SetPosition({0, 0, -10});
    if (c.setup == Setup::OverUI)
      tool->m_Raycaster = VornEngine::Ref<VornEngine::UI::BaseRaycaster>(
          SceneObject::Create("UI")->AddComponent<CoveringRaycaster>());
    if (c.setup == Setup::CustomTool) tool->SetCustomTool("Shapes");
    if (c.setup == Setup::OtherWindow) editor->ActivateWindow(static_cast<QvCommon::RuntimeWindow*>(nullptr));
    // Purged after the setup calls, so that CanUndo below speaks for the press alone.
    Undo()->Purge();
    toasts.clear();
    Press(c.heldFrames, c.moveCamera);
    EXPECT_EQ(Selected(), c.selects) << c.name;
    EXPECT_EQ(Undo()->CanUndo(), c.selects) << c.name;
    if (c.selects) {
      EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Selection Changed"}) << c.name;
      EXPECT_TRUE(PivotSelected()) << c.name;
    }
    // The setups are reverted here; a raycaster left in place would make the following rows fail
    // as presses over the UI.
    tool->m_Raycaster = nullptr;
    tool->SetCustomTool(std::nullopt);
    editor->ActivateWindow(window);
    Tick(10, kFrame);
  }
}

// Both passes make the same short press with the same small camera motion, and differ only in the
// second finger, which lands 40 pixels to the right of the first.
TEST_F(InputTest, ASecondFingerOpensTheGateSoAMovedPinchNeverSelects) {
  for (int fingers : {1, 2}) {
    tool->SetSelection(nullptr);
    Tick(10, kFrame);
    for (int finger = 0; finger < fingers; ++finger)
      Input().BeginTouch(finger, FrontFace() + VornEngine::Vector2{40.0f * static_cast<float>(finger), 0});
    Tick(kFrame);
    window->Camera()->Transform()->SetPosition(window->Camera()->Transform()->Position() + Vector3{0, 0, 0.001f});
    Tick(kFrame);
    for (int finger = 0; finger < fingers; ++finger) Input().EndTouch(finger);
    Tick(kFrame);
    Tick(kFrame);
    EXPECT_EQ(Selected(), fingers == 1) << fingers;
  }
}

TEST_F(InputTest, ATapIsOneUndoableSelectionStep) {
  Press(1, false);
  ASSERT_TRUE(Selected());
  toasts.clear();
  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), "Undo Selection Changed");
  EXPECT_FALSE(Selected());
  // No step is left after one undo, so the tap recorded exactly one and the fixture's own setup
  // recorded none.
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(InputTest, AnSTapInUVEditingStitchesTwoFacesAsOneNamedStep) {
  Press(1, false);
  const std::vector<int> front = SelectedFaces(tool->CurrentSelection(), *cube);
  ASSERT_EQ(front.size(), 1u);
  // The first press has found the index of the face under the pointer. The next index, wrapped by
  // the face count, is always another face: with six faces, 5 becomes 0.
  tool->SetSelection(Faces(*cube, {(front.front() + 1) % FaceCount(*cube)}));
  tool->SetUVEditingMode(true);
  Undo()->Purge();
  toasts.clear();
  // The key goes down before the press and up after it, so it is held through all the frames in
  // which the tap is handled.
  Input().PressKey(VornEngine::KeyCode::S);
  Press(1, false);
  Input().ReleaseKey(VornEngine::KeyCode::S);
  Tick(kFrame);
  EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), front);
  const std::vector<std::string> shown = ToastTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "UV Editing Selection Changed"), shown.end());
  toasts.clear();
  Undo()->Undo();
  const std::vector<std::string> undone = TakeToasts();
  EXPECT_NE(std::find(undone.begin(), undone.end(), "Undo UV Editing Selection Changed"), undone.end());
  EXPECT_NE(SelectedFaces(tool->CurrentSelection(), *cube), front);
}

// The floor differs by axis: x stops at 0.00001, y and z at 0.000001. The limited value is written
// back to the pivot itself while the drag is still on.
TEST_F(InputTest, AScaleDragToZeroKeepsATinyScalePerAxis) {
  tool->SetSelection(Faces(*cube, {0}));
  const struct {
    Vector3 dragged;
    Vector3 kept;
  } cases[] = {
      {{0, 1, 1}, {0.00001f, 1, 1}},
      {{1, 0, 1}, {1, 0.000001f, 1}},
      {{1, 1, 0}, {1, 1, 0.000001f}},
  };
  for (const auto& c : cases) {
    BeginDrag(scale);
    tool->Pivot()->SetLocalScale(c.dragged);
    Tick(10, kFrame);
    EXPECT_EQ(tool->Pivot()->LocalScale(), c.kept);
    EndDrag(scale);
    Tick(kFrame);
  }
}

TEST_F(InputTest, RotateAndScaleWaitForTheGate) {
  tool->SetSelection(Faces(*cube, {0}));
  int changes = 0;
  // Declared after the counter it refers to, so it disconnects before the counter is destroyed.
  VornEngine::ScopedConnection counting = tool->MeshesChanged().Subscribe([&changes] { ++changes; });
  Input().MoveMouse(FrontFace());
  Input().PressMouseButton(0);
  BeginDrag(rotate);
  Tick(kFrame);
  Tick(kFrame);
  // Two frames with the button down, about 0.07 s, are too few for the drag to touch the mesh; ten
  // more are enough. The pivot is never turned here, so the change comes from the drag being let
  // through.
  EXPECT_EQ(changes, 0);
  Tick(10, kFrame);
  EXPECT_GT(changes, 0);
  EndDrag(rotate);
  Input().ReleaseMouseButton(0);
  Tick(kFrame);
}

class UVInputTest : public InputTest {
 protected:
  // Automatic UVs are switched on for the selected face first, then the mode changes and the face
  // is selected again. The drag starts last, when the tool already has the face and its settings.
  void StartAutoUVDrag(QvHandles::BaseHandle* handle) {
    tool->SetSelection(Faces(*cube, {0}));
    tool->SceneObject()->GetComponent<PlykitIntegration::PKAutoUVEditor>()->SetAutoUV(tool->CurrentSelection(), true);
    tool->SetUVEditingMode(true);
    tool->SetSelection(Faces(*cube, {0}));
    BeginDrag(handle);
  }
};

// In these rows the offset runs against the drag when no flag is set, and each set flag turns the
// sign once: flipping U gives +1, flipping both gives -1 again, swapping alone gives +1. One unit
// along the pivot's x axis shifts the offset by one x scale.
TEST_F(UVInputTest, UVOffsetSignsFollowTheFlipAndSwapFlags) {
  const struct {
    bool flipU, flipV, swapUV;
    float sign;
  } cases[] = {
      {false, false, false, -1}, {true, false, false, 1}, {true, true, false, -1}, {false, false, true, 1},
  };
  for (const auto& c : cases) {
    StartAutoUVDrag(move);
    PlykitIntegration::PKAutoUnwrapSettings& uv = *tool->UV();
    uv.SetFlipU(c.flipU);
    uv.SetFlipV(c.flipV);
    uv.SetSwapUV(c.swapUV);
    // Read after the flags are set, so only the drag counts in the difference.
    const float before = uv.offset().x;
    const float scaleX = uv.scale().x;
    VornEngine::Transform* pivot = tool->Pivot();
    // The handle carries the pivot with it.
    const Vector3 target = tool->GetEditor()->Position() + pivot->Rotation() * Vector3{1, 0, 0};
    move->Transform()->SetPosition(target);
    pivot->SetPosition(target);
    Tick(10, kFrame);
    EXPECT_NEAR(uv.offset().x, before + c.sign * scaleX, 1e-4f) << c.flipU << c.flipV << c.swapUV;
    EndDrag(move);
    tool->SetUVEditingMode(false);
    Tick(kFrame);
  }
}

TEST_F(UVInputTest, AUVScaleDragToZeroStaysFinite) {
  StartAutoUVDrag(scale);
  tool->Pivot()->SetLocalScale({0, 2, 1});
  Tick(10, kFrame);
  // The UV scale goes by the inverse of the drag: 2 on y gives 1 / 2 = 0.5, while 0 on x would
  // give infinity and is held at the largest float instead.
  EXPECT_EQ(tool->UV()->scale().x, std::numeric_limits<float>::max());
  EXPECT_NEAR(tool->UV()->scale().y, 0.5f, 1e-6f);
  EndDrag(scale);
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
