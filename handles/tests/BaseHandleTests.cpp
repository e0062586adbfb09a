// What every handle shares: the grid offset, the target filtering and locks, the common centre, the drag protocol
// with its events and the active-tool lock, one undo step per drag, the view-mode abort and the 2D modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LockAxes.h"
#include "core/LockObject.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "handles/tests/HandleDragTest.h"
#include "platform/engine/HideFlags.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector3;

class BaseHandleTest : public HandleDragTest {
 protected:
  VornEngine::Transform* Make(const std::string& name, const Vector3& position) {
    VornEngine::Transform* t = SceneObject::Create(name)->Transform();
    t->SetPosition(position);
    return t;
  }
  // Halfway along the X arm of a handle that stands at the origin. The length comes from
  // HandleUnit, so the point stays on the arm whatever the camera distance or the handle scale. A
  // handle that stands elsewhere needs its own position added.
  Vector3 OnX() const { return {0.5f * HandleUnit(), 0, 0}; }
  // A move along X by one unit, pressed on the handle's X axis.
  void MoveAlongX(float distance) {
    // The pointer ends at the grab point plus the distance, so the target moves by exactly that
    // many world units, not to the pointer. The button stays down, which lets a test look at the
    // running drag; the caller has to release it.
    Press(OnX());
    DragTo(OnX() + Vector3{distance, 0, 0});
  }
};

TEST_F(BaseHandleTest, GridOffsetPutsEachComponentOnTheGridWithHalvesToEven) {
  struct Case {
    float grid;
    Vector3 v;
    Vector3 offset;
  };
  // The offset is what must be added to reach the nearest grid line, and a tie goes to the even
  // multiple. With grid 1, 2.5 goes down to 2 (-0.5) while 3.5 goes up to 4 (+0.5). With grid 0.5,
  // 0.75 is 1.5 steps, which rounds to 2 steps or 1.0 (+0.25), and 1.1 is 2.2 steps, which also
  // gives 1.0 (-0.1).
  const Case cases[] = {{1, {2.5f, -2.5f, 0.4f}, {-0.5f, 0.5f, -0.4f}},
                        {1, {3.5f, 0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}},
                        {0.5f, {0.25f, 0.75f, 1.1f}, {-0.25f, 0.25f, -0.1f}}};
  for (const Case& c : cases) {
    const Vector3 offset = BaseHandle::GetGridOffset(c.grid, c.v);
    EXPECT_NEAR(offset.x, c.offset.x, 1e-6f);
    EXPECT_NEAR(offset.y, c.offset.y, 1e-6f);
    EXPECT_NEAR(offset.z, c.offset.z, 1e-6f);
  }
}

TEST_F(BaseHandleTest, TargetsDropGoneHiddenRepeatedAndChildEntries) {
  // In pivot mode the handle stands at a target's own position, which the last check relies on.
  editor->Tools()->SetPivotMode(QvCommon::RuntimePivotMode::Pivot);
  VornEngine::Transform* parent = Make("Parent", {1, 2, 3});
  VornEngine::Transform* child = Make("Child", {4, 0, 0});
  child->SetParent(parent, true);
  VornEngine::Transform* hidden = Make("Hidden", {0, 0, 0});
  hidden->SceneObject()->SetHideFlags(VornEngine::HideFlags::NotSavedInBuild);
  VornEngine::Transform* gone = Make("Gone", {0, 0, 0});
  auto* handle = MakeHandle<PositionHandle>({});
  const TransformArray list = {gone, child, parent, hidden, child};
  // The object is destroyed after the list was built, so SetTargets receives an entry that once
  // was valid and has to notice that its object is gone.
  VornEngine::Object::DestroyImmediate(gone->SceneObject());
  handle->SetTargets(list);

  // Of the five entries two remain, in the order of their first appearance: the destroyed and the
  // hidden one are dropped, and so is the second mention of the child.
  ASSERT_EQ(handle->Targets().size(), 2u);
  EXPECT_EQ(handle->Targets()[0].Get(), child);
  EXPECT_EQ(handle->Targets()[1].Get(), parent);
  // The child stays a target but is not an active one: it already follows its parent, so moving
  // both would move it twice.
  ASSERT_EQ(handle->ActiveTargets().size(), 1u);
  EXPECT_EQ(handle->ActiveTargets()[0].Get(), parent);
  EXPECT_TRUE(handle->CommonCenter().empty());
  // The handle goes to the first active target.
  EXPECT_EQ(handle->Transform()->Position(), (Vector3{1, 2, 3}));
}

