// Moving objects by dragging the move handle with scripted pointer frames. The camera looks along +z at the
// handle, so the drag planes face the viewer and pointer points map straight onto world x and y.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/LockObject.h"
#include "handles/FormatN2.h"
#include "handles/PositionHandle.h"
#include "handles/PositionHandleInput.h"
#include "handles/tests/HandleDragTest.h"
#include "platform/engine/Mathf.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/physics/BoxCollider.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::Vector3;

class PositionHandleTest : public HandleDragTest {
 protected:
  void SetUp() override {
    HandleDragTest::SetUp();
    handle = MakeHandle<PositionHandle>({cube});
    unit = HandleUnit();
  }
  // A point on the X axis, halfway to its tip, and one inside the XY square.
  Vector3 OnX() const { return cube->Position() + Vector3{0.5f * unit, 0, 0}; }
  Vector3 InXY() const { return cube->Position() + Vector3{0.12f * unit, 0.12f * unit, 0}; }

  PositionHandle* handle = nullptr;
  float unit = 0;
};

TEST_F(PositionHandleTest, AxisDragKeepsTheAxisAndTheWholeLength) {
  Press(OnX());
  ASSERT_TRUE(handle->IsDragging());
  EXPECT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::X);
  // Across the axis as well: the direction is the axis's, the length the whole movement's.
  DragTo(OnX() + Vector3{0.6f, 0.8f, 0});
  EXPECT_NEAR(cube->Position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(cube->Position().y, 0, 1e-6f);
  EXPECT_EQ(ToastText(), "Move X: 1.00");
  Release();
  EXPECT_FALSE(handle->IsDragging());
}

TEST_F(PositionHandleTest, PlaneDragMovesInThePlaneAndReportsEachComponent) {
  const Vector3 grab = InXY();
  Press(grab);
  ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::XY);
  DragTo(grab + Vector3{1.0049f, -2.5f, 0});
  EXPECT_NEAR(cube->Position().x, 1.0049f, 1e-3f);
  EXPECT_NEAR(cube->Position().y, -2.5f, 1e-3f);
  EXPECT_EQ(ToastText(), "Move X: 1.00 Y: -2.50");
}

TEST_F(PositionHandleTest, UnitSnappingStepsOnceTwoThirdsOfAUnitAreDragged) {
  editor->Tools()->SetUnitSnapping(true);
  const Vector3 grab = OnX();
  Press(grab);
  DragTo(grab + Vector3{0.6f, 0, 0});
  EXPECT_EQ(cube->Position().x, 0);
  DragTo(grab + Vector3{0.7f, 0, 0});
  EXPECT_NEAR(cube->Position().x, 1, 1e-6f);
  DragTo(grab + Vector3{1.6f, 0, 0});
  EXPECT_NEAR(cube->Position().x, 1, 1e-6f);
  DragTo(grab + Vector3{1.7f, 0, 0});
  EXPECT_NEAR(cube->Position().x, 2, 1e-6f);
  EXPECT_EQ(ToastText(), "Move X: 2.00");
}

