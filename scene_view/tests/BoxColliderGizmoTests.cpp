// A box collider's gizmo: face drags, one undo step per drag, the redraw from restored values, and a missing
// collider.

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "scene_view/BoxColliderGizmo.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/tests/GizmoTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

// The fixture's box starts at the origin, and AddGizmo has already bound, reset and ticked its
// gizmo, so a test can grab a face straight away. Points passed to Drag, Press and MoveTo are
// world positions, not local ones.
class BoxColliderGizmoTest : public GizmoTest {
 protected:
  void SetUp() override {
    GizmoTest::SetUp();
    object = SceneObject::Create("Box");
    // The collider goes on before the gizmo because AddGizmo resets and ticks at once, and a gizmo
    // that finds no collider logs an error, as the last test expects.
    collider = object->AddComponent<VornEngine::BoxCollider>();
    gizmo = AddGizmo<BoxColliderGizmo>(object);
  }

  // The scale under which the six face handles are drawn.
  Vector3 DrawnHandlesScale() const {
    // One draw carries the six handles. Its scale is half the box's world size per axis, so a unit
    // box gives 0.5. Without a draw the zero result lets the caller's check fail instead of
    // reading an empty list.
    const auto draws = DrawsOf(*gizmo, GizmoUtility::CubeHandles());
    EXPECT_EQ(draws.size(), 1u);
    return draws.empty() ? Vector3::zero : draws.back().matrix.LossyScale();
  }

  SceneObject* object = nullptr;
  VornEngine::BoxCollider* collider = nullptr;
  BoxColliderGizmo* gizmo = nullptr;
};

TEST_F(BoxColliderGizmoTest, AFaceFollowsThePointerWhileTheOppositeFaceStays) {
  struct Case {
    Vector3 grab;
    Vector3 to;
    Vector3 center;
    Vector3 size;
  };
  // A face moved by d changes the size by d and the centre by half of it. In the first case d is
  // 0.5: size 1.5, centre 0.25, and the far face stays at 0.25 - 0.75 = -0.5. In the last d is
  // -1.5, which gives size -0.5 and centre -0.75.
  const Case cases[] = {
      {{0.5f, 0, 0}, {1.0f, 0, 0}, {0.25f, 0, 0}, {1.5f, 1, 1}},
      {{-0.5f, 0, 0}, {-1.0f, 0, 0}, {-0.25f, 0, 0}, {1.5f, 1, 1}},
      {{0, 0.5f, 0}, {0, 0.25f, 0}, {0, -0.125f, 0}, {1, 0.75f, 1}},
      // Past the opposite face: no lower limit.
      {{0.5f, 0, 0}, {-1.0f, 0, 0}, {-0.75f, 0, 0}, {-0.5f, 1, 1}},
  };
  for (const Case& c : cases) {
    collider->SetCenter(Vector3::zero);
    collider->SetSize(Vector3::one);
    Drag(c.grab, {c.to});
    ExpectNear(collider->Center(), c.center);
    ExpectNear(collider->Size(), c.size);
  }
}

TEST_F(BoxColliderGizmoTest, OffsetsArriveInTheTargetsLocalSpace) {
  object->Transform()->SetLocalScale({2, 1, 1});
  Tick();
  // The +X face is at x = 1 in the world; moving it by 1 world unit is half a local unit.
  Drag({1, 0, 0}, {{2, 0, 0}});
  ExpectNear(collider->Center(), {0.25f, 0, 0});
  ExpectNear(collider->Size(), {1.5f, 1, 1});
  // World half sizes: 1.5 × 2 / 2 in x, 1 × 1 / 2 in y and z.
  ExpectNear(DrawnHandlesScale(), {1.5f, 0.5f, 0.5f});
}

TEST_F(BoxColliderGizmoTest, TheDraggedHandleIsMarkedUntilTheDrop) {
  EXPECT_TRUE(DrawsOf(*gizmo, GizmoUtility::Selection()).empty());
  Press({0.5f, 0, 0});
  MoveTo({1.0f, 0, 0});
  const auto marked = DrawsOf(*gizmo, GizmoUtility::Selection());
  ASSERT_EQ(marked.size(), 1u);
  // The mark sits on the face where the drag has taken it, not where it was grabbed.
  ExpectNear(marked[0].matrix.GetPosition(), {1, 0, 0});
  EXPECT_EQ(marked[0].material.Get(), GizmoUtility::SelectionMaterial());
  ASSERT_TRUE(marked[0].block.has_value());
  EXPECT_EQ(marked[0].block->GetColor("_Color"), gizmo->SelectionColor);
  Release();
  EXPECT_TRUE(DrawsOf(*gizmo, GizmoUtility::Selection()).empty());
}

TEST_F(BoxColliderGizmoTest, OneDragIsOneUndoStepForCentreAndSize) {
  Drag({0.5f, 0, 0}, {{0.7f, 0, 0}, {0.9f, 0, 0}, {1.0f, 0, 0}});
  ASSERT_TRUE(undo->CanUndo());
  ExpectNear(DrawnHandlesScale(), {0.75f, 0.5f, 0.5f});

  undo->Undo();
  ExpectNear(collider->Center(), Vector3::zero);
  ExpectNear(collider->Size(), Vector3::one);
  // A single undo has emptied the history, so the three moved frames and the two properties share
  // one record.
  EXPECT_FALSE(undo->CanUndo());
  // The drawing follows the restored values at once.
  ExpectNear(DrawnHandlesScale(), {0.5f, 0.5f, 0.5f});

  undo->Redo();
  ExpectNear(collider->Center(), {0.25f, 0, 0});
  ExpectNear(collider->Size(), {1.5f, 1, 1});
  ExpectNear(DrawnHandlesScale(), {0.75f, 0.5f, 0.5f});
}

TEST_F(BoxColliderGizmoTest, WithUndoOffTheDragRecordsNothing) {
  SceneObject* other = SceneObject::Create("Other");
  auto* otherCollider = other->AddComponent<VornEngine::BoxCollider>();
  other->Transform()->SetPosition({3, 0, 0});
  // Set up by hand because AddGizmo ticks: EnableUndo has to be off before the gizmo's first
  // frame. At x = 3 its +X face lies at 3.5, clear of the fixture's box.
  auto* quiet = other->AddComponent<BoxColliderGizmo>();
  quiet->SetWindow(sceneWindow);
  quiet->EnableUndo = false;
  Tick();
  Drag({3.5f, 0, 0}, {{4, 0, 0}});
  ExpectNear(otherCollider->Size(), {1.5f, 1, 1});
  EXPECT_FALSE(undo->CanUndo());
}

TEST_F(BoxColliderGizmoTest, WithoutAColliderItSaysSoAndEditsNothing) {
  SceneObject* bare = SceneObject::Create("Bare");
  bare->Transform()->SetPosition({3, 0, 0});
  auto* orphan = AddGizmo<BoxColliderGizmo>(bare);
  ExpectLog(VornEngine::LogType::Error, "Set Collider");
  EXPECT_EQ(orphan->Bounds().extents, Vector3::zero);
  Drag({3, 0, 0}, {{3.5f, 0, 0}});
  EXPECT_EQ(orphan->Bounds().extents, Vector3::zero);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
