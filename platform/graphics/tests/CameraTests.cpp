// Cameras: viewports over targets, matrices, screen/world conversions, frustum planes, copies and the main camera.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/ScreenProjection.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

// Works out camera results by hand and compares them with what the camera reports. The fixture
// fixes an 800 x 600 screen, an aspect of 4:3, on which the expected pixels rest wherever no
// target texture is set. The early tests take viewport, view and projection one at a time; the
// screen point and ray tests then run a point through all of them. The last ones leave geometry
// aside for copying, choosing the main camera and keeping command buffers.
class CameraTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(800, 600, 96);
  }

  static Camera* MakeCamera(const std::string& name = "Camera") {
    return SceneObject::Create(name)->AddComponent<Camera>();
  }
};

// Comparing axis by axis lets a failure tell which one is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, ViewportRectIsClampedAndFollowsTheTarget) {
  Camera* camera = MakeCamera();
  // The rectangle reaches past both sides, so x and width are brought to 0 and 1. Over 800 x 600
  // that gives y = 0.25 x 600 = 150 and height 0.5 x 600 = 300.
  camera->SetRect({-0.5f, 0.25f, 2, 0.5f});
  EXPECT_EQ(camera->Rect(), (VornEngine::Rect{0, 0.25f, 1, 0.5f}));
  EXPECT_EQ(camera->PixelRect(), (VornEngine::Rect{0, 150, 800, 300}));
  EXPECT_EQ(camera->PixelWidth(), 800);
  EXPECT_EQ(camera->PixelHeight(), 300);
  EXPECT_FLOAT_EQ(camera->Aspect(), 800.0f / 300.0f);

  // Pixels are stored as fractions of the current surface: 100 / 800 = 0.125 and 150 / 600 = 0.25.
  // This is why the same rectangle covers other pixels once a target is set.
  camera->SetPixelRect({100, 150, 400, 300});
  EXPECT_EQ(camera->Rect(), (VornEngine::Rect{0.125f, 0.25f, 0.5f, 0.5f}));

  // A target replaces the screen as what the rectangle is normalised over.
  camera->SetTargetTexture(RenderTexture::Create(256, 128, 24));
  // The fractions now apply to 256 x 128: x = 0.125 x 256 = 32, y = 0.25 x 128 = 32, and the size
  // is 128 x 64.
  EXPECT_EQ(camera->PixelRect(), (VornEngine::Rect{32, 32, 128, 64}));
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);

  // A set aspect holds over rect changes until reset.
  camera->SetAspect(1.5f);
  // The full rectangle alone would give 256 / 128 = 2, which is what comes back after the reset.
  camera->SetRect({0, 0, 1, 1});
  EXPECT_FLOAT_EQ(camera->Aspect(), 1.5f);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);

  // The target is held weakly: destroying it goes back to the screen.
  Object::DestroyImmediate(camera->TargetTexture());
  EXPECT_EQ(camera->TargetTexture(), nullptr);
  EXPECT_EQ(camera->PixelWidth(), 800);
}

TEST_F(CameraTest, ViewMatrixFlipsZAndIgnoresScale) {
  SceneObject* parent = SceneObject::Create("Parent");
  parent->Transform()->SetLocalScale({2, 3, 4});
  Camera* camera = MakeCamera();
  // The camera hangs below an unevenly scaled parent. A view matrix taken as the plain inverse of
  // its world matrix would carry that scale, and the distances below would shrink.
  camera->Transform()->SetParent(parent->Transform(), false);
  camera->Transform()->SetPosition({1, 2, 3});
  camera->Transform()->SetRotation(Quaternion::Euler(0, 90, 0));

  // Turned to face world +X: a point 5 ahead is at view z -5, world +Z is to the camera's left.
  const Matrix4x4 worldToCamera = camera->WorldToCameraMatrix();
  ExpectNear(worldToCamera.MultiplyPoint3x4({6, 2, 3}), {0, 0, -5}, 1e-5f);
  ExpectNear(worldToCamera.MultiplyPoint3x4({1, 2, 4}), {-1, 0, 0}, 1e-5f);
  // The way back must undo the view matrix exactly, again without the parent's scale.
  ExpectNear(camera->CameraToWorldMatrix().MultiplyPoint3x4({0, 0, -5}), {6, 2, 3}, 1e-5f);
}

