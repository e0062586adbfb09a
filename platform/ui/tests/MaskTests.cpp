#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/tests/UiGraphicsFixture.h"

namespace VornEngine::UI::Testing {
namespace {

using MaskTest = UiGraphicsTest;

TEST_F(MaskTest, RectMaskClipsDrawingAndHitsAndCullsWhatIsOutside) {
  Canvas* canvas = NewCanvas();
  Image* viewport = Add<Image>("Viewport", *canvas, {0, 0}, {100, 100});
  viewport->SceneObject()->AddComponent<RectMask2D>();
  Image* half = Add<Image>("Half", *viewport, {0, 0}, {100, 100});
  Image* outside = Add<Image>("Outside", *viewport, {200, 0}, {10, 10});
  int culledNotices = 0;
  outside->OnCullStateChanged().AddListener(
      Delegate<void(bool)>::FromLambda([&](bool culled) { culledNotices += culled ? 1 : -1; }));
  Tick();

  // Screen 400..500 is the mask; the half-outside image spans 450..550.
  EXPECT_TRUE(half->Raycast({460, 400}, nullptr));
  EXPECT_FALSE(half->Raycast({520, 400}, nullptr));
  EXPECT_TRUE(half->IsClippedAt({520, 400}));
  EXPECT_FALSE(viewport->IsClippedAt({520, 400}));  // a mask does not clip its own graphic
  EXPECT_EQ(outside->Depth(), -1);
  EXPECT_TRUE(outside->IsCulled());
  EXPECT_EQ(culledNotices, 1);

  const std::vector<DrawCommand> draws = UIDraws();
  ASSERT_EQ(draws.size(), 2u);  // the mask's own graphic, then its clipped children
  const Vector4 clip = draws[1].block.GetVector("_ClipRect");
  EXPECT_EQ(clip, (Vector4{0, 0, 100, 100}));
  float right = 0;
  for (const Vector3& v : draws[1].mesh->Vertices()) right = std::max(right, v.x);
  EXPECT_EQ(right, 100.0f);

  // Moving it back in un-culls it.
  RectOf(*outside).SetAnchoredPosition({10, 10});
  Tick();
  EXPECT_FALSE(outside->IsCulled());
  EXPECT_GE(outside->Depth(), 0);
  EXPECT_EQ(culledNotices, 0);

  // A graphic that is not maskable ignores the mask.
  half->SetMaskable(false);
  EXPECT_TRUE(half->Raycast({520, 400}, nullptr));
}

TEST_F(MaskTest, NestedClipsIntersectAndAHiddenMaskGraphicIsStillHit) {
  Canvas* canvas = NewCanvas();
  Image* outer = Add<Image>("Outer", *canvas, {0, 0}, {100, 100});
  outer->SceneObject()->AddComponent<RectMask2D>();
  Image* inner = Add<Image>("Inner", *outer, {0, 0}, {100, 100});
  auto* mask = inner->SceneObject()->AddComponent<Mask>();
  mask->SetShowMaskGraphic(false);
  Image* content = Add<Image>("Content", *inner, {-100, -100}, {300, 300});
  Tick();
  // Canvas units; the canvas's origin is the screen's centre (400, 300).
  EXPECT_EQ(*content->ClipRect(), Rect::MinMaxRect(50, 50, 100, 100));
  EXPECT_TRUE(content->Raycast({460, 360}, nullptr));
  EXPECT_FALSE(content->Raycast({420, 320}, nullptr));
  // The mask graphic keeps its place and hits, but no draw shows it.
  EXPECT_TRUE(inner->Raycast({460, 360}, nullptr));
  EXPECT_GE(inner->Depth(), 0);
  const std::vector<DrawCommand> draws = UIDraws();
  ASSERT_EQ(draws.size(), 2u);
  for (const Vector3& v : draws[1].mesh->Vertices()) {
    EXPECT_TRUE(v.x >= 50 && v.x <= 100 && v.y >= 50 && v.y <= 100) << v.x << ", " << v.y;
  }

  // Disabling the mask lifts its clip at once.
  mask->SetEnabled(false);
  EXPECT_EQ(*content->ClipRect(), Rect::MinMaxRect(0, 0, 100, 100));
}

// A drop-down's list hangs below the scroll view it opens from, on a canvas of its own that sorts itself: nothing of
// it, neither its background on the canvas's own object nor what is inside, may be cut by the view's mask.
TEST_F(MaskTest, ASelfSortedCanvasBelowAMaskIsNotClippedByIt) {
  Canvas* canvas = NewCanvas();
  Image* viewport = Add<Image>("Viewport", *canvas, {0, 0}, {100, 100});
  viewport->SceneObject()->AddComponent<RectMask2D>();
  Image* list = Add<Image>("List", *viewport, {0, -160}, {100, 100});
  list->SceneObject()->AddComponent<Canvas>()->SetOverrideSorting(true);
  Image* item = Add<Image>("Item", *list, {0, 0}, {100, 20});
  Tick();

  for (Image* graphic : {list, item}) {
    SCOPED_TRACE(graphic->SceneObject()->Name());
    EXPECT_FALSE(graphic->ClipRect());
    EXPECT_FALSE(graphic->IsCulled());
    EXPECT_FALSE(graphic->IsClippedAt({520, 250}));  // below the mask, inside the list
  }
  EXPECT_TRUE(list->Raycast({520, 250}, nullptr));

  // The mask does not clip its own graphic either, so no draw is clipped at all.
  for (const DrawCommand& draw : UIDraws()) EXPECT_EQ(draw.block.GetFloat("_UseClipRect"), 0.0f);
}

}  // namespace
}  // namespace VornEngine::UI::Testing
