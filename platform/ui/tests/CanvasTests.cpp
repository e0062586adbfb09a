/*
 * Checks the layout side of canvases: size and place as overlay or camera canvas, scale factors,
 * nesting, sorting, canvas groups and the rebuild queue. Most tests set the screen or a property,
 * call Tick where the result is worked out per frame, and compare corners or counters. Some read a
 * result without a Tick on purpose, which pins that the setter itself takes effect at once. The
 * "writes nothing" checks clear a changed flag and look for it after a quiet frame.
 */
#include <array>
#include <cmath>

#include "platform/engine/LogType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ICanvasElement.h"
#include "platform/ui/tests/UiLayoutFixture.h"

namespace VornEngine::UI::Testing {
namespace {

// Adds canvas builders to the layout fixture, and two checks that tell a canvas filling a camera's
// view from one lying flat on the screen.
class CanvasTest : public UiLayoutTest {
 protected:
  Canvas* NewCanvas(const std::string& name = "Canvas") {
    return SceneObject::Create(name)->AddComponent<Canvas>();
  }
  static RectTransform& RectOf(Component& c) { return static_cast<RectTransform&>(*c.Transform()); }

  // The camera may be null: the canvas then keeps its camera mode but behaves as an overlay, which
  // the fallback test relies on.
  Canvas* NewCameraCanvas(Camera* camera, float planeDistance) {
    Canvas* canvas = NewCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetPlaneDistance(planeDistance);
    canvas->SetWorldCamera(camera);
    return canvas;
  }

  // The canvas's corners land on the corners of the camera's viewport, planeDistance in front of it.
  static void ExpectFillsView(Canvas& canvas, const Camera& camera) {
    std::array<Vector3, 4> corners;
    RectOf(canvas).GetWorldCorners(corners);
    const VornEngine::Rect view = camera.PixelRect();
    // Listed in the order GetWorldCorners fills: lower left, upper left, upper right, lower right.
    // The comparison goes by index, so another order would fail even for the right rectangle.
    const std::array<Vector2, 4> expected{view.Min(), Vector2{view.XMin(), view.YMax()}, view.Max(),
                                          Vector2{view.XMax(), view.YMin()}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
      Vector3 screen = camera.WorldToScreenPoint(corners[i]);
      EXPECT_NEAR(screen.x, expected[i].x, 0.01f) << "corner " << i;
      EXPECT_NEAR(screen.y, expected[i].y, 0.01f) << "corner " << i;
      // The z of a screen point is its distance in front of the camera, so this holds the canvas
      // to its plane and not just to the right outline.
      EXPECT_NEAR(screen.z, canvas.PlaneDistance(), 1e-3f) << "corner " << i;
    }
    EXPECT_TRUE(RectOf(canvas).Rotation() == camera.Transform()->Rotation());
  }