TEST_F(CameraTest, ProjectionFollowsSettingsUntilSet) {
  Camera* camera = MakeCamera();
  EXPECT_EQ(camera->ProjectionMatrix(), Matrix4x4::Perspective(60, 800.0f / 600.0f, 0.3f, 1000));
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(2);
  // The orthographic size is half the height: 2 gives -2 to 2 upward and, at 4:3, about -2.67 to
  // 2.67 across.
  EXPECT_EQ(camera->ProjectionMatrix(), Matrix4x4::Ortho(-2 * 800.0f / 600.0f, 2 * 800.0f / 600.0f, -2, 2, 0.3f, 1000));

  const Matrix4x4 flipped = Matrix4x4::Scale({1, -1, 1}) * camera->ProjectionMatrix();
  camera->SetProjectionMatrix(flipped);
  // A matrix set by hand wins over later settings, but the settings are still stored: after the
  // reset m11 is 1 / 7, from the size given here.
  camera->SetOrthographicSize(7);
  EXPECT_EQ(camera->ProjectionMatrix(), flipped);
  camera->ResetProjectionMatrix();
  EXPECT_FLOAT_EQ(camera->ProjectionMatrix().m11, 1.0f / 7.0f);
}

TEST_F(CameraTest, KnownScreenPoints) {
  Camera* camera = MakeCamera();
  const float top = std::tan(30.0f * 3.14159265f / 180.0f) * 5;  // half the view height at depth 5
  // Screen points start at the bottom left, and z is the distance along the view direction, not a
  // depth buffer value.
  ExpectNear(camera->WorldToScreenPoint({0, 0, 5}), {400, 300, 5}, 1e-3f);
  ExpectNear(camera->WorldToScreenPoint({0, top, 5}), {400, 600, 5}, 1e-2f);
  // The left edge lies 4/3 times as far out as the top one, so this point lands in the corner at
  // 0, 0.
  ExpectNear(camera->WorldToScreenPoint({-top * 4 / 3, -top, 5}), {0, 0, 5}, 1e-2f);
  // Behind the eye the depth is negative and the call still answers.
  const Vector3 behind = camera->WorldToScreenPoint({1, 1, -5});
  EXPECT_FLOAT_EQ(behind.z, -5);
  // Behind the eye the division is by a negative number, which mirrors x and y but keeps them
  // finite.
  EXPECT_TRUE(std::isfinite(behind.x) && std::isfinite(behind.y));

  camera->SetOrthographic(true);
  camera->SetPixelRect({100, 50, 400, 300});
  camera->SetOrthographicSize(5);
  // The axis lands in the middle of the pixel rectangle: 100 + 400 / 2 = 300 and 50 + 300 / 2 =
  // 200.
  ExpectNear(camera->WorldToScreenPoint({0, 0, 3}), {300, 200, 3}, 1e-3f);
  // Half the height is 5 and half the width 5 x 4/3, so this is the upper right corner: 100 + 400
  // = 500 and 50 + 300 = 350.
  ExpectNear(camera->WorldToScreenPoint({5 * 4.0f / 3, 5, 3}), {500, 350, 3}, 1e-3f);
}

// The batch projection of a mesh's points gives the bits of the point-by-point one, which gives the bits of the
// matrices' own arithmetic; eleven points, so that a batch of four and a rest are both met.
TEST_F(CameraTest, ProjectingManyPointsGivesTheBitsOfProjectingEachOne) {
  Camera* camera = MakeCamera();
  camera->Transform()->SetPosition({0.3f, -0.7f, -6});
  camera->Transform()->SetRotation(Quaternion::Euler(8, -13, 4));
  // Uneven scale with a negative axis, plus rotation, fills the matrix, so a wrong or missing term
  // in the batch code cannot hide behind a zero.
  Matrix4x4 placement = Matrix4x4::TRS({1.1f, 0.2f, -0.4f}, Quaternion::Euler(35, 70, -20), {1.7f, 0.6f, -1.3f});
  std::vector<Vector3> local;
  for (int i = 0; i < 11; ++i)
    local.push_back({std::sin(i * 1.7f) * 3, std::cos(i * 0.9f) * 2, i * 0.61f - 9});  // some behind the eye
  for (bool orthographic : {false, true}) {
    camera->SetOrthographic(orthographic);
    const ScreenProjection projection(*camera);
    std::vector<Vector3> screen;
    projection.LocalToScreenPoints(placement, local, screen);
    ASSERT_EQ(screen.size(), local.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
      const Vector3 world = placement.MultiplyPoint3x4(local[i]);
      const Vector3 view = camera->WorldToCameraMatrix().MultiplyPoint3x4(world);
      const Vector4 clip = camera->ProjectionMatrix() * Vector4{view.x, view.y, view.z, 1};
      const Rect pixels = camera->PixelRect();
      // Dividing by w gives -1 to 1, which is moved to 0 to 1 and then into the pixel rectangle.
      // View space looks down negative z, hence the minus sign on the depth.
      const Vector3 expected{pixels.x + (clip.x / clip.w + 1) / 2 * pixels.width,
                             pixels.y + (clip.y / clip.w + 1) / 2 * pixels.height, -view.z};
      const Vector3 one = projection.WorldToScreenPoint(world);
      // Plain equality is meant here: a changed order of operations, or a fused multiply and add,
      // may alter the last bit and would fail. Keep the expected formula and the projection in
      // step when either changes.
      EXPECT_TRUE(one.x == expected.x && one.y == expected.y && one.z == expected.z) << i;
      EXPECT_TRUE(screen[i].x == one.x && screen[i].y == one.y && screen[i].z == one.z) << i;
    }
  }
}

