// The editing screen's layout for phone and tablet, portrait and landscape, per workspace.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/MobileSceneControlsCustomView.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using VornEngine::Vector2;
namespace UI = VornEngine::UI;

// Wherever the layout leaves a rectangle alone, it stays here.
constexpr Vector2 UNTOUCHED{7, 7};
// The parameter strips' height, which moving their lower edge keeps.
constexpr float STRIP_HEIGHT = 110;

// A phone held sideways (long side more than twice the short one) and a tablet.
constexpr int PHONE_LONG = 2400, PHONE_SHORT = 1080;
constexpr float PHONE_DPI = 400;
constexpr int TABLET_LONG = 2048, TABLET_SHORT = 1536;
constexpr float TABLET_DPI = 264;

class UIDeviceResizeTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = VornEngine::SceneObject::Create("Canvas")->AddComponent<UI::RectTransform>();
    canvas->SceneObject()->AddComponent<UI::Canvas>();

    auto* managerObject = VornEngine::SceneObject::Create("Screen");
    manager = managerObject->AddComponent<UIModalManager>();
    manager->Mode = Child("Mode")->SceneObject()->AddComponent<UI::Dropdown>();
    manager->Mode->AddOptions(std::vector<std::string>{"Modeling", "Sculpting", "Materials", "UV Mapping",
                                                       "Texture Painting", "Rendering"});
  }

  // The manager here holds only the drop-down the layout reads; it reports every other reference it misses.
  void TearDown() override {
    while (TakeLog(VornEngine::LogType::Error, "UIModalManager: the reference")) {
    }
    EngineTest::TearDown();
  }

  UI::RectTransform* Child(const char* name) {
    auto* rect = VornEngine::SceneObject::Create(name)->AddComponent<UI::RectTransform>();
    rect->SetParent(canvas, false);
    return rect;
  }

  UIDeviceResize* NewResize() {
    auto* resize = VornEngine::SceneObject::Create("Resize")->AddComponent<UIDeviceResize>();
    resize->scaler = canvas->SceneObject()->AddComponent<UI::CanvasScaler>();
    resize->PlykitTools = Child("PlykitTools");
    resize->Stats = Child("Stats");
    resize->MiniMenu = Child("MiniMenu");
    resize->TapwellButton = Child("TapwellButton");
    resize->Toast = Child("Toast");
    resize->PaintParams = Child("PaintParams");
    resize->SculptParams = Child("SculptParams");
    return resize;
  }

  // Puts every rectangle back, so what a layout leaves alone shows.
  static void Untouch(UIDeviceResize& resize) {
    for (auto* rect : {resize.PlykitTools.Get(), resize.Stats.Get(), resize.MiniMenu.Get(),
                       resize.TapwellButton.Get(), resize.Toast.Get()}) {
      rect->SetAnchoredPosition(UNTOUCHED);
    }
    for (auto* rect : {resize.PaintParams.Get(), resize.SculptParams.Get()}) {
      rect->SetOffsetMin(UNTOUCHED);
      rect->SetOffsetMax({-UNTOUCHED.x, UNTOUCHED.y + STRIP_HEIGHT});
    }
  }

  UI::RectTransform* canvas = nullptr;
  UIModalManager* manager = nullptr;
};