TEST_F(BaseHandleTest, StaticTargetsLockMovingTurningAndScalingButNotTheRectangle) {
  // The flag is set before the handle gets its targets, because the shared lock is put together
  // from the targets.
  cube->SceneObject()->SetIsStatic(true);
  auto* handle = MakeHandle<ScaleHandle>({cube});
  const auto lock = handle->SharedLockObject();
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(lock->IsPositionLocked());
  EXPECT_TRUE(lock->IsRotationLocked());
  EXPECT_TRUE(lock->IsScaleLocked());
  // The rectangle locks are separate from the position, rotation and scale locks, and a static
  // object leaves them open.
  EXPECT_FALSE(lock->RectXY() || lock->RectYZ() || lock->RectXZ());

  // The objects' own lock components count as well.
  VornEngine::Transform* other = Make("Other", {0, 0, 0});
  // Only Y is locked on the new object, so the open X below also shows that the locks of the
  // static cube went away with it.
  other->SceneObject()->AddComponent<QvCommon::LockAxes>()->PositionY = true;
  handle->SetTargets({other});
  EXPECT_TRUE(handle->SharedLockObject()->PositionY());
  EXPECT_FALSE(handle->SharedLockObject()->PositionX());
}

TEST_F(BaseHandleTest, SeveralTargetsAroundTheCentreGetACommonCentre) {
  VornEngine::Transform* a = Make("A", {-2, 0, 0});
  VornEngine::Transform* b = Make("B", {4, 0, 0});
  auto* handle = MakeHandle<PositionHandle>({a, b});
  // The size is asserted before the first entry is read, so a missing centre ends the test instead
  // of reading past the end.
  ASSERT_EQ(handle->CommonCenter().size(), 1u);
  VornEngine::Transform* centre = handle->CommonCenter()[0].Get();
  EXPECT_EQ(centre->SceneObject()->Name(), "CommonCenter");
  // The centre is the midpoint of the two objects: (-2 + 4) / 2 = 1.
  EXPECT_EQ(centre->Position(), (Vector3{1, 0, 0}));
  ASSERT_EQ(centre->ChildCount(), 2);
  EXPECT_EQ(centre->GetChild(0)->SceneObject()->Name(), "ActiveTarget A");
  EXPECT_EQ(centre->GetChild(1)->SceneObject()->Name(), "ActiveTarget B");
  // With a centre, Target() is the centre itself and the user's objects are reached through
  // RealTargets().
  EXPECT_EQ(handle->Target(), centre);
  ASSERT_EQ(handle->RealTargets().size(), 2u);

  // An editor that turned the centre from code hands the turn on to the objects.
  centre->SetRotation(VornEngine::Quaternion::Euler(0, 0, 90));
  handle->RefreshCenter();
  EXPECT_NEAR(a->Position().x, 1, 1e-5f);
  EXPECT_NEAR(a->Position().y, -3, 1e-5f);
  EXPECT_NEAR(b->Position().y, 3, 1e-5f);
  EXPECT_NEAR(VornEngine::Quaternion::Angle(b->Rotation(), centre->Rotation()), 0, 1e-3f);

  // One object needs no centre.
  handle->SetTargets({a});
  EXPECT_TRUE(handle->CommonCenter().empty());
  EXPECT_EQ(handle->Target(), a);
}