// One camera set-up and one world point. Zeros stand for "leave it alone": a rectangle of width 0
// or a target of width 0 is not set at all.
struct RoundTripCase {
  const char* name;
  bool orthographic;
  VornEngine::Rect pixelRect;  // empty: the whole target
  int targetWidth;             // 0: the screen
  int targetHeight;
  Vector3 world;
};

// Sends a point to the screen and back, then sends a ray through the same pixel and checks that it
// meets the point. Some points lie behind the eye, where signs are easily lost.
TEST_F(CameraTest, ScreenWorldAndRayRoundTrips) {
  const std::vector<RoundTripCase> cases{
      {"perspective centre", false, {}, 0, 0, {1, 2, 3}},
      {"perspective off axis", false, {}, 0, 0, {-4, 5, 9}},
      {"perspective far", false, {}, 0, 0, {30, -20, 400}},
      {"perspective behind", false, {}, 0, 0, {2, 1, -6}},
      {"perspective offset rect", false, {100, 40, 300, 200}, 0, 0, {3, -1, 4}},
      {"perspective target", false, {}, 256, 128, {-2, 2, 6}},
      {"perspective target offset rect", false, {16, 8, 64, 100}, 256, 128, {0.5f, -3, 7}},
      {"orthographic", true, {}, 0, 0, {2, -3, 4}},
      {"orthographic behind", true, {}, 0, 0, {-1, 1, -8}},
      {"orthographic offset rect target", true, {10, 20, 100, 50}, 200, 100, {4, 1, 12}},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* camera = MakeCamera(c.name);
    camera->Transform()->SetPosition({1, 2, -10});
    camera->Transform()->SetRotation(Quaternion::Euler(10, 20, 5));
    camera->SetOrthographic(c.orthographic);
    // The target goes first because a pixel rectangle is turned into fractions of the surface in
    // use at that moment. Set the other way round, it would be measured against the 800 x 600
    // screen.
    if (c.targetWidth > 0) camera->SetTargetTexture(RenderTexture::Create(c.targetWidth, c.targetHeight, 24));
    if (c.pixelRect.width > 0) camera->SetPixelRect(c.pixelRect);

    const Vector3 screen = camera->WorldToScreenPoint(c.world);
    const Vector3 toCamera = c.world - camera->Transform()->Position();
    EXPECT_NEAR(screen.z, Vector3::Dot(toCamera, camera->Transform()->Forward()), 1e-3f);
    // The allowed error grows with depth, as float error does: the far case lies about 393 ahead
    // and may be off by about 0.79, while points nearer than 1 get 0.002.
    ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 2e-3f * std::max(1.0f, std::abs(screen.z)));

    // The ray starts on the near plane and passes through the point (behind the origin for points behind).
    const Ray ray = camera->ScreenPointToRay(screen);
    const Vector3 fromOrigin = ray.Origin() - camera->Transform()->Position();
    EXPECT_NEAR(Vector3::Dot(fromOrigin, camera->Transform()->Forward()), camera->NearClipPlane(), 1e-4f);
    const Vector3 offset = c.world - ray.Origin();
    // Taking away the part of the offset that runs along the ray leaves the distance from the
    // ray's line. The dot product may be negative, so points behind the origin pass too.
    const Vector3 along = ray.Direction() * Vector3::Dot(offset, ray.Direction());
    EXPECT_LT((offset - along).Magnitude(), 2e-3f * std::max(1.0f, std::abs(screen.z)));
    // Even for a pixel that came from a point behind the eye, the ray itself points forward.
    EXPECT_GT(Vector3::Dot(ray.Direction(), camera->Transform()->Forward()), 0);
    // Without perspective the rays are all parallel to the view direction; only their origins
    // differ.
    if (c.orthographic) ExpectNear(ray.Direction(), camera->Transform()->Forward(), 1e-5f);
  }
}

