/*
 * Starts the phone layout under different settings, screens and flags, and checks what it leaves
 * in the settings store, the window manager and the UI. Most groups are tables of cases: a struct
 * holds the inputs and the expected results, and one test body runs for each row. StartPhone takes
 * a callback in which a test changes the layout's fields, and the results are read once it has
 * returned. Values that have to be there at the start, such as stored settings and the screen
 * size, are set before that call.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/BusyIndicator.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/ToolsPanel.h"
#include "platform/ui/RectTransform.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/engine/SettingsStore.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/DockTemplates.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using VornEngine::SettingsStore;
using Store = SettingsStore;

const std::string kScaleKey = MobileLayoutInit::kSettingsKeyPrefix + "UIScale";
const std::string kSensitivityKey = MobileLayoutInit::kSettingsKeyPrefix + "RotationSensitivity";

// The values compared are exact in binary.
std::optional<float> Stored(const std::string& key) {
  // An absent key gives an empty value, which tells "never written" apart from a stored 0.
  return Store::HasKey(key) ? std::optional<float>(Store::GetFloat(key)) : std::nullopt;
}

struct StartCase {
  const char* name;
  // Stored before the start: the first-run key, the phone's UI scale and rotation sensitivity.
  bool initialized;
  // Empty means that the key is not written before the start.
  std::optional<float> storedScale;
  std::optional<float> storedSensitivity;
  bool setUIScale;
  // Zero stands for no override, as the first two cases show: the scale then comes from the store
  // or from the phone's default.
  float scaleOverride;
  // Read after the start.
  std::optional<float> scale;
  // Empty means that the key must be absent after the start, not that its value is ignored.
  std::optional<float> sensitivity;
  bool initializedAfter;
  // The automatic scale switched off with a set scale, else left as stored.
  std::optional<int> autoScale;
};

class MobileLayoutStartTest : public PhoneTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MobileLayoutStartTest, StoresThePhoneSettings) {
  const StartCase& c = GetParam();
  // Written only where the case asks for it, so that the other cases start with the key truly
  // absent.
  if (c.initialized) Store::SetInt(MobileLayoutInit::kInitializedKey, 1);
  if (c.storedScale) Store::SetFloat(kScaleKey, *c.storedScale);
  if (c.storedSensitivity) Store::SetFloat(kSensitivityKey, *c.storedSensitivity);
  StartPhone([&](MobileLayoutInit& layout) {
    layout.m_setUIScale = c.setUIScale;
    layout.m_uiScaleOverride = c.scaleOverride;
  });

  // A missing first-run key reads as 0, so one comparison covers both outcomes.
  EXPECT_EQ(Store::HasKey(MobileLayoutInit::kInitializedKey) ? Store::GetInt(MobileLayoutInit::kInitializedKey) : 0,
            c.initializedAfter ? 1 : 0);
  EXPECT_EQ(Stored(kScaleKey), c.scale);
  EXPECT_EQ(Stored(kSensitivityKey), c.sensitivity);
  const std::string autoScaleKey = MobileLayoutInit::kSettingsKeyPrefix + "UIAutoScale";
  EXPECT_EQ(Store::HasKey(autoScaleKey) ? std::optional<int>(Store::GetInt(autoScaleKey)) : std::nullopt, c.autoScale);
  // Each case that expects an automatic scale value also expects a scale, so reading c.scale here
  // is valid.
  if (c.autoScale) {
    auto* appearance = QvCommon::IOC::Resolve<QvCommon::IQvEAppearance>();
    ASSERT_NE(appearance, nullptr);
    EXPECT_FLOAT_EQ(appearance->UIScale(), *c.scale) << "the set scale is shown";
  }
  auto* settings = QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>();
  ASSERT_NE(settings, nullptr);
  // Compares two truths: the phone's prefix is in use exactly when the layout is allowed to set
  // the scale.
  EXPECT_EQ(settings->SettingsKeyPrefix() == MobileLayoutInit::kSettingsKeyPrefix, c.setUIScale);
}

// Traced by row: SecondStart finds the first-run key, keeps the stored 1.5 and resets the
// sensitivity from 2 to 0.5. Override shows 2 but leaves the first-run key unset, while
// OverrideAfterUserChoice replaces 1.5 with 2 and finds the key still set.
INSTANTIATE_TEST_SUITE_P(
    Starts, MobileLayoutStartTest,
    ::testing::Values(
        StartCase{"FirstStart", false, {}, {}, true, 0, 3.0f, 0.5f, true, 0},
        // The user's later choice stays; the sensitivity goes back to the phone's.
        StartCase{"SecondStart", true, 1.5f, 2.0f, true, 0, 1.5f, 0.5f, true, {}},
        StartCase{"Override", false, {}, {}, true, 2.0f, 2.0f, 0.5f, false, 0},
        StartCase{"OverrideAfterUserChoice", true, 1.5f, {}, true, 2.0f, 2.0f, 0.5f, true, 0},
        // Nothing is written under the phone's prefix, nor the first-run key.
        StartCase{"SwitchedOff", false, {}, {}, false, 0, {}, {}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhoneTest, PhoneWindowsAreRegisteredAndTheStoredLayoutIsNeitherReadNorWritten) {
  WindowManager* wm = StartPhone([](MobileLayoutInit& layout) { layout.m_persistentLayout = true; });
  for (const std::string* name : {&MobileWindowNames::GameObject, &MobileWindowNames::Component,
                                  &MobileWindowNames::AddComponent, &MobileWindowNames::Creator,
                                  &MobileWindowNames::ContextMenu, &MobileWindowNames::MainMenu,
                                  &MobileWindowNames::Importer})
    EXPECT_TRUE(wm->IsWindowRegistered(*name)) << *name;
  // Filled in by the call below; it starts as false so that a true can only come from there.
  bool isDialog = false;
  auto importer = wm->GetWindowDescriptor(MobileWindowNames::Importer, isDialog);
  ASSERT_NE(importer, nullptr);
  EXPECT_TRUE(isDialog);
  EXPECT_EQ(importer->Header, "Import");
  EXPECT_EQ(importer->MaxWindows, 2147483647);
  EXPECT_EQ(phone->GetComponent<MobileLayoutInit>()->PersistentLayoutName(), "MobileLayoutInit");
  EXPECT_FALSE(QvCommon::RenderPipelineInfo::UseForegroundLayerForUI);

  // The phone is destroyed before the check, so that a layout saved on the way out would be found
  // too. The window manager is used afterwards and so has to outlive the phone.
  VornEngine::SceneObject::DestroyImmediate(phone);
  phone = nullptr;
  EXPECT_FALSE(wm->LayoutExist("MobileLayoutInit"));
}

TEST_F(PhoneTest, TheBusyIndicatorIsPinnedToTheTopLeftCornerEvenWhileHidden) {
  VornEngine::UI::RectTransform* rect = nullptr;
  StartPhone([&](MobileLayoutInit&) {
    VornEngine::SceneObject* busy = VornEngine::SceneObject::Create("Busy");
    // Switched off before its components are added, so the indicator is inactive from the start
    // and the layout has to find it all the same.
    busy->SetActive(false);
    busy->Transform()->SetParent(editor->Transform()->Find("UI"), false);
    // Kept outside the callback because the position is only checked after the start.
    rect = busy->AddComponent<VornEngine::UI::RectTransform>();
    busy->AddComponent<BusyIndicator>();
  });
  ASSERT_NE(rect, nullptr);
  // Both anchors at (0, 1) fix the rectangle to the top-left corner. With a centred pivot, (25,
  // -25) puts its middle 25 units to the right of that corner and 25 below it.
  EXPECT_EQ(rect->AnchorMin(), VornEngine::Vector2(0, 1));
  EXPECT_EQ(rect->AnchorMax(), VornEngine::Vector2(0, 1));
  EXPECT_EQ(rect->Pivot(), VornEngine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(rect->AnchoredPosition(), VornEngine::Vector2(25, -25));
}

TEST_F(PhoneTest, TheRegionTemplateGoesToTheDockPanel) {
  UIControls::Region* region = nullptr;
  StartPhone([&](MobileLayoutInit& layout) {
    region = UIControls::DockTemplates::CreateRegion();
    layout.m_regionPrefab = region;
  });
  auto* panel = editor->GetComponentInChildren<UIControls::DockPanel>();
  ASSERT_NE(panel, nullptr);
  // The same pointer is expected, so the panel holds the template itself and not a copy.
  EXPECT_EQ(panel->RegionPrefab(), region);
}

struct LayoutCase {
  const char* name;
  int width;
  int height;
  bool plykit;
  bool vertical;
};

class MobileLayoutTest : public PhoneTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MobileLayoutTest, SceneBesideOrAboveOneTabGroup) {
  const LayoutCase& c = GetParam();
  // Set before the start, because the direction of the split depends on the shape of the screen.
  SetScreen(c.width, c.height, 400.0f);
  EditorShellTemplates::Options options = PhoneOptions();
  if (c.plykit) {
    // The extra window type has to be registered with the shell for its tab to appear in the
    // expected list.
    options.windows.builtInWindows.push_back(
        std::make_shared<QvCommon::CustomWindowDescriptor>(Type("Plykit", Template("Plykit"))));
  }
  WindowManager* wm = StartPhone({}, std::move(options));
  OpenInspector();

  auto layout = wm->GetLayout();
  ASSERT_NE(layout, nullptr);
  // Stops the test here if there is no split, as the lines below follow both children without a
  // check.
  ASSERT_TRUE(layout->IsSplit());
  EXPECT_EQ(layout->IsVertical, c.vertical);
  // Child0 is the scene, so the ratio below is the scene's share of the space.
  EXPECT_EQ(wm->GetWindowTypeName(layout->Child0->Content.Get()), BuiltInWindowNames::Scene);
  EXPECT_NEAR(layout->Ratio, MobileLayoutInit::kSceneRatio, 0.02f);
  EXPECT_FALSE(layout->Child0->IsHeaderVisible);

  std::vector<std::string> tabs;
  for (const auto& tab : layout->Child1->TabGroup) tabs.push_back(wm->GetWindowTypeName(tab->Content.Get()));
  std::vector<std::string> expected = {"inspector", "hierarchy", "project", "animation", "console"};
  // The order is compared exactly: this tab belongs after console and before game.
  if (c.plykit) expected.push_back("plykit");
  expected.push_back("game");
  EXPECT_EQ(tabs, expected);
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Error), 0);
}

// A square screen counts as upright: 1440 by 1440 puts the scene above the tabs like 1080 by 1920,
// and only the screens wider than they are high put it beside them.
INSTANTIATE_TEST_SUITE_P(Screens, MobileLayoutTest,
                         // The square screen is a tablet's: on a smaller one, once the bars are in, the tab
                         // group's least height takes more than 0.4 of the rest.
                         ::testing::Values(LayoutCase{"Square", 1440, 1440, false, true},
                                           LayoutCase{"Portrait", 1080, 1920, false, true},
                                           LayoutCase{"Landscape", 1920, 1080, false, false},
                                           LayoutCase{"LandscapeWithModellingTool", 1920, 1080, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BarsCase {
  const char* name;
  bool hideMainMenu;
  bool hideFooter;
};

class MobileBarsTest : public PhoneTest, public ::testing::WithParamInterface<BarsCase> {};

TEST_P(MobileBarsTest, PhoneBarsReplaceTheMenuBarAndFooter) {
  const BarsCase& c = GetParam();
  StartPhone([&](MobileLayoutInit& layout) {
    layout.m_hideMainMenu = c.hideMainMenu;
    layout.m_hideFooter = c.hideFooter;
  });
  auto* appearance = QvCommon::IOC::Resolve<QvCommon::IQvEAppearance>();
  ASSERT_NE(appearance, nullptr);
  EXPECT_EQ(appearance->IsMainMenuActive(), !c.hideMainMenu);
  // The background is needed while either desktop bar is kept. With only the footer hidden it
  // stays on, and with both hidden it goes.
  EXPECT_EQ(appearance->IsUIBackgroundActive(), !c.hideMainMenu || !c.hideFooter);
  VornEngine::Transform* ui = editor->Transform()->Find("UI");
  ASSERT_NE(ui, nullptr);
  // A phone bar shows at its edge of the UI with its own height, and the windows keep between the bars.
  auto edges = [](VornEngine::Transform* rect) {
    std::array<VornEngine::Vector3, 4> corners;
    static_cast<VornEngine::UI::RectTransform*>(rect)->GetWorldCorners(corners);
    // The first two corners give the lower and the upper end of one side, in the order in which
    // the callers unpack them.
    return std::pair{corners[0].y, corners[1].y};
  };
  // Gives null when the bar or its content is missing or not visible, so one null check stands for
  // "not shown".
  auto shownBar = [&](const char* bar, const char* content) -> VornEngine::Transform* {
    VornEngine::Transform* root = FindUnder(ui, bar);
    VornEngine::Transform* held = root ? root->Find(content) : nullptr;
    return held && held->SceneObject()->ActiveInHierarchy() ? held : nullptr;
  };
  VornEngine::Transform* header = shownBar("TopBar", "Header");
  VornEngine::Transform* footer = shownBar("BottomBar", "Footer");
  EXPECT_EQ(header != nullptr, c.hideMainMenu);
  EXPECT_EQ(footer != nullptr, c.hideFooter);
  const auto [windowsBottom, windowsTop] = edges(Panel()->Transform());
  if (header) {
    const auto [bottom, top] = edges(header);
    // World y runs upwards from 0 at the bottom to 1080 at the top, so the header ends at 1080 and
    // the footer begins at 0.
    EXPECT_NEAR(top, 1080.0f, 1.0f);
    EXPECT_GT(top - bottom, 20.0f);
    // The top of the window area has to meet the bottom of the header within one unit, leaving
    // neither gap nor overlap; the footer is checked the same way from below.
    EXPECT_NEAR(windowsTop, bottom, 1.0f);
  }
  if (footer) {
    const auto [bottom, top] = edges(footer);
    EXPECT_NEAR(bottom, 0.0f, 1.0f);
    EXPECT_GT(top - bottom, 20.0f);
    EXPECT_NEAR(windowsBottom, top, 1.0f);
  }
  // The tool strip shares the menu bar's row and goes with it.
  VornEngine::Transform* tools = FindUnder(ui, "ToolsRoot");
  ASSERT_NE(tools, nullptr);
  // The search takes in inactive children, so a null result means that the strip is gone and not
  // just hidden.
  EXPECT_EQ(tools->SceneObject()->GetComponentInChildren<ToolsPanel>(true) != nullptr, !c.hideMainMenu);
}

INSTANTIATE_TEST_SUITE_P(Flags, MobileBarsTest,
                         ::testing::Values(BarsCase{"Defaults", true, true}, BarsCase{"BothKept", false, false},
                                           BarsCase{"MenuKept", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
