/*
 * Tests how a rectangle is placed from its anchors, pivot, size and position, and how screen
 * points are carried into its space. Rectangles built under a parent of known size give positions
 * that can be worked out by hand, and counter components check when size and parent notices are
 * sent. The later tests cast screen points with no camera, a perspective one and an orthographic
 * one, including rays that miss the rectangle's plane.
 */
#include <array>

#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/tests/UiLayoutFixture.h"

namespace VornEngine::UI::Testing {
namespace {

class RectTransformTest : public UiLayoutTest {
 protected:
  // On an 800 x 600 screen: perspective with a 90 degree view (half the view's height = the distance, half its width
  // 4/3 of it), or orthographic 5 units high each side of the centre.
  static Camera* NewCamera(Vector3 position, bool orthographic) {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Transform()->SetPosition(position);
    camera->SetFieldOfView(90);
    camera->SetOrthographic(orthographic);
    return camera;
  }
};

// Here x and y are the lower left corner measured from the pivot, so they are negative unless the
// pivot lies on that edge. The comparison allows for float rounding.
void ExpectRect(const VornEngine::Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, w);
  EXPECT_FLOAT_EQ(r.height, h);
}

TEST_F(RectTransformTest, ReplacesThePlainTransformInPlace) {
  SceneObject* parent = SceneObject::Create("Parent");
  SceneObject* first = SceneObject::Create("First");
  SceneObject* object = SceneObject::Create("Object");
  SceneObject* child = SceneObject::Create("Child");
  first->Transform()->SetParent(parent->Transform(), false);
  object->Transform()->SetParent(parent->Transform(), false);
  child->Transform()->SetParent(object->Transform(), false);
  object->Transform()->SetLocalPosition({1, 2, 3});

  // A scene object has one transform, so this swaps the plain one for a rectangle. Parent, sibling
  // index, children and position, z included, must survive the swap.
  auto* rect = object->AddComponent<RectTransform>();

  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(object->Transform(), rect);
  EXPECT_EQ(object->GetComponent<Transform>(), rect);
  EXPECT_EQ(rect->Parent(), parent->Transform());
  EXPECT_EQ(rect->GetSiblingIndex(), 1);
  EXPECT_EQ(child->Transform()->Parent(), rect);
  EXPECT_EQ(rect->AnchoredPosition3D(), (Vector3{1, 2, 3}));
  // Adding it again returns the rectangle already there instead of making a second one.
  EXPECT_EQ(object->AddComponent<RectTransform>(), rect);
}

// Size is the anchor span times the parent's size, plus sizeDelta; the rectangle starts at minus
// pivot times size. Fifth row: width 200 - 8 = 192, height 0 + 16 = 16, start (-192, 0). The pivot
// picks the point (100, -50) between the anchors, and adding the anchored position (-4, 2) gives
// the local position (96, -48).
TEST_F(RectTransformTest, PlacementTableAgainstAParent) {
  // The first five vectors are what the test sets; the rectangle, offsets and local position are
  // what must follow from them.
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    VornEngine::Rect rect;
    Vector2 offsetMin, offsetMax, localPosition;
  };
  // Parent: 200 x 100 around its centre, so its rectangle runs from (-100, -50) to (100, 50).
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}, {-20, -10}, {20, 10}, {0, 0}},
      {{0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {0, 0, 40, 20}, {10, 5}, {50, 25}, {-90, -45}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}, {10, 5}, {-10, -5}, {0, 0}},
      {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 10}, {0, -10, 30, 10}, {5, -15}, {35, -5}, {-95, 45}},
      {{0, 0}, {1, 0}, {1, 0}, {-4, 2}, {-8, 16}, {-192, 0, 192, 16}, {4, 2}, {-4, 18}, {96, -48}},
      {{0.25f, 0}, {0.75f, 1}, {0.5f, 0}, {0, 3}, {0, -6}, {-50, 0, 100, 94}, {0, 3}, {0, -3}, {0, -47}},
  };
  RectTransform* parent = NewRect("Parent", nullptr, {200, 100});
  for (const Case& c : cases) {
    RectTransform* rect = NewRect("Child", parent);
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchored);
    ExpectRect(rect->Rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
    // The offsets run from the anchors to the rectangle's corners: offsetMin is anchored -
    // sizeDelta * pivot, offsetMax is anchored + sizeDelta * (1 - pivot). In the fifth row x gives
    // -4 + 8 = 4 and -4 + 0 = -4.
    EXPECT_EQ(rect->OffsetMin(), c.offsetMin);
    EXPECT_EQ(rect->OffsetMax(), c.offsetMax);
    EXPECT_EQ(Vector2(rect->LocalPosition()), c.localPosition);
    EXPECT_EQ(rect->AnchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, CornersRunFromBottomLeftClockwiseInWorldSpace) {
  RectTransform* parent = NewRect("Parent", nullptr, {200, 100});
  parent->SetLocalPosition({1000, 500, 0});
  parent->SetLocalScale({2, 2, 1});
  RectTransform* rect = NewRect("Child", parent, {40, 20});
  // With the pivot in the lower left corner the local corners start at zero, and that corner sits
  // on the parent's centre.
  rect->SetPivot({0, 0});
  std::array<Vector3, 4> local;
  std::array<Vector3, 4> world;
  rect->GetLocalCorners(local);
  rect->GetWorldCorners(world);
  EXPECT_EQ(local, (std::array<Vector3, 4>{Vector3{0, 0, 0}, {0, 20, 0}, {40, 20, 0}, {40, 0, 0}}));
  // The parent's scale applies before its position: the upper right corner (40, 20) becomes (1000
  // + 80, 500 + 40). Index 0 is bottom left and 2 is top right, the pair later tests use to pin
  // down a whole rectangle.
  EXPECT_EQ(world, (std::array<Vector3, 4>{Vector3{1000, 500, 0}, {1000, 540, 0}, {1080, 540, 0}, {1080, 500, 0}}));
}

TEST_F(RectTransformTest, SettingOneOffsetKeepsTheOtherEdgesAndPivotMovesTheRectangle) {
  RectTransform* parent = NewRect("Parent", nullptr, {200, 100});
  RectTransform* rect = NewRect("Child", parent, {40, 20});
  // The rectangle starts at offsets (-20, -10) and (20, 10). Moving the lower left corner grows it
  // to 50 x 30 with the upper right fixed.
  rect->SetOffsetMin({-30, -20});
  EXPECT_EQ(rect->OffsetMin(), (Vector2{-30, -20}));
  EXPECT_EQ(rect->OffsetMax(), (Vector2{20, 10}));
  rect->SetOffsetMax({40, 40});
  EXPECT_EQ(rect->OffsetMin(), (Vector2{-30, -20}));
  EXPECT_EQ(rect->SizeDelta(), (Vector2{70, 60}));

  Vector2 anchored = rect->AnchoredPosition();
  Vector2 size = rect->SizeDelta();
  // Anchored position and size stay, so the rectangle shifts instead. The anchored position is (5,
  // 10), which was its centre; now the lower left corner lies there, where before it was at (-30,
  // -20).
  rect->SetPivot({0, 0});
  EXPECT_EQ(rect->AnchoredPosition(), anchored);
  EXPECT_EQ(rect->SizeDelta(), size);
  ExpectRect(rect->Rect(), 0, 0, 70, 60);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndEdgeInsets) {
  RectTransform* parent = NewRect("Parent", nullptr, {200, 100});
  RectTransform* rect = NewRect("Child", parent);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  // The anchors span the parent's height of 100, so a height of 30 needs a sizeDelta of -70. The
  // anchors themselves must not change.
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
  EXPECT_FLOAT_EQ(rect->Rect().height, 30);
  EXPECT_EQ(rect->AnchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(rect->AnchorMax(), (Vector2{1, 1}));

  std::array<Vector3, 4> corners;
  // An inset is measured inwards from the named edge, so a negative one sticks out. The parent's
  // left edge is at -100, giving x from -103 to -53; its top is at 50, giving y from 20 to 40.
  rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, -3, 50);
  rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 20);
  rect->GetWorldCorners(corners);
  EXPECT_EQ(corners[0], (Vector3{-103, 20, 0}));
  EXPECT_EQ(corners[2], (Vector3{-53, 40, 0}));
  // From the right edge at 100, an inset of -5 puts the right side at 105 and the left at 95. On
  // the bottom edge y runs from -50 to -45.
  rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, -5, 10);
  rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 0, 5);
  rect->GetWorldCorners(corners);
  EXPECT_EQ(corners[0], (Vector3{95, -50, 0}));
  EXPECT_EQ(corners[2], (Vector3{105, -45, 0}));
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizeAndKeepTheirAnchoredPositions) {
  RectTransform* parent = NewRect("Parent", nullptr, {200, 100});
  RectTransform* stretched = NewRect("Stretched", parent, {-20, -20});
  stretched->SetAnchorMin({0, 0});
  stretched->SetAnchorMax({1, 1});
  RectTransform* corner = NewRect("Corner", stretched, {10, 10});
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetAnchoredPosition({-5, -5});
  // The counters are added after the placement above, so they start with the parent's resize.
  auto* counter = corner->SceneObject()->AddComponent<NoticeCounter>();
  auto* stretchedCounter = stretched->SceneObject()->AddComponent<NoticeCounter>();

  // Stretched becomes 300 - 20 = 280 wide and stays 80 high. Corner hangs from its upper right
  // corner at (140, 40): its centre is 5 in from there, and its half size of 5 brings its own
  // corner back to exactly that point.
  parent->SetSizeDelta({300, 100});

  ExpectRect(stretched->Rect(), -140, -40, 280, 80);
  EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-5, -5}));
  std::array<Vector3, 4> corners;
  corner->GetWorldCorners(corners);
  EXPECT_EQ(corners[2], (Vector3{140, 40, 0}));
  EXPECT_EQ(stretchedCounter->dimensionChanges, 1);
  EXPECT_EQ(counter->dimensionChanges, 0);  // moved, same size

  // Writing values that are already set must send no notice.
  parent->SetSizeDelta({300, 100});
  stretched->SetAnchoredPosition(stretched->AnchoredPosition());
  EXPECT_EQ(stretchedCounter->dimensionChanges, 1);
  corner->SetSizeDelta({12, 10});
  EXPECT_EQ(counter->dimensionChanges, 1);
}