TEST_F(PositionHandleTest, GridSnappingUsesTheAbsoluteGridWithHalvesToEven) {
  handle->GridSize = 0.5f;
  handle->SetSnapToGrid(true);
  cube->SetPosition({0.25f, 0.75f, 0.25f});
  Tick();
  // Without unit steps the drop puts the moved objects on the grid: 1.5 grid units go to 2, 0.5 to 0.
  const Vector3 grab = OnX();
  Press(grab);
  DragTo(grab + Vector3{0.55f, 0, 0});
  Release();
  EXPECT_NEAR(cube->Position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(cube->Position().y, 1.0f, 1e-5f);
  EXPECT_NEAR(cube->Position().z, 0.0f, 1e-5f);

  // With unit steps every step lands on the grid already.
  editor->Tools()->SetUnitSnapping(true);
  cube->SetPosition({0.25f, 0, 0});
  Tick();
  const Vector3 again = OnX();
  Press(again);
  DragTo(again + Vector3{0.4f, 0, 0});
  EXPECT_NEAR(cube->Position().x, 1.0f, 1e-5f);
}

TEST_F(PositionHandleTest, TheViewerFacingAxisIsLockedIn2D) {
  ASSERT_EQ(handle->CurrentMode(), BaseHandle::Mode::XY2D);
  // A lock of the user's own is kept beside the mode's.
  auto lock = std::make_shared<QvCommon::LockObject>();
  lock->SetPositionY(true);
  handle->SetSharedLockObject(lock);
  EXPECT_TRUE(handle->SharedLockObject()->PositionZ());
  EXPECT_TRUE(handle->SharedLockObject()->PositionY());
  EXPECT_FALSE(lock->PositionZ());
  // Back in 3D only the user's lock is left.
  handle->SetCurrentMode(BaseHandle::Mode::XYZ3D);
  EXPECT_FALSE(handle->SharedLockObject()->PositionZ());
  EXPECT_TRUE(handle->SharedLockObject()->PositionY());
}

TEST_F(PositionHandleTest, MovesBeyondTheFarPlaneGuardAreRefused) {
  camera->SetFarClipPlane(20);
  const Vector3 grab = OnX();
  Press(grab);
  DragTo(grab + Vector3{15, 0, 0});  // 18 units from the camera, inside 0.95 x 20
  EXPECT_NEAR(cube->Position().x, 15, 1e-2f);
  DragTo(grab + Vector3{30, 0, 0});
  EXPECT_NEAR(cube->Position().x, 15, 1e-2f);
  // The refused frame kept the point dragged from: coming back moves from where the handle stands.
  DragTo(grab + Vector3{14, 0, 0});
  EXPECT_NEAR(cube->Position().x, 14, 1e-2f);
}

TEST_F(PositionHandleTest, InSnapModeADragBeginsOnlyOnTheCentre) {
  editor->Tools()->SetIsSnapping(true);
  ASSERT_TRUE(handle->IsSnapMode());
  const Vector3 centre = camera->WorldToScreenPoint(Vector3::zero);
  Input().MoveMouse({centre.x + 11, centre.y});
  Tick();
  Input().PressMouseButton(0);
  Tick();
  EXPECT_FALSE(handle->IsDragging());
  Release();
  Input().MoveMouse({centre.x + 10, centre.y - 10});
  Tick();
  Input().PressMouseButton(0);
  Tick();
  EXPECT_TRUE(handle->IsDragging());
}

// ---- Snapping ----

// The moved cube carries a triangle with corners (-1, -1), (1, 1), (1, -1) and a wide collider in front of the
// drop targets, which the drop search must see through. "Target" at (4, 0) has a smaller triangle and a collider;
// "Loose" at (-4, 0) has the triangle but no collider.
class PositionHandleSnappingTest : public PositionHandleTest {
 protected:
  void SetUp() override {
    PositionHandleTest::SetUp();
    GiveTriangle(cube->SceneObject(), 1);
    auto* shield = cube->SceneObject()->AddComponent<VornEngine::BoxCollider>();
    shield->SetCenter({0, 0, -1});
    shield->SetSize({20, 20, 0.1f});
    target = MakeSnapTarget("Target", {4, 0, 0}, true);
    loose = MakeSnapTarget("Loose", {-4, 0, 0}, false);
    Tick();
  }
  static void GiveTriangle(VornEngine::SceneObject* object, float half) {
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    mesh->SetVertices({{-half, -half, 0}, {half, half, 0}, {half, -half, 0}});
    mesh->SetTriangles({0, 1, 2});
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  }
  static VornEngine::Transform* MakeSnapTarget(const char* name, const Vector3& at, bool collider) {
    auto* object = VornEngine::SceneObject::Create(name);
    object->Transform()->SetPosition(at);
    GiveTriangle(object, 0.5f);
    if (collider) object->AddComponent<VornEngine::BoxCollider>()->SetSize({1, 1, 0.1f});
    object->AddComponent<QvCommon::ExposeToEditor>();
    return object->Transform();
  }
  void HoldVertexSnapping() {
    Input().PressKey(VornEngine::KeyCode::V);
    Tick();
  }

  VornEngine::Transform* target = nullptr;
  VornEngine::Transform* loose = nullptr;
};

TEST_F(PositionHandleSnappingTest, VertexSnappingGrabsAVertexAndDropsItOnOneUnderThePointer) {
  HoldVertexSnapping();
  ASSERT_TRUE(handle->IsSnapMode());
  // Choosing: the grab point jumps to the selection's vertex nearest the pointer; the object stays.
  HoverAt({0.9f, 0.6f, 0});
  EXPECT_EQ(handle->Position(), (Vector3{1, 1, 0}));
  EXPECT_EQ(cube->Position(), Vector3::zero);

  // Dragging: the cube's own collider is in front of the target, yet the target's vertex is found.
  Press(handle->Position());
  ASSERT_TRUE(handle->IsDragging());
  DragTo({4.4f, 0.3f, 0});
  Tick();
  EXPECT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::Snap);
  EXPECT_NEAR((cube->Position() - Vector3{3.5f, -0.5f, 0}).Magnitude(), 0, 1e-4f);
  EXPECT_EQ(cube->SceneObject()->Layer(), 0);

  // Nothing under the pointer: the object whose box corner is nearest gives the vertices.
  DragTo({-3.3f, -0.2f, 0});
  Tick();
  EXPECT_NEAR((cube->Position() - Vector3{-4.5f, -1.5f, 0}).Magnitude(), 0, 1e-4f);
  Release();
  EXPECT_FALSE(handle->IsDragging());

  // Letting go of the key forgets the grab point. The button's release ended the pointer's stay over the
  // window, and the key counts only over it.
  window->SetIsPointerOver(true);
  Input().ReleaseKey(VornEngine::KeyCode::V);
  Tick();
  EXPECT_FALSE(handle->IsSnapMode());
  EXPECT_EQ(handle->Position(), cube->Position());
}

