// Moving objects by dragging the move handle with scripted pointer frames. The camera looks along +z at the
// handle, so the drag planes face the viewer and pointer points map straight onto world x and y.

#include <gtest/gtest.h>

#include "core/LockObject.h"
#include "handles/FormatN2.h"
#include "handles/PositionHandle.h"
#include "handles/tests/HandleDragTest.h"
#include "platform/engine/Mathf.h"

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

TEST(FormatN2Test, TwoDecimalsWithThousandsGrouped) {
  const std::pair<float, const char*> cases[] = {{1.0049f, "1.00"},       {-2.5f, "-2.50"},
                                                 {0.125f, "0.12"},         {999.999f, "1,000.00"},
                                                 {-1234567.5f, "-1,234,567.50"}, {12, "12.00"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatN2(value), text) << value;
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