// The device's reference resolution, made smaller where a label would come out under 13 px or 2.5 mm, never smaller
// than the phone's: the smallest label's height in pixels is its 20 units (a label shrunk to fit its button) times
// the scaler's factor.
TEST_F(UIDeviceResizeTest, TheReferenceResolutionFollowsTheDeviceAndKeepsLabelsReadable) {
  struct Case {
    const char* name;
    int width, height;
    float dpi;
    Vector2 reference;  // (0, 0): not the device's own
    float labelPixels;
  };
  const Case cases[] = {
      {"phone", PHONE_LONG, PHONE_SHORT, PHONE_DPI, {1920, 1080}, 20 * 1.118f},
      {"phone upright", PHONE_SHORT, PHONE_LONG, PHONE_DPI, {1920, 1080}, 20 * 1.118f},
      // 2.5 mm at 264 dpi is 26 px, where the tablet's own units would give 14.1; the phone's units give 24.6.
      {"tablet", TABLET_LONG, TABLET_SHORT, TABLET_DPI, {0, 0}, 20 * 1.2317f},
      // A desktop window, laid out as a tablet: 13 px, where the tablet's units would give 7.6.
      {"desktop window", 1280, 720, 96, {0, 0}, 13},
      // A small window stops at the phone's units: the layout is made for nothing smaller.
      {"small window", 800, 450, 96, {1920, 1080}, 20 * 0.4167f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetScreen(c.width, c.height, c.dpi);
    UIDeviceResize* resize = NewResize();
    Tick();
    const Vector2 reference = resize->scaler->ReferenceResolution();
    if (c.reference.x > 0) {
      EXPECT_NEAR(reference.x, c.reference.x, 0.5f);
      EXPECT_NEAR(reference.y, c.reference.y, 0.5f);
    }
    const float factor =
        std::sqrt(static_cast<float>(c.width) / reference.x * static_cast<float>(c.height) / reference.y);
    EXPECT_NEAR(ScreenLayout::kMinLabelSize * factor, c.labelPixels, 0.05f);
    EXPECT_EQ(UIDeviceResize::Instance.Get(), resize);
    VornEngine::Object::Destroy(resize->SceneObject());
    Tick();
  }
}

// The top bar's labels stay at the layout's 26 units wherever those read (tablets, desktop windows) and grow to the
// least readable size where the canvas's units are small (phones, whose units stop at the phone's reference).
TEST_F(UIDeviceResizeTest, TheTopBarsLabelsGrowOnlyWhereTheLayoutsUnitsAreTooSmallToRead) {
  struct Case {
    const char* name;
    int width, height;
    float dpi;
    float labelSize;
  };
  const Case cases[] = {
      {"tablet", TABLET_LONG, TABLET_SHORT, TABLET_DPI, 26},
      {"desktop window", 1280, 720, 96, 26},
      // 2.5 mm at 400 dpi is 39.4 px; the phone's units are 1.118 px here, 1 px upright at 1920 x 1080.
      {"phone", PHONE_LONG, PHONE_SHORT, PHONE_DPI, 36},
      {"phone upright", 1080, 1920, PHONE_DPI, 40},
      // A small phone's units are made as large as a finger's 7 mm needs a touch target's 116: 0.95 px.
      {"small phone", 1280, 720, PHONE_DPI, 42},
      // A small desktop window stops at the phone's units too: 13 px needs 32 of them.
      {"small window", 800, 450, 96, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetScreen(c.width, c.height, c.dpi);
    const Vector2 screen(static_cast<float>(c.width), static_cast<float>(c.height));
    const float diagonal = std::hypot(screen.x, screen.y) / c.dpi;
    const Vector2 device = diagonal > 6.5f ? Vector2(3360, 1890) : ScreenLayout::kPhoneReference;
    const Vector2 reference = ScreenLayout::ReadableReference(device, screen, c.dpi);
    EXPECT_EQ(ScreenLayout::TopBarLabelSize(screen, reference, c.dpi), c.labelSize);
  }
}

// The top bar's buttons in one row where they fit, else the left group's wrapped and the right group's at the right
// end of the last row, or of a row of their own.
TEST_F(UIDeviceResizeTest, TheTopBarPlanWrapsTheLeftGroupAndKeepsTheRightGroupRightAligned) {
  using Spot = ScreenLayout::TopBarSpot;
  struct Case {
    const char* name;
    std::vector<float> left, right;
    float width, gap;
    std::vector<std::pair<float, int>> spots;
  };
  const Case cases[] = {
      {"one row", {100, 200}, {50, 50}, 500, 0, {{0, 0}, {100, 0}, {400, 0}, {450, 0}}},
      {"left wraps, right beside its last row", {300, 300}, {100}, 500, 10, {{0, 0}, {0, 1}, {400, 1}}},
      {"right on a row of its own", {300, 150}, {100, 100}, 500, 10, {{0, 0}, {310, 0}, {290, 1}, {400, 1}}},
      {"right wider than the bar wraps too", {100}, {300, 300}, 500, 0, {{0, 0}, {0, 1}, {0, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<float, int>> spots;
    for (const Spot& spot : ScreenLayout::PlanTopBar(c.left, c.right, c.width, c.gap)) {
      spots.emplace_back(spot.x, spot.row);
    }
    EXPECT_EQ(spots, c.spots);
  }
}

TEST_F(UIDeviceResizeTest, EachWorkspaceAndOrientationPlacesThePanelsAsLaidDown) {
  struct Case {
    const char* name;
    int mode;
    int width, height;
    Vector2 toast, hold, tools, stats, miniMenu;
    float paramsLowerEdge;
  };
  const int modeling = UIModalManager::Modeling, sculpting = UIModalManager::Sculpting,
            painting = UIModalManager::TexturePainting, rendering = UIModalManager::Rendering;
  // Upright, the strips stand on the scene window's bar (its top as built).
  constexpr float kOnBar = ScreenLayout::kSceneBarBottom - 8 + MobileSceneControlsCustomView::kButtonSize + 16;
  const Case cases[] = {
      {"modeling upright", modeling, PHONE_SHORT, PHONE_LONG, {0, -302}, {15, 125}, {0, -142}, UNTOUCHED,
       {132, -250}, kOnBar},
      {"modeling sideways", modeling, PHONE_LONG, PHONE_SHORT, {0, -182}, {125, 15}, {0, -22}, {0, 0},
       {132, -140}, 15},
      // Landscape, but too narrow for the mode bar between the top bar's groups: it runs under the bar, the toast
      // below it.
      {"square counts as sideways", modeling, 1500, 1500, {0, -302}, {125, 15}, {0, -142}, {0, 0}, {132, -140}, 15},
      {"4:3 phone sideways", modeling, 1600, 1200, {0, -302}, {125, 15}, {0, -142}, {0, 0}, {132, -140}, 15},
      {"4:3 phone sculpting sideways", sculpting, 1600, 1200, {0, -182}, {255, 15}, {0, -142}, {0, 0}, {132, -140},
       15},
      {"rendering upright", rendering, PHONE_SHORT, PHONE_LONG, {0, -302}, {15, 125}, {0, -142}, UNTOUCHED,
       {132, -250}, kOnBar},
      {"sculpting upright", sculpting, PHONE_SHORT, PHONE_LONG, {0, -182}, {30, 15}, {0, -142}, {0, 95},
       {132, -250}, kOnBar},
      {"sculpting sideways", sculpting, PHONE_LONG, PHONE_SHORT, {0, -182}, {255, 15}, {0, -22}, {0, 0},
       {132, -140}, 15},
      {"painting upright", painting, PHONE_SHORT, PHONE_LONG, {0, -182}, {30, 15}, {0, -142}, UNTOUCHED,
       {132, -250}, kOnBar},
      {"painting sideways", painting, PHONE_LONG, PHONE_SHORT, {0, -182}, {255, 15}, {0, -22}, {0, 0},
       {132, -140}, 15},
  };
  UIDeviceResize* resize = NewResize();
  Tick();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager->Mode->SetValue(c.mode);
    SetScreen(c.width, c.height, PHONE_DPI);
    Untouch(*resize);
    resize->resolution = {0, 0};
    Tick();
    EXPECT_EQ(resize->Toast->AnchoredPosition(), c.toast);
    EXPECT_EQ(resize->TapwellButton->AnchoredPosition(), c.hold);
    EXPECT_EQ(resize->PlykitTools->AnchoredPosition(), c.tools);
    EXPECT_EQ(resize->Stats->AnchoredPosition(), c.stats);
    EXPECT_EQ(resize->MiniMenu->AnchoredPosition(), c.miniMenu);
    EXPECT_EQ(resize->PaintParams->OffsetMin(), Vector2(UNTOUCHED.x, c.paramsLowerEdge));
    EXPECT_EQ(resize->SculptParams->OffsetMin(), Vector2(UNTOUCHED.x, c.paramsLowerEdge));
    for (auto* strip : {resize->PaintParams.Get(), resize->SculptParams.Get()}) {
      EXPECT_EQ(strip->OffsetMax(), Vector2(-UNTOUCHED.x, c.paramsLowerEdge + STRIP_HEIGHT)) << "moved whole";
    }
  }
}

TEST_F(UIDeviceResizeTest, TurningThePhoneLaysOutOnceAndRaisesTheFlagForThatFrameOnly) {
  SetScreen(PHONE_LONG, PHONE_SHORT, PHONE_DPI);
  UIDeviceResize* resize = NewResize();
  Tick();
  EXPECT_TRUE(UIDeviceResize::ResolutionChangedThisFrame) << "the first frame always lays out";
  EXPECT_EQ(resize->Toast->AnchoredPosition(), Vector2(0, -182));
  EXPECT_EQ(resize->resolution, Vector2(PHONE_LONG, PHONE_SHORT));

  resize->Toast->SetAnchoredPosition(UNTOUCHED);
  Tick();
  EXPECT_FALSE(UIDeviceResize::ResolutionChangedThisFrame);
  EXPECT_EQ(resize->Toast->AnchoredPosition(), UNTOUCHED) << "an unchanged size lays nothing out";

  SetScreen(PHONE_SHORT, PHONE_LONG, PHONE_DPI);
  Tick();
  EXPECT_TRUE(UIDeviceResize::ResolutionChangedThisFrame);
  EXPECT_EQ(resize->Toast->AnchoredPosition(), Vector2(0, -302));
  EXPECT_EQ(resize->TapwellButton->AnchoredPosition(), Vector2(15, 125));
  Tick();
  EXPECT_FALSE(UIDeviceResize::ResolutionChangedThisFrame);
}

TEST_F(UIDeviceResizeTest, AfterAWorkspaceSwitchTheHoldButtonAndToastFollowTheWorkspace) {
  SetScreen(PHONE_LONG, PHONE_SHORT, PHONE_DPI);
  UIDeviceResize* resize = NewResize();
  Tick();
  manager->Mode->SetValue(UIModalManager::Sculpting);
  resize->SetTapwellButtonPosition();
  EXPECT_EQ(resize->TapwellButton->AnchoredPosition(), Vector2(255, 15));

  SetScreen(1500, 1500, PHONE_DPI);
  manager->Mode->SetValue(UIModalManager::Modeling);
  resize->SetTapwellButtonPosition();
  EXPECT_EQ(resize->TapwellButton->AnchoredPosition(), Vector2(125, 15)) << "square is sideways";

  SetScreen(PHONE_SHORT, PHONE_LONG, PHONE_DPI);
  resize->SetToastPosition();
  EXPECT_EQ(resize->Toast->AnchoredPosition(), Vector2(0, -302));
  EXPECT_EQ(resize->TapwellButton->AnchoredPosition(), Vector2(15, 125));
}

TEST_F(UIDeviceResizeTest, MissingRectanglesArePassedOver) {
  auto* bare = VornEngine::SceneObject::Create("Resize")->AddComponent<UIDeviceResize>();
  Tick();
  SetScreen(PHONE_SHORT, PHONE_LONG, PHONE_DPI);
  Tick();
  EXPECT_TRUE(UIDeviceResize::ResolutionChangedThisFrame);
  EXPECT_EQ(bare->resolution, Vector2(PHONE_SHORT, PHONE_LONG));
}

}  // namespace
}  // namespace Tavrin