TEST_F(PositionHandleSnappingTest, TheToggleKeyHeldWithTheVertexKeyFlipsTheToolsSnapping) {
  auto* input = handle->GetComponent<PositionHandleInput>();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(static_cast<int>(input->VertexSnappingKey), 118);
  EXPECT_EQ(static_cast<int>(input->VertexSnappingToggleKey), 304);
  EXPECT_EQ(static_cast<int>(input->SnapToGroundKey), 0);
  Input().PressKey(VornEngine::KeyCode::LeftShift);
  Tick();
  EXPECT_FALSE(editor->Tools()->IsSnapping()) << "the toggle key alone does nothing";
  HoldVertexSnapping();
  EXPECT_TRUE(editor->Tools()->IsSnapping());
  EXPECT_FALSE(handle->SnapToGround) << "no ground key is set by default";
  Input().ReleaseKey(VornEngine::KeyCode::V);
  Tick();
  EXPECT_TRUE(editor->Tools()->IsSnapping()) << "letting go of the key keeps the flipped snapping";
  EXPECT_FALSE(handle->IsInVertexSnappingMode());
}

TEST_F(PositionHandleSnappingTest, BoundingBoxSnappingUsesBoxCorners) {
  editor->Tools()->SetSnappingMode(QvCommon::SnappingMode::BoundingBox);
  editor->Tools()->SetIsSnapping(true);
  Tick();
  // The cube's box spans (-1, -1)..(1, 1): (-1, 1) is a corner but no vertex.
  HoverAt({-0.9f, 0.7f, 0});
  EXPECT_EQ(handle->Position(), (Vector3{-1, 1, 0}));
  Press(handle->Position());
  DragTo({3.7f, 0.4f, 0});
  Tick();
  // The target's box corner (3.5, 0.5) under the grab point.
  EXPECT_NEAR((cube->Position() - Vector3{4.5f, -0.5f, 0}).Magnitude(), 0, 1e-4f);
  Release();
  // Switching snapping off puts the handle back on the object.
  editor->Tools()->SetIsSnapping(false);
  Tick();
  EXPECT_EQ(handle->Position(), cube->Position());
}

