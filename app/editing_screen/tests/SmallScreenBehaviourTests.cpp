// The screen's small helpers: tapped links, the safe-area fitter and the touch sensitivity slider.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editing_screen/CanvasHelper.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/SceneViewEntry.h"
#include "app/editing_screen/TextLinkHandler.h"
#include "app/editing_screen/junkscript.h"
#include "core/ExposeToEditor.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/device/Services.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/ui/Image.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using VornEngine::Rect;
using VornEngine::SceneObject;
using VornEngine::Screen;
using VornEngine::Vector2;
namespace UI = VornEngine::UI;

// Exercises small screen components against a simulated screen, a simulated mouse and a recording
// URL opener, then reads back anchors, sprites, child transforms and recorded requests. Tests
// build their own objects, using NewCanvas and Child to place rects under a canvas, and then
// either run frames or call the component's update method directly. Besides links and the safe
// area, they cover the preview picture of a scene row and a rectangle packing trial. Screen size
// and safe area are static state, so the safe-area test sets both before it creates its canvas.
class SmallScreenBehaviourTest : public Testing::EngineTest {
 protected:
  UI::Canvas* NewCanvas() { return UI::UIFactory::CreateCanvas(); }
  // A screen point on the text's first link, found the way a finger would: by trying the screen.
  static Vector2 PointOnLink(UI::Vesk_Text& text) {
    // The scan moves in steps of 4 pixels, so the link must be larger than that to be found
    // reliably. Index 0 is the first link, and the null camera suits a canvas drawn straight onto
    // the screen.
    for (float y = 0; y < static_cast<float>(Screen::Height()); y += 4) {
      for (float x = 0; x < static_cast<float>(Screen::Width()); x += 4) {
        if (text.FindIntersectingLink({x, y}, nullptr) == 0) return {x, y};
      }
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so a point still has to be
    // returned.
    ADD_FAILURE() << "no point on the link";
    return {};
  }
  static UI::RectTransform* Child(const char* name, UI::Canvas& canvas) {
    SceneObject* object = SceneObject::Create(name);
    auto* rect = object->AddComponent<UI::RectTransform>();
    rect->SetParent(canvas.Transform(), false);
    return rect;
  }
};

TEST_F(SmallScreenBehaviourTest, ATappedLinkOpensOnlyWebAndMailAddresses) {
  UI::Canvas* canvas = NewCanvas();
  UI::RectTransform* rect = Child("Notice", *canvas);
  rect->SetSizeDelta({600, 60});
  auto* text = rect->SceneObject()->AddComponent<UI::TyxoVui>();
  // Rich text is switched off first so that the check below proves the handler switches it on.
  // Without it the link markup would be shown as plain characters.
  text->SetRichText(false);
  text->SetFontSize(20);
  rect->SceneObject()->AddComponent<TextLinkHandler>();
  EXPECT_TRUE(text->RichText());
  Tick();

  struct Case {
    const char* address;
    bool opened;
  };
  const Case cases[] = {{"https://example.org/help", true},
                        {"mailto:help@example.org", true},
                        {"file:///etc/passwd", false},
                        {"javascript:alert(1)", false},
                        {"; rm -rf ~", false}};
  std::vector<std::string> allowed;
  for (const Case& c : cases) {
    text->SetText(std::string("<link=\"") + c.address + "\">open</link>");
    // The links must be laid out for the new text before the scan, otherwise it would search the
    // previous row's layout.
    text->ForceMeshUpdate();
    const Vector2 onLink = PointOnLink(*text);
    // Press and release get a frame each, so every row begins with the button up and its press is
    // a new one.
    Input().MoveMouse(onLink);
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
    if (c.opened) allowed.emplace_back(c.address);
    // An ASSERT guards the call to back(), which must not run on an empty list.
    ASSERT_FALSE(Device::Services::RecordedUrlOpener().Requests().empty()) << c.address;
    EXPECT_EQ(Device::Services::RecordedUrlOpener().Requests().back(), c.address);
  }
  // Requests holds all five addresses, refused ones included, while Opened holds only the two that
  // use https and mailto.
  EXPECT_EQ(Device::Services::RecordedUrlOpener().Opened(), allowed);
  EXPECT_EQ(Device::Services::RecordedUrlOpener().Requests().size(), std::size(cases));

  // A press beside the link opens nothing.
  Input().MoveMouse({5, 5});
  Input().PressMouseButton(0);
  Tick();
  // The count is still five, so a press off the link does not even make a request.
  EXPECT_EQ(Device::Services::RecordedUrlOpener().Requests().size(), std::size(cases));
}

TEST_F(SmallScreenBehaviourTest, TheSafeAreaChildIsAnchoredToTheSafeAreaAndFollowsIt) {
  Screen::SetSimulated(1000, 2000, 400);
  Screen::SetSimulatedSafeArea(Rect{0, 100, 1000, 1800});
  UI::Canvas* canvas = NewCanvas();
  UI::RectTransform* safe = Child("SafeArea", *canvas);
  // The canvas is switched off so that safeAreaTransform is set before the helper first runs.
  canvas->SceneObject()->SetActive(false);
  auto* helper = canvas->SceneObject()->AddComponent<CanvasHelper>();
  helper->safeAreaTransform = safe;
  canvas->SceneObject()->SetActive(true);
  Tick();
  // The anchors are the safe area divided by the screen size: 100 / 2000 gives 0.05 at the bottom,
  // and (100 + 1800) / 2000 gives 0.95 at the top.
  EXPECT_EQ(safe->AnchorMin(), (Vector2{0, 0.05f}));
  EXPECT_EQ(safe->AnchorMax(), (Vector2{1, 0.95f}));

  int announced = 0;
  VornEngine::ScopedConnection changed(
      CanvasHelper::OnResolutionOrOrientationChanged.Subscribe([&] { ++announced; }));
  // Only the safe area changes here, so the anchors move to 50 / 1000 and 950 / 1000 across, but
  // no resolution change is announced.
  Screen::SetSimulatedSafeArea(Rect{50, 0, 900, 2000});
  Tick();
  EXPECT_EQ(safe->AnchorMin(), (Vector2{0.05f, 0}));
  EXPECT_EQ(safe->AnchorMax(), (Vector2{0.95f, 1}));
  EXPECT_EQ(announced, 0);
  // Turned: the screen's new width and height are announced once.
  Screen::SetSimulated(2000, 1000, 400);
  // The second frame would show a repeated announcement; width and height changing together count
  // as one.
  Tick(2, 1.0f / 30);
  EXPECT_EQ(announced, 1);
}

TEST_F(SmallScreenBehaviourTest, ACanvasWithoutPixelsLeavesTheAnchorsAsTheyWere) {
  UI::Canvas* canvas = NewCanvas();
  // A world-space canvas takes its pixel size from its own rect, so a zero size delta gives the
  // zero width that the anchors would otherwise be divided by.
  canvas->SetRenderMode(UI::RenderMode::WorldSpace);
  auto* rect = static_cast<UI::RectTransform*>(canvas->Transform());
  rect->SetSizeDelta({0, 0});
  UI::RectTransform* safe = Child("SafeArea", *canvas);
  safe->SetAnchorMin({0.25f, 0.25f});
  auto* helper = canvas->SceneObject()->AddComponent<CanvasHelper>();
  helper->safeAreaTransform = safe;
  ASSERT_EQ(canvas->PixelRect().width, 0);
  helper->ApplySafeArea();
  EXPECT_EQ(safe->AnchorMin(), (Vector2{0.25f, 0.25f}));
  // Only the lower anchor was set above; the upper one still has its default of 0.5, so both
  // corners are shown to be untouched.
  EXPECT_EQ(safe->AnchorMax(), (Vector2{0.5f, 0.5f}));
}

TEST_F(SmallScreenBehaviourTest, ARowPicturesItsObjectOnlyWhileTheObjectIsVisible) {
  SceneObject* cube = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube")->SceneObject();
  auto* exposed = cube->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  UI::Canvas* canvas = NewCanvas();
  auto* entry = Child("Row", *canvas)->SceneObject()->AddComponent<SceneViewEntry>();
  entry->Script = exposed;
  entry->Preview = Child("Preview", *canvas)->SceneObject()->AddComponent<UI::Image>();
  // The image starts disabled so that the later check shows UpdateView enabled it.
  entry->Preview->SetEnabled(false);

  entry->UpdateView(0);
  VornEngine::Sprite* first = entry->Preview->Sprite();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(entry->Preview->Enabled());
  EXPECT_EQ(first->Texture()->Width(), 128);
  EXPECT_EQ(first->Texture()->Height(), 128);
  EXPECT_EQ(first->Pivot(), (Vector2{64, 64})) << "the middle, in pixels";
  EXPECT_EQ(first->PixelsPerUnit(), 100);

  // A new picture frees the last one.
  VornEngine::Ref<VornEngine::Texture2D> firstTexture = first->Texture();
  // The Ref tests false once its texture is destroyed. A frame runs before the check, so
  // destruction put off to the end of the frame is also seen.
  entry->UpdateView(0);
  Tick();
  EXPECT_FALSE(firstTexture);
  VornEngine::Sprite* second = entry->Preview->Sprite();

  cube->GetComponent<PKMeshModifier>()->SetVisible(false);
  entry->UpdateView(0);
  EXPECT_EQ(entry->Preview->Sprite(), second) << "a hidden object's picture is not renewed";
  // A missing picture hides the image instead of leaving an empty one on display.
  entry->UpdatePreviewImage(nullptr);
  EXPECT_FALSE(entry->Preview->Enabled());
}

TEST_F(SmallScreenBehaviourTest, ThePackingTrialPlacesOneScaledCopyPerRectangleWithoutOverlap) {
  SceneObject* block = SceneObject::Create("Block");
  block->SetActive(false);
  SceneObject* trial = SceneObject::Create("Trial");
  trial->AddComponent<junkscript>()->prefab = block;
  // The copies are made during this frame and become children of the trial object.
  Tick();
  std::vector<Rect> placed;
  for (int i = 0; i < trial->Transform()->ChildCount(); ++i) {
    VornEngine::Transform* copy = trial->Transform()->GetChild(i);
    const VornEngine::Vector3 at = copy->LocalPosition();
    const VornEngine::Vector3 size = copy->LocalScale();
    // A copy's local position is read as the rectangle's corner and its local scale as the width
    // and height.
    placed.push_back(Rect{at.x, at.y, size.x, size.y});
  }
  ASSERT_EQ(placed.size(), 8u);
  float area = 0;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    area += placed[i].width * placed[i].height;
    // Starting at i + 1 compares each pair once, 28 pairs for eight rectangles.
    for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(placed[i].Overlaps(placed[j])) << i << " " << j;
  }
  // The expected sum is 34.3. It catches a copy with the wrong scale, which could still pass the
  // overlap check.
  EXPECT_NEAR(area, 4 * 1.1f + 3.1f + 2 * 1.4f + 2 * 3.4f + 4 * 4.3f, 1e-3f);
}

}  // namespace
}  // namespace Tavrin
