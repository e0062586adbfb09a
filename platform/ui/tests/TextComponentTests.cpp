/*
 * Checks the text components as parts of a scene: Text and TyxoVui on a canvas and TextLabel3D as
 * a mesh in the world. The tests change a property and then read the measured size or the
 * Layout(), which follow the change without a frame; Tick is used where layout groups, vertices or
 * the label's mesh have to be brought up to date. Expected widths are measured with the same
 * component and not written as numbers, so they do not depend on the font's exact metrics.
 */
#include <gtest/gtest.h>

#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLabel3D.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/tests/TextTestHelpers.h"
#include "platform/ui/tests/UiGraphicsFixture.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"

namespace VornEngine::UI::Testing {
namespace {

using TextComponentTest = UiGraphicsTest;

TEST_F(TextComponentTest, MeasurementGrowsWithTheStringAndIgnoresTheScaleFactor) {
  Canvas* canvas = NewCanvas();
  Text* text = Add<Text>("Label", *canvas, {0, 0}, {300, 40});
  text->SetFontSize(20);
  text->SetText("0");
  const float one = text->PreferredWidth();
  EXPECT_GT(one, 0);
  text->SetText("000");
  // Three equal digits are three times as wide as one, with nothing added between them.
  EXPECT_NEAR(text->PreferredWidth(), 3 * one, 0.01f);
  EXPECT_FLOAT_EQ(text->PreferredWidthOf("0"), one);

  canvas->SetScaleFactor(2.5f);
  Tick();
  // Preferred sizes are in the canvas's own units, so a scale factor of 2.5 must not show up in
  // them.
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 3 * one);
  EXPECT_FALSE(text->Vertices().empty());
}

TEST_F(TextComponentTest, WrapsAtTheRectangleAndAlignsInIt) {
  Canvas* canvas = NewCanvas();
  Text* text = Add<Text>("Label", *canvas, {0, 0}, {1000, 200});
  text->SetText("alpha beta alpha beta");
  // The rectangle is still 1000 wide here, so this is the height of a single line to compare the
  // wrapped text with.
  const float oneLine = text->PreferredHeight();
  // One unit more than half the text needs, so the break falls after the first "beta".
  RectOf(*text).SetSizeDelta({text->PreferredWidthOf("alpha beta") + 1, 200});
  EXPECT_GT(text->PreferredHeight(), 1.5f * oneLine);
  EXPECT_EQ(TextTesting::LineTexts(text->Layout(), text->GetText()).size(), 2u);

  text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  // Overflow stops the wrapping although the rectangle is as narrow as before.
  EXPECT_EQ(text->Layout().LineCount(), 1);

  // Right alignment puts the line's end at the rectangle's right edge.
  text->SetText("x");
  text->SetAlignment(TextAnchor::UpperRight);
  const TextLayout& layout = text->Layout();
  ASSERT_FALSE(layout.quads.empty());
  // The 2 units allow for the empty space a glyph may have on its right.
  EXPECT_GT(layout.quads.back().max.x, RectOf(*text).Rect().XMax() - 2);
}

TEST_F(TextComponentTest, RichTextIsLiteralWhenOffOrMalformed) {
  Canvas* canvas = NewCanvas();
  Text* text = Add<Text>("Label", *canvas, {0, 0}, {400, 40});
  text->SetText("<b>bold</b>");
  const float marked = text->PreferredWidth();
  text->SetSupportRichText(false);
  // With markup off the tags are drawn too, 11 characters instead of 4.
  EXPECT_GT(text->PreferredWidth(), marked);
  EXPECT_NEAR(text->PreferredWidth(), text->PreferredWidthOf("<b>bold</b>"), 0.01f);

  text->SetSupportRichText(true);
  text->SetText("<b>bold");
  EXPECT_NEAR(text->PreferredWidth(), text->PreferredWidthOf("<b>bold"), 0.01f);
  // The toolkit text has no underline tag.
  text->SetText("<u>u</u>");
  EXPECT_EQ(TextTesting::GlyphQuadCount(text->Layout()), 8);
}

TEST_F(TextComponentTest, TextChangesReachTheLayoutThatPlacesIt) {
  Canvas* canvas = NewCanvas();
  RectTransform* row = NewRect("Row", &RectOf(*canvas), {600, 50});
  auto* group = row->SceneObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildControlWidth(true);
  // Without this the label could be stretched over the free width of the 600 unit row, and its
  // width would say nothing about the text.
  group->SetChildForceExpandWidth(false);
  RectTransform* label = NewRect("Label", row);
  auto* text = label->SceneObject()->AddComponent<Text>();
  text->SetText("ab");
  Tick();
  const float before = label->Rect().width;
  EXPECT_NEAR(before, text->PreferredWidth(), 0.01f);
  text->SetText("abcdef");
  // Setting the text alone does not resize the label; the group does so in the next frame, and it
  // has to be told that the text changed.
  Tick();
  EXPECT_GT(label->Rect().width, before);
}

TEST_F(TextComponentTest, PackageTextFindsLinksAndReportsTheirIds) {
  Canvas* canvas = NewCanvas();
  TyxoVui* text = Add<TyxoVui>("Label", *canvas, {0, 0}, {600, 60});
  text->SetFontSize(20);
  text->SetText("see <link=\"help\">here</link> or <link=\"more\">there</link>");
  text->ForceMeshUpdate();
  const TextLayout& layout = text->Layout();
  ASSERT_EQ(layout.links.size(), 2u);
  // A copy, so it stays valid whatever later calls do to the layout.
  const Rect first = layout.links[0].rects.at(0);
  // The rectangle's lower left sits at screen (400, 300).
  const Vector2 onFirst{400 + first.Center().x, 300 + first.Center().y};
  EXPECT_EQ(text->FindIntersectingLink(onFirst, nullptr), 0);
  EXPECT_EQ(text->LinkId(0), "help");
  EXPECT_EQ(text->LinkId(1), "more");
  // One unit inside the label's upper left corner, which is on the label but on neither link.
  EXPECT_EQ(text->FindIntersectingLink({401, 359}, nullptr), -1);
  EXPECT_THROW(text->LinkId(2), ArgumentOutOfRangeException);

  text->SetRichText(false);
  // Without markup the link tags are ordinary characters, so no link is left.
  EXPECT_TRUE(text->Layout().links.empty());
}

TEST_F(TextComponentTest, PackageTextStoresEveryMemberAndDrawsUnderlines) {
  Canvas* canvas = NewCanvas();
  TyxoVui* text = Add<TyxoVui>("Label", *canvas, {0, 0}, {300, 60});
  text->SetAlignment(TextAlignmentOptions::Center);
  // The single alignment value splits into a horizontal and a vertical part, and both have to
  // agree with it.
  EXPECT_EQ(text->HorizontalAlignment(), HorizontalAlignmentOptions::Center);
  EXPECT_EQ(text->VerticalAlignment(), VerticalAlignmentOptions::Middle);
  EXPECT_EQ(static_cast<int>(text->Alignment()), 514);
  text->SetFontWeight(FontWeight::Bold);
  text->SetMaskOffset({1, 2, 3, 4});
  text->SetAlpha(0.5f);
  EXPECT_EQ(text->FontWeight(), FontWeight::Bold);
  EXPECT_EQ(text->MaskOffset(), (Vector4{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(text->Color().a, 0.5f);
  EXPECT_THROW(text->SetFontSize(0), ArgumentException);

  text->SetText("ab");
  // Kept as a number before the style changes. Underlining both letters then adds one quad for the
  // line under them, not one for each letter.
  const std::size_t plain = text->Layout().quads.size();
  text->SetFontStyle(FontStyles::Underline);
  EXPECT_EQ(text->Layout().quads.size(), plain + 1);
}

TEST_F(TextComponentTest, MissingFaceNamesTheFileAndThePackage) {
  // An unknown but well-formed name is accepted here; the file is looked for only when Face() is
  // called.
  Vesk_FontAsset* asset = Vesk_FontAsset::Create("NoSuchFace");
  try {
    asset->Face();
    // FAIL returns from the test and does not throw, so the handler below sees only what Face()
    // throws.
    FAIL() << "a missing face must throw";
  } catch (const FileNotFoundException& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchFace"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("fonts-dejavu-core"), std::string::npos);
  }
  // A name with path parts is refused by Create itself, before any face is asked for.
  EXPECT_THROW(Vesk_FontAsset::Create("../etc/passwd"), ArgumentException);
}

TEST_F(TextComponentTest, WorldLabelIsAMeshOnItsObjectsLayer) {
  // No parent is given, so the label stands outside any canvas and Canvas() is null at the end.
  RectTransform* rect = NewRect("Label", nullptr, {40, 10});
  rect->SceneObject()->SetLayer(5);
  auto* label = rect->SceneObject()->AddComponent<TextLabel3D>();
  label->SetFontSize(4);
  label->SetText("Hi");
  // The mesh is read after a frame has run with the new text.
  Tick();
  ASSERT_NE(label->LabelMesh(), nullptr);
  // Two glyphs with four corners each.
  EXPECT_EQ(label->LabelMesh()->VertexCount(), 8);
  // The filter must hold the label's own mesh and not a copy, so that changes to the text reach
  // what is drawn.
  EXPECT_EQ(rect->SceneObject()->GetComponent<MeshFilter>()->SharedMesh(), label->LabelMesh());
  auto* renderer = rect->SceneObject()->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // The material has to sample the texture the label's glyphs are in, or the quads would show
  // something else.
  EXPECT_EQ(renderer->SharedMaterial()->MainTexture(), label->MainTexture());
  EXPECT_EQ(label->Canvas(), nullptr);
}

}  // namespace
}  // namespace VornEngine::UI::Testing