TEST_F(RectTransformTest, DimensionNoticeOnReparentAndNotOnMoves) {
  RectTransform* small = NewRect("Small", nullptr, {50, 50});
  RectTransform* large = NewRect("Large", nullptr, {400, 400});
  RectTransform* rect = NewRect("Rect", small, {0, 0});
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  auto* counter = rect->SceneObject()->AddComponent<NoticeCounter>();

  // Moving the rectangle by either route leaves its size alone, so no dimension notice follows.
  rect->SetLocalPosition({3, 4, 0});
  rect->SetAnchoredPosition({7, 7});
  EXPECT_EQ(counter->dimensionChanges, 0);

  // Stretched over its parent, the rectangle grows from 50 to 400 with the change, so it gets one
  // parent notice and one dimension notice.
  rect->SetParent(large, false);
  EXPECT_EQ(counter->parentChanges, 1);
  EXPECT_EQ(counter->dimensionChanges, 1);
  EXPECT_FLOAT_EQ(rect->Rect().width, 400);
}

TEST_F(RectTransformTest, ACloneIsARectangleWithTheSameValues) {
  RectTransform* parent = NewRect("Parent", nullptr, {200, 100});
  RectTransform* rect = NewRect("Rect", parent, {30, 40});
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({5, -6});

  SceneObject* copy = Object::Instantiate(rect->SceneObject(), parent, false);
  // The cast fails if the clone was given a plain transform.
  auto* copied = dynamic_cast<RectTransform*>(copy->Transform());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->AnchorMax(), (Vector2{0.5f, 1}));
  EXPECT_EQ(copied->AnchoredPosition(), (Vector2{5, -6}));
  // Width is half of the parent's 200 plus 30, height is 0 + 40, and the pivot at the top left
  // puts the start at (0, -40).
  ExpectRect(copied->Rect(), 0, -40, 130, 40);
}

