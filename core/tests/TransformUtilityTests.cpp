/*
 * Measures objects and screen areas with simple shapes whose results can be worked out by hand.
 * Unit boxes at known positions feed the bounds functions, which walk a transform and its children
 * and merge the renderers that qualify. The other tests project boxes to the screen, map a screen
 * rectangle into a UI rectangle and compare a transform with a remembered state. TransformUtility
 * and TransformExtensions each have a CalculateBounds, and they answer differently when there is
 * no renderer.
 */
#include "core/TransformUtility.h"

#include <gtest/gtest.h>

#include "core/GameObjectExtensions.h"
#include "core/TransformChangesTracker.h"
#include "core/TransformExtensions.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystemRenderer.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"

namespace {

using namespace Arbelt::QvCommon;
using VornEngine::Bounds;
using VornEngine::LayerMask;
using VornEngine::SceneObject;
using VornEngine::Vector3;

class TransformUtilityTests : public Tavrin::Testing::EngineTest {
 protected:
  // A renderer of a unit box (0..1 on each axis) at the position.
  SceneObject* Box(const char* name, Vector3 position, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    // The parent comes first and the world position after it, so position means the same with or
    // without a parent.
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    object->Transform()->SetPosition(position);
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    // The corners (0,0,0) and (1,1,1) already span the unit box, so two triangles are enough for
    // the bounds.
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 3, 4});
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<VornEngine::MeshRenderer>();
    return object;
  }
  static const LayerMask everything;
};
const LayerMask TransformUtilityTests::everything{LayerMask::Everything};

// A renderer counts if its object is active, its layer is in the mask and it is enabled, or the
// last argument admits disabled ones; particle renderers are left out. The child spans x 5..6 and
// Far begins at -3, so Min().x tells whether Far was merged.
TEST_F(TransformUtilityTests, SubtreeWalkRules) {
  SceneObject* group = SceneObject::Create("Group");
  group->Transform()->SetPosition({5, 0, 0});
  // With no renderer to merge, the result is a box of no size at the transform's position, not at
  // the origin.
  Bounds empty = TransformUtility::CalculateBounds(group->Transform(), everything, false);
  EXPECT_TRUE(empty.center == (Vector3{5, 0, 0}));
  EXPECT_TRUE(empty.extents == Vector3::zero);

  SceneObject* child = Box("Child", {5, 0, 0}, group);
  child->GetComponent<VornEngine::MeshRenderer>()->SetEnabled(false);
  EXPECT_TRUE(TransformUtility::CalculateBounds(group->Transform(), everything, false).extents == Vector3::zero);
  Bounds withDisabled = TransformUtility::CalculateBounds(group->Transform(), everything, true);
  EXPECT_TRUE(withDisabled.Max() == (Vector3{6, 1, 1}));

  child->GetComponent<VornEngine::MeshRenderer>()->SetEnabled(true);
  SceneObject* far = Box("Far", {-3, 0, 0}, group);
  far->SetLayer(4);
  // The mask has every bit but 4, the layer Far was just put on, so only the child is left.
  EXPECT_TRUE(TransformUtility::CalculateBounds(group->Transform(), LayerMask{~(1 << 4)}, false).Min() ==
              (Vector3{5, 0, 0}));
  EXPECT_TRUE(TransformUtility::CalculateBounds(group->Transform(), everything, false).Min() == (Vector3{-3, 0, 0}));
  far->SetActive(false);
  EXPECT_TRUE(TransformUtility::CalculateBounds(group->Transform(), everything, false).Min() == (Vector3{5, 0, 0}));

  SceneObject* particles = SceneObject::Create("Particles");
  // Joining without keeping the world position puts the particles at the group's (5, 0, 0).
  particles->Transform()->SetParent(group->Transform(), false);
  particles->AddComponent<VornEngine::ParticleSystemRenderer>();
  EXPECT_TRUE(TransformUtility::CalculateBounds(group->Transform(), everything, false).Min() == (Vector3{5, 0, 0}));

  Bounds several = TransformUtility::CalculateBounds({SceneObject::Create("A")->Transform(),
                                                      SceneObject::Create("B")->Transform()},
                                                     everything, false);
  EXPECT_TRUE(several.center == Vector3::zero);
}