TEST_F(BaseHandleTest, EachDragIsOneUndoStep) {
  auto* handle = MakeHandle<PositionHandle>({cube});
  std::vector<std::string> events;
  // The events note the state a subscriber sees: BeforeDrag arrives when IsDragging is already
  // true, and Drop arrives when both IsDragging and HasMoved have been cleared again.
  handle->BeforeDrag.Subscribe([&](BaseHandle* h) {
    events.push_back(std::string("before") + (h->IsDragging() ? " dragging" : ""));
  });
  handle->Drop.Subscribe([&](BaseHandle* h) {
    events.push_back(std::string("drop") + (h->IsDragging() || h->HasMoved ? " dirty" : ""));
  });
  MoveAlongX(2);
  // The handle claims the active tool for the length of the drag and gives it back on release.
  EXPECT_EQ(editor->Tools()->ActiveTool(), handle);
  Release();
  EXPECT_EQ(editor->Tools()->ActiveTool(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"before dragging", "drop"}));
  EXPECT_NEAR(cube->Position().x, 2, 1e-3f);

  editor->Undo()->Undo();
  EXPECT_NEAR(cube->Position().x, 0, 1e-6f);
  // One undo used up the whole history, so the press, the move and the release together made a
  // single step.
  EXPECT_FALSE(editor->Undo()->CanUndo());
  editor->Undo()->Redo();
  EXPECT_NEAR(cube->Position().x, 2, 1e-3f);
  EXPECT_FALSE(editor->Undo()->CanRedo());

  // Without undo nothing is recorded.
  editor->Undo()->Purge();
  handle->EnableUndo = false;
  Tick();
  MoveAlongX(1);
  Release();
  EXPECT_FALSE(editor->Undo()->CanUndo());
}

TEST_F(BaseHandleTest, UndoWithACommonCentreRebuildsItAtTheRestoredPoses) {
  VornEngine::Transform* a = Make("A", {-1, 0, 0});
  VornEngine::Transform* b = Make("B", {1, 0, 0});
  auto* handle = MakeHandle<PositionHandle>({a, b});
  MoveAlongX(3);
  Release();
  // Both objects move by 3 and keep their distance: -1 becomes 2 and 1 becomes 4.
  EXPECT_NEAR(a->Position().x, 2, 1e-3f);
  EXPECT_NEAR(b->Position().x, 4, 1e-3f);

  editor->Undo()->Undo();
  EXPECT_NEAR(a->Position().x, -1, 1e-5f);
  EXPECT_NEAR(b->Position().x, 1, 1e-5f);
  // Undo restores the objects, and the centre has to follow from their restored poses. If it
  // stayed at 3, the next drag would start from a stale pivot.
  ASSERT_EQ(handle->CommonCenter().size(), 1u);
  EXPECT_NEAR(handle->CommonCenter()[0]->Position().x, 0, 1e-5f);
  // The centre is right as soon as the undo returns, but the handle's own transform catches up in
  // the next frame.
  Tick();
  EXPECT_NEAR(handle->Transform()->Position().x, 0, 1e-5f);

  editor->Undo()->Redo();
  EXPECT_NEAR(a->Position().x, 2, 1e-3f);
  EXPECT_NEAR(handle->CommonCenter()[0]->Position().x, 3, 1e-3f);
}

TEST_F(BaseHandleTest, ASecondFingerEndsADragAndAPressWithTwoNeverBeginsOne) {
  auto* handle = MakeHandle<PositionHandle>({cube});
  MoveAlongX(1);
  ASSERT_TRUE(handle->IsDragging());
  // The position is kept from before the touches, so the exact comparison below would catch even a
  // small last step towards the new pointer position.
  const Vector3 dragged = cube->Position();
  Input().BeginTouch(1, {5, 5});
  Input().BeginTouch(2, {50, 5});
  Tick();
  EXPECT_FALSE(handle->IsDragging());
  EXPECT_EQ(cube->Position(), dragged) << "the pointer jumped to the fingers' midpoint; the drag did not follow";
  // Only the mouse button is released. The two touches are still down, which is the state the
  // second half of the test needs.
  Input().ReleaseMouseButton(0);
  Tick();

  // Two fingers already down: the press does nothing.
  Press(OnX() + Vector3{1, 0, 0});
  EXPECT_FALSE(handle->IsDragging());
}

TEST_F(BaseHandleTest, TheActiveToolKeepsOtherHandlesOut) {
  auto* handle = MakeHandle<PositionHandle>({cube});
  // Another tool is dragging.
  SceneObject* otherTool = SceneObject::Create("Other tool");
  editor->Tools()->SetActiveTool(otherTool);
  MoveAlongX(1);
  EXPECT_FALSE(handle->IsDragging());
  EXPECT_EQ(cube->Position(), Vector3::zero);
  EXPECT_EQ(editor->Tools()->ActiveTool(), otherTool);
  // The button has to come up first, so that the next move begins with a fresh press.
  Release();

  // The same move now works with nothing changed but the active tool, which shows that the foreign
  // tool was what held the handle back.
  editor->Tools()->SetActiveTool(nullptr);
  MoveAlongX(1);
  EXPECT_TRUE(handle->IsDragging());
  EXPECT_EQ(editor->Tools()->ActiveTool(), handle);
}