TEST_F(RectTransformTest, ScreenPointsWithoutACamera) {
  RectTransform* rect = NewRect("Rect", nullptr, {100, 50});
  rect->SetLocalPosition({300, 200, 0});
  rect->SetLocalScale({2, 2, 1});

  Vector2 local;
  // With no camera, screen pixels are world units. The point is (20, -10) from the pivot, and the
  // scale of 2 halves that.
  EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {320, 190}, nullptr, local));
  EXPECT_EQ(local, (Vector2{10, -5}));
  // Scaled, the rectangle covers x 200 to 400 and y 150 to 250, so these two points fall just
  // inside and just outside.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {399, 249}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {401, 200}));
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12, 34, 56}), (Vector2{12, 34}));

  // Turned edge-on to the screen, the point's line runs along its plane.
  rect->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {300, 200}, nullptr, local));
  // A miss also resets the output, which still held (10, -5) from the hit above.
  EXPECT_EQ(local, Vector2::zero);
}

TEST_F(RectTransformTest, ScreenPointsThroughACamera) {
  SetScreen(800, 600, 96);
  Vector2 local;

  // Ten units in front of the eye the view is 26.67 x 20; (600, 450) is half way to the upper right corner.
  Camera* perspective = NewCamera({0, 0, -10}, false);
  RectTransform* facing = NewRect("Facing", nullptr, {200, 120});
  facing->SetLocalScale({0.1f, 0.1f, 1});
  // The point lies at world (6.667, 5) on the plane z = 0, and the scale of 0.1 turns that into
  // local (66.667, 50).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*facing, {600, 450}, perspective, local));
  EXPECT_NEAR(local.x, 66.667f, 1e-3f);
  EXPECT_NEAR(local.y, 50.0f, 1e-3f);
  Vector3 world;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*facing, {600, 450}, perspective, world));
  EXPECT_NEAR(world.z, 0.0f, 1e-4f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*facing, {600, 450}, perspective));
  // Three quarters of the way to the right edge of the view is world x = 10, local x = 100. That
  // is the very edge of a rectangle 200 wide, and it must count as outside.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*facing, {700, 300}, perspective));
  // Ten units up at a distance of ten is the top of a 90 degree view: the middle of the screen
  // across, 600 up.
  Vector2 screen = RectTransformUtility::WorldToScreenPoint(perspective, {0, 10, 0});
  EXPECT_NEAR(screen.x, 400.0f, 1e-3f);
  EXPECT_NEAR(screen.y, 600.0f, 1e-3f);

  // Parallel rays meet a rectangle turned 60 degrees about y; its local x runs at cos 60 to the screen's.
  Camera* orthographic = NewCamera({1, 2, -10}, true);
  RectTransform* turned = NewRect("Turned", nullptr, {100, 100});
  turned->SetLocalRotation(Quaternion::Euler(0, 60, 0));
  // Half way to the corner adds (3.333, 2.5) to the camera's (1, 2), so the ray runs at (4.333,
  // 4.5). Dividing x by cos 60 = 0.5 gives 8.667; y is untouched by a turn about y.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*turned, {600, 450}, orthographic, local));
  EXPECT_NEAR(local.x, 8.667f, 1e-3f);
  EXPECT_NEAR(local.y, 4.5f, 1e-3f);
}

