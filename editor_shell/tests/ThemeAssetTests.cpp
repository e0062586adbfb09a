/*
 * Checks the theme's colour table, its comparisons and inversion, and the theme asset's lookup of
 * icons by name. Colours are mostly compared after conversion to 32-bit units, where the expected
 * bytes are exact, while the tolerance test works on the floats. The icon test depends on the
 * order of its calls, because the first lookup changes what a later removal does.
 */
#include <gtest/gtest.h>

#include "editor_shell/QvEColors.h"
#include "editor_shell/ThemeAsset.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::QvEColors;
using VornEngine::Color;
using VornEngine::Color32;

class ThemeAssetTest : public Tavrin::Testing::EngineTest {
 protected:
  // The icons share one 4 x 4 texture, made on first use, so two icons with the same name can be
  // told apart only by pointer.
  VornEngine::Sprite* Icon(const std::string& name) {
    if (!m_texture) m_texture = VornEngine::Texture2D::Create(4, 4);
    VornEngine::Sprite* sprite = VornEngine::Sprite::Create(m_texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    sprite->SetName(name);
    return sprite;
  }

 private:
  VornEngine::Texture2D* m_texture = nullptr;
};

TEST_F(ThemeAssetTest, DefaultsAreTheTableIn32BitUnits) {
  QvEColors colors;
  EXPECT_EQ(static_cast<Color32>(colors.Primary), (Color32{56, 56, 56, 255}));
  // The alpha of 127 is exact: a table entry of 0.5 would give 127.5, which rounds to the even
  // 128.
  EXPECT_EQ(static_cast<Color32>(colors.Text2), (Color32{255, 255, 255, 127}));
  EXPECT_EQ(static_cast<Color32>(colors.MainMenuButton.Highlight), (Color32{0, 151, 255, 127}));
  EXPECT_EQ(static_cast<Color32>(colors.InputField2.Selected), (Color32{32, 32, 32, 255}));
  EXPECT_EQ(static_cast<Color32>(colors.Hierarchy.DisabledItem), (Color32{147, 146, 146, 255}));
  EXPECT_EQ(static_cast<Color32>(colors.MenuItem.DisabledSelectionColor), (Color32{149, 147, 147, 127}));
  // The mobile headers take the header defaults; the copies are the sets they name.
  EXPECT_TRUE(colors.MobileHeaderButton.EqualTo(QvEColors::DefaultHeaderToggle));
  EXPECT_TRUE(colors.ScrollBar.EqualTo(QvEColors::DefaultConsoleButton));
  EXPECT_TRUE(colors.Dropdown.EqualTo(QvEColors::DefaultButton));
  EXPECT_TRUE(colors.IsDefault());
}

TEST_F(ThemeAssetTest, FourColourSetsSelectInAccentBlueAndColoursCompareWithTheEngineTolerance) {
  QvESelectableColors set(Color::red, Color::green, Color::blue, Color::black);
  EXPECT_EQ(static_cast<Color32>(set.Selected), (Color32{0, 151, 255, 255}));
  QvESelectableColors nudged = set;
  nudged.Pressed.b -= 5e-6f;  // squared difference 2.5e-11, inside the tolerance
  EXPECT_TRUE(set.EqualTo(nudged));
  // Both nudges together make 1.05e-4, squared about 1.1e-8, which is outside the tolerance.
  nudged.Pressed.b -= 1e-4f;
  EXPECT_FALSE(set.EqualTo(nudged));

  QvEColors colors;
  // The alpha of a single colour in one nested set is enough to make the whole table differ from
  // the default.
  colors.ToolCmdItem.Disabled.a = 0.5f;
  EXPECT_FALSE(colors.IsDefault());
}

// Besides the ties this covers clamping: the alpha of 1.2 ends at 255.
TEST_F(ThemeAssetTest, ToBytesRoundsHalfToEven) {
  // 0.5 / 255 * 255 is a tie: it rounds to 0, and 1.5 / 255 to 2.
  EXPECT_EQ(static_cast<Color32>(Color(0.5f / 255, 1.5f / 255, 2.5f / 255, 1.2f)), (Color32{0, 2, 2, 255}));
}

TEST_F(ThemeAssetTest, IconsAreFoundByNameFirstWinsAndRemovingBeforeTheMapIsBuiltLastsNot) {
  auto* theme = VornEngine::DataAsset::Create<ThemeAsset>();
  VornEngine::Sprite* first = Icon("Folder");
  theme->Icons = {first, Icon("Folder"), nullptr, Icon("Mesh")};

  // No lookup has run yet, so there is no map to remove from; the next GetIcon builds it from
  // Icons, where Folder still stands.
  theme->RemoveIcon("Folder");
  EXPECT_EQ(theme->GetIcon("Folder"), first);
  EXPECT_EQ(theme->GetIcon("Missing"), nullptr);

  VornEngine::Sprite* other = Icon("Other");
  theme->AddIcon("Folder", other);
  EXPECT_EQ(theme->GetIcon("Folder"), other);
  // The map exists by now, so this removal lasts, and AddIcon above replaced the entry of the same
  // name.
  theme->RemoveIcon("Mesh");
  EXPECT_EQ(theme->GetIcon("Mesh"), nullptr);
}

TEST_F(ThemeAssetTest, InvertColorsTurnsEveryColourAndSetThrough32BitsKeepingAlpha) {
  auto* theme = VornEngine::DataAsset::Create<ThemeAsset>();
  // Each colour channel becomes 255 minus its byte and alpha stays: 56 turns into 199, and the
  // accent 0, 151, 255 into 255, 104, 0.
  theme->InvertColors();
  const QvEColors& colors = *theme->Colors;
  EXPECT_EQ(static_cast<Color32>(colors.Primary), (Color32{199, 199, 199, 255}));
  EXPECT_EQ(static_cast<Color32>(colors.Text2), (Color32{0, 0, 0, 127}));
  EXPECT_EQ(static_cast<Color32>(colors.MobileHeaderButton.Disabled), (Color32{199, 199, 199, 0}));
  EXPECT_EQ(static_cast<Color32>(colors.Hierarchy.NormalItem), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(static_cast<Color32>(colors.MenuItem.DisabledTextColor), (Color32{142, 142, 142, 255}));
  EXPECT_EQ(static_cast<Color32>(colors.ScrollBar.Selected), (Color32{255, 104, 0, 255}));
  EXPECT_FALSE(colors.IsDefault());
}

}  // namespace
}  // namespace Arbelt::DaRevadi
