// Picking handles, the drag guards and timing of the gizmo input, snapping, and the gizmo's own lifetime.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/RuntimeUndoInput.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Find.h"
#include "platform/physics/BoxCollider.h"
#include "scene_view/BaseGizmo.h"
#include "scene_view/BaseGizmoInput.h"
#include "scene_view/BoxColliderGizmo.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/base/IQvEGraphics.h"
#include "scene_view/base/IQvEGraphicsLayer.h"
#include "scene_view/base/QvECamera.h"
#include "scene_view/tests/GizmoTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

// A box gizmo that keeps off the window's graphics layer.
class OwnCameraBoxGizmo : public BoxColliderGizmo {
 public:
  bool ForceCreateCamera() const override { return true; }
};

// Gives each test a unit box collider with a gizmo already attached. Sizes expected below are
// therefore 1 plus whatever the drag added.
class BaseGizmoTest : public GizmoTest {
 protected:
  void SetUp() override {
    GizmoTest::SetUp();
    object = SceneObject::Create("Box");
    collider = object->AddComponent<VornEngine::BoxCollider>();
    gizmo = AddGizmo<BoxColliderGizmo>(object);
  }

  SceneObject* object = nullptr;
  VornEngine::BoxCollider* collider = nullptr;
  // A plain pointer: once a test destroys the gizmo, it must read only the object and the tools.
  BoxColliderGizmo* gizmo = nullptr;
};

TEST_F(BaseGizmoTest, StartsWithTheDefaultSettingsAnInputAndTheUndoHotKeys) {
  EXPECT_EQ(gizmo->GridSize, 1);
  EXPECT_EQ(gizmo->LineColor, VornEngine::Color(0, 1, 0, 0.75f));
  EXPECT_EQ(gizmo->HandlesColor, VornEngine::Color(0, 1, 0, 0.75f));
  EXPECT_EQ(gizmo->SelectionColor, VornEngine::Color(1, 1, 0, 1));
  EXPECT_EQ(gizmo->UnitSnapKey, VornEngine::KeyCode::LeftControl);
  EXPECT_EQ(gizmo->SelectionMargin, 10);
  EXPECT_EQ(gizmo->Target.Get(), object->Transform());
  ASSERT_NE(gizmo->QvECamera(), nullptr);

  auto* input = object->GetComponent<BaseGizmoInput>();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->Gizmo(), gizmo);
  EXPECT_TRUE(RuntimeUndoInput::IsInitialized());
  // More than one hot-key component may exist, so the search passes if at least one sits on an
  // object with this name.
  bool found = false;
  for (RuntimeUndoInput* hotKeys : VornEngine::FindAll<RuntimeUndoInput>()) {
    found = found || hotKeys->SceneObject()->Name() == "RuntimeUndo";
  }
  EXPECT_TRUE(found);
}

TEST_F(BaseGizmoTest, DrawsIntoTheGraphicsLayerUnlessForcedOntoTheSceneCamera) {
  auto* layer = sceneWindow->IOCContainer().Resolve<IQvEGraphicsLayer>();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(gizmo->QvECamera(), layer->Camera());
  EXPECT_FALSE(DrawsOf(*gizmo, GizmoUtility::CubeHandles()).empty());

  // The type must be registered before it can be added as a component. Both tests that use it
  // register it themselves, so either can run alone.
  VornEngine::RegisterComponentType<OwnCameraBoxGizmo, BoxColliderGizmo>(
      {.fullName = "Tavrin.Tests.OwnCameraBoxGizmo"});
  auto* own = AddGizmo<OwnCameraBoxGizmo>(object);
  ASSERT_NE(own->QvECamera(), nullptr);
  EXPECT_NE(own->QvECamera(), layer->Camera());
  EXPECT_EQ(own->QvECamera()->Camera(), camera);
  EXPECT_EQ(own->QvECamera()->Event(), VornEngine::CameraEvent::AfterImageEffectsOpaque);
  EXPECT_FALSE(DrawsOf(*own, GizmoUtility::CubeHandles()).empty());
}