TEST_F(RectTransformTest, CameraRaysThatMissThePlane) {
  SetScreen(800, 600, 96);
  struct Case {
    const char* name;
    bool orthographic;
    Vector3 rectPosition;
    Quaternion rectRotation;
  };
  // The screen's centre sends a ray from (0, 0, -10) straight along z. The first two planes
  // contain that line and so have no single crossing point; the third is crossed only behind the
  // eye.
  const Case cases[] = {
      {"edge-on to parallel rays", true, {0, 0, 0}, Quaternion::Euler(0, 90, 0)},
      {"edge-on through the eye", false, {0, 0, 0}, Quaternion::Euler(90, 0, 0)},
      {"behind the camera", false, {0, 0, -20}, Quaternion::identity},
  };
  for (const Case& c : cases) {
    Camera* camera = NewCamera({0, 0, -10}, c.orthographic);
    RectTransform* rect = NewRect("Rect", nullptr, {100, 100});
    rect->SetPosition(c.rectPosition);
    rect->SetRotation(c.rectRotation);
    // Starting from a value other than zero shows that a miss really writes the output.
    Vector2 local{7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {400, 300}, camera, local)) << c.name;
    EXPECT_EQ(local, Vector2::zero) << c.name;
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {400, 300}, camera)) << c.name;
  }
}

TEST_F(RectTransformTest, DegenerateRectanglesStayFinite) {
  RectTransform* parent = NewRect("Parent", nullptr, {0, 0});
  RectTransform* rect = NewRect("Rect", parent, {0, 0});
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  // Parent and child both have zero size here, so a division by either one would surface as a NaN
  // or infinity in the checks below.
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 0);
  Vector2 local;
  // A rectangle without area contains no point, not even the one at its own position.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {0, 0}));
  // Finding the local point needs the rectangle's plane and not its extent, so it still succeeds.
  EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {1, 1}, nullptr, local));
  EXPECT_EQ(local, (Vector2{1, 1}));
  ExpectRect(rect->Rect(), 0, 0, 0, 0);
}

}  // namespace
}  // namespace VornEngine::UI::Testing
