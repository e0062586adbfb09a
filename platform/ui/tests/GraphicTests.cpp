/*
 * Checks how graphics get their draw depth, build their vertices and colours, and take hits, along
 * with the text lookups. Tests add images to a canvas, run a frame with Tick so that changes reach
 * depth, vertices and draws, then read the results. Some checks leave the frame out on purpose, to
 * show what takes effect at once.
 */
#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/TextLookup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/tests/UiGraphicsFixture.h"

namespace VornEngine::UI::Testing {
namespace {

using GraphicTest = UiGraphicsTest;

TEST_F(GraphicTest, DepthFollowsTheHierarchyAndUndrawnGraphicsHaveNone) {
  Canvas* canvas = NewCanvas();
  Image* back = Add<Image>("Back", *canvas, {0, 0}, {100, 100});
  Image* front = Add<Image>("Front", *canvas, {0, 0}, {100, 100});
  Image* child = Add<Image>("Child", *back, {0, 0}, {10, 10});
  Tick();
  // Depth counts drawn graphics parent first and then siblings in order: Back is 0, its child 1,
  // and Front, the later sibling, 2.
  EXPECT_EQ(back->Depth(), 0);
  EXPECT_EQ(child->Depth(), 1);
  EXPECT_EQ(front->Depth(), 2);
  EXPECT_EQ(back->Canvas(), canvas);

  // Front now stands before Back but is disabled, so it gets -1 and uses up no number: Back stays
  // 0. Once enabled it takes 0 and pushes Back to 1.
  RectOf(*front).SetSiblingIndex(0);
  front->SetEnabled(false);
  Tick();
  EXPECT_EQ(front->Depth(), -1);
  EXPECT_EQ(back->Depth(), 0);
  // The registry lists the canvas's graphics in depth order, and a disabled one isn't in it.
  const auto& listed = GraphicRegistry::GetGraphicsForCanvas(*canvas);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].Get(), back);
  EXPECT_EQ(listed[1].Get(), child);

  front->SetEnabled(true);
  Tick();
  EXPECT_EQ(front->Depth(), 0);
  EXPECT_EQ(back->Depth(), 1);
}

TEST_F(GraphicTest, TransparentGraphicDrawsNothingButIsHit) {
  Canvas* canvas = NewCanvas();
  Image* clear = Add<Image>("Clear", *canvas, {0, 0}, {100, 50});
  clear->SetColor(Color(0, 0, 0, 0));
  Tick();
  // Alpha 0 leaves out the vertices and the draw but not the depth, so the graphic still counts
  // for ray casts.
  EXPECT_TRUE(clear->Vertices().empty());
  EXPECT_GE(clear->Depth(), 0);
  EXPECT_TRUE(clear->Raycast({450, 320}, nullptr));
  EXPECT_FALSE(clear->Raycast({450, 360}, nullptr));
  EXPECT_TRUE(UIDraws().empty());

  clear->SetColor(Color(0, 0, 0, 0.01f));
  Tick();
  EXPECT_EQ(clear->Vertices().size(), 4u);
  clear->SetEnabled(false);
  // No frame runs after disabling: the hit test looks at the enabled state when it is called.
  EXPECT_FALSE(clear->Raycast({450, 320}, nullptr));
}

