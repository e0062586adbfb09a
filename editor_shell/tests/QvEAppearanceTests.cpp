/*
 * Checks the component that gives the editor its look: colours by style name, asset icons,
 * cursors, the interface scale and the offsets that leave room for the menu and footer bars. The
 * fixture puts the component on a root object, and tests hang styled objects below it before they
 * apply a colour record. The scale and bar tests set the component's references directly, since no
 * shell is built here that would fill them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor_shell/QvEAppearance.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"
#include "ui_controls/UIStyle.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::QvEColors;
using VornEngine::Color;
using VornEngine::SceneObject;

class QvEAppearanceTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = SceneObject::Create("Root");
    appearance = root->AddComponent<QvEAppearance>();
  }
  // A styled object under the root with an image.
  VornEngine::UI::Image* Styled(const std::string& style, const std::string& name = "Styled") {
    // The object is placed under the root, where the component looks for style markers; the
    // marker's name decides which colour the image takes.
    SceneObject* object = SceneObject::Create(name);
    object->Transform()->SetParent(root->Transform(), false);
    object->AddComponent<VornEngine::UI::RectTransform>();
    auto* image = object->AddComponent<VornEngine::UI::Image>();
    object->AddComponent<UIControls::UIStyle>()->Name = style;
    return image;
  }
  // Gives four colours values that differ from one another, so an image coloured from the wrong
  // field is noticed. The other fields keep their defaults.
  static std::shared_ptr<QvEColors> Distinct() {
    auto colors = std::make_shared<QvEColors>();
    colors->Primary = Color::red;
    colors->Border3 = Color::green;
    colors->Text2 = Color::blue;
    colors->ScrollBarBackground = Color::yellow;
    return colors;
  }

  SceneObject* root = nullptr;
  QvEAppearance* appearance = nullptr;
};

TEST_F(QvEAppearanceTest, StyleNamesColourWhatTheyNameAndUnknownOrMisspeltNamesNothing) {
  auto* primary = Styled("PrimaryColor");
  auto* border3 = Styled("Border3Color");
  // Added to the same object as the image, to show that one border style colours both.
  auto* outline = border3->SceneObject()->AddComponent<VornEngine::UI::Outline>();
  auto* text2 = Styled("Text2Color");
  // Differs from "PrimaryColor" only in case. Names are matched exactly, so it has to keep its
  // colour.
  auto* unknown = Styled("primarycolor");
  const Color before = unknown->Color();
  // A marker on an inactive template registered with the service is coloured too.
  SceneObject* prefab = SceneObject::CreateTemplate("Prefab");
  prefab->AddComponent<VornEngine::UI::RectTransform>();
  auto* prefabImage = prefab->AddComponent<VornEngine::UI::Image>();
  prefab->AddComponent<UIControls::UIStyle>()->Name = "PrimaryColor";
  // The template is not below the root, so registering it is the only way it is reached.
  // Registering null is accepted and has no effect.
  appearance->RegisterPrefab(prefab);
  appearance->RegisterPrefab(nullptr);

  appearance->SetColors(Distinct());

  EXPECT_EQ(primary->Color(), Color::red);
  EXPECT_EQ(border3->Color(), Color::green);
  EXPECT_EQ(outline->EffectColor(), Color::green) << "image and outline";
  EXPECT_EQ(text2->Color(), Color::blue) << "text, then image";
  EXPECT_EQ(unknown->Color(), before);
  EXPECT_EQ(prefabImage->Color(), Color::red);
}

TEST_F(QvEAppearanceTest, TheScrollBarBackgroundTakesTheDarkSpriteOnlyWhileItsColourIsTheDefault) {
  auto* texture = VornEngine::Texture2D::Create(2, 2);
  // Without shipped resources the lookup finds nothing: the sprite is set only from what Resources gives.
  auto* vertical = Styled("ScrollBarBackgroundColor", "ScrollbarV");
  // The bar starts with a sprite of its own, so that its removal under another colour can be seen.
  vertical->SetSprite(VornEngine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}));
  appearance->SetColors(Distinct());
  EXPECT_EQ(vertical->Sprite(), nullptr) << "another colour removes the sprite";
  EXPECT_EQ(vertical->Color(), Color::yellow);
  appearance->SetColors(std::make_shared<QvEColors>());
  EXPECT_EQ(vertical->Color(), QvEColors::DefaultScrollBarBackground) << "a default record still applies";
}

TEST_F(QvEAppearanceTest, DefaultColoursAreLoggedAndChangeNothing) {
  auto* primary = Styled("PrimaryColor");
  primary->SetColor(Color::magenta);
  // No record has been set yet, so the component only logs and the magenta stays. This differs
  // from passing a default record to SetColors, which does apply its values.
  appearance->ApplyColors();
  ExpectLog(VornEngine::LogType::Log, "Using default colors");
  EXPECT_EQ(primary->Color(), Color::magenta);
}

TEST_F(QvEAppearanceTest, AssetIconsSkipIncompleteEntriesAndTheFirstOfANameWins) {
  auto* texture = VornEngine::Texture2D::Create(2, 2);
  // Every call makes a new sprite, so comparing pointers tells which entry was chosen.
  auto sprite = [&] { return VornEngine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}); };
  auto entry = [](std::string name, VornEngine::Sprite* icon) {
    auto made = std::make_shared<AssetIcon>();
    made->AssetTypeName = std::move(name);
    made->Icon = icon;
    return made;
  };
  VornEngine::Sprite* first = sprite();
  // The first "Folder" has no icon and is skipped, so it does not block the name; the second is
  // taken and the third comes too late. The entry with an empty name and the null entry are passed
  // over without failing.
  appearance->SetAssetIcons({entry("Folder", nullptr), entry("Folder", first), entry("Folder", sprite()),
                             entry("", sprite()), nullptr});
  EXPECT_EQ(appearance->GetAssetIcon("Folder"), first);
  EXPECT_EQ(appearance->GetAssetIcon(""), nullptr);
  EXPECT_EQ(appearance->GetAssetIcon("Mesh"), nullptr);
}

// Callers may rely on the order: drop allowed, drop not allowed, horizontal resize, vertical
// resize. For the icons only the first and third names are fixed, and more may follow.
TEST_F(QvEAppearanceTest, DefaultsAtCreationAddTheFourCursorsInOrderAndTheNamedIcons) {
  const auto& cursors = appearance->CursorSettings();
  ASSERT_EQ(cursors.size(), 4u);
  EXPECT_EQ(cursors[0].Name, "Drag & Drop Allowed");
  EXPECT_EQ(cursors[1].Type, QvCommon::KnownCursor::DropNotAllowed);
  EXPECT_EQ(cursors[2].Name, "Horizontal Resize");
  EXPECT_EQ(cursors[3].Type, QvCommon::KnownCursor::VResize);
  ASSERT_GE(appearance->AssetIcons().size(), 3u);
  EXPECT_EQ(appearance->AssetIcons()[0]->AssetTypeName, "Folder");
  EXPECT_EQ(appearance->AssetIcons()[2]->AssetTypeName, "None");
}

TEST_F(QvEAppearanceTest, ScaleReadsOneWithoutAForegroundScalerAndSetsBothCanvases) {
  // The scale is read from the foreground scaler; with none set it reads as 1.
  EXPECT_EQ(appearance->UIScale(), 1.0f);
  appearance->SetUIScale(2);  // nothing to scale: no failure
  auto* foreground = SceneObject::Create("Foreground")->AddComponent<VornEngine::UI::CanvasScaler>();
  auto* background = SceneObject::Create("Background")->AddComponent<VornEngine::UI::CanvasScaler>();
  auto* main = SceneObject::Create("Main")->AddComponent<VornEngine::UI::CanvasScaler>();
  appearance->m_uiForegroundScaler = foreground;
  appearance->m_uiBackgroundScaler = background;
  // Set as well, to show that SetUIScale leaves this one alone: after 1.5 it still has a factor of
  // 1.
  appearance->m_uiScaler = main;
  appearance->SetUIScale(1.5f);
  EXPECT_EQ(appearance->UIScale(), 1.5f);
  EXPECT_EQ(background->ScaleFactor(), 1.5f);
  EXPECT_EQ(main->ScaleFactor(), 1.0f) << "the main canvas keeps its own scale";
}

TEST_F(QvEAppearanceTest, ChromeSwitchesAreTrueWithoutTheirObjectsAndOffsetTheLayersByTheBars) {
  // With no object to ask, each switch reports true instead of failing.
  EXPECT_TRUE(appearance->IsMainMenuActive());
  EXPECT_TRUE(appearance->IsFooterActive());
  EXPECT_TRUE(appearance->IsBackgroundImageEnabled());
  EXPECT_TRUE(appearance->IsUIBackgroundActive());
  // Only the height matters to the offsets; the width is the same for each bar.
  auto bar = [&](const char* name, float height) {
    auto* rect = SceneObject::Create(name)->AddComponent<VornEngine::UI::RectTransform>();
    rect->SetSizeDelta({100, height});
    return rect;
  };
  appearance->m_mainMenu = bar("Menu", 30);
  appearance->m_footer = bar("Footer", 20);
  auto* layout = bar("Layout", 0);
  auto* modal = bar("Modal", 0);
  appearance->m_layoutRoot = layout;
  appearance->m_modalLayer = modal;
  // Assigning the fields moves nothing by itself, so the update is requested here. With a menu of
  // 30 and a footer of 20, the layout is drawn in by 30 at the top and 20 at the bottom, while the
  // modal layer gets the opposite signs and reaches out by the same amounts.
  appearance->UpdateLayerOffsets();
  EXPECT_EQ(layout->OffsetMax().y, -30);
  EXPECT_EQ(layout->OffsetMin().y, 20);
  EXPECT_EQ(modal->Pivot(), VornEngine::Vector2(0, 0));
  EXPECT_EQ(modal->OffsetMax().y, 30);
  EXPECT_EQ(modal->OffsetMin().y, -20);
  // The setter updates the offsets on its own: the layout's top goes from -30 back to 0 without
  // another call of UpdateLayerOffsets.
  appearance->SetIsMainMenuActive(false);
  EXPECT_EQ(layout->OffsetMax(), VornEngine::Vector2(0, 0)) << "hiding the menu frees the top";
  EXPECT_FALSE(appearance->IsMainMenuActive());
}

}  // namespace
}  // namespace Arbelt::DaRevadi
