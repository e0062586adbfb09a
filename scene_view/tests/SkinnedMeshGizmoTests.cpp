// A skinned mesh renderer's bounds gizmo: placed on the root bone, grey, edits and undoes the local bounds.

#include <gtest/gtest.h>

#include "platform/graphics/SkinnedMeshRenderer.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/SkinnedMeshGizmo.h"
#include "scene_view/tests/GizmoTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using SkinnedMeshGizmoTest = GizmoTest;

// Drives the gizmo as a user would, by dragging a face handle, and reads the result from the
// renderer's local bounds. The root bone sits at x = 1, so the bounds' right face is at world x =
// 2; the cube is drawn from the bone and the drag is converted back into its space. Without a
// renderer the gizmo logs an error and reports empty bounds.
TEST_F(SkinnedMeshGizmoTest, EditsTheLocalBoundsAroundTheRootBoneAsOneUndoStep) {
  SceneObject* object = SceneObject::Create("Skinned");
  SceneObject* root = SceneObject::Create("Root");
  root->Transform()->SetParent(object->Transform(), false);
  root->Transform()->SetLocalPosition({1, 0, 0});
  auto* renderer = object->AddComponent<VornEngine::SkinnedMeshRenderer>();
  renderer->SetRootBone(root->Transform());
  renderer->SetLocalBounds({Vector3::zero, {2, 2, 2}});
  auto* gizmo = AddGizmo<SkinnedMeshGizmo>(object);

  EXPECT_EQ(gizmo->Target.Get(), root->Transform());
  const auto draws = DrawsOf(*gizmo, GizmoUtility::CubeHandles());
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_TRUE(draws[0].block.has_value());
  EXPECT_EQ(draws[0].block->GetColor("_Color"), VornEngine::Color(0.9f, 0.9f, 0.9f, 0.95f));
  ExpectNear(draws[0].matrix.GetPosition(), {1, 0, 0});

  // The dragged face moves by 0.5 and the opposite one stays: local x then runs from -1 to 1.5,
  // giving size 2.5 and centre 0.25.
  Drag({2, 0, 0}, {{2.5f, 0, 0}});
  ExpectNear(renderer->LocalBounds().center, {0.25f, 0, 0});
  ExpectNear(renderer->LocalBounds().Size(), {2.5f, 2, 2});
  undo->Undo();
  ExpectNear(renderer->LocalBounds().center, Vector3::zero);
  ExpectNear(renderer->LocalBounds().Size(), {2, 2, 2});
}

TEST_F(SkinnedMeshGizmoTest, WithoutARendererItAsksForOne) {
  auto* gizmo = AddGizmo<SkinnedMeshGizmo>(SceneObject::Create("Bare"));
  ExpectLog(VornEngine::LogType::Error, "SkinnedMeshRenderer");
  EXPECT_EQ(gizmo->Bounds().extents, Vector3::zero);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
