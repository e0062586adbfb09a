// The materials workspace on every kind of screen: its frame stands clear of every other control, shows its controls
// whole (or scrolls where no place holds it), none over another, and its labels read at the screen's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/documents/UIMaterialSettings.h"
#include "app/editing_screen/CanvasHelper.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/main_scene/MainScene.h"
#include "platform/engine/Find.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "app/main_scene/tests/LayoutRects.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using VornEngine::Rect;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;
using namespace LayoutRects;

struct Screen {
  const char* name;
  int width, height;  // as held
  float dpi;
  bool notch;
};

// Desktop windows, then tablets and phones held sideways and upright (with a notch on the long side held by).
const Screen kScreens[] = {
    {"1280x720 window", 1280, 720, 96, false},  {"1600x1000 window", 1600, 1000, 96, false},
    {"tablet sideways", 2048, 1536, 264, true}, {"tablet upright", 1536, 2048, 264, true},
    {"wide tablet", 2560, 1440, 250, true},      {"phone sideways", 2340, 1080, 400, true},
    {"phone upright", 1080, 2340, 400, true},    {"16:9 phone sideways", 1920, 1080, 400, true},
    {"16:9 phone upright", 1080, 1920, 400, true},  {"small phone sideways", 1280, 720, 400, false},
    {"small phone upright", 720, 1280, 400, false}, {"small notched phone sideways", 1280, 720, 320, true},
    {"small notched phone upright", 720, 1280, 320, true}};

class MaterialsPanelLayoutTest : public Testing::EngineTest {
 protected:
  void Open(const Screen& screen) {
    RestartEngine();
    SetScreen(screen.width, screen.height, screen.dpi);
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    VornEngine::Screen::SetSimulatedSafeArea(!screen.notch  ? Rect::MinMaxRect(0, 0, w, h)
                                             : w < h ? Rect::MinMaxRect(0, 60, w, h - 100)
                                                     : Rect::MinMaxRect(100, 40, w - 100, h));
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Main");
    Tick(5, 1.0f / 30);
    manager = UIModalManager::Instance.Get();
    manager->Mode->SetValue(UIModalManager::Materials);
    Tick(4, 1.0f / 30);
  }