  static void ExpectOverlay(Canvas& canvas, float width, float height) {
    std::array<Vector3, 4> corners;
    RectOf(canvas).GetWorldCorners(corners);
    // An overlay has its lower left corner at the world origin, with one world unit to a pixel.
    // The comparison is exact, without a tolerance.
    EXPECT_EQ(corners, (std::array<Vector3, 4>{Vector3{0, 0, 0}, {0, height, 0}, {width, height, 0}, {width, 0, 0}}));
  }
};

TEST_F(CanvasTest, OverlayCornersAreScreenPixelsFollowingResizesAndScale) {
  SetScreen(800, 600, 96);
  Canvas* canvas = NewCanvas();
  RectTransform* panel = NewRect("Panel", &RectOf(*canvas), {0, 0});
  // Anchored to the right half of its parent at full height, so its corners show whether children
  // follow the canvas's size and scale.
  panel->SetAnchorMin({0.5f, 0});
  panel->SetAnchorMax({1, 1});
  std::array<Vector3, 4> corners;
  RectOf(*canvas).GetWorldCorners(corners);
  // Read before any Tick: a new overlay must have the screen's size straight away.
  EXPECT_EQ(corners, (std::array<Vector3, 4>{Vector3{0, 0, 0}, {0, 600, 0}, {800, 600, 0}, {800, 0, 0}}));

  SetScreen(1000, 500, 96);
  canvas->SetScaleFactor(2);
  Tick();
  // 1000 x 500 pixels at scale 2 are 500 x 250 canvas units, while the world corners stay in
  // pixels.
  EXPECT_EQ(RectOf(*canvas).SizeDelta(), (Vector2{500, 250}));
  RectOf(*canvas).GetWorldCorners(corners);
  EXPECT_EQ(corners[2], (Vector3{1000, 500, 0}));
  panel->GetWorldCorners(corners);
  // The panel's left edge is half of 500 units, which is 250, times the scale of 2: pixel 500.
  EXPECT_EQ(corners[0], (Vector3{500, 0, 0}));
  EXPECT_EQ(corners[2], (Vector3{1000, 500, 0}));
  EXPECT_EQ(RectOf(*canvas).DrivenByObject(), canvas);

  // A steady screen writes nothing.
  RectOf(*canvas).SetHasChanged(false);
  Tick();
  EXPECT_FALSE(RectOf(*canvas).HasChanged());
}

TEST_F(CanvasTest, CameraCanvasFillsTheViewAndFollowsTheCamera) {
  SetScreen(800, 600, 96);
  auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->Transform()->SetPosition({0, 0, -10});
  camera->SetFieldOfView(90);
  Canvas* canvas = NewCameraCanvas(camera, 10);
  // A 90 degree view is as high as twice the distance.
  std::array<Vector3, 4> corners;
  RectOf(*canvas).GetWorldCorners(corners);
  // Half the view's height at distance 10 is 10 * tan(45°) = 10, and half its width is 10 * 800 /
  // 600 = 13.333. The camera stands at z -10, so the canvas plane falls on z 0.
  EXPECT_NEAR(corners[0].x, -13.333f, 1e-3f);
  EXPECT_NEAR(corners[0].y, -10.0f, 1e-3f);
  EXPECT_NEAR(corners[0].z, 0.0f, 1e-3f);
  // The size stays in pixels although the view is 20 world units high; the transform's scale makes
  // up the difference, 20 / 600 per unit.
  EXPECT_EQ(RectOf(*canvas).SizeDelta(), (Vector2{800, 600}));
  EXPECT_EQ(canvas->PixelRect(), (VornEngine::Rect{0, 0, 800, 600}));
  ExpectFillsView(*canvas, *camera);

  // A steady camera writes nothing.
  RectOf(*canvas).SetHasChanged(false);
  Tick();
  EXPECT_FALSE(RectOf(*canvas).HasChanged());

  // Moved, turned, on a resized screen, drawing into its right half; the scaler matches that half, not the screen.
  camera->Transform()->SetPosition({5, 1, 2});
  camera->Transform()->SetRotation(Quaternion::Euler(10, 90, 0));
  camera->SetRect({0.5f, 0, 0.5f, 1});
  SetScreen(1000, 500, 96);
  auto* scaler = canvas->SceneObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({250, 250});
  scaler->SetMatchWidthOrHeight(0);
  Tick();
  // The viewport is the right half of 1000 x 500, so 500 x 500. Matching width alone gives 500 /
  // 250 = 2, where the whole screen's width would give 4.
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
  EXPECT_EQ(RectOf(*canvas).SizeDelta(), (Vector2{250, 250}));
  ExpectFillsView(*canvas, *camera);

  camera->SetOrthographic(true);
  // An orthographic view is equally large at any distance, so moving the plane to 50 must change
  // the depth of the corners and not their place on the screen.
  canvas->SetPlaneDistance(50);
  Tick();
  ExpectFillsView(*canvas, *camera);
}

TEST_F(CanvasTest, CameraCanvasWithoutAUsableCameraIsAnOverlayAndClonesKeepTheCamera) {
  SetScreen(800, 600, 96);
  Canvas* canvas = NewCameraCanvas(nullptr, 10);
  ExpectOverlay(*canvas, 800, 600);

  auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->Transform()->SetPosition({0, 0, -10});
  canvas->SetWorldCamera(camera);
  ExpectFillsView(*canvas, *camera);
  // The camera lies outside the cloned object, so the copy must refer to the same camera and not
  // to a clone or to nothing.
  SceneObject* copy = Object::Instantiate(canvas->SceneObject());
  EXPECT_EQ(copy->GetComponent<Canvas>()->WorldCamera(), camera);

  // A perspective view has no size at the eye.
  canvas->SetPlaneDistance(0);
  ExpectOverlay(*canvas, 800, 600);
  canvas->SetPlaneDistance(10);
  ExpectFillsView(*canvas, *camera);

  // Destroying the camera makes the stored reference read as null. The rotation taken from the
  // camera must go as well, or the overlay would keep the camera's turn.
  Object::DestroyImmediate(camera->SceneObject());
  Tick();
  EXPECT_EQ(canvas->WorldCamera(), nullptr);
  ExpectOverlay(*canvas, 800, 600);
  EXPECT_TRUE(RectOf(*canvas).Rotation() == Quaternion::identity);
}

TEST_F(CanvasTest, NestedCanvasesReadTheRootAndScaleFactorsMustBePositive) {
  Canvas* root = NewCanvas("Root");
  Canvas* nested = NewCanvas("Nested");
  RectOf(*nested).SetParent(&RectOf(*root), false);
  root->SetScaleFactor(1.5f);
  EXPECT_TRUE(root->IsRootCanvas());
  EXPECT_FALSE(nested->IsRootCanvas());
  EXPECT_EQ(nested->RootCanvas(), root);
  // Nested was never given a factor of its own; the value comes from the root.
  EXPECT_FLOAT_EQ(nested->ScaleFactor(), 1.5f);
  EXPECT_EQ(Canvas::FindFor(*nested->SceneObject()), nested);
  EXPECT_THROW(root->SetScaleFactor(0), ArgumentException);
  // NaN compares false with every number, so a check written as "<= 0" alone would let it through.
  EXPECT_THROW(root->SetScaleFactor(NAN), ArgumentException);
  // A refused value leaves the earlier factor in place.
  EXPECT_FLOAT_EQ(root->ScaleFactor(), 1.5f);

  // A disabled canvas no longer counts as an ancestor, so the nested one becomes a root itself.
  root->SetEnabled(false);
  EXPECT_TRUE(nested->IsRootCanvas());
}

TEST_F(CanvasTest, SortingOrderIsClampedAndRenderOrderFollowsIt) {
  Canvas* a = NewCanvas("A");
  Canvas* b = NewCanvas("B");
  a->SetSortingOrder(1000);
  b->SetSortingOrder(-40000);
  // The order is held to the range of a signed 16-bit number, whose lowest value is -32768.
  EXPECT_EQ(b->SortingOrder(), -32768);
  Tick();
  // Render order is a rank counted from 0, not the sorting order itself. B was created second, so
  // creation order cannot account for the result.
  EXPECT_EQ(b->RenderOrder(), 0);
  EXPECT_EQ(a->RenderOrder(), 1);
}

TEST_F(CanvasTest, ScalerFactorPerMode) {
  // Blending at 0.5 expects 1, the geometric mean of 2 and 0.5; a plain average would give 1.25.
  // Expand takes the smaller ratio and Shrink the larger. A reference resolution of zero has no
  // ratio and falls back to 1.
  struct Case {
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    Vector2 reference;
    float expected;
  };
  // Screen 1920 x 540 at 144 dpi: width ratio 2, height ratio 0.5 against 960 x 1080.
  const Case cases[] = {
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {960, 1080}, 2},
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, {960, 1080}, 0.5f},
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {960, 1080}, 1},
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0, {960, 1080}, 0.5f},
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0, {960, 1080}, 2},
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {0, 0}, 1},
      {CanvasScaler::ScaleMode::ConstantPhysicalSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {960, 1080}, 2},
      {CanvasScaler::ScaleMode::ConstantPixelSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {960, 1080}, 1.25f},
  };
  SetScreen(1920, 540, 144);
  Canvas* canvas = NewCanvas();
  auto* scaler = canvas->SceneObject()->AddComponent<CanvasScaler>();
  // Set once, yet expected in the ConstantPixelSize case alone: the other modes work their factor
  // out and must not mix this one in.
  scaler->SetScaleFactor(1.25f);
  // One scaler serves all the cases, so each sets mode, match, blend and reference again and
  // nothing is left over from the case before.
  for (const Case& c : cases) {
    scaler->SetUiScaleMode(c.mode);
    scaler->SetScreenMatchMode(c.match);
    scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
    scaler->SetReferenceResolution(c.reference);
    Tick();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.expected) << static_cast<int>(c.mode) << " " << c.matchWidthOrHeight;
    // The canvas size follows the factor: at 2 it is 960 x 270 units, at 0.5 it is 3840 x 1080.
    EXPECT_EQ(RectOf(*canvas).SizeDelta(), (Vector2{1920 / c.expected, 540 / c.expected}));
  }
  EXPECT_THROW(scaler->SetScaleFactor(0), ArgumentException);
}