TEST_F(CameraTest, FrustumPlanesFaceInward) {
  Camera* camera = MakeCamera();
  camera->Transform()->SetPosition({0, 0, -10});
  camera->SetFarClipPlane(100);
  const std::array<Plane, 6> planes = camera->CalculateFrustumPlanes();
  // A point is inside when it lies on the positive side of all six planes, which holds only if
  // their normals point inward. One flipped plane would shut out the whole view.
  auto inside = [&](const Vector3& point) {
    for (const Plane& plane : planes) {
      if (plane.GetDistanceToPoint(point) < 0) return false;
    }
    return true;
  };
  EXPECT_TRUE(inside({0, 0, 0}));
  EXPECT_FALSE(inside({0, 0, -10.2f}));  // before the near plane
  EXPECT_FALSE(inside({0, 0, 95}));      // past the far plane
  // Ten units ahead the view is only about 7.7 wide to each side (tan 30° x 10 x 4/3), so 30 is
  // well outside.
  EXPECT_FALSE(inside({30, 0, 0}));      // right of the view
  // Left, right, bottom, top, near, far.
  EXPECT_GT(planes[0].Normal().x, 0);
  EXPECT_LT(planes[1].Normal().x, 0);
  EXPECT_GT(planes[2].Normal().y, 0);
  EXPECT_LT(planes[3].Normal().y, 0);
  // Near and far are measured from the eye at z = -10: -10 + 0.3 = -9.7 and -10 + 100 = 90.
  EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, -9.7f}), 0, 1e-3f);
  EXPECT_NEAR(planes[5].GetDistanceToPoint({0, 0, 90}), 0, 1e-2f);
}

TEST_F(CameraTest, CopyFromTakesSettingsPoseAndLayerButNotEnabled) {
  Camera* source = MakeCamera("Source");
  source->Transform()->SetPosition({1, 2, 3});
  source->Transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  source->SceneObject()->SetLayer(5);
  source->SetDepth(3);
  source->SetCullingMask(1 << 5);
  source->SetClearFlags(CameraClearFlags::SolidColor);
  source->SetBackgroundColor({0.1f, 0.2f, 0.3f, 0.4f});
  source->SetOrthographic(true);
  source->SetOrthographicSize(9);
  source->SetFieldOfView(35);
  source->SetNearClipPlane(0.05f);
  source->SetFarClipPlane(250);
  source->SetRect({0.1f, 0.2f, 0.5f, 0.5f});
  source->SetAllowHDR(false);
  source->SetDepthTextureMode(DepthTextureMode::Depth);
  // A matrix set by hand is copied as well; without it the copy would build its projection from
  // the settings above.
  source->SetProjectionMatrix(Matrix4x4::Scale({1, -1, 1}));

  Camera* copy = MakeCamera("Copy");
  // The source is enabled, so switching the copy off beforehand shows that the flag is left alone.
  copy->SetEnabled(false);
  copy->CopyFrom(*source);
  EXPECT_FALSE(copy->Enabled());
  EXPECT_EQ(copy->Depth(), 3);
  EXPECT_EQ(copy->CullingMask(), 1 << 5);
  EXPECT_EQ(copy->ClearFlags(), CameraClearFlags::SolidColor);
  EXPECT_EQ(copy->BackgroundColor(), source->BackgroundColor());
  EXPECT_TRUE(copy->Orthographic());
  EXPECT_EQ(copy->OrthographicSize(), 9);
  EXPECT_EQ(copy->FieldOfView(), 35);
  EXPECT_EQ(copy->NearClipPlane(), 0.05f);
  EXPECT_EQ(copy->FarClipPlane(), 250);
  EXPECT_EQ(copy->Rect(), source->Rect());
  EXPECT_FALSE(copy->AllowHDR());
  EXPECT_EQ(copy->DepthTextureMode(), DepthTextureMode::Depth);
  EXPECT_EQ(copy->ProjectionMatrix(), Matrix4x4::Scale({1, -1, 1}));
  EXPECT_EQ(copy->SceneObject()->Layer(), 5);
  ExpectNear(copy->Transform()->Position(), {1, 2, 3}, 1e-6f);
  // Position and rotation are taken over to the copy's own transform, so both cameras see from the
  // same place.
  EXPECT_EQ(copy->WorldToCameraMatrix(), source->WorldToCameraMatrix());
  // The creation order belongs to the camera itself, so copying settings does not move it in the
  // list of cameras.
  EXPECT_NE(copy->CreationOrder(), source->CreationOrder());
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* untagged = MakeCamera("Untagged");
  Camera* disabled = MakeCamera("Disabled");
  Camera* inactive = MakeCamera("Inactive");
  Camera* first = MakeCamera("First");
  Camera* second = MakeCamera("Second");
  // The three cameras made before "First" each fail one condition: no tag, not enabled, object not
  // active. Leaving out any of these checks would return the wrong camera.
  for (Camera* camera : {disabled, inactive, first, second}) camera->SceneObject()->SetTag("MainCamera");
  disabled->SetEnabled(false);
  inactive->SceneObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), first);

  const std::vector<Camera*> all = Camera::AllCameras();
  // The full list applies none of those conditions and keeps the order of creation.
  EXPECT_EQ(all, (std::vector<Camera*>{untagged, disabled, inactive, first, second}));
  EXPECT_LT(untagged->CreationOrder(), disabled->CreationOrder());

  // Gone at once from the selection, also before the destroyed object is freed.
  Object::Destroy(first->SceneObject());
  Tick();
  EXPECT_EQ(Camera::Main(), second);
  Object::DestroyImmediate(second->SceneObject());
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{untagged, disabled, inactive}));
}