TEST_F(BaseHandleTest, ViewingDuringADragEndsItCompletely) {
  auto* handle = MakeHandle<PositionHandle>({cube});
  int drops = 0;
  handle->Drop.Subscribe([&](BaseHandle*) { ++drops; });
  MoveAlongX(2);
  // The viewing flag is set while the button is still down, and the handle acts on it in the next
  // frame, hence the tick before the checks.
  editor->Tools()->SetIsViewing(true);
  Tick();
  EXPECT_FALSE(handle->IsDragging());
  EXPECT_EQ(drops, 1);
  editor->Tools()->SetIsViewing(false);
  Release();

  // Both undo groups were written: the move undoes and redoes.
  editor->Undo()->Undo();
  EXPECT_NEAR(cube->Position().x, 0, 1e-6f);
  editor->Undo()->Redo();
  EXPECT_NEAR(cube->Position().x, 2, 1e-3f);
}

TEST_F(BaseHandleTest, DisablingDuringADragEndsItCompletely) {
  auto* handle = MakeHandle<PositionHandle>({cube});
  int drops = 0;
  handle->Drop.Subscribe([&](BaseHandle*) { ++drops; });
  MoveAlongX(2);
  ASSERT_TRUE(handle->IsDragging());
  // Unlike the switch to viewing, disabling ends the drag at once: the checks follow without a
  // tick. Drop is still raised once and the active tool is given up, so a disabled handle does not
  // block the others.
  handle->SetEnabled(false);
  EXPECT_FALSE(handle->IsDragging());
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(editor->Tools()->ActiveTool(), nullptr);
  // The button comes up while the handle is off; shown again, it does not follow the hovering pointer.
  Input().ReleaseMouseButton(0);
  Tick();
  handle->SetEnabled(true);
  Tick();
  // The position is read after the handle is back on, so the exact comparison isolates the effect
  // of the hover alone.
  const float x = cube->Position().x;
  HoverAt(OnX() + Vector3{4, 0, 0});
  EXPECT_EQ(cube->Position().x, x);

  editor->Undo()->Undo();
  EXPECT_NEAR(cube->Position().x, 0, 1e-6f);
  editor->Undo()->Redo();
  EXPECT_NEAR(cube->Position().x, 2, 1e-3f);
}

TEST_F(BaseHandleTest, LookingDownAnAxisLocksWhatFacesTheViewer) {
  auto* move = MakeHandle<PositionHandle>({cube});
  auto* rotate = MakeHandle<RotationHandle>({cube});
  auto* scale = MakeHandle<ScaleHandle>({cube});
  // The camera looks straight down the handles' Z axis.
  EXPECT_EQ(move->CurrentMode(), BaseHandle::Mode::XY2D);
  // Looking along Z leaves the XY plane to work in, so Z is locked for moving and scaling while
  // the axes across the view stay open.
  EXPECT_TRUE(move->SharedLockObject()->PositionZ());
  EXPECT_FALSE(move->SharedLockObject()->PositionX());
  EXPECT_TRUE(scale->SharedLockObject()->ScaleZ());
  EXPECT_FALSE(scale->SharedLockObject()->ScaleY());

  // The rotate handle is put into the mode by hand; the other two are checked for the mode they
  // picked from the camera.
  rotate->SetCurrentMode(BaseHandle::Mode::XY2D);
  const auto lock = rotate->SharedLockObject();
  // In the XY view only the turn about Z, the axis towards the viewer, stays open; the free and
  // the screen rotation are locked with X and Y.
  EXPECT_TRUE(lock->RotationX() && lock->RotationY() && lock->RotationFree() && lock->RotationScreen());
  EXPECT_FALSE(lock->RotationZ());

  // From above at an angle: no axis faces the viewer and the mode locks go again.
  camera->Transform()->SetPosition({0, 10, -10});
  camera->Transform()->LookAt(Vector3::zero);
  Tick();
  EXPECT_EQ(move->CurrentMode(), BaseHandle::Mode::XYZ3D);
  EXPECT_FALSE(move->SharedLockObject()->PositionZ());
  camera->Transform()->SetPosition({0, 10, 0});
  // Looking straight down runs parallel to the usual up vector, which would leave the camera's
  // roll undefined, so the world's forward direction serves as up here.
  camera->Transform()->LookAt(Vector3::zero, Vector3::forward);
  Tick();
  EXPECT_EQ(scale->CurrentMode(), BaseHandle::Mode::XZ2D);
  EXPECT_TRUE(scale->SharedLockObject()->ScaleY());
}

