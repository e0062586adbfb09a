// The tab header, the header panel and the repeat button, driven by the scripted mouse through the event system.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/HeaderPanel.h"
#include "ui_controls/RepeatButton.h"
#include "ui_controls/Tab.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Object;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;
using namespace VornEngine::UI;

// Drives tabs, the header panel and the repeat button on a canvas, mostly through scripted mouse
// input that takes effect in the next tick. SetUp builds the event system, canvas, laid-out strip,
// toggle group and tab template that the tests share. A test makes its tabs with NewTab, calls
// Settle so that the layout has placed them, then aims Press at the CentreOf a component. Press
// leaves the button down until Release, and a mouse move between the two makes a drag.
class TabTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UIFactory::CreateEventSystem();
    canvas = UIFactory::CreateCanvas()->SceneObject()->GetComponent<RectTransform>();
    strip = SceneObject::Create("Strip")->AddComponent<RectTransform>();
    strip->SetParent(canvas, false);
    strip->SetSizeDelta({600, 24});
    auto* layout = strip->SceneObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(false);
    group = strip->SceneObject()->AddComponent<ToggleGroup>();
    tabTemplate = DockTemplates::CreateTab();
  }

  // Clones the shared template, so a setting made on tabTemplate beforehand, such as
  // show-on-hover, reaches the tabs made after it. The strip's toggle group is set per tab, which
  // is what turns one tab off when another goes on.
  Tab* NewTab(const char* text) {
    Tab* tab = Object::Instantiate(tabTemplate, strip);
    tab->SetText(text);
    tab->SetToggleGroup(group);
    return tab;
  }

  // Averages two opposite corners, 0 and 2, and uses the result as a mouse position. The corners
  // are right only once the layout has run, hence Settle before a press.
  static Vector2 CentreOf(const VornEngine::Component& component) {
    std::array<Vector3, 4> corners;
    dynamic_cast<RectTransform*>(component.Transform())->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // The tick runs the components' updates and the forced canvas update then finishes the layout,
  // so positions read next are current.
  void Settle() {
    Tick();
    Canvas::ForceUpdateCanvases();
  }
  // The move and the press are seen together in one tick. The button stays down afterwards, so the
  // caller must pair this with Release.
  void Press(Vector2 at) {
    Input().MoveMouse(at);
    Input().PressMouseButton(0);
    Tick();
  }
  void Release() {
    Input().ReleaseMouseButton(0);
    Tick();
  }

  RectTransform* canvas = nullptr;
  RectTransform* strip = nullptr;
  ToggleGroup* group = nullptr;
  Tab* tabTemplate = nullptr;
};

// Equal bounds demand an exact width: "A" must keep the template's width and the very long caption
// must stop at the maximum. The middle caption has to be at least one unit wider than the template
// without passing the maximum.
TEST_F(TabTest, AHeaderWidensForACaptionThatWouldNotFitUpToItsMaximum) {
  const float templateWidth = DockTemplates::kTabPreferredWidth;
  struct Case {
    const char* caption;
    float atLeast;
    float atMost;
  };
  const Case cases[] = {{"A", templateWidth, templateWidth},
                        {"CustomExample Window", templateWidth + 1, DockTemplates::kTabMaxWidth},
                        {"A caption far too long to be shown whole in any header of the strip", DockTemplates::kTabMaxWidth,
                         DockTemplates::kTabMaxWidth}};
  for (const Case& c : cases) {
    Tab* tab = NewTab(c.caption);
    const float width = tab->GetComponent<LayoutElement>()->PreferredWidth();
    EXPECT_GE(width, c.atLeast) << c.caption;
    EXPECT_LE(width, c.atMost) << c.caption;
  }
  // The same tab first widens and then gets a short caption, which shows that the width is worked
  // out anew from the template's and not from the last width.
  Tab* tab = NewTab("CustomExample Window");
  tab->SetText("B");
  EXPECT_EQ(tab->GetComponent<LayoutElement>()->PreferredWidth(), templateWidth) << "a shorter caption narrows it back";
}

