/*
 * Works the UV resize handle with simulated touches on a real canvas and checks the size, corner
 * and rotation it reports. The fixture subscribes to both events of the handle: changing collects
 * the reports made during a drag, changed those made when it ends. Drag leaves the finger down, so
 * a test can inspect or interrupt the gesture before Release lifts it. Rectangles go in relative
 * to the view's centre and are reported from its lower-left corner, a shift of (256, 256).
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/Tapwell.h"
#include "mesh/UVResizeHandle.h"
#include "mesh/UVResizeHandleBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

// A 1024 × 768 screen with the 512 × 512 view image centred on it, so the handle frame's origin (the image's
// lower-left corner) lies at screen (256, 128); the content transform unpanned and unzoomed.
class UVResizeHandleTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(1024, 768, 160);
    Input().SetTouchSupported(true);
    Input().SetMousePresent(false);
    SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    UIFactory::CreateEventSystem();
    canvas = UIFactory::CreateCanvas();
    auto* canvasRect = canvas->SceneObject()->GetComponent<RectTransform>();
    VornEngine::UI::Image* image = UIFactory::CreateImage(canvasRect);
    image->SceneObject()->SetName("UVView");
    view = image->SceneObject()->GetComponent<RectTransform>();
    view->SetSizeDelta({512, 512});
    content = SceneObject::Create("Content")->AddComponent<RectTransform>();
    content->SetParent(view, false);
    handle = UVResizeHandleBuilder::Build(*view, *canvas, *content);
    handle->OnUVHandleChanging.Subscribe([this](UVHandleSizeChange change) { changing.push_back(change); });
    handle->OnUVHandleChanged.Subscribe([this](UVHandleSizeChange change) { changed.push_back(change); });
    // The flag is static and outlives the handle, so it is reset here and again in TearDown to
    // keep one test from blocking the next.
    UVResizeHandle::ModalShown = false;
    Tick();
    // Lower-left corner (100, 100), 100 × 100.
    handle->SetRectangle({-156, -156}, {-56, -56});
  }
  void TearDown() override {
    UVResizeHandle::ModalShown = false;
    EngineTest::TearDown();
  }

  static Vector2 OnScreen(const UVResizeHandle::Rect& rect) {
    return VornEngine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, rect->Position());
  }
  // Presses at `from`, drags by `by` over two frames, and keeps holding.
  void Drag(Vector2 from, Vector2 by) {
    Input().BeginTouch(0, from);
    Tick();
    // Stops halfway so that the travel spans two moves. A handle that counted just the last move
    // would report half the distance.
    Input().MoveTouch(0, from + by / 2.0f);
    Tick();
    Input().MoveTouch(0, from + by);
    Tick();
  }
  void Release() {
    Input().EndTouch(0);
    Tick();
    Tick();
  }

  VornEngine::UI::Canvas* canvas = nullptr;
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  UVResizeHandle* handle = nullptr;
  std::vector<UVHandleSizeChange> changing;
  std::vector<UVHandleSizeChange> changed;
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_F(UVResizeHandleTest, SetRectangleWidensThinSidesAboutTheirCentre) {
  // The box is 10 wide and is widened to 60 about its centre at x = -45, so its left side moves to
  // -75. The height of 100 is enough and stays.
  handle->SetRectangle({-50, -50}, {-40, 50});
  EXPECT_EQ(handle->width, 60);
  EXPECT_EQ(handle->height, 100);
  ExpectNear(handle->position, {-75 + 256, -50 + 256}, "corner");
  EXPECT_EQ(handle->rotation, 0);
  ExpectNear(OnScreen(handle->SelfRect), Vector2(-45, 0) + Vector2(512, 384), "centred on the box");
}

TEST_F(UVResizeHandleTest, EachGripFollowsItsRule) {
  struct Case {
    // A pointer to member, so that the table can name a grip and the loop can look it up on the
    // current handle.
    UVResizeHandle::Rect UVResizeHandle::*grip;
    Vector2 by;
    Vector2 size;
    Vector2 corner;
  };
  // A side grip moves its own side: BM dragged up by 10 cuts the height to 90 and lifts the corner
  // to 110. A corner grip keeps the box square, takes the larger travel and holds the opposite
  // corner: BR by (10, -30) gives 130 x 130 with the lower-left corner at y = 70. SelfRect moves
  // the box without resizing it.
  const std::vector<Case> cases = {
      {&UVResizeHandle::TM, {0, 10}, {100, 110}, {100, 100}},
      {&UVResizeHandle::BM, {0, 10}, {100, 90}, {100, 110}},
      {&UVResizeHandle::ML, {10, 0}, {90, 100}, {110, 100}},
      {&UVResizeHandle::MR, {10, 0}, {110, 100}, {100, 100}},
      {&UVResizeHandle::TR, {50, 10}, {150, 150}, {100, 100}},
      {&UVResizeHandle::TL, {-20, 10}, {120, 120}, {80, 100}},
      {&UVResizeHandle::BL, {-20, -10}, {120, 120}, {80, 80}},
      {&UVResizeHandle::BR, {10, -30}, {130, 130}, {100, 70}},
      {&UVResizeHandle::SelfRect, {15, -5}, {100, 100}, {115, 95}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((handle->*c.grip)->SceneObject()->Name());
    handle->SetRectangle({-156, -156}, {-56, -56});
    // Cleared after the rectangle is reset, so the lists hold the reports of this drag alone.
    changing.clear();
    changed.clear();
    Drag(OnScreen(handle->*c.grip), c.by);
    ASSERT_FALSE(changing.empty());
    ExpectNear(changing.back().NewSize, c.size, "size");
    ExpectNear(changing.back().NewPosition, c.corner, "corner");
    ExpectNear(changing.back().OldPosition, {100, 100}, "old corner");
    ExpectNear(changing.back().RotatePoint, {0, 0}, "rotate point");
    Release();
    ASSERT_EQ(changed.size(), 1u);
    ExpectNear(changed[0].NewSize, c.size, "released size");
  }
}

TEST_F(UVResizeHandleTest, TheTravelIsMeasuredInHandleUnitsWhenZoomed) {
  content->SetLocalScale({2, 2, 2});
  Drag(OnScreen(handle->MR), {10, 0});
  ASSERT_FALSE(changing.empty());
  // Ten pixels on screen widen the handle by 10 although the content is scaled by 2: the travel is
  // not divided by the zoom.
  EXPECT_NEAR(changing.back().NewSize.x, 110, 1e-3);
}

TEST_F(UVResizeHandleTest, TheRotationGripPointsFromTheCentre) {
  const Vector2 centre = OnScreen(handle->SelfRect);
  const Vector2 grip = OnScreen(handle->ROT);
  // Angles count counter-clockwise from straight up, so left is 90 and right is -90. The grip
  // position read before the loop holds for each pass, because SetRectangle puts the rotation back
  // to 0.
  for (const auto& [target, angle] : std::vector<std::pair<Vector2, float>>{
           {centre + Vector2(-80, 0), 90}, {centre + Vector2(80, 0), -90}, {centre + Vector2(0, 120), 0}}) {
    handle->SetRectangle({-156, -156}, {-56, -56});
    changing.clear();
    Drag(grip, target - grip);
    ASSERT_FALSE(changing.empty());
    EXPECT_NEAR(changing.back().NewRotation, angle, 1e-3);
    ExpectNear(changing.back().NewSize, {100, 100}, "size kept");
    Release();
  }
}

TEST_F(UVResizeHandleTest, ASecondFingerOrAModalEndsTheDragWithOneChange) {
  Drag(OnScreen(handle->SelfRect), {10, 10});
  Input().BeginTouch(1, {900, 700});
  Tick();
  Tick();
  // The drag ended when the second finger came down, with the first still pressed. Lifting the
  // first later must not report a second change, which the count after Release confirms.
  EXPECT_EQ(changed.size(), 1u);
  EXPECT_FALSE(handle->InUse());
  Input().EndTouch(1);
  Release();
  EXPECT_EQ(changed.size(), 1u);

  handle->SetRectangle({-156, -156}, {-56, -56});
  Drag(OnScreen(handle->SelfRect), {10, 10});
  UVResizeHandle::ModalShown = true;
  Tick();
  Tick();
  // The count runs on from the first half of the test, so 2 means one more change, caused by the
  // modal.
  EXPECT_EQ(changed.size(), 2u);
  UVResizeHandle::ModalShown = false;
  Release();
  EXPECT_EQ(changed.size(), 2u);
}

TEST_F(UVResizeHandleTest, APressNotOnTheViewImageOrOnAHiddenHandleGrabsNothing) {
  // A second finger at the press, then a press off the image, then one on a panel above the image.
  Input().BeginTouch(1, {900, 700});
  Tick();
  Drag(OnScreen(handle->SelfRect), {10, 10});
  Input().EndTouch(1);
  Release();
  // The image covers x from 256 to 768 and y from 128 to 640 on screen, so this press misses it.
  Drag({100, 100}, {10, 10});
  Release();
  VornEngine::UI::Image* cover = UIFactory::CreateImage(canvas->SceneObject()->GetComponent<RectTransform>());
  cover->SceneObject()->GetComponent<RectTransform>()->SetSizeDelta({1024, 768});
  Drag(OnScreen(handle->SelfRect), {10, 10});
  Release();
  // A hidden handle (nothing selected) is not there to be grabbed.
  cover->SceneObject()->SetActive(false);
  // The cover is switched off first; otherwise it would block the press and the hidden handle
  // would not be what is tested.
  handle->SetShowHandle(false);
  Drag(OnScreen(handle->SelfRect), {10, 10});
  Release();
  // The lists are not cleared between the four attempts, so a grab in any of them would show here.
  EXPECT_TRUE(changing.empty());
  EXPECT_TRUE(changed.empty());
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