TEST_F(GraphicTest, CrossFadeTintsApartFromTheColourOverTime) {
  Canvas* canvas = NewCanvas();
  Image* image = Add<Image>("Image", *canvas, {0, 0}, {10, 10});
  image->SetColor(Color(1, 1, 1, 0.5f));
  Tick();
  image->CrossFadeColor(Color(0, 0, 0, 0), 1.0f, false, false);
  // Half of the one-second fade takes red from 1 to 0.5. The image's own colour isn't touched,
  // since the fade works on a separate tint.
  Tick(0.5f);
  EXPECT_NEAR(image->CurrentTint().r, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(image->CurrentTint().a, 1.0f);  // alpha left alone
  EXPECT_TRUE(image->IsFading());
  EXPECT_EQ(image->Color(), Color(1, 1, 1, 0.5f));
  // The drawn colour is colour x tint.
  ASSERT_EQ(UIDraws().size(), 1u);
  const std::vector<Color32> drawn = UIDraws()[0].mesh->Colors32();
  // Red is 1 * 0.5 and alpha 0.5 * 1, so each gives 127.5 of 255, or 128 when rounded, with one
  // step allowed either way.
  EXPECT_NEAR(drawn[0].r, 128, 1);
  EXPECT_NEAR(drawn[0].a, 128, 1);

  // Brings the total to 1.1 seconds, past the end. The tint must stop at the target instead of
  // running on below 0.
  Tick(0.6f);
  EXPECT_FALSE(image->IsFading());
  EXPECT_EQ(image->CurrentTint(), Color(0, 0, 0, 1));

  // A duration of 0 sets the tint at once, without a frame, and this call changes alpha as well.
  image->CrossFadeColor(Color(1, 0, 0, 0.25f), 0, true, true);
  EXPECT_EQ(image->CurrentTint(), Color(1, 0, 0, 0.25f));
}

TEST_F(GraphicTest, ShadowAndOutlineDrawCopiesUnderTheGraphicAndRedrawOnChange) {
  Canvas* canvas = NewCanvas();
  Image* image = Add<Image>("Image", *canvas, {0, 0}, {10, 10});
  auto* shadow = image->SceneObject()->AddComponent<Shadow>();
  shadow->SetEffectColor(Color(0, 0, 1, 1));
  Tick();
  // Four vertices for the shadow's copy and four for the image.
  ASSERT_EQ(image->Vertices().size(), 8u);
  // The copy comes first, moved by the distance, in the effect colour.
  const UIVertex& copy = image->Vertices()[image->Indices()[0]];
  // A quad takes six indices, so index 6 starts the second one. Going through the indices matters
  // because they set the drawing order, in which the shadow has to come first to lie underneath.
  const UIVertex& original = image->Vertices()[image->Indices()[6]];
  EXPECT_EQ(copy.position, original.position + Vector3(1, -1, 0));
  EXPECT_EQ(copy.color, (Color32{0, 0, 255, 255}));

  const auto before = image->Version();
  shadow->SetEffectColor(Color(1, 0, 0, 1));
  Tick();
  EXPECT_GT(image->Version(), before);
  EXPECT_EQ(image->Vertices()[image->Indices()[0]].color, (Color32{255, 0, 0, 255}));

  Image* outlined = Add<Image>("Outlined", *canvas, {0, 0}, {10, 10});
  outlined->SceneObject()->AddComponent<Outline>();
  Tick();
  // The outline adds four copies to the original: five quads with 4 vertices and 6 indices each,
  // 20 and 30 in all.
  EXPECT_EQ(outlined->Vertices().size(), 20u);
  EXPECT_EQ(outlined->Indices().size(), 30u);
}

TEST_F(GraphicTest, LabelLookupsFindTheFirstTextOfEachKind) {
  Canvas* canvas = NewCanvas();
  RectTransform* button = NewRect("Button", &RectOf(*canvas));
  RectTransform* first = NewRect("First", button);
  RectTransform* second = NewRect("Second", button);
  auto* package = first->SceneObject()->AddComponent<TyxoVui>();
  auto* toolkit = second->SceneObject()->AddComponent<Text>();
  EXPECT_EQ(TextLookup::FirstText(*button->SceneObject()), package);
  // Prefers the Text component even though the other kind comes first in the hierarchy; FirstText
  // simply takes the first one.
  EXPECT_EQ(TextLookup::ToolkitTextElsePackageText(*button->SceneObject()), toolkit);
  // With the Text disabled and its object inactive, the lookup falls back to the other kind, and a
  // search from that object alone finds nothing.
  toolkit->SetEnabled(false);
  second->SceneObject()->SetActive(false);
  EXPECT_EQ(TextLookup::ToolkitTextElsePackageText(*button->SceneObject()), package);
  EXPECT_EQ(TextLookup::FirstText(*second->SceneObject()), nullptr);
}

}  // namespace
}  // namespace VornEngine::UI::Testing