TEST_F(TabTest, SwitchingOnCountsActionsOnceForAllTabsAndPressesSelect) {
  Tab* a = NewTab("A");
  Tab* b = NewTab("B");
  Tab* c = NewTab("C");
  Settle();

  // Turning b on turns a off through the group, yet b's ID is still compared with a's: a tab keeps
  // the ID of its last counted switch after it goes off.
  a->SetIsOn(true);
  b->SetIsOn(true);
  EXPECT_GT(b->LastActionID(), a->LastActionID()) << "one counter for every tab";
  const int before = c->LastActionID();
  // The false argument leaves the action counter alone but still switches the tab on and, through
  // the group, b off.
  c->SetIsOn(true, false);
  EXPECT_EQ(c->LastActionID(), before) << "asked not to count";
  EXPECT_TRUE(c->IsOn());
  EXPECT_FALSE(b->IsOn()) << "the strip's group keeps one on";
  EXPECT_EQ(c->Index(), 2);

  // The listener is added after a has already been on and off, so the list starts empty and the
  // press must add exactly one entry, {a, true}.
  std::vector<std::pair<Tab*, bool>> toggles;
  a->Toggle.Subscribe([&](Tab* tab, bool on) { toggles.emplace_back(tab, on); });
  int downs = 0;
  a->PointerDown.Subscribe([&](Tab*, PointerEventData&) { ++downs; });
  Press(CentreOf(*a));
  Release();
  EXPECT_TRUE(a->IsOn()) << "a press selects, though the toggle itself takes no clicks";
  EXPECT_GT(a->LastActionID(), b->LastActionID());
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(toggles, (std::vector<std::pair<Tab*, bool>>{{a, true}}));
}

// Counts what a tab reports to its delegate and keeps the visibility changes in order. It closes
// nothing itself, so a test can tell an attempt to close from a real close.
class RecordingDelegate : public ITabDelegate {
 public:
  void OnTabAttemptClose(Tab&) override { ++attempts; }
  void OnTabClosing(Tab&) override { ++closings; }
  void OnTabVisible(Tab&, bool isVisible) override { visible.push_back(isVisible); }
  int attempts = 0;
  int closings = 0;
  std::vector<bool> visible;
};

TEST_F(TabTest, CloseRaisesOnceAndOnlyWithAListenerAndAttemptsAskTheDelegate) {
  Tab* tab = NewTab("A");
  Settle();
  // With nobody subscribed to Closed, the call leaves Closing false. Were the flag set here, the
  // close after the subscription below would count as a repeat and raise nothing.
  tab->Close();
  EXPECT_FALSE(tab->Closing()) << "no listener: nothing happens, a later listener still hears a close";

  int closed = 0;
  tab->Closed.Subscribe([&](Tab*) { ++closed; });
  // The first call raises Closed; the second finds the tab already closing and leaves the count at
  // 1.
  tab->Close();
  tab->Close();
  EXPECT_EQ(closed, 1);

  Tab* owned = NewTab("B");
  // The delegate is a local that the tab refers to from the next line on. The reference is set to
  // null further down, before the local goes out of scope.
  RecordingDelegate owner;
  owned->TabDelegate = QvCommon::InterfaceRef<ITabDelegate>(&owner);
  int ownedClosed = 0;
  owned->Closed.Subscribe([&](Tab*) { ++ownedClosed; });
  Settle();
  // A press and release on the tab's CloseButton child is a full click. It ends in the delegate's
  // attempt count and not in Closed, which is why ownedClosed stays 0.
  Press(CentreOf(*owned->SceneObject()->Transform()->Find("CloseButton")));
  Release();
  EXPECT_EQ(owner.attempts, 1) << "the close button asks the delegate";
  EXPECT_EQ(ownedClosed, 0) << "the delegate decides";
  owned->SetIsOn(true);
  // The list holds one entry because the delegate was attached while the tab was off and the tab
  // has been switched on once since.
  EXPECT_EQ(owner.visible, std::vector<bool>{true});
  owned->OnClosing();
  EXPECT_EQ(owner.closings, 1);

  owned->TabDelegate = nullptr;
  // The same call that went to the delegate before now falls through to closing, since there is no
  // delegate left to decide.
  owned->AttemptClose();
  EXPECT_EQ(ownedClosed, 1) << "without a delegate an attempt closes";
}

