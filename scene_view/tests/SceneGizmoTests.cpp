/*
 * Puts the scene gizmo through its layout, drawing, picking, turning and projection switching. The
 * fixture gives it a camera object of its own and the scene component's pivot, and its orientation
 * events are both counted and passed on to that component. Tests then either call the gizmo
 * directly or move the mouse over its picture, and run frames in between, as fades and turns
 * progress with time. The last fixture repeats the setup on a GL device to read back the drawn
 * pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/RuntimeTools.h"
#include "handles/HandrelComponent.h"
#include "platform/engine/Color32.h"
#include "platform/engine/LayerMask.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scene_view/RuntimeSelectionInput.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/SceneGizmoInput.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/IRenderersCache.h"
#include "scene_view/tests/FakeRenderPipelineCameraUtility.h"
#include "scene_view/tests/SceneCameraTest.h"

namespace Arbelt::QvHandles {
namespace {

using VornEngine::Quaternion;
using VornEngine::Vector3;

// Looser than float noise, because some of the positions are reached by a turn over many frames.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class SceneGizmoTest : public SceneCameraTest {
 protected:
  void SetUp() override {
    SceneCameraTest::SetUp();
    gizmoObject = VornEngine::SceneObject::Create("SceneGizmo");
    gizmoObject->AddComponent<VornEngine::Camera>();
    gizmo = gizmoObject->AddComponent<SceneGizmo>();
    // Turns go around the same pivot the scene camera orbits, so the distance between the two is
    // what a turn has to keep.
    gizmo->Pivot = scene->PivotTransform();
    // The forwarding matters as much as the count: the scene component locks its input when a turn
    // starts and frees it when the turn ends, and the turn test checks both.
    gizmo->OrientationChanging.Subscribe([this] {
      ++changing;
      scene->OnSceneGizmoOrientationChanging();
    });
    gizmo->OrientationChanged.Subscribe([this] {
      ++changed;
      scene->OnSceneGizmoOrientationChanged();
    });
    gizmo->ProjectionChanged.Subscribe([this] { ++projectionChanged; });
    Tick();
  }

  // The selection driver alone: the clicks here are the gizmo's, not the camera's.
  void AddDrivers() override { sceneObject->AddComponent<QvCommon::RuntimeSelectionInput>(); }

  // The screen pixel that shows the centre of the gizmo's render target.
  VornEngine::Vector2 GizmoCentre() const {
    // The picture sits in the top right corner of the camera's rectangle and is 96 pixels wide at
    // scale 1, so its middle is 48 in from both edges. For a rectangle of 800 by 600 at the origin
    // that is (752, 552).
    const VornEngine::Rect r = camera->PixelRect();
    const float scale = gizmo->Appearance->SceneGizmoScale();
    return {r.x + r.width - 48 * scale, r.y + r.height - 48 * scale};
  }

  VornEngine::SceneObject* gizmoObject = nullptr;
  SceneGizmo* gizmo = nullptr;
  int changing = 0;
  int changed = 0;
  int projectionChanged = 0;
};

TEST_F(SceneGizmoTest, CreationBuildsTargetOutputCollidersAndInput) {
  VornEngine::RenderTexture* texture = gizmo->RenderTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 96);
  EXPECT_EQ(texture->Height(), 96);
  EXPECT_EQ(texture->DepthBits(), 24);
  EXPECT_EQ(texture->FilterMode(), VornEngine::FilterMode::Point);
  EXPECT_EQ(gizmo->GizmoCamera()->TargetTexture(), texture);
  // One above the scene camera, so the gizmo camera comes after it in the drawing order. The empty
  // mask below keeps objects of every layer out of its picture.
  EXPECT_EQ(gizmo->GizmoCamera()->Depth(), camera->Depth() + 1);
  EXPECT_EQ(gizmo->GizmoCamera()->CullingMask(), 0);

  VornEngine::SceneObject* output = gizmo->Output();
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(output->Name(), "SceneGizmoOutput");
  // The output object is inactive and yet listed in the output camera's renderer cache, so it is
  // drawn through that cache and not as an ordinary active object.
  EXPECT_FALSE(output->ActiveSelf());
  EXPECT_EQ(output->Transform()->Parent(), camera->Transform());
  ASSERT_NE(gizmo->OutputCamera(), nullptr);
  const auto& drawn = gizmo->OutputCamera()->RenderersCache()->Renderers();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Get(), output->GetComponent<VornEngine::Renderer>());

  const auto& colliders = gizmo->Colliders();
  // On this layer the gizmo's colliders stay out of physics raycasts that use the default mask.
  EXPECT_EQ(colliders[0]->SceneObject()->Layer(), VornEngine::LayerMask::NameToLayer("Ignore Raycast"));
  ExpectNear(colliders[0]->SceneObject()->Transform()->Position(), gizmo->GetGizmoPosition());
  // Sizes are fractions of one screen scale: the cube 0.225, each cone 0.15 across, 0.3 long, 0.225 out.
  const float s = colliders[0]->Size().x / 0.225f;
  // The scale is derived from the cube as measured, so these checks hold for any camera distance
  // or window size. Index 1 is the cone on +y, 4 the one on -x, and 6 lies along z; the long side
  // of 0.3 follows the cone's axis.
  ExpectNear(colliders[1]->Size(), {0.15f * s, 0.3f * s, 0.15f * s});
  ExpectNear(colliders[1]->Center(), {0, 0.225f * s, 0});
  ExpectNear(colliders[4]->Center(), {-0.225f * s, 0, 0});
  ExpectNear(colliders[6]->Size(), {0.15f * s, 0.15f * s, 0.3f * s});
  EXPECT_NE(gizmoObject->GetComponent<SceneGizmoInput>(), nullptr);
}

TEST_F(SceneGizmoTest, ScaleChangeRebuildsTheTarget) {
  gizmo->Appearance->SetSceneGizmoScale(1.5f);
  Tick();
  // 96 * 1.5 = 144. The new scale is picked up by the frame in between.
  EXPECT_EQ(gizmo->RenderTexture()->Width(), 144);
  EXPECT_EQ(gizmo->RenderTexture()->Height(), 144);
}

// A screen can hang the gizmo from a rectangle of its own (under its top bar, say); moving the rectangle moves the gizmo
// at once, with no change of the screen's size.
TEST_F(SceneGizmoTest, TheGizmoFollowsItsAnchorRectangle) {
  VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  auto* anchor = VornEngine::SceneObject::Create("Anchor")->AddComponent<VornEngine::UI::RectTransform>();
  anchor->SetParent(static_cast<VornEngine::UI::RectTransform*>(canvas->Transform()), false);
  // Both anchors at (1, 1) with no size pin the rectangle to the canvas's top right corner, so an
  // offset of (-20, -100) lands at width - 20, height - 100.
  anchor->SetAnchorMin({1, 1});
  anchor->SetAnchorMax({1, 1});
  anchor->SetSizeDelta({0, 0});
  anchor->SetAnchoredPosition({-20, -100});
  gizmo->SceneGizmoAnchor = anchor;
  Tick();
  const auto expectAt = [this](float x, float y) {
    const VornEngine::Vector3 screen = gizmo->SceneGizmoAnchor->Position();
    EXPECT_NEAR(screen.x, x, 0.5f);
    EXPECT_NEAR(screen.y, y, 0.5f);
    // Anchor is a fraction of the screen with y counted from the top, while the rectangle's y
    // counts from the bottom. On a screen 600 high, y = 500 gives 1 - 500 / 600, about 0.167.
    EXPECT_NEAR(gizmo->Anchor.x, screen.x / static_cast<float>(VornEngine::Screen::Width()), 1e-4f);
    EXPECT_NEAR(gizmo->Anchor.y, 1 - screen.y / static_cast<float>(VornEngine::Screen::Height()), 1e-4f);
  };
  const float w = static_cast<float>(VornEngine::Screen::Width()), h = static_cast<float>(VornEngine::Screen::Height());
  expectAt(w - 20, h - 100);
  anchor->SetAnchoredPosition({-20, -300});
  Tick();
  expectAt(w - 20, h - 300);
}

TEST_F(SceneGizmoTest, GizmoCameraRunsOnlyWhileSomethingChanges) {
  // Enough quiet frames for the camera to go idle. DoSceneGizmo then asks for a new picture, and
  // the camera runs again on the next frame.
  Tick(5, 1.0f / 30.0f);
  EXPECT_FALSE(gizmo->GizmoCamera()->Enabled());
  gizmo->DoSceneGizmo();
  Tick();
  EXPECT_TRUE(gizmo->GizmoCamera()->Enabled());
}

TEST_F(SceneGizmoTest, DisableDropsTheOutputCameraAndEnableRestoresIt) {
  gizmo->SetEnabled(false);
  EXPECT_EQ(gizmo->OutputCamera(), nullptr);
  gizmo->SetEnabled(true);
  ASSERT_NE(gizmo->OutputCamera(), nullptr);
  // Exactly one renderer: enabling again must register the output once, not add it to an older
  // entry.
  EXPECT_EQ(gizmo->OutputCamera()->RenderersCache()->Renderers().size(), 1u);
}

TEST_F(SceneGizmoTest, AxisFacingTheViewerFadesAndStopsBeingPickable) {
  scene->SetCameraPosition({0, 10, 0});  // straight down at the pivot
  // The fade takes two such steps: 1 to 0.5 to 0. Only y points at the viewer from above, so x and
  // z keep full alpha.
  Tick(0.1f);
  EXPECT_FLOAT_EQ(gizmo->YAlpha(), 0.5f);
  Tick(0.1f);
  EXPECT_FLOAT_EQ(gizmo->YAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(gizmo->XAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(gizmo->ZAlpha(), 1.0f);

  gizmo->EnableColliders();
  // Both y cones, 1 and 2, drop out together; the cube at 0 and the cones of the other two axes
  // stay pickable.
  const bool expected[] = {true, false, false, true, true, true, true};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(gizmo->Colliders()[i]->Enabled(), expected[i]) << "collider " << i;
}

TEST_F(SceneGizmoTest, TurnToAxisKeepsDistanceAndRestartsWithoutSecondChanging) {
  // What a click on the +X cone asks for.
  gizmo->ChangeOrientation(Vector3::left);
  EXPECT_EQ(changing, 1);
  EXPECT_TRUE(scene->IsInputLocked());
  Tick(0.1f);
  // Asked for again while the first turn is under way: it restarts without announcing a second
  // change, and the end is announced once.
  gizmo->ChangeOrientation(Vector3::left);
  EXPECT_EQ(changing, 1);
  // Ten frames of 0.05 make half a second, enough to finish the turn. Looking left at the origin
  // from the old distance of 10 puts the camera at (10, 0, 0).
  Tick(10, 0.05f);
  ExpectNear(CameraTransform()->Position(), {10, 0, 0});
  ExpectNear(CameraTransform()->Forward(), Vector3::left);
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(scene->IsInputLocked());
}

TEST_F(SceneGizmoTest, HoverSelectsTheCubeAndReleaseTogglesProjection) {
  window->SetIsPointerOver(true);
  Input().MoveMouse(GizmoCentre());
  Tick();
  // Vector3::one stands for the cube, a unit vector for a cone and zero for nothing. Hovering also
  // makes the gizmo the active tool.
  EXPECT_EQ(gizmo->SelectedAxis(), Vector3::one);
  EXPECT_EQ(editor->Tools()->ActiveTool(), gizmo);

  // The press alone must change nothing; the projection switches on release, as the counter and
  // the camera show.
  Input().PressMouseButton(0);
  Tick();
  EXPECT_EQ(gizmo->SelectedAxis(), Vector3::one);
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_TRUE(gizmo->IsOrthographic());
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_EQ(projectionChanged, 1);

  Input().PressMouseButton(0);
  Tick();
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_FALSE(camera->Orthographic());
  EXPECT_EQ(projectionChanged, 2);
}

TEST_F(SceneGizmoTest, ProjectionButtonTogglesAndShowsTheLabel) {
  VornEngine::SceneObject* buttonObject = VornEngine::SceneObject::Create("Projection");
  buttonObject->AddComponent<VornEngine::UI::RectTransform>();
  auto* button = buttonObject->AddComponent<VornEngine::UI::Button>();
  VornEngine::SceneObject* labelObject = VornEngine::SceneObject::Create("Label");
  labelObject->AddComponent<VornEngine::UI::RectTransform>();
  labelObject->Transform()->SetParent(buttonObject->Transform(), false);
  auto* label = labelObject->AddComponent<VornEngine::UI::Text>();

  VornEngine::SceneObject* other = VornEngine::SceneObject::Create("OtherGizmo");
  // Kept inactive until BtnProjection is assigned, so the gizmo finds its button when it comes
  // alive. The label is found as the button's child.
  other->SetActive(false);
  other->AddComponent<VornEngine::Camera>();
  auto* withButton = other->AddComponent<SceneGizmo>();
  withButton->BtnProjection = button;
  other->SetActive(true);
  Tick();

  button->OnClick().Invoke();
  // The second gizmo switches the same scene camera as the fixture's one.
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_EQ(label->GetText(), "Ortho");
  button->OnClick().Invoke();
  EXPECT_FALSE(withButton->IsOrthographic());
  EXPECT_EQ(label->GetText(), "Persp");

  withButton->SetTextColor(VornEngine::Color::red);
  EXPECT_EQ(label->Color(), VornEngine::Color::red);
}

TEST_F(SceneGizmoTest, NavigationKeepsHoverFromSelecting) {
  window->SetIsPointerOver(true);
  Input().MoveMouse(GizmoCentre());
  // Set before the first frame with the pointer over the cube, so the hover never gets the chance
  // to select it.
  editor->Tools()->SetIsViewing(true);
  Tick();
  EXPECT_EQ(gizmo->SelectedAxis(), Vector3::zero);
  EXPECT_EQ(editor->Tools()->ActiveTool(), nullptr);
}

// Seen at an angle, the cones' boxes stand in front of the centre cube's faces: every point of those faces still
// picks the cube, and the cones' own tips still pick their axes.
TEST_F(SceneGizmoTest, TheCentreCubeWinsEverywhereOnItsFacesSeenAtAnAngle) {
  window->SetIsPointerOver(true);
  scene->SetCameraPosition({6, 7, -8});
  Tick(3, 1.0f / 30.0f);
  Input().MoveMouse(GizmoCentre());
  Tick();
  const VornEngine::BoxCollider* cube = gizmo->Colliders()[0].Get();
  // Maps a world point to the screen pixel where the gizmo shows it. ScreenPointToViewPoint of
  // zero tells where the screen's corner falls in the picture, and subtracting that undoes the
  // shift. If the picture's middle (48, 48) is shown at (752, 552), the corner is at (-704, -504),
  // and 48 + 704 = 752.
  const auto onScreen = [this](const Vector3& world) {
    const Vector3 picture = gizmo->GizmoCamera()->WorldToScreenPoint(world);
    const Vector3 origin = gizmo->ScreenPointToViewPoint(Vector3::zero);
    return VornEngine::Vector2{picture.x - origin.x, picture.y - origin.y};
  };
  const Vector3 toViewer = -CameraTransform()->Forward();
  const float half = cube->Size().x / 2;
  const Vector3 centre = cube->Transform()->TransformPoint(cube->Center());
  const Vector3 normals[] = {Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward, Vector3::back};
  int picked = 0;
  for (const Vector3& n : normals) {
    // Skips faces turned away from the viewer, whose points could not be clicked.
    if (Vector3::Dot(n, toViewer) <= 0) continue;
    // The helper axis must not be parallel to the normal, or the cross product below would be
    // zero; up therefore gives way to right on the two y faces.
    const Vector3 t1 = std::abs(n.y) > 0 ? Vector3::right : Vector3::up;
    const Vector3 t2 = Vector3::Cross(n, t1);
    for (float u : {-0.7f, -0.3f, 0.0f, 0.3f, 0.7f}) {
      for (float v : {-0.7f, -0.3f, 0.0f, 0.3f, 0.7f}) {
        // The factor 1 on the normal puts the point on the face, and u and v spread it up to 70 %
        // of the way to the edges.
        Input().MoveMouse(onScreen(centre + (n + t1 * u + t2 * v) * half));
        Tick();
        ++picked;
        EXPECT_EQ(gizmo->SelectedAxis(), Vector3::one) << "face " << n.x << "," << n.y << "," << n.z << " at " << u
                                                       << "," << v;
      }
    }
  }
  // Three faces with 5 * 5 points each. Without this count, a view that skipped faces would pass
  // unnoticed.
  EXPECT_EQ(picked, 75) << "three faces seen";
  // The up cone's tip, above the cube.
  const VornEngine::BoxCollider* up = gizmo->Colliders()[1].Get();
  // 0.4 of the length above the middle is close to the tip: in units of the screen scale 0.225 +
  // 0.12 = 0.345, well above the cube's top at 0.1125.
  Input().MoveMouse(onScreen(up->Transform()->TransformPoint(up->Center() + Vector3::up * (up->Size().y * 0.4f))));
  Tick();
  EXPECT_EQ(gizmo->SelectedAxis(), Vector3::up);
}

// A scriptable pipeline's camera utility keeps the gizmo's picture clear of the background and of post-processing,
// resets its culling mask, and a post-processing switch of the scene camera lays the gizmo out again.
TEST_F(SceneGizmoTest, APipelineCameraUtilityPreparesTheGizmoCameraAndRelaysPostProcessing) {
  // Must exist before the gizmo is added, since the recorded calls are checked right after
  // AddComponent, with no frame between. Their order is part of the check.
  QvCommon::Tests::FakeRenderPipelineCameraUtility utility;
  VornEngine::SceneObject* other = VornEngine::SceneObject::Create("PipelineGizmo");
  other->AddComponent<VornEngine::Camera>();
  auto* withUtility = other->AddComponent<SceneGizmo>();
  EXPECT_EQ(utility.calls, (std::vector<std::string>{"SetBackgroundColor clear", "EnablePostProcessing off",
                                                     "ResetCullingMask"}));
  Tick();
  // Serves only for comparing addresses; the rebuild replaces the texture, so it must not be read
  // through this pointer afterwards.
  const VornEngine::RenderTexture* before = withUtility->RenderTexture();
  utility.PostProcessingEnabled().Raise(other->GetComponent<VornEngine::Camera>(), true);
  EXPECT_EQ(withUtility->RenderTexture(), before) << "another camera's switch changes nothing";
  utility.PostProcessingEnabled().Raise(camera, true);
  EXPECT_NE(withUtility->RenderTexture(), before) << "the scene camera's switch rebuilds the layout";
  // Destroyed immediately and not at the end of a frame, so the gizmo is already gone when the
  // utility raises its event once more.
  VornEngine::Object::DestroyImmediate(other);
  utility.PostProcessingEnabled().Raise(camera, false);  // no handler is left behind
}

// The gizmo camera's picture, drawn through the offscreen GL context.
class SceneGizmoPixelTest : public SceneGizmoTest {
 protected:
  // The pixels can only be read back if something really draws them, which takes the GL device.
  bool UsesGlDevice() const override { return true; }
};

TEST_F(SceneGizmoPixelTest, TheRenderTextureShowsTheCubeOnAClearBackground) {
  ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
  // The gizmo camera goes idle when nothing changes, so a picture is asked for and frames are run
  // before the pixels are read.
  gizmo->DoSceneGizmo();
  Tick();
  Tick();
  VornEngine::RenderTexture* texture = gizmo->RenderTexture();
  ASSERT_NE(texture, nullptr);
  const VornEngine::PixelBuffer& pixels = texture->CpuPixels();
  const int w = texture->Width();
  const int h = texture->Height();
  const VornEngine::Color32 centre = pixels.Colors[pixels.IndexOf(w / 2, h / 2)];
  EXPECT_GT(centre.a, 100) << "the centre cube covers the middle of the picture";
  EXPECT_GT(static_cast<int>(centre.r) + centre.g + centre.b, 0);
  // One pixel in from each border. Alpha 0 there shows that the background was cleared and that
  // the gizmo does not reach the corners.
  const std::pair<int, int> corners[] = {{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}};
  for (const auto& [x, y] : corners) {
    EXPECT_EQ(pixels.Colors[pixels.IndexOf(x, y)].a, 0) << x << "," << y << " should stay clear";
  }
}

}  // namespace
}  // namespace Arbelt::QvHandles