TEST_F(TransformUtilityTests, ExtensionsBoundsDepthAndTemplates) {
  SceneObject* lone = SceneObject::Create("Lone");
  lone->Transform()->SetPosition({1, 2, 3});
  // This version answers with a box 0.5 wide at the object's position when there is no renderer,
  // where TransformUtility gives one of zero size.
  Bounds none = TransformExtensions::CalculateBounds(lone->Transform(), false);
  EXPECT_TRUE(none.center == (Vector3{1, 2, 3}));
  EXPECT_TRUE(none.Size() == (Vector3{0.5f, 0.5f, 0.5f}));
  SceneObject* parent = Box("P", {0, 0, 0});
  Box("C", {2, 0, 0}, parent);
  // The parent's own renderer counts along with its child's: x 0..1 and 2..3 merge to 0..3, gap
  // included.
  Bounds both = GameObjectExtensions::CalculateBounds(parent);
  EXPECT_TRUE(both.Min() == Vector3::zero);
  EXPECT_TRUE(both.Max() == (Vector3{3, 1, 1}));
  // Depth is the number of parents above, so a top object has 0, the same answer as null.
  EXPECT_EQ(TransformExtensions::CalculateDepth(parent->Transform()->GetChild(0)), 1);
  EXPECT_EQ(TransformExtensions::CalculateDepth(nullptr), 0);
  EXPECT_FALSE(GameObjectExtensions::IsPrefab(nullptr));
  EXPECT_FALSE(GameObjectExtensions::IsPrefab(parent));
  EXPECT_TRUE(GameObjectExtensions::IsPrefab(SceneObject::CreateTemplate("Template")));

  // The box has extents (1, 1, 1). Scaling comes first and makes them (2, 1, 1), the quarter turn
  // about z swaps x and y to (1, 2, 1), and the move shifts only the centre.
  Bounds turned = TransformUtility::TransformBounds(
      VornEngine::Matrix4x4::TRS({1, 0, 0}, VornEngine::Quaternion::Euler(0, 0, 90), {2, 1, 1}),
      Bounds(Vector3::zero, {2, 2, 2}));
  EXPECT_TRUE(turned.center == (Vector3{1, 0, 0}));
  EXPECT_TRUE(turned.extents == (Vector3{1, 2, 1}));
}

TEST_F(TransformUtilityTests, ScreenRectangles) {
  SceneObject* eye = SceneObject::Create("Eye");
  auto* camera = eye->AddComponent<VornEngine::Camera>();
  Bounds ahead(Vector3{0, 0, 10}, {2, 2, 2});
  VornEngine::Rect rect = TransformUtility::BoundsToScreenRect(*camera, ahead);
  Vector3 centre = camera->WorldToScreenPoint(ahead.center);
  EXPECT_NEAR(rect.Center().x, centre.x, 1e-2f);
  EXPECT_GT(rect.width, 0);
  // Placed behind the camera and far to the side, so that its projection widens the rectangle if
  // it is counted.
  Bounds behind(Vector3{50, 0, -10}, {2, 2, 2});
  EXPECT_EQ(TransformUtility::BoundsToScreenRect(*camera, std::vector<Bounds>{}), VornEngine::Rect::zero);
  // The last argument leaves out boxes behind the camera. With false the same list must give
  // another rectangle.
  EXPECT_EQ(TransformUtility::BoundsToScreenRect(*camera, {ahead, behind}, true), rect);
  EXPECT_NE(TransformUtility::BoundsToScreenRect(*camera, {ahead, behind}, false), rect);
}

TEST_F(TransformUtilityTests, ScreenRectanglesInAUIRectangle) {
  // Without a camera the rectangle's world space is screen pixels.
  SceneObject* object = SceneObject::Create("Rect");
  auto* rect = object->AddComponent<VornEngine::UI::RectTransform>();
  // Local coordinates are measured from the rectangle's position, so the screen corner (110, 60)
  // less (100, 50) becomes (10, 10), and the size stays 40 x 20.
  rect->SetSizeDelta({200, 100});
  rect->SetPosition({100, 50, 0});
  VornEngine::Rect local;
  ASSERT_TRUE(TransformUtility::ScreenRectToLocalRectInRectangle(*rect, VornEngine::Rect{110, 60, 40, 20}, nullptr, local));
  EXPECT_EQ(local, (VornEngine::Rect{10, 10, 40, 20}));

  // Turned edge-on, the screen's rays run along its plane.
  rect->SetRotation(VornEngine::Quaternion::Euler(0, 90, 0));
  EXPECT_FALSE(TransformUtility::ScreenRectToLocalRectInRectangle(*rect, VornEngine::Rect{110, 60, 40, 20}, nullptr, local));
  // A failed call also resets the output, which still held the rectangle from the successful call.
  EXPECT_EQ(local, VornEngine::Rect::zero);
}

// The tracker compares with the state taken at construction or at the last Reset. The tolerance
// for position lies between 1e-6 and 1e-4.
TEST_F(TransformUtilityTests, ChangesTracker) {
  SceneObject* object = SceneObject::Create("T");
  TransformChangesTracker tracker(object->Transform());
  EXPECT_FALSE(tracker.HasChanged());
  object->Transform()->SetPosition({1e-6f, 0, 0});  // below the tolerance
  EXPECT_FALSE(tracker.HasChanged());
  object->Transform()->SetPosition({1e-4f, 0, 0});
  EXPECT_TRUE(tracker.HasChanged());
  // Reset makes the present state the new baseline, so the scale and then the rotation are each
  // seen as a change of their own.
  tracker.Reset();
  EXPECT_FALSE(tracker.HasChanged());
  object->Transform()->SetLocalScale({1, 2, 1});
  EXPECT_TRUE(tracker.HasChanged());
  tracker.Reset();
  object->Transform()->SetRotation(VornEngine::Quaternion::Euler(0, 1, 0));
  EXPECT_TRUE(tracker.HasChanged());
}

}  // namespace