TEST_F(BaseGizmoTest, WithoutAGraphicsServiceItAddsAnEditorCameraOfItsOwn) {
  VornEngine::RegisterComponentType<OwnCameraBoxGizmo, BoxColliderGizmo>(
      {.fullName = "Tavrin.Tests.OwnCameraBoxGizmo"});
  // Has to come before AddGizmo, because the new gizmo chooses its camera while it is being set
  // up. The gizmo from SetUp already has one and is unaffected.
  IOC::UnregisterFallback<IQvEGraphics>();
  ASSERT_EQ(IOC::Resolve<IQvEGraphics>(), nullptr);
  auto* own = AddGizmo<OwnCameraBoxGizmo>(object);
  auto* added = dynamic_cast<QvECamera*>(own->QvECamera());
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->SceneObject(), camera->SceneObject());
  EXPECT_EQ(added->Event(), VornEngine::CameraEvent::AfterImageEffectsOpaque);
  EXPECT_FALSE(DrawsOf(*own, GizmoUtility::CubeHandles()).empty());
}

TEST_F(BaseGizmoTest, AHandleIsPickedUpToTheMarginAndNotSeenAlongItsNormal) {
  // The +X face handle of the unit box sits at (0.5, 0, 0).
  const Vector2 handle = ScreenOf({0.5f, 0, 0});
  // The expected value is an index into the handle positions: 0 is the +Y face, 2 is the +X face,
  // and -1 means no handle was hit.
  struct Case {
    Vector2 pointer;
    float margin;
    int expected;
  };
  const std::vector<Case> cases = {
      {handle + Vector2{10, 0}, 10, 2},
      {handle + Vector2{0, -10}, 10, 2},
      {handle + Vector2{10.01f, 0}, 10, -1},
      // The ±Z handles face the camera: the centre of the box picks nothing.
      {ScreenOf({0, 0, 0}), 10, -1},
      // +Y at (0, 0.5) and +X at (0.5, 0) are equally far from (0.5, 0.5): the earlier one wins, a nearer one
      // beats it.
      {ScreenOf({0.5f, 0.5f, 0}), 1000, 0},
      {ScreenOf({0.5f, 0.49f, 0}), 1000, 2},
  };
  for (const Case& c : cases) {
    gizmo->SelectionMargin = c.margin;
    EXPECT_EQ(gizmo->Hit(c.pointer, gizmo->HandlesPositions(), gizmo->HandlesNormals()), c.expected)
        << c.pointer.x << ", " << c.pointer.y << " margin " << c.margin;
  }
  // The handle scale also widens the margin: at scale 2 a margin of 10 reaches 20 pixels, so a
  // pointer 19 away still hits. The scale is shared by all gizmos and must go back to 1; the check
  // is an EXPECT, so a failure does not skip the reset.
  GizmoUtility::SetHandleScale(2);
  gizmo->SelectionMargin = 10;
  EXPECT_EQ(gizmo->Hit(handle + Vector2{19, 0}, gizmo->HandlesPositions(), gizmo->HandlesNormals()), 2);
  GizmoUtility::SetHandleScale(1);
  // Empty handle lists must give no hit rather than an index.
  EXPECT_EQ(gizmo->Hit({0, 0}, {}, {}), -1);
}

TEST_F(BaseGizmoTest, UnitSnappingHoldsThePointBackUntilTwoThirdsOfAStep) {
  tools->SetUnitSnapping(true);
  Press({0.5f, 0, 0});
  ASSERT_TRUE(gizmo->IsDragging());
  EXPECT_EQ(tools->ActiveTool(), gizmo);

  // The grid step is 1. From 0.5 to 1.0 the pointer has covered 0.5 of a step, under two thirds,
  // so nothing moves.
  MoveTo({1.0f, 0, 0});
  ExpectNear(collider->Size(), {1, 1, 1});
  MoveTo({1.2f, 0, 0});
  // One whole step, and the accumulation starts again from here.
  ExpectNear(collider->Size(), {2, 1, 1});
  // The opposite face stays at -0.5 while the dragged one goes to 1.5, which puts the centre at
  // 0.5.
  ExpectNear(collider->Center(), {0.5f, 0, 0});
  // Counting from 1.2, this is only 0.4 of a step; the move to 1.9 makes it 0.7 and adds the
  // second step.
  MoveTo({1.6f, 0, 0});
  ExpectNear(collider->Size(), {2, 1, 1});
  MoveTo({1.9f, 0, 0});
  ExpectNear(collider->Size(), {3, 1, 1});
  Release();
  EXPECT_FALSE(gizmo->IsDragging());
  EXPECT_EQ(tools->ActiveTool(), nullptr);
}