  // Every rule for the frame as it stands now.
  void CheckFrame() {
    ASSERT_TRUE(manager->MaterialsModal->ActiveInHierarchy());
    const VornEngine::Transform* frame = manager->MaterialsModal->Transform()->Find("MaterialFrame");
    ASSERT_NE(frame, nullptr);
    const Rect area = FullRect(*frame);
    const Rect safe = VornEngine::Screen::SafeArea();
    EXPECT_TRUE(Inside(area, safe)) << "the frame " << Describe(area) << " leaves the safe area " << Describe(safe);

    // Clear of every other control of the screen, the panel's own Assign and Select included; the panel as well.
    SceneObject* root = VornEngine::FindFirst<CanvasHelper>()->canvas->SceneObject();
    const Rect panel = FullRect(*manager->MaterialsModal->Transform());
    for (const UI::Selectable* control : root->GetComponentsInChildren<UI::Selectable>()) {
      if (control->Transform()->IsChildOf(frame) || dynamic_cast<const UI::Scrollbar*>(control) != nullptr) continue;
      const Rect b = FullRect(*control->Transform());
      if (b.width <= 0.5f || b.height <= 0.5f) continue;
      EXPECT_FALSE(Overlap(area, b)) << "the frame " << Describe(area) << " covers " << control->SceneObject()->Name()
                                     << " at " << Describe(b);
      if (!control->Transform()->IsChildOf(manager->MaterialsModal->Transform())) {
        EXPECT_FALSE(Overlap(panel, b)) << "the materials panel " << Describe(panel) << " covers "
                                        << control->SceneObject()->Name() << " at " << Describe(b);
      }
    }

    // Its controls whole inside it, none over another; where it shows less than its content, the content scrolls.
    const auto* scroll = frame->SceneObject()->GetComponent<UI::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const Rect view = FullRect(*scroll->Viewport());
    const Rect content = FullRect(*scroll->Content());
    const bool whole = Inside(content, view);
    if (!whole) {
      EXPECT_TRUE(content.width <= view.width + 0.5f || scroll->Horizontal()) << "wider than shown, and fixed";
      EXPECT_TRUE(content.height <= view.height + 0.5f || scroll->Vertical()) << "higher than shown, and fixed";
    }
    std::vector<const UI::Selectable*> controls;
    for (const UI::Selectable* control : frame->SceneObject()->GetComponentsInChildren<UI::Selectable>()) {
      if (dynamic_cast<const UI::Scrollbar*>(control) == nullptr) controls.push_back(control);
    }
    EXPECT_GE(controls.size(), 3u) << "the entry drop-down and the add and delete buttons";
    // The first thing to do in it, adding a material, can be tapped as the frame opens, however narrow it is.
    const VornEngine::Transform* add = frame->Find("AddMaterialButton");
    if (add == nullptr) {
      for (const UI::Selectable* control : controls) {
        if (control->SceneObject()->Name() == "AddMaterialButton") add = control->Transform();
      }
    }
    ASSERT_NE(add, nullptr);
    const Rect button = FullRect(*add);
    const float shownWidth = std::min(button.XMax(), view.XMax()) - std::max(button.XMin(), view.XMin());
    const float shownHeight = std::min(button.YMax(), view.YMax()) - std::max(button.YMin(), view.YMin());
    EXPECT_TRUE(shownWidth >= 0.5f * button.width && shownHeight >= 0.5f * button.height)
        << "Add Material at " << Describe(button) << " shows less than half in " << Describe(view);
    for (const UI::Selectable* control : controls) {
      const Rect a = FullRect(*control->Transform());
      if (whole) {
        EXPECT_TRUE(Inside(a, view)) << control->SceneObject()->Name() << " at " << Describe(a) << " is cut";
      }
      for (const UI::Selectable* other : controls) {
        if (other <= control || other->Transform()->IsChildOf(control->Transform()) ||
            control->Transform()->IsChildOf(other->Transform())) {
          continue;
        }
        EXPECT_FALSE(Overlap(a, FullRect(*other->Transform())))
            << control->SceneObject()->Name() << " overlaps " << other->SceneObject()->Name();
      }
    }

    // Its labels as large on the screen as a label must be to read there, whole on their controls.
    const float least = std::max(ScreenLayout::kMinLabelPixels,
                                 ScreenLayout::kMinLabelMillimetres * VornEngine::Screen::Dpi() / 25.4f);
    for (UI::Text* text : frame->SceneObject()->GetComponentsInChildren<UI::Text>()) {
      if (text->GetText().empty()) continue;
      const UI::TextLayout& layout = text->Layout();
      EXPECT_GE(layout.fontSize * text->Transform()->LossyScale().y, least - 0.5f)
          << text->SceneObject()->Name() << " \"" << text->GetText() << "\" is too small to read";
      EXPECT_EQ(layout.visibleLineCount, layout.LineCount()) << "\"" << text->GetText() << "\" loses lines";
      for (const UI::TextLineInfo& line : layout.lines) {
        EXPECT_LE(line.width, static_cast<const UI::RectTransform*>(text->Transform())->Rect().width + 0.5f)
            << "\"" << text->GetText() << "\" is cut by its control";
      }
    }
  }

  UIModalManager* manager = nullptr;
};

TEST_F(MaterialsPanelLayoutTest, TheFrameStandsClearOfEveryControlAndReadsOnEveryScreen) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    Open(screen);
    {
      SCOPED_TRACE("the default entry");
      CheckFrame();
    }
    UIMaterialSettings::Instance->AddNewMaterial();
    Tick(4, 1.0f / 30);
    ASSERT_TRUE(UIMaterialSettings::Instance->Subpanel->ActiveSelf());
    SCOPED_TRACE("an entry of its own, with the editing controls");
    CheckFrame();
  }
}

// Where the screen leaves the room, the frame keeps the size it is built at.
TEST_F(MaterialsPanelLayoutTest, TheFrameKeepsItsBuiltSizeWhereItFits) {
  Open({"1600x1000 window", 1600, 1000, 96, false});
  const VornEngine::Transform* frame = manager->MaterialsModal->Transform()->Find("MaterialFrame");
  const float unit = manager->MaterialsModal->Transform()->LossyScale().x;
  const Rect area = FullRect(*frame);
  EXPECT_NEAR(area.width, 900 * unit, 1.0f);
  EXPECT_NEAR(area.height, 230 * unit, 1.0f);
}

}  // namespace
}  // namespace Tavrin
