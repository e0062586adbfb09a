// The sculpt and paint strips along the lower edge. On desktop windows the sculpt strip, wider than its room, scrolls
// sideways, and scrolled to its end it shows its last control, the distance limit's slider, whole inside the strip and
// the window. On phones, tablets and windows, both ways up, each strip shows every control whole or shows that it
// scrolls, and the paint strip's material drop-down keeps its caption on one line.

#include <gtest/gtest.h>

#include <array>

#include "app/documents/UIPaintSettings.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/main_scene/MainScene.h"
#include "app/main_scene/tests/MainAppTest.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Tavrin {
namespace {

using VornEngine::Rect;

Rect ScreenRect(const VornEngine::Transform* part) {
  std::array<VornEngine::Vector3, 4> corners;
  static_cast<const VornEngine::UI::RectTransform*>(part)->GetWorldCorners(corners);
  return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

class MainSceneSculptStripTest : public Testing::MainAppTest {};

TEST_F(MainSceneSculptStripTest, ScrolledToItsEndTheStripShowsItsLastSliderWhole) {
  for (int width : {1280, 1600, 1920}) {
    SCOPED_TRACE(width);
    SetScreen(width, 1000, 96);
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Main");
    Tick(5, kFrame);
    UIModalManager::Instance->Mode->SetValue(UIModalManager::Sculpting);
    Tick(5, kFrame);
    VornEngine::UI::RectTransform* strip = UIDeviceResize::Instance->SculptParams.Get();
    ASSERT_TRUE(strip->SceneObject()->ActiveInHierarchy());
    auto* scroll = strip->SceneObject()->GetComponentInChildren<VornEngine::UI::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetHorizontalNormalizedPosition(1);
    Tick(2, kFrame);
    VornEngine::Transform* content = scroll->Content();
    VornEngine::Transform* last = content->GetChild(content->ChildCount() - 1);
    EXPECT_EQ(last->SceneObject()->Name(), "DistanceLimit");
    const Rect shown = ScreenRect(scroll->Viewport());
    const Rect control = ScreenRect(last);
    EXPECT_GE(control.XMin(), shown.XMin());
    EXPECT_LE(control.XMax(), shown.XMax() + 0.5f);
    EXPECT_LE(shown.XMax(), static_cast<float>(width) + 0.5f);
  }
}

struct StripScreen {
  const char* name;
  int width;
  int height;
  float dpi;
};

// The phones and tablets of the layout tests, both ways up, and desktop windows.
const StripScreen kScreens[] = {
    {"phone 16:9", 1920, 1080, 400},    {"phone 16:9 upright", 1080, 1920, 400}, {"phone 4:3", 1600, 1200, 400},
    {"phone 4:3 upright", 1200, 1600, 400}, {"phone 19.5:9", 2340, 1080, 400}, {"tablet 16:9", 2560, 1440, 250},
    {"tablet 16:9 upright", 1440, 2560, 250}, {"tablet 4:3", 2048, 1536, 264}, {"tablet 4:3 upright", 1536, 2048, 264},
    {"window 1280x720", 1280, 720, 96},  {"window 1600x1000", 1600, 1000, 96},
};

class MainSceneStripTest : public Testing::MainAppTest {
 protected:
  void Load(const StripScreen& screen) {
    RestartEngine();
    SetScreen(screen.width, screen.height, screen.dpi);
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Main");
    Tick(5, kFrame);
  }
  void ShowWorkspace(int workspace) {
    UIModalManager::Instance->Mode->SetValue(workspace);
    Tick(5, kFrame);
  }
};

// A control cut at the strip's end reads as the strip's last; where the row runs on past the view, its scroll bar
// must say so. The view itself lies on the screen.
TEST_F(MainSceneStripTest, EachStripShowsEveryControlWholeOrShowsThatItScrolls) {
  const std::pair<int, const char*> workspaces[] = {{UIModalManager::Sculpting, "sculpt"},
                                                    {UIModalManager::TexturePainting, "paint"}};
  for (const StripScreen& screen : kScreens) {
    Load(screen);
    for (const auto& [workspace, name] : workspaces) {
      SCOPED_TRACE(std::string(screen.name) + ", " + name);
      ShowWorkspace(workspace);
      UIDeviceResize& layout = *UIDeviceResize::Instance;
      VornEngine::UI::RectTransform* strip =
          (workspace == UIModalManager::Sculpting ? layout.SculptParams : layout.PaintParams).Get();
      ASSERT_TRUE(strip->SceneObject()->ActiveInHierarchy());
      auto* scroll = strip->SceneObject()->GetComponentInChildren<VornEngine::UI::ScrollRect>();
      ASSERT_NE(scroll, nullptr);
      const Rect shown = ScreenRect(scroll->Viewport());
      EXPECT_GE(shown.XMin(), -0.5f);
      EXPECT_LE(shown.XMax(), static_cast<float>(screen.width) + 0.5f);
      const VornEngine::UI::Scrollbar* bar = scroll->HorizontalScrollbar();
      const bool barShown = bar != nullptr && bar->SceneObject()->ActiveInHierarchy() && bar->Size() < 1;
      for (VornEngine::UI::Selectable* control :
           scroll->Content()->SceneObject()->GetComponentsInChildren<VornEngine::UI::Selectable>()) {
        const Rect area = ScreenRect(control->Transform());
        const bool whole = area.XMin() >= shown.XMin() - 0.5f && area.XMax() <= shown.XMax() + 0.5f;
        EXPECT_TRUE(whole || barShown) << control->SceneObject()->Name() << " runs past the strip's view, which "
                                       << "shows no scroll bar";
      }
    }
  }
}

// A material's name wider than the drop-down takes at the label size stays on one line, shrunk inside its box.
TEST_F(MainSceneStripTest, ThePaintStripsMaterialCaptionStaysOnOneLine) {
  for (const StripScreen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    Load(screen);
    ShowWorkspace(UIModalManager::TexturePainting);
    VornEngine::UI::Dropdown* materials = VornEngine::FindFirst<UIPaintSettings>()->PaintMaterials.Get();
    ASSERT_NE(materials, nullptr);
    materials->ClearOptions();
    materials->AddOptions(std::vector<std::string>{"Default", "New Material 1", "New Material 10"});
    for (int option : {1, 2}) {
      materials->SetValueWithoutNotify(option);
      Tick(2, kFrame);
      VornEngine::UI::Text* caption = materials->CaptionText();
      ASSERT_NE(caption, nullptr);
      EXPECT_EQ(caption->Layout().LineCount(), 1) << '"' << caption->GetText() << '"';
      // Its letters stay in the caption's box, which stays in the control, clear of the arrow.
      const auto& box = *static_cast<VornEngine::UI::RectTransform*>(caption->Transform());
      for (const VornEngine::UI::TextQuad& quad : caption->Layout().quads) {
        EXPECT_GE(quad.min.x, box.Rect().x - 0.5f);
        EXPECT_LE(quad.max.x, box.Rect().x + box.Rect().width + 0.5f);
      }
      const Rect control = ScreenRect(materials->Transform());
      EXPECT_GE(ScreenRect(&box).XMin(), control.XMin() - 0.5f);
      EXPECT_LE(ScreenRect(&box).XMax(), control.XMax() + 0.5f);
    }
    // So do the rows of its open list.
    materials->Show();
    Tick(2, kFrame);
    VornEngine::Transform* list = materials->Transform()->Find("Dropdown List");
    ASSERT_NE(list, nullptr);
    for (VornEngine::UI::Text* row : list->SceneObject()->GetComponentsInChildren<VornEngine::UI::Text>()) {
      EXPECT_EQ(row->Layout().LineCount(), 1) << '"' << row->GetText() << '"';
    }
    materials->Hide();
  }
}

}  // namespace
}  // namespace Tavrin