TEST_F(CanvasTest, GroupsCombineUpToOneIgnoringItsParentsAndTellTheObjectsBelow) {
  Canvas* canvas = NewCanvas();
  RectTransform* outer = NewRect("Outer", &RectOf(*canvas));
  RectTransform* inner = NewRect("Inner", outer);
  RectTransform* leaf = NewRect("Leaf", inner);
  auto* counter = leaf->SceneObject()->AddComponent<NoticeCounter>();
  auto* outerGroup = outer->SceneObject()->AddComponent<CanvasGroup>();
  auto* innerGroup = inner->SceneObject()->AddComponent<CanvasGroup>();
  // Taken after both groups were added, so notices caused by adding them do not count.
  int notices = counter->groupChanges;

  outerGroup->SetAlpha(0.5f);
  innerGroup->SetAlpha(0.5f);
  outerGroup->SetInteractable(false);
  outerGroup->SetBlocksRaycasts(false);
  // Four property changes, one notice each. The counter sits on the leaf, two levels below the
  // outer group, so notices must travel down through the inner one.
  EXPECT_EQ(counter->groupChanges, notices + 4);
  // Alphas multiply along the way up: 0.5 * 0.5 = 0.25. For interaction and ray casts, a single
  // group that says no is enough.
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*leaf->SceneObject()), 0.25f);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(*leaf->SceneObject()));
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*leaf->SceneObject()));

  // The walk upwards now ends at the inner group, so its own alpha of 0.5 counts alone and the
  // outer group's two refusals no longer reach the leaf.
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*leaf->SceneObject()), 0.5f);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(*leaf->SceneObject()));
  EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*leaf->SceneObject()));
  // Alpha is held to at most 1 instead of being refused.
  innerGroup->SetAlpha(2);
  EXPECT_FLOAT_EQ(innerGroup->Alpha(), 1);
}

