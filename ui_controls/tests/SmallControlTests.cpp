/*
 * Exercises the small stand-alone controls: the layout resizer, the multi-toggle with its flyout,
 * the multi-select drop-down, the progress bar and the change listeners. A common fixture supplies
 * a canvas and helpers for boxes and pointer moves, and derived fixtures build one control each.
 * Most tests call the pointer handlers or set toggles directly, and tick only where a control does
 * its work per frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Tapwell.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Outline.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/DragAndDropListener.h"
#include "ui_controls/LayoutElementResizer.h"
#include "ui_controls/MultiToggle.h"
#include "ui_controls/MultiToggleLayer.h"
#include "ui_controls/MultiTogglePanel.h"
#include "ui_controls/MultiselectDropdown.h"
#include "ui_controls/ProgressBar.h"
#include "ui_controls/RectTransformChangeListener.h"
#include "ui_controls/TransformChildrenChangeListener.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using namespace VornEngine::UI;

class SmallControlTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = UIFactory::CreateCanvas()->SceneObject()->GetComponent<RectTransform>();
    Canvas::ForceUpdateCanvases();
  }
  void TearDown() override {
    // The flag is static and outlives the test, so a key left held would reach the next test's
    // controls.
    QvCommon::Tapwell::anyKey = false;
    EngineTest::TearDown();
  }
  // Without a parent the box goes straight onto the canvas.
  RectTransform* Box(const char* name, RectTransform* parent, Vector2 size) {
    auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
    rect->SetParent(parent ? parent : canvas, false);
    rect->SetSizeDelta(size);
    return rect;
  }
  static PointerEventData Moved(Vector2 delta) {
    PointerEventData data(nullptr);
    data.SetDelta(delta);
    return data;
  }
  RectTransform* canvas = nullptr;
};

// ---- Layout element resizer ----

class ResizerTest : public SmallControlTest {
 protected:
  // Builds a parent with two elements of minimum width 50 and equal flexible width, plus the
  // handle between them. The room to share is the parent's width less 100. Each call makes a new
  // set and repoints the fields, so a test can call it again for another width.
  void MakeSplit(float parentWidth) {
    parent = Box("Parent", nullptr, {parentWidth, 100});
    target = Box("Target", parent, {10, 10})->SceneObject()->AddComponent<LayoutElement>();
    secondary = Box("Secondary", parent, {10, 10})->SceneObject()->AddComponent<LayoutElement>();
    for (LayoutElement* element : {target, secondary}) {
      element->SetMinWidth(50);
      element->SetFlexibleWidth(1);
    }
    resizer = Box("Handle", parent, {4, 100})->SceneObject()->AddComponent<LayoutElementResizer>();
    resizer->Target = target;
    resizer->SecondaryTarget = secondary;
    resizer->Parent = parent;
  }
  // Always begins a new drag, which takes the current sizes as its start. To continue a drag, call
  // OnDrag directly.
  void Drag(float dx) {
    PointerEventData begin = Moved({0, 0});
    resizer->OnBeginDrag(begin);
    PointerEventData move = Moved({dx, 0});
    resizer->OnDrag(move);
  }
  RectTransform* parent = nullptr;
  LayoutElement* target = nullptr;
  LayoutElement* secondary = nullptr;
  LayoutElementResizer* resizer = nullptr;
};

TEST_F(ResizerTest, SplitModeMovesTheRatioOfTheFlexibleSizes) {
  MakeSplit(300);  // 200 units of room beyond both minimums, split at 100
  // The split starts at 100 of 200 and moves by 50, so the target gets 150 / 200 = 0.75 and the
  // other element the rest.
  Drag(50);
  EXPECT_FLOAT_EQ(target->FlexibleWidth(), 0.75f);
  EXPECT_FLOAT_EQ(secondary->FlexibleWidth(), 0.25f);

  // Goes on from 150 within the same drag: 350 of 200 would be a ratio of 1.75, which is held at
  // 1, leaving 0 for the other element.
  PointerEventData further = Moved({200, 0});  // past the end: clamped
  resizer->OnDrag(further);
  EXPECT_FLOAT_EQ(target->FlexibleWidth(), 1.0f);
  EXPECT_FLOAT_EQ(secondary->FlexibleWidth(), 0.0f);
}

TEST_F(ResizerTest, NoRoomOrNoFlexibleSizesLeaveTheSplitAlone) {
  MakeSplit(100);  // exactly both minimums
  // The room is 100 - 2 * 50 = 0, so there is no ratio to work out and both sizes keep their 1.
  Drag(30);
  EXPECT_FLOAT_EQ(target->FlexibleWidth(), 1.0f);
  EXPECT_FLOAT_EQ(secondary->FlexibleWidth(), 1.0f);

  // Here the room is negative, 80 - 100 = -20. Only the range is checked, not an exact split.
  MakeSplit(80);  // smaller than both minimums: the sizes stay inside 0..1
  Drag(30);
  for (LayoutElement* element : {target, secondary}) {
    EXPECT_GE(element->FlexibleWidth(), 0.0f);
    EXPECT_LE(element->FlexibleWidth(), 1.0f);
  }

  MakeSplit(300);
  target->SetFlexibleWidth(0);
  secondary->SetFlexibleWidth(0);
  // The flexible sizes add up to 0, so they give no starting ratio; they must stay 0 and not turn
  // into NaN.
  Drag(30);  // 0 / 0 at begin-drag
  EXPECT_EQ(target->FlexibleWidth(), 0.0f);
  EXPECT_EQ(secondary->FlexibleWidth(), 0.0f);
}

TEST_F(ResizerTest, SingleModeGrowsThePreferredSizeUpToTheMaximum) {
  MakeSplit(300);
  // Clearing the second target switches the resizer to single mode, which changes the preferred
  // size in units instead of a ratio.
  resizer->SecondaryTarget = nullptr;
  target->SetPreferredWidth(100);
  target->SetPreferredHeight(40);
  // The sign is multiplied into the movement, so dragging 30 to the left widens the element: 100 +
  // (-1 * -30) = 130.
  resizer->XSign = -1;
  PointerEventData move = Moved({-30, 25});
  resizer->OnDrag(move);
  EXPECT_EQ(target->PreferredWidth(), 130.0f);
  EXPECT_EQ(target->PreferredHeight(), 40.0f);  // YSign 0: the height is left alone

  resizer->HasMaxSize = true;
  resizer->MaxSize = 150;
  // The same move again would give 160, which the maximum cuts to 150.
  resizer->OnDrag(move);
  EXPECT_EQ(target->PreferredWidth(), 150.0f);
}

TEST_F(ResizerTest, APressReplacesAPreferredSizeBelowMinusOneByTheMinimum) {
  MakeSplit(300);
  target->SetPreferredWidth(-5);
  target->SetMinHeight(12);
  // Exactly -1 is the layout system's mark for an unset size and must survive the press. Only
  // values below it, such as the width of -5, are replaced by the minimum.
  target->SetPreferredHeight(-1);
  PointerEventData press(nullptr);
  resizer->OnPointerDown(press);
  EXPECT_EQ(target->PreferredWidth(), 50.0f);
  EXPECT_EQ(target->PreferredHeight(), -1.0f);
}

// ---- Multi-toggle ----

class MultiToggleTest : public SmallControlTest {
 protected:
  void SetUp() override {
    SmallControlTest::SetUp();
    // The layer is where the flyout is moved while open; when hidden it goes back under the
    // multi-toggle.
    layer = Box("Layer", nullptr, {800, 600});
    layer->SceneObject()->AddComponent<MultiToggleLayer>();
    // Built inactive, so that its settings are in place when it is created, as in a designed scene.
    RectTransform* multiRect = Box("Multi", nullptr, {40, 40});
    multiRect->SceneObject()->SetActive(false);
    multi = multiRect->SceneObject()->AddComponent<MultiToggle>();
    RectTransform* panelRect = Box("Panel", dynamic_cast<RectTransform*>(multi->Transform()), {40, 120});
    panel = panelRect->SceneObject()->AddComponent<MultiTogglePanel>();
    auto* group = panelRect->SceneObject()->AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(true);  // the chosen alternative is hidden, so the shown ones may all be off
    for (int i = 0; i < 3; ++i) {
      Toggle* toggle = UIFactory::CreateToggle(panelRect, "Alternative");
      // Only the middle alternative starts on, matching the main toggle index set below.
      toggle->SetIsOnWithoutNotify(i == 1);
      toggle->SetGroup(group);
      alternatives.push_back(toggle);
    }
    multi->SetPanel(panel);
    multi->SetMainToggleIndex(1);
    // Activated last, once the panel, the index and all the alternatives are in place.
    multiRect->SceneObject()->SetActive(true);
    Tick();
  }
  RectTransform* layer = nullptr;
  MultiToggle* multi = nullptr;
  MultiTogglePanel* panel = nullptr;
  std::vector<Toggle*> alternatives;
};

TEST_F(MultiToggleTest, TheMainToggleIsACopyOfTheChosenAlternative) {
  Toggle* main = multi->MainToggle();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->Transform()->Parent(), multi->Transform());
  // The copy belongs to no group, so the alternatives' group can't switch it off.
  EXPECT_EQ(main->Group(), nullptr);
  EXPECT_FALSE(panel->SceneObject()->ActiveSelf());
  EXPECT_TRUE(alternatives[0]->SceneObject()->ActiveSelf());
  // The chosen alternative is hidden in the panel, since the main toggle already shows it.
  EXPECT_FALSE(alternatives[1]->SceneObject()->ActiveSelf());

  // The valid indexes are 0 to 2. A wrong one is logged as an error and leaves both the main
  // toggle and the index unchanged.
  multi->SelectToggle(7);  // outside the alternatives
  ExpectLog(VornEngine::LogType::Error, "No alternative toggle 7");
  EXPECT_EQ(multi->MainToggle(), main);
  EXPECT_EQ(multi->MainToggleIndex(), 1);
}

TEST_F(MultiToggleTest, SwitchingTheMainToggleOpensTheFlyoutOnTheLayerAndAHeldKeyOutsideHidesIt) {
  multi->MainToggle()->SetIsOn(false);  // a press on the main toggle: it never stays off, the flyout opens
  EXPECT_TRUE(multi->MainToggle()->IsOn());
  EXPECT_TRUE(panel->SceneObject()->ActiveSelf());
  EXPECT_EQ(panel->Transform()->Parent(), layer);

  PointerEventData over(nullptr);
  panel->OnPointerEnter(over);
  // Simulates a key held from here to the end of the test.
  QvCommon::Tapwell::anyKey = true;
  Tick();
  EXPECT_TRUE(panel->SceneObject()->ActiveSelf());  // held over the flyout: it stays

  // The key is still held, so once the pointer has left, the next tick hides the flyout.
  panel->OnPointerExit(over);
  Tick();
  EXPECT_FALSE(panel->SceneObject()->ActiveSelf());
  EXPECT_EQ(panel->Transform()->Parent(), multi->Transform());
}

TEST_F(MultiToggleTest, SwitchingAnAlternativeOnMakesItTheMainToggle) {
  multi->MainToggle()->SetIsOn(false);
  // Kept to show that a new choice replaces the main toggle with another object; pointers to the
  // old one must not be used after a change.
  Toggle* before = multi->MainToggle();
  alternatives[2]->SetIsOn(true);
  EXPECT_EQ(multi->MainToggleIndex(), 2);
  EXPECT_NE(multi->MainToggle(), before);
  EXPECT_FALSE(panel->SceneObject()->ActiveSelf());  // the choice closes the flyout
  EXPECT_FALSE(alternatives[2]->SceneObject()->ActiveSelf());
  EXPECT_TRUE(alternatives[1]->SceneObject()->ActiveSelf());
  EXPECT_FALSE(alternatives[1]->IsOn());  // the previous choice, hidden while chosen, is off again

  multi->MainToggle()->SetIsOn(false);  // opened again, the hidden choice is the one on
  EXPECT_TRUE(alternatives[2]->IsOn());
  // Going from 2 down to 0 covers a move to a lower index, after the earlier one from 1 up to 2.
  alternatives[0]->SetIsOn(true);  // an alternative before the current choice
  EXPECT_EQ(multi->MainToggleIndex(), 0);
}

// ---- Multi-select drop-down ----

class MultiselectDropdownTest : public SmallControlTest {
 protected:
  void SetUp() override {
    SmallControlTest::SetUp();
    dropdown = UIFactory::CreatePackageDropdown(canvas);
    label = UIFactory::CreatePackageText(canvas, "");
    multi = SceneObject::Create("Multi")->AddComponent<MultiselectDropdown>();
    multi->SetDropdown(dropdown);
    multi->SetLabel(label);
    multi->SetOptions({MultiselectDropdown::OptionData("Red"), MultiselectDropdown::OptionData("Green"),
                       MultiselectDropdown::OptionData("Blue")});
    Tick();
  }
  Vesk_Dropdown* dropdown = nullptr;
  TyxoVui* label = nullptr;
  MultiselectDropdown* multi = nullptr;
};

TEST_F(MultiselectDropdownTest, CaptionsFollowTheSelection) {
  EXPECT_EQ(dropdown->Options().size(), 3u);
  // The caption depends on the count: none, a single option shown by its name, several, or all of
  // them.
  const std::pair<std::vector<int>, const char*> cases[] = {
      {{}, "Nothing"}, {{1}, "Green"}, {{0, 2}, "Mixed..."}, {{0, 1, 2}, "Everything"}};
  for (const auto& [indexes, caption] : cases) {
    multi->SelectWithoutNotify(indexes);
    EXPECT_EQ(label->Text(), caption);
    EXPECT_EQ(multi->selectedIndexes(), indexes);
  }
  // With no options, "none selected" and "all selected" are both true. The caption for none has to
  // win.
  multi->SetOptions({});
  multi->SelectWithoutNotify({});
  EXPECT_EQ(multi->displayText(), "Nothing");
}

TEST_F(MultiselectDropdownTest, AnOpenedListShowsTheSelectionAndReportsChanges) {
  multi->SelectWithoutNotify({0, 2});
  std::vector<int> selected;
  std::vector<int> unselected;
  // Subscribed before the list opens, so a notice raised while the rows are being filled in would
  // show up in the results below.
  multi->onSelected.Subscribe([&](int i) { selected.push_back(i); });
  multi->onUnselected.Subscribe([&](int i) { unselected.push_back(i); });
  dropdown->Show();
  Tick();

  std::vector<Toggle*> rows;
  for (Toggle* toggle : dropdown->SceneObject()->GetComponentsInChildren<Toggle>()) {
    // The drop-down may hold other toggles, so only the rows, whose names start with "Item", are
    // collected.
    if (toggle->SceneObject()->Name().starts_with("Item")) rows.push_back(toggle);
  }
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->IsOn());
  EXPECT_FALSE(rows[1]->IsOn());
  EXPECT_TRUE(rows[2]->IsOn());

  // The selection goes from {0, 2} to {0, 1, 2} and then to {1, 2}. Each switch reports just its
  // own row, and the label ends with the caption for several.
  rows[1]->SetIsOn(true);
  rows[0]->SetIsOn(false);
  EXPECT_EQ(selected, std::vector<int>{1});
  EXPECT_EQ(unselected, std::vector<int>{0});
  EXPECT_EQ(multi->selectedIndexes(), (std::vector<int>{1, 2}));
  EXPECT_EQ(label->Text(), "Mixed...");
}

// ---- Progress bar ----

TEST_F(SmallControlTest, ProgressBarSegmentsStartStaggeredAndWrapBelowZero) {
  VornEngine::Time::SetFixedStep(0.1f);
  auto* bar = Box("Bar", nullptr, {100, 10})->SceneObject()->AddComponent<ProgressBar>();
  for (int i = 0; i < 4; ++i) {
    Image* image = UIFactory::CreateImage(canvas);
    bar->Images.emplace_back(image);
    // The outline sits on the same object as its image and both lists are filled together, so an
    // index means the same segment in each.
    bar->Outlines.emplace_back(image->SceneObject()->AddComponent<Outline>());
  }
  bar->Speed = 2.0f;  // 0.2 a step
  // One step takes 0.2 off each segment. The first falls from 0 below zero and wraps to 1, the
  // second goes from 0.25 to 0.05 and the fourth from 0.75 to 0.55, which its image and outline
  // both show.
  Tick(0.1f);
  ASSERT_EQ(bar->Alpha().size(), 4u);
  // Started at 0, 0.25, 0.5, 0.75; the first fixed step wrapped the first segment.
  EXPECT_FLOAT_EQ(bar->Alpha()[0], 1.0f);
  EXPECT_NEAR(bar->Alpha()[1], 0.05f, 1e-5f);
  EXPECT_NEAR(bar->Images[3]->Color().a, 0.55f, 1e-5f);
  EXPECT_NEAR(bar->Outlines[3]->EffectColor().a, 0.55f, 1e-5f);

  // Stopped, the bar keeps its values; another step would have taken the second segment below zero
  // and wrapped it.
  bar->IsInProgress = false;
  Tick(0.1f);
  EXPECT_NEAR(bar->Alpha()[1], 0.05f, 1e-5f);
}

// ---- Listeners ----

TEST_F(SmallControlTest, ListenersRaiseTheirNotices) {
  RectTransform* box = Box("Box", nullptr, {50, 50});
  auto* sizes = box->SceneObject()->AddComponent<RectTransformChangeListener>();
  auto* children = box->SceneObject()->AddComponent<TransformChildrenChangeListener>();
  int sizeChanges = 0;
  int childChanges = 0;
  sizes->RectTransformChanged.Subscribe([&] { ++sizeChanges; });
  children->TransformChildrenChanged.Subscribe([&] { ++childChanges; });
  Tick();
  // A second tick shows that the starting notice isn't repeated every frame.
  Tick();
  EXPECT_EQ(sizeChanges, 1);  // once when it starts
  // The notice comes during the size change itself, with no tick in between.
  box->SetSizeDelta({80, 50});
  EXPECT_EQ(sizeChanges, 2);
  Box("Child", box, {5, 5});
  // Only a lower bound, so more than one notice for an added child is accepted.
  EXPECT_GE(childChanges, 1);

  auto* drags = box->SceneObject()->AddComponent<DragAndDropListener>();
  PointerEventData data(nullptr);
  drags->OnBeginDrag(data);
  EXPECT_TRUE(drags->InProgress());
  // A drop alone ends the drag state; no end-drag call is needed first.
  drags->OnDrop(data);
  EXPECT_FALSE(drags->InProgress());
}

}  // namespace
}  // namespace Arbelt::UIControls