TEST_F(PositionHandleSnappingTest, GroundSnappingDropsTheDraggedObjectOnTheSurfaceBelow) {
  auto* floor = VornEngine::SceneObject::Create("Floor")->AddComponent<VornEngine::BoxCollider>();
  floor->Transform()->SetPosition({0, -3, 0});
  floor->SetSize({40, 1, 40});
  auto* input = handle->GetComponent<PositionHandleInput>();
  ASSERT_NE(input, nullptr);
  input->SnapToGroundKey = VornEngine::KeyCode::G;
  Input().PressKey(VornEngine::KeyCode::G);
  Tick();
  // The cube's own collider is passed over: it lands on the floor's top at -2.5.
  const Vector3 grab = OnX();
  Press(grab);
  DragTo(grab + Vector3{1, 0, 0});
  Tick();
  EXPECT_NEAR(cube->Position().x, 1, 1e-3f);
  EXPECT_NEAR(cube->Position().y, -2.5f, 1e-4f);
  Release();
  EXPECT_NEAR(cube->Position().y, -2.5f, 1e-4f);
  EXPECT_EQ(handle->Position(), cube->Position());

  // A drag along Y lifts the object freely; the drop puts it back on the ground.
  window->SetIsPointerOver(true);
  const Vector3 onY = cube->Position() + Vector3{0, 0.5f * HandleUnit(cube->Position()), 0};
  Press(onY);
  ASSERT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::Y);
  DragTo(onY + Vector3{0, 1, 0});
  Tick();
  EXPECT_NEAR(cube->Position().y, -1.5f, 1e-3f);
  Release();
  EXPECT_NEAR(cube->Position().y, -2.5f, 1e-4f);
}

TEST_F(PositionHandleSnappingTest, GroundSnappingTurnsTheObjectOntoASlope) {
  auto* slope = VornEngine::SceneObject::Create("Slope")->AddComponent<VornEngine::BoxCollider>();
  slope->Transform()->SetPosition({0, -3, 0});
  slope->Transform()->SetRotation(VornEngine::Quaternion::Euler(0, 0, 30));
  slope->SetSize({40, 1, 40});
  Tick();
  PositionHandle::SnapActiveTargetsToGround({cube}, *camera, true);
  EXPECT_NEAR(cube->Position().y, -3 + 0.5f / std::cos(VornEngine::Mathf::Deg2Rad * 30), 1e-4f);
  const Vector3 normal = slope->Transform()->Up();
  EXPECT_NEAR((cube->Up() - normal).Magnitude(), 0, 1e-4f);
  // Without rotating only the position changes.
  cube->SetRotation(VornEngine::Quaternion::identity);
  cube->SetPosition(Vector3::zero);
  PositionHandle::SnapActiveTargetsToGround({cube}, *camera, false);
  EXPECT_EQ(cube->Up(), Vector3::up);
}

TEST(FormatN2Test, TwoDecimalsWithThousandsGrouped) {
  const std::pair<float, const char*> cases[] = {{1.0049f, "1.00"},       {-2.5f, "-2.50"},
                                                 {0.125f, "0.12"},         {999.999f, "1,000.00"},
                                                 {-1234567.5f, "-1,234,567.50"}, {12, "12.00"},
                                                 {VornEngine::Mathf::Infinity, "Infinity"},
                                                 {-VornEngine::Mathf::Infinity, "-Infinity"},
                                                 {std::nanf(""), "NaN"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatN2(value), text) << value;
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