TEST_F(BaseGizmoTest, TheSnapKeySnapsToTheGridSize) {
  gizmo->GridSize = 0.25f;
  Input().PressKey(VornEngine::KeyCode::LeftControl);
  // With a step of 0.25, the first move covers 0.1, or 0.4 of a step, and is held back. The second
  // brings the total to 0.2, or 0.8 of a step, and adds one whole step: 1 + 0.25. The key stays
  // down until the drag is over.
  Drag({0.5f, 0, 0}, {{0.6f, 0, 0}, {0.7f, 0, 0}});
  Input().ReleaseKey(VornEngine::KeyCode::LeftControl);
  ExpectNear(collider->Size(), {1.25f, 1, 1});
}

TEST_F(BaseGizmoTest, TheDragEndsOneFrameAfterTheRelease) {
  Press({0.5f, 0, 0});
  MoveTo({1.0f, 0, 0});
  // The button is released directly, not through Release(), so that the frame between the release
  // and the end of the drag can be observed.
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_TRUE(gizmo->IsDragging());
  EXPECT_EQ(tools->ActiveTool(), gizmo);
  Tick();
  EXPECT_FALSE(gizmo->IsDragging());
  EXPECT_EQ(tools->ActiveTool(), nullptr);
  ExpectNear(collider->Size(), {1.5f, 1, 1});
}

TEST_F(BaseGizmoTest, ADragStartsOnlyInTheActiveSceneWindowWithNoOtherToolOrNavigation) {
  SceneObject* other = SceneObject::Create("Other tool");
  // Each entry switches one blocking condition on with true and restores the normal state with
  // false, so the conditions are tested one at a time.
  const std::vector<std::pair<std::string, std::function<void(bool)>>> guards = {
      {"another tool", [&](bool on) { tools->SetActiveTool(on ? other : nullptr); }},
      {"viewing", [&](bool on) { tools->SetIsViewing(on); }},
      {"inactive window", [&](bool on) { editor->ActivateWindow(on ? nullptr : sceneWindow); }},
      {"pointer elsewhere", [&](bool on) { sceneWindow->SetIsPointerOver(!on); }},
      {"game window", [&](bool on) {
         sceneWindow->SetWindowType(on ? RuntimeWindowType::Game : RuntimeWindowType::Scene);
       }},
  };
  // The pointer rests on the +X handle first; otherwise BeginDrag would miss and the guards would
  // seem to work for the wrong reason.
  MoveTo({0.5f, 0, 0});
  for (const auto& [name, set] : guards) {
    set(true);
    gizmo->BeginDrag();
    EXPECT_FALSE(gizmo->IsDragging()) << name;
    set(false);
  }
  // With every guard off again the same call succeeds, which shows that the guards alone stopped
  // the earlier ones.
  gizmo->BeginDrag();
  EXPECT_TRUE(gizmo->IsDragging());
  gizmo->EndDrag();
}

TEST_F(BaseGizmoTest, RedrawsWhenItsObjectMovesAndWithTheCameraOnlyWhenAsked) {
  int recordings = 0;
  // The handler writes to recordings by reference. Declared after the counter, the connection is
  // destroyed before it.
  VornEngine::ScopedConnection counting =
      gizmo->QvECamera()->CommandBufferRefresh().Subscribe([&](IQvECamera*) { ++recordings; });
  Tick();
  EXPECT_EQ(recordings, 0);

  object->Transform()->SetPosition({0.5f, 0, 0});
  Tick();
  EXPECT_EQ(recordings, 1);

  // By default a camera move alone triggers no new recording, so the count stays at 1.
  camera->Transform()->SetPosition({1, 0, -10});
  Tick();
  EXPECT_EQ(recordings, 1);
  gizmo->SetRefreshOnCameraChanged(true);
  camera->Transform()->SetPosition({2, 0, -10});
  Tick();
  EXPECT_EQ(recordings, 2);
  // Nothing moved since the last frame, so the setting must not cause a redraw on every tick.
  Tick();
  EXPECT_EQ(recordings, 2);
}