TEST_F(TabTest, HoverShowsTheCloseButtonOnlyWhenItMayClose) {
  // Set on the template and not on a tab, so it must come before NewTab clones it.
  tabTemplate->SetShowOnPointerOver(true);
  Tab* tab = NewTab("A");
  Settle();
  EXPECT_FALSE(tab->IsCloseButtonVisible());
  Input().MoveMouse(CentreOf(*tab));
  Tick();
  EXPECT_TRUE(tab->IsCloseButtonVisible());
  // The pointer does not move during the two SetCanClose calls, so the button's visibility has to
  // follow from the remembered hover state and the new permission, without a new pointer event.
  tab->SetCanClose(false);
  EXPECT_FALSE(tab->IsCloseButtonVisible());
  tab->SetCanClose(true);
  EXPECT_TRUE(tab->IsCloseButtonVisible()) << "the pointer is still over it";
  Input().MoveMouse({5, 700});
  Tick();
  EXPECT_FALSE(tab->IsCloseButtonVisible());

  // A fresh template is used because tabTemplate now has show-on-hover set.
  Tab* plain = Object::Instantiate(DockTemplates::CreateTab(), strip);
  Settle();
  EXPECT_TRUE(plain->IsCloseButtonVisible()) << "shown all the time without show-on-hover";
  plain->SetCanClose(false);
  EXPECT_FALSE(plain->IsCloseButtonVisible());
}

TEST_F(TabTest, SizeStopsAtTheMaximumWidthAndTheForegroundStartsBelowTheHeader) {
  // The tab goes on the canvas and not into the strip, whose layout group controls the width of
  // its children and would override the size under test.
  Tab* tab = Object::Instantiate(DockTemplates::CreateTab(), canvas);
  tab->SetMaxWidth(150);
  // The header is cut to min(400, 150) = 150, while the content keeps the full 400 by 300.
  tab->SetSize({400, 300});
  EXPECT_EQ(tab->RectSize().x, 150.0f);
  auto* content = dynamic_cast<RectTransform*>(tab->Transform()->Find("Content"));
  EXPECT_EQ(content->Rect().Size(), (Vector2{400, 300}));

  EXPECT_FALSE(content->SceneObject()->ActiveSelf()) << "hidden at creation";
  // The height is raised from 24 to 30 before the content is activated, and the foreground's top
  // offset is read after that. It is negative because it is measured downwards from the content's
  // top edge.
  tab->SceneObject()->GetComponent<LayoutElement>()->SetPreferredHeight(30);
  tab->SetIsContentActive(true);
  EXPECT_TRUE(content->SceneObject()->ActiveSelf());
  auto* foreground = dynamic_cast<RectTransform*>(content->Find("Foreground"));
  EXPECT_EQ(foreground->OffsetMax().y, -30.0f) << "max(min height 24, preferred 30)";
}