TEST_F(CanvasTest, CanvasComingAndGoingTellsTheBehavioursBelow) {
  Canvas* canvas = NewCanvas();
  RectTransform* leaf = NewRect("Leaf", &RectOf(*canvas));
  auto* counter = leaf->SceneObject()->AddComponent<NoticeCounter>();
  canvas->SetEnabled(false);
  canvas->SetEnabled(true);
  // One notice for the canvas going and one for it coming back.
  EXPECT_EQ(counter->hierarchyChanges, 2);
}

// A queued element rebuilt in order, refusing graphic requests made during the graphic steps.
class StepRecorder : public UIBehaviour, public ICanvasElement {
 public:
  std::vector<CanvasUpdate> steps;
  int layoutDone = 0;
  int graphicsDone = 0;
  bool requeueGraphics = false;
  void Rebuild(CanvasUpdate executing) override {
    steps.push_back(executing);
    // LatePreRender is the last graphic step, so a request accepted here would ask for a rebuild
    // in the middle of the one still running.
    if (executing == CanvasUpdate::LatePreRender && requeueGraphics) {
      EXPECT_TRUE(CanvasUpdateRegistry::IsRebuildingGraphics());
      CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
    }
  }
  void LayoutComplete() override { ++layoutDone; }
  void GraphicUpdateComplete() override { ++graphicsDone; }
};

TEST_F(CanvasTest, QueuedElementsRunOnceInStepOrder) {
  RegisterComponentType<StepRecorder, UIBehaviour>({.fullName = "Tavrin.Testing.StepRecorder"});
  auto* element = NewRect("Element", nullptr)->SceneObject()->AddComponent<StepRecorder>();
  CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*element);
  // Queued for layout a second time on purpose: the steps below must still appear once.
  CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*element);
  CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*element);
  element->requeueGraphics = true;
  Tick();
  // The layout queue gives the first three steps and the graphic queue the last two, with layout
  // finished before graphics begin.
  EXPECT_EQ(element->steps, (std::vector<CanvasUpdate>{CanvasUpdate::Prelayout, CanvasUpdate::Layout,
                                                       CanvasUpdate::PostLayout, CanvasUpdate::PreRender,
                                                       CanvasUpdate::LatePreRender}));
  EXPECT_EQ(element->layoutDone, 1);
  EXPECT_EQ(element->graphicsDone, 1);
  // The request made from inside the graphic step is refused with this logged error.
  ExpectLog(LogType::Error, "while graphics are being rebuilt");
  Tick();
  // Still five steps after another frame: the queues were emptied, and the refused request was not
  // kept for later.
  EXPECT_EQ(element->steps.size(), 5u);
  EXPECT_FALSE(CanvasUpdateRegistry::IsRebuildingLayout());
}

}  // namespace
}  // namespace VornEngine::UI::Testing