TEST_F(BaseGizmoTest, AMissedPressOrASecondTouchStartsNothing) {
  // The point (3, 3) is far outside the margin of any handle. The miss must leave neither a size
  // change nor an undo step.
  Drag({3, 3, 0}, {{4, 3, 0}});
  ExpectNear(collider->Size(), {1, 1, 1});
  EXPECT_FALSE(undo->CanUndo());

  // Both touches land away from the box, and the press that follows is right on a handle, so only
  // the number of touches can prevent the drag.
  Input().BeginTouch(1, ScreenOf({-3, -3, 0}));
  Input().BeginTouch(2, ScreenOf({-3, 3, 0}));
  Tick();
  Press({0.5f, 0, 0});
  EXPECT_FALSE(gizmo->IsDragging());
  Input().EndTouch(1);
  Input().EndTouch(2);
  Release();
}

TEST_F(BaseGizmoTest, ASecondTouchEndsTheDragAFrameLater) {
  Press({0.5f, 0, 0});
  ASSERT_TRUE(gizmo->IsDragging());
  // The mouse button stays down throughout, so it is the touches that end the drag. As with a
  // release, the first tick still reports dragging and the second does not.
  Input().BeginTouch(1, ScreenOf({-3, -3, 0}));
  Input().BeginTouch(2, ScreenOf({-3, 3, 0}));
  Tick();
  EXPECT_TRUE(gizmo->IsDragging());
  Tick();
  EXPECT_FALSE(gizmo->IsDragging());
  Input().EndTouch(1);
  Input().EndTouch(2);
  Input().ReleaseMouseButton(0);
  Tick();
}

TEST_F(BaseGizmoTest, TheInputGoesWithItsGizmoAndAPendingEndIsNotLost) {
  Press({0.5f, 0, 0});
  Input().ReleaseMouseButton(0);
  Tick();
  ASSERT_TRUE(gizmo->IsDragging());
  // After one tick the release has been seen but the drag has not ended yet. Destroying the input
  // immediately leaves no further frame to finish it, so its teardown has to end the drag and free
  // the tool.
  VornEngine::Object::DestroyImmediate(object->GetComponent<BaseGizmoInput>());
  EXPECT_FALSE(gizmo->IsDragging());
  EXPECT_EQ(tools->ActiveTool(), nullptr);
}

TEST_F(BaseGizmoTest, DestroyingTheGizmoRemovesItsInputAndReleasesTheTool) {
  Press({0.5f, 0, 0});
  ASSERT_EQ(tools->ActiveTool(), gizmo);
  // Destroyed in the middle of a drag, while the gizmo is still the active tool. A tool left set
  // here would block later drags by other gizmos.
  VornEngine::Object::Destroy(gizmo);
  Tick();
  Tick();
  EXPECT_EQ(object->GetComponent<BaseGizmoInput>(), nullptr);
  EXPECT_EQ(tools->ActiveTool(), nullptr);
  // The button is still held from Press, so it is let go before the test ends.
  Input().ReleaseMouseButton(0);
  Tick();
}

TEST_F(BaseGizmoTest, AGizmoWithoutASceneCameraRemovesItself) {
  // Held in a Ref because the gizmo is expected to destroy itself; the Ref then tests false, where
  // a plain pointer would dangle.
  VornEngine::Ref<BoxColliderGizmo> orphan = object->AddComponent<BoxColliderGizmo>();
  orphan->SetWindow(nullptr);
  // Clearing the window is not enough, since the main camera could still serve as the scene
  // camera. Removing its tag closes that way too, and it must happen before the first tick.
  if (VornEngine::Camera* main = VornEngine::Camera::Main()) main->SceneObject()->SetTag("Untagged");
  ASSERT_EQ(orphan->SceneCamera(), nullptr);
  Tick();
  Tick();
  EXPECT_FALSE(orphan);
  // The input the orphan made went with it; the other gizmo keeps its own and still drags.
  ASSERT_EQ(object->GetComponents<BaseGizmoInput>().size(), 1u);
  EXPECT_EQ(object->GetComponent<BaseGizmoInput>()->Gizmo(), gizmo);
  // The +X face moves from 0.5 to 1.0 without snapping, so the width grows from 1 to 1.5.
  Drag({0.5f, 0, 0}, {{1.0f, 0, 0}});
  ExpectNear(collider->Size(), {1.5f, 1, 1});
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