TEST_F(TabTest, DraggedTabIsTransparentAndDragEventsNeedCanDrag) {
  Tab* tab = NewTab("A");
  Settle();
  std::vector<const char*> events;
  tab->BeginDrag.Subscribe([&](Tab*, PointerEventData&) { events.push_back("begin"); });
  tab->Drag.Subscribe([&](Tab*, PointerEventData&) { events.push_back("drag"); });
  tab->EndDrag.Subscribe([&](Tab*, PointerEventData&) { events.push_back("end"); });
  auto* canvasGroup = tab->SceneObject()->GetComponent<CanvasGroup>();

  // The start point is taken once, before the first drag, and used again for the second one.
  const Vector2 start = CentreOf(*tab);
  Press(start);
  Input().MoveMouse(start + Vector2{40, 0});
  Tick();
  EXPECT_EQ(canvasGroup->Alpha(), 0.0f);
  Release();
  EXPECT_EQ(canvasGroup->Alpha(), 1.0f);
  // The number of drag events in the middle is left open; the order is fixed by the first being
  // "begin" and the last being "end".
  ASSERT_GE(events.size(), 3u);
  EXPECT_STREQ(events.front(), "begin");
  EXPECT_STREQ(events.back(), "end");

  // The same gesture is repeated with dragging forbidden. The log must be cleared first, or the
  // events of the allowed drag would still be in it.
  events.clear();
  tab->SetCanDrag(false);
  Press(start);
  Input().MoveMouse(start + Vector2{40, 0});
  Tick();
  Release();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(canvasGroup->Alpha(), 1.0f);
}

// The header starts with one child of its own, 18 high, and an empty strip, so 18 is the first
// result. A 24-unit tab then outweighs it, and at the end the tab's minimum of 40 outweighs both.
TEST_F(TabTest, HeaderHeightIsTheTallestTabOrOwnChildAndNothingWhileHidden) {
  auto* header = SceneObject::Create("Header")->AddComponent<RectTransform>();
  header->SetParent(canvas, false);
  auto* element = header->SceneObject()->AddComponent<LayoutElement>();
  auto* panel = header->SceneObject()->AddComponent<HeaderPanel>();
  auto* own = SceneObject::Create("Own")->AddComponent<RectTransform>();
  own->SetParent(header, false);
  own->SceneObject()->AddComponent<LayoutElement>()->SetMinHeight(18);
  // The strip is moved under the header and also handed to the panel, which needs to tell the
  // strip's tabs from its own children.
  strip->SetParent(header, false);
  panel->SetTabStrip(strip);
  Tick();
  EXPECT_EQ(element->PreferredHeight(), 18.0f) << "an empty strip: the panel's own children";

  Tab* tab = NewTab("A");
  Tick();
  EXPECT_EQ(element->PreferredHeight(), DockTemplates::kTabHeight) << "a new tab recalculates";
  tab->SceneObject()->GetComponent<LayoutElement>()->SetMinHeight(40);
  // IsVisible is a plain field, so writing it triggers no work. The old height stands until
  // Recalculate, which then gives 0 for a hidden panel whatever its tabs ask for.
  panel->IsVisible = false;
  EXPECT_EQ(element->PreferredHeight(), DockTemplates::kTabHeight) << "visibility waits for the recalculation";
  panel->Recalculate();
  EXPECT_EQ(element->PreferredHeight(), 0.0f);
  panel->IsVisible = true;
  panel->Recalculate();
  EXPECT_EQ(element->PreferredHeight(), 40.0f) << "max(preferred 24, min 40)";
}

TEST_F(TabTest, RepeatButtonIsPressedBetweenPressAndRelease) {
  auto* rect = SceneObject::Create("Repeat")->AddComponent<RectTransform>();
  rect->SetParent(canvas, false);
  rect->SetSizeDelta({40, 40});
  // The image gives the bare rect a graphic that the pointer can hit.
  rect->SceneObject()->AddComponent<Image>();
  auto* button = rect->SceneObject()->AddComponent<RepeatButton>();
  std::vector<const char*> events;
  button->onPointerDown.AddListener(VornEngine::Delegate<void()>::FromLambda([&] { events.push_back("down"); }));
  button->onPointerUp.AddListener(VornEngine::Delegate<void()>::FromLambda([&] { events.push_back("up"); }));
  Settle();
  // IsPressed is read between the two halves of the click, since it is true just for that time;
  // the event list then shows one "down" and one "up".
  Press(CentreOf(*button));
  EXPECT_TRUE(button->IsPressed());
  Release();
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(events, (std::vector<const char*>{"down", "up"}));
}

}  // namespace
}  // namespace Arbelt::UIControls