TEST_F(CameraTest, CommandBuffersPerEventInTheOrderAdded) {
  Camera* camera = MakeCamera();
  auto first = std::make_shared<CommandBuffer>();
  auto second = std::make_shared<CommandBuffer>();
  auto other = std::make_shared<CommandBuffer>();
  // The buffer called "second" is added first, so the expected list shows order of adding and not
  // of creation.
  camera->AddCommandBuffer(CameraEvent::AfterForwardAlpha, second);
  camera->AddCommandBuffer(CameraEvent::AfterForwardAlpha, first);
  camera->AddCommandBuffer(CameraEvent::AfterImageEffects, other);
  using Buffers = std::vector<std::shared_ptr<CommandBuffer>>;
  EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterForwardAlpha), (Buffers{second, first}));
  EXPECT_TRUE(camera->GetCommandBuffers(CameraEvent::BeforeImageEffects).empty());

  // Removing looks only at the event named. A buffer attached elsewhere, or not at all, is passed
  // over without an error, and the lists stay as they are.
  camera->RemoveCommandBuffer(CameraEvent::AfterForwardAlpha, other);  // not at that event: nothing happens
  camera->RemoveCommandBuffer(CameraEvent::BeforeImageEffects, first);
  camera->RemoveCommandBuffer(CameraEvent::AfterForwardAlpha, second);
  EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterForwardAlpha), (Buffers{first}));
  // This form empties the whole event, whichever buffers it holds.
  camera->RemoveCommandBuffers(CameraEvent::AfterImageEffects);
  EXPECT_TRUE(camera->GetCommandBuffers(CameraEvent::AfterImageEffects).empty());
  // Null is refused when it is added, so it never gets into a list.
  EXPECT_THROW(camera->AddCommandBuffer(CameraEvent::AfterForwardAlpha, nullptr), ArgumentNullException);

  // Buffers belong to the camera they were added to: neither copies nor clones take them.
  Camera* copy = MakeCamera("Copy");
  copy->CopyFrom(*camera);
  EXPECT_TRUE(copy->GetCommandBuffers(CameraEvent::AfterForwardAlpha).empty());
  // A clone normally keeps its settings, as the next test shows; command buffers are the
  // exception.
  EXPECT_TRUE(Object::Instantiate(camera)->GetCommandBuffers(CameraEvent::AfterForwardAlpha).empty());
}

TEST_F(CameraTest, InstantiatedCameraKeepsSettingsWithItsOwnOrder) {
  Camera* camera = MakeCamera();
  camera->SetFieldOfView(42);
  camera->SetCullingMask(3);
  Camera* copy = Object::Instantiate(camera);
  EXPECT_EQ(copy->FieldOfView(), 42);
  EXPECT_EQ(copy->CullingMask(), 3);
  // The clone takes a new, higher number instead of copying the old one. With equal numbers the
  // order between the two cameras would be undecided.
  EXPECT_GT(copy->CreationOrder(), camera->CreationOrder());
  // The higher number also puts the clone at the end of the list.
  EXPECT_EQ(Camera::AllCameras().back(), copy);
}

}  // namespace