// The view-mode locks follow the view even when the targets or the global locks were set again in a 2D view:
// a common centre and a change of the global locks both hand the lock object back to the handle.
TEST_F(BaseHandleTest, ViewModeLocksGoWhenTheViewTurnsAfterTheLocksWereHandedBack) {
  VornEngine::Transform* a = Make("A", {-1, 0, 0});
  VornEngine::Transform* b = Make("B", {1, 0, 0});
  auto* move = MakeHandle<PositionHandle>({a, b});
  auto* rotate = MakeHandle<RotationHandle>({a, b});
  auto* scale = MakeHandle<ScaleHandle>({a, b});
  // The casts give the braced list one common element type; three different pointer types could
  // not be deduced as one.
  for (BaseHandle* handle : {static_cast<BaseHandle*>(move), static_cast<BaseHandle*>(rotate),
                             static_cast<BaseHandle*>(scale)}) {
    handle->SetCurrentMode(BaseHandle::Mode::XY2D);
  }
  // This makes sure the mode lock is really there first; otherwise the checks at the end would
  // pass without proving anything.
  ASSERT_TRUE(move->SharedLockObject()->PositionZ());
  // Built again in the 2D view: the centre is rebuilt and the tools' locks change.
  move->SetTargets({a, b});
  rotate->SetTargets({a, b});
  scale->SetTargets({a, b});
  // Replacing the global locks while the handles are in the 2D mode makes them combine their locks
  // anew, the second way the lock object is handed back.
  editor->Tools()->SetLockAxes(std::make_shared<QvCommon::LockObject>());

  for (BaseHandle* handle : {static_cast<BaseHandle*>(move), static_cast<BaseHandle*>(rotate),
                             static_cast<BaseHandle*>(scale)}) {
    handle->SetCurrentMode(BaseHandle::Mode::XYZ3D);
  }
  // Back in 3D, the locks that the 2D mode added must be gone. If the handle had taken them for
  // the objects' own locks when its targets were set again, they would stay for good.
  EXPECT_FALSE(move->SharedLockObject()->PositionZ());
  const auto turn = rotate->SharedLockObject();
  EXPECT_FALSE(turn->RotationX() || turn->RotationY() || turn->RotationFree() || turn->RotationScreen());
  EXPECT_FALSE(scale->SharedLockObject()->ScaleZ());
}

TEST_F(BaseHandleTest, AnAxisLookingAtTheViewerDragsOnAPlaneFacingTheCamera) {
  auto* handle = MakeHandle<PositionHandle>({cube});
  // Away from the origin, a plane through the handle can be told apart from one through the
  // world's origin. The tick lets the handle follow the cube.
  cube->SetPosition({0, 0, 5});
  Tick();
  // The asked axis runs along the line of sight, so a plane containing it would be seen edge-on
  // and give no usable pointer position. The plane faces the camera instead and passes through the
  // handle.
  const VornEngine::Plane plane = handle->GetDragPlane(Vector3::forward);
  EXPECT_NEAR(plane.Normal().z, -1, 1e-6f);  // from the handle towards the camera
  EXPECT_NEAR(plane.GetDistanceToPoint({0, 0, 5}), 0, 1e-5f);
  // This overload takes the place from the matrix and the normal as given: through (1, 2, 3) with
  // normal up it is the plane y = 2, so (7, 2, -4) lies on it.
  const VornEngine::Plane square =
      handle->GetDragPlane(VornEngine::Matrix4x4::TRS({1, 2, 3}, VornEngine::Quaternion::identity, Vector3::one),
                           Vector3::up);
  EXPECT_NEAR(square.Normal().y, 1, 1e-6f);
  EXPECT_NEAR(square.GetDistanceToPoint({7, 2, -4}), 0, 1e-5f);
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
