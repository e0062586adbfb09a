// The dock panel and its docked regions: building layouts, adding, splitting, removing, collapsing, moving,
// maximizing, minimum sizes, selection and the events each panel re-raises.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/tests/DockPanelFixture.h"

namespace Arbelt::UIControls {
namespace {

using Testing::DockPanelTest;
using VornEngine::Object;
using VornEngine::UI::HorizontalLayoutGroup;
using VornEngine::UI::RectTransform;
using VornEngine::UI::VerticalLayoutGroup;

// A missing region becomes the text "null", so messages and comparisons can print it without
// touching a null pointer.
std::string NameOf(const Region* region) { return region ? region->SceneObject()->Name() : "null"; }

TEST_F(DockPanelTest, StartUpMakesTheRootRegionAndTheRaycaster) {
  ASSERT_NE(panel->RootRegion(), nullptr);
  EXPECT_EQ(NameOf(panel->RootRegion()), "Root Region");
  EXPECT_EQ(panel->RootRegion()->Root(), panel);
  EXPECT_NE(panel->Raycaster(), nullptr);
  EXPECT_FALSE(panel->Modal()->SceneObject()->ActiveSelf());
}

TEST_F(DockPanelTest, BuildsMixedTreesWithNamesSharesGroupsAndTheSelectedTab) {
  auto a = Leaf("A");
  auto b = Leaf("B");
  auto group = LayoutInfo::Group({a, b});
  // The flags are set after the group was made and still count, because the group holds the same
  // records and not copies of them. With A off and B on, the tab at index 1 is selected.
  b->SetIsOn(true);
  a->SetIsOn(false);
  // The share of 1.6 lies outside the range. It is cut to 1 for the left half, which leaves 1 - 1
  // = 0 for the right one.
  auto tree = LayoutInfo::Horizontal(group, LayoutInfo::Vertical(Leaf("C"), Leaf("D"), 0.25f), 1.6f);
  ASSERT_TRUE(Root().Validate(tree));
  Root().Build(tree);

  ASSERT_EQ(Root().ChildRegionCount(), 2);
  Region* left = Root().GetChild(0);
  Region* right = Root().GetChild(1);
  EXPECT_EQ(NameOf(left), "Region 0");
  EXPECT_EQ(NameOf(right), "Region 1");
  EXPECT_EQ(left->LayoutElement()->FlexibleWidth(), 1.0f) << "the share is clamped to 0..1";
  EXPECT_EQ(right->LayoutElement()->FlexibleWidth(), 0.0f);
  // A split sets the share along its own direction; the other values stay at -1, which a layout
  // element treats as not set.
  EXPECT_EQ(left->LayoutElement()->FlexibleHeight(), -1.0f);
  EXPECT_EQ(left->LayoutElement()->PreferredWidth(), -1.0f);
  auto* rows = Root().ChildrenPanel()->SceneObject()->GetComponent<HorizontalLayoutGroup>();
  ASSERT_NE(rows, nullptr);
  EXPECT_TRUE(rows->ChildControlWidth() && rows->ChildControlHeight());
  // Width is not force-expanded, since that would override the shares that divide it. Height is,
  // so both regions fill the panel from top to bottom. In the vertical split below the two are
  // swapped.
  EXPECT_FALSE(rows->ChildForceExpandWidth());
  EXPECT_TRUE(rows->ChildForceExpandHeight());
  // The negative spacing lets neighbours overlap by one unit.
  EXPECT_EQ(rows->Spacing(), -1.0f);

  auto* columns = right->ChildrenPanel()->SceneObject()->GetComponent<VerticalLayoutGroup>();
  ASSERT_NE(columns, nullptr);
  EXPECT_TRUE(columns->ChildForceExpandWidth());
  EXPECT_FALSE(columns->ChildForceExpandHeight());
  // The number in the record belongs to the first half: 0.25 here, and 1 - 0.25 = 0.75 for the
  // second.
  EXPECT_EQ(right->GetChild(0)->LayoutElement()->FlexibleHeight(), 0.25f);
  EXPECT_EQ(right->GetChild(1)->LayoutElement()->FlexibleHeight(), 0.75f);

  ASSERT_EQ(left->TabCount(), 2);
  EXPECT_EQ(left->TabAt(0)->SceneObject()->Name(), "Tab A");
  EXPECT_EQ(a->Tab.Get(), left->TabAt(0)) << "the created tab is stored back into the record";
  EXPECT_EQ(left->ActiveTabIndex(), 1) << "the first entry that is on";
  // Contents sit in the content panel in tab order. The one that is not selected stays there and
  // is merely switched off.
  EXPECT_FALSE(left->ContentPanel()->GetChild(0)->SceneObject()->ActiveSelf());
  EXPECT_TRUE(left->ContentPanel()->GetChild(1)->SceneObject()->ActiveSelf());
  EXPECT_EQ(Region::FindTab(b->Content.Get()), left->TabAt(1));
  EXPECT_EQ(Region::FindRegion(b->Content.Get()), left);
}

TEST_F(DockPanelTest, ABuiltGroupShowsOnlyTheContentOfItsSelectedTab) {
  // Groups of three with the first, the middle or the last tab on, one with every entry on (as records are made)
  // and one with none on: the first entry that is on is shown, else the first.
  auto group = [this](int selected) {
    std::vector<std::shared_ptr<LayoutInfo>> entries{Leaf("A"), Leaf("B"), Leaf("C")};
    // A negative argument leaves every entry on. Otherwise just the chosen one is on, so group(1)
    // gives off, on, off.
    for (int i = 0; i < 3; ++i) entries[i]->SetIsOn(selected < 0 || i == selected);
    return LayoutInfo::Group(entries);
  };
  // Records made around tabs that exist already (a window's own tab template), made off: none is on.
  auto withTabs = [this] {
    std::vector<std::shared_ptr<LayoutInfo>> entries;
    for (const char* name : {"A", "B", "C"})
      entries.push_back(std::make_shared<LayoutInfo>(NewContent(name), Root().CreateTab(nullptr, name), false, false));
    return LayoutInfo::Group(entries);
  };
  // The root's left half holds the groups with the first and the middle tab on. Its right half
  // holds the group with the last tab on and, one split further down, the two odd ones. The
  // GetChild chains in the table follow this nesting.
  Root().Build(LayoutInfo::Horizontal(LayoutInfo::Horizontal(group(0), group(1), 0.5f),
                                      LayoutInfo::Horizontal(group(2), LayoutInfo::Horizontal(group(-1), withTabs(), 0.5f), 0.5f), 0.5f));
  const struct {
    const Region* region;
    int selected;
  } cases[] = {{Root().GetChild(0)->GetChild(0), 0},
               {Root().GetChild(0)->GetChild(1), 1},
               {Root().GetChild(1)->GetChild(0), 2},
               {Root().GetChild(1)->GetChild(1)->GetChild(0), 0},
               {Root().GetChild(1)->GetChild(1)->GetChild(1), 0}};
  for (const auto& [region, selected] : cases) {
    // Three things have to agree: the region's index, the switch on each tab and the active state
    // of each content. Checking the index alone would miss a second content left visible beside
    // the selected one.
    EXPECT_EQ(region->ActiveTabIndex(), selected);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(region->TabAt(i)->IsOn(), i == selected) << "tab " << i << ", selected " << selected;
      EXPECT_EQ(region->ContentPanel()->GetChild(i)->SceneObject()->ActiveSelf(), i == selected)
          << "content " << i << ", selected " << selected;
    }
  }
}

TEST_F(DockPanelTest, ValidateRejectsOnlyBrokenGroupsAndSplits) {
  auto broken = LayoutInfo::Group({Leaf("A"), nullptr});
  struct Case {
    const char* what;
    std::shared_ptr<LayoutInfo> tree;
    bool valid;
  };
  // Empty nodes and missing halves are accepted. A null entry in a group is not, and the refusal
  // carries up from wherever in the tree the broken group sits.
  const Case cases[] = {
      {"a node without content", std::make_shared<LayoutInfo>(), true},
      {"a split with one half", LayoutInfo::Horizontal(Leaf("A"), nullptr, 0.5f), true},
      {"a group with a null entry", broken, false},
      {"a split with a broken half", LayoutInfo::Vertical(Leaf("A"), broken, 0.5f), false},
      {"a group inside a group", LayoutInfo::Group({LayoutInfo::Group({nullptr})}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Root().Validate(c.tree), c.valid) << c.what;
  // A null tree is a mistake by the caller, so it throws instead of being reported as an invalid
  // layout.
  EXPECT_THROW(Root().Validate(nullptr), VornEngine::ArgumentNullException);
}

TEST_F(DockPanelTest, AddingToARegionWithChildrenFailsBeforeAnythingChanges) {
  AddWindow(Root(), "A");
  AddWindow(Root(), "B", RegionSplitType::Right);
  ASSERT_TRUE(Root().HasChildren());
  // Remembered so that the end of the test can show that the tab was not passed on to a child
  // region either.
  const int tabs = Root().GetChild(0)->TabCount();

  Tab* tab = Root().CreateTab(nullptr, "C");
  RectTransform* content = NewContent("C");
  try {
    Root().Add(tab, content);
    FAIL() << "a region with children takes no tabs";
  } catch (const VornEngine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Unable to Add content. Region has children and is not a \"leaf\" region.");
  }
  // Insert makes the same check, even for index 0 and without a split.
  EXPECT_THROW(Root().Insert(0, tab, content, RegionSplitType::None, 0.3f), VornEngine::InvalidOperationException);
  EXPECT_EQ(Root().TabCount(), 0);
  EXPECT_EQ(Root().ChildRegionCount(), 2);
  EXPECT_EQ(Root().GetChild(0)->TabCount(), tabs);
  // The content has no parent yet, so the caller still has it to use elsewhere after the failure.
  EXPECT_EQ(content->Parent(), nullptr) << "the content was not taken";
}

// A failing add used to leave a tab in the strip without its content.
TEST_F(DockPanelTest, BadContentIsRefusedWithoutATabLeftBehind) {
  AddWindow(Root(), "A");
  Tab* tab = Root().CreateTab(nullptr, "B");
  // This object has a transform but no RectTransform, so it is neither null nor usable. That
  // separates the plain argument error from the one for null.
  VornEngine::SceneObject* notRect = VornEngine::SceneObject::Create("plain");
  EXPECT_THROW(Root().Add(tab, nullptr), VornEngine::ArgumentNullException);
  EXPECT_THROW(Root().Add(tab, notRect->Transform()), VornEngine::ArgumentException);
  // Here the missing argument is the tab itself. The overload with a caption in the next call
  // accepts a null in first place and fails on the content instead.
  EXPECT_THROW(Root().Add(nullptr, NewContent("C")), VornEngine::ArgumentNullException);
  EXPECT_THROW(Root().Add(nullptr, "D", notRect->Transform()), VornEngine::ArgumentException);
  // The single tab and the single content are those of A. The checks must therefore run before the
  // tab is put into the strip.
  EXPECT_EQ(Root().TabCount(), 1);
  EXPECT_EQ(Root().ContentPanel()->ChildCount(), 1);
  EXPECT_EQ(tab->Transform()->Parent(), nullptr);
}

TEST_F(DockPanelTest, AddingOnASideOfAnEmptyRootAddsATab) {
  // An empty root has nothing to split from, so the side is ignored and the window becomes an
  // ordinary tab.
  AddWindow(Root(), "A", RegionSplitType::Left);
  EXPECT_EQ(Root().TabCount(), 1);
  EXPECT_FALSE(Root().HasChildren());
}

TEST_F(DockPanelTest, SplitsOnEverySidePlaceTheNewRegionAndKeepTheOldTabs) {
  struct Case {
    RegionSplitType side;
    int newIndex;
    bool vertical;
  };
  // Left and Top put the new region ahead of the old one, Right and Bottom after it. Top and
  // Bottom need a vertical layout.
  const Case cases[] = {{RegionSplitType::Left, 0, false},
                        {RegionSplitType::Top, 0, true},
                        {RegionSplitType::Right, 1, false},
                        {RegionSplitType::Bottom, 1, true}};
  for (const Case& c : cases) {
    Root().CloseAllTabs();
    // Emptied regions go after the frame, so without this Tick the split of the previous case
    // would still be in place when the next one adds its windows.
    Tick();
    RectTransform* a = AddWindow(Root(), "A");
    RectTransform* b = AddWindow(Root(), "B");
    // A is selected and not B, the window added last, so a split that just selects the last moved
    // tab would be noticed.
    Root().TabAt(0)->SetIsOn(true);
    RectTransform* c2 = AddWindow(Root(), "C", c.side, 0.3f);
    const int side = static_cast<int>(c.side);
    ASSERT_EQ(Root().ChildRegionCount(), 2) << side;
    Region* added = Root().GetChild(c.newIndex);
    // There are two children, so the old region has the index that the new one does not: 1 - 0 = 1
    // or 1 - 1 = 0.
    Region* old = Root().GetChild(1 - c.newIndex);
    EXPECT_EQ(Region::FindRegion(c2), added) << side;
    EXPECT_EQ(old->TabCount(), 2) << side;
    EXPECT_EQ(Region::FindRegion(a), old);
    EXPECT_EQ(Region::FindRegion(b), old);
    EXPECT_EQ(old->ActiveTabIndex(), 0) << "the selected tab stays selected";
    VornEngine::UI::LayoutElement* newElement = added->LayoutElement();
    EXPECT_EQ(c.vertical ? newElement->FlexibleHeight() : newElement->FlexibleWidth(), 0.3f) << side;
    EXPECT_EQ(c.vertical ? newElement->FlexibleWidth() : newElement->FlexibleHeight(), -1.0f) << side;
    // The old region gets the remainder, 1 - 0.3 = 0.7, in both directions, whereas the new one
    // has a share in the split direction only.
    EXPECT_EQ(old->LayoutElement()->FlexibleWidth(), 0.7f);
    EXPECT_EQ(old->LayoutElement()->FlexibleHeight(), 0.7f);
    auto* panelObject = Root().ChildrenPanel()->SceneObject();
    // The panel must have the layout group of this direction and not the other. Since the cases
    // take turns, the group left from the previous one has to be replaced.
    EXPECT_EQ(panelObject->GetComponent<VerticalLayoutGroup>() != nullptr, c.vertical) << side;
    EXPECT_EQ(panelObject->GetComponent<HorizontalLayoutGroup>() != nullptr, !c.vertical) << side;
  }
}

TEST_F(DockPanelTest, RemovingTheActiveTabSwitchesOnTheNextOrThePreviousOne) {
  AddWindow(Root(), "A");
  AddWindow(Root(), "B");
  AddWindow(Root(), "C");
  // The middle tab is selected so that it has a neighbour on both sides when it goes.
  Root().TabAt(1)->SetIsOn(true);
  std::vector<std::string> closed;
  panel->TabClosed.Subscribe([&](Region*, VornEngine::Transform* content) { closed.push_back(content->SceneObject()->Name()); });

  Root().RemoveAt(1);
  EXPECT_EQ(Root().TabCount(), 2);
  ASSERT_GE(Root().ActiveTabIndex(), 0);
  // Either neighbour may take over here. What counts is that the shown content and the selected
  // tab belong together, which works because AddWindow gives both the same name.
  EXPECT_EQ(Root().ActiveContent()->SceneObject()->Name(), Root().TabAt(Root().ActiveTabIndex())->Text());
  EXPECT_TRUE(Root().ActiveContent()->SceneObject()->ActiveSelf());

  // A and C are left, so index 1 is C, the last tab. After its removal there is none to follow,
  // and the selection falls back to index 0.
  Root().TabAt(1)->SetIsOn(true);
  Root().RemoveAt(1);
  EXPECT_EQ(Root().ActiveTabIndex(), 0) << "the last tab went: the one before it";
  // An index outside the tabs is ignored without an exception or an event, unlike in Move, which
  // throws.
  Root().RemoveAt(5);
  EXPECT_EQ(Root().TabCount(), 1) << "outside the tabs: nothing";
  EXPECT_EQ(closed, (std::vector<std::string>{"B", "C"}));
  // A child region would be destroyed after losing its last tab. The root survives the frame and
  // reports -1 as its active tab.
  Root().RemoveAt(0);
  Tick();
  EXPECT_EQ(panel->RootRegion(), &Root()) << "the root region stays when emptied";
  EXPECT_EQ(Root().ActiveTabIndex(), -1);
}

TEST_F(DockPanelTest, ClosingTheLastTabOfAChildRegionCollapsesItIntoItsParentAfterTheFrame) {
  AddWindow(Root(), "A");
  RectTransform* b = AddWindow(Root(), "B", RegionSplitType::Right);
  // The layout is now A on the left and, on the right, a region split into B above C.
  RectTransform* c = AddWindow(*Region::FindRegion(b), "C", RegionSplitType::Bottom);
  Region* right = Root().GetChild(1);
  ASSERT_EQ(right->ChildRegionCount(), 2);
  std::vector<std::string> destroyed;
  panel->RegionDestroyed.Subscribe([&](Region* region) { destroyed.push_back(NameOf(region)); });

  // The left region goes: the right one's split moves up into the root.
  Region* left = Root().GetChild(0);
  // The Ref shows later whether the region was destroyed; the raw pointer cannot be used for that.
  VornEngine::Ref<Region> leftRef = left;
  // Closing works in two steps. The region stops counting as a child at once, but it is destroyed,
  // and the tree is tidied up, after the frame.
  Region::FindTab(left->ContentPanel()->GetChild(0))->Close();
  EXPECT_EQ(Root().ChildRegionCount(), 1) << "a queued region no longer counts";
  Tick();
  EXPECT_FALSE(leftRef);
  // The root would be left with one child that is itself a split, so this child's two regions move
  // up. There are two children again, but now B and C. The raw pointers left and right must not be
  // used from here on.
  ASSERT_EQ(Root().ChildRegionCount(), 2);
  EXPECT_NE(Root().ChildrenPanel()->SceneObject()->GetComponent<VerticalLayoutGroup>(), nullptr)
      << "the root takes the promoted split's kind";
  EXPECT_EQ(Region::FindRegion(b)->Transform()->Parent(), Root().ChildrenPanel());
  EXPECT_EQ(destroyed.size(), 2u) << "the closed region and the emptied sibling";

  // Then one of the two: the other's tab moves up and the root is a leaf again.
  panel->RemoveRegion(c);
  Tick();
  EXPECT_FALSE(Root().HasChildren());
  EXPECT_EQ(Root().TabCount(), 1);
  EXPECT_EQ(Region::FindRegion(b), &Root());
  // A leaf has nothing to arrange, so the layout group goes together with the split.
  EXPECT_EQ(Root().ChildrenPanel()->SceneObject()->GetComponent<VerticalLayoutGroup>(), nullptr);
}

TEST_F(DockPanelTest, MoveByIndexChecksAndTheEmptiedSourceGoes) {
  AddWindow(Root(), "A");
  RectTransform* b = AddWindow(Root(), "B", RegionSplitType::Right);
  Region* source = Region::FindRegion(b);
  Region* target = Root().GetChild(0);
  try {
    // The source has one tab, so 1 is past the end. The parameter name shows that the source index
    // was refused and not the target one.
    source->Move(1, 0, target);
    FAIL();
  } catch (const VornEngine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "index");
  }
  EXPECT_THROW(Root().Move(0, 0, target), VornEngine::InvalidOperationException)
      << "moving out of a region with children";
  VornEngine::Ref<Region> sourceRef = source;
  // Takes the source's tab 0 and inserts it at index 1 of the target, behind A. Tab and content
  // change over at once, while the emptied source and the split stay until the next frame.
  source->Move(0, 1, target);
  EXPECT_EQ(Region::FindRegion(b), target);
  EXPECT_EQ(target->TabCount(), 2);
  EXPECT_EQ(target->ActiveContent(), b);
  Tick();
  EXPECT_FALSE(sourceRef);
  EXPECT_FALSE(Root().HasChildren()) << "the target was promoted into the root";
  // The target's two tabs now belong to the root, so the pointer to the target must not be used
  // after the Tick.
  EXPECT_EQ(Root().TabCount(), 2);
}

TEST_F(DockPanelTest, MaximizingANestedRegionHidesTheOthersAndRestoringShowsThemAll) {
  Root().Build(LayoutInfo::Horizontal(Leaf("A"), LayoutInfo::Vertical(Leaf("B"), Leaf("C"), 0.5f), 0.5f));
  Tick();
  Region* a = Root().GetChild(0);
  Region* right = Root().GetChild(1);
  Region* b = right->GetChild(0);
  Region* c = right->GetChild(1);
  std::vector<bool> events;
  panel->RegionMaximized.Subscribe([&](Region*, bool value) { events.push_back(value); });

  // Filling the panel with a nested region takes the whole path to it. Its parent is marked as
  // maximized too and stays visible, while the siblings at both levels are switched off.
  c->Maximize(true);
  EXPECT_TRUE(c->IsMaximized());
  EXPECT_TRUE(right->IsMaximized());
  for (Region* shown : {&Root(), right, c}) EXPECT_TRUE(shown->SceneObject()->ActiveSelf()) << NameOf(shown);
  for (Region* hidden : {a, b}) EXPECT_FALSE(hidden->SceneObject()->ActiveSelf()) << NameOf(hidden);

  c->Maximize(false);
  for (Region* region : {&Root(), a, right, b, c}) {
    EXPECT_TRUE(region->SceneObject()->ActiveSelf()) << NameOf(region);
    EXPECT_FALSE(region->IsMaximized());
  }
  // One event comes for each call, although the parent changed its state along with the region.
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(DockPanelTest, MinimumSizesAddUpAlongTheSplit) {
  Root().Build(LayoutInfo::Horizontal(Leaf("A"), LayoutInfo::Vertical(Leaf("B"), Leaf("C"), 0.5f), 0.5f));
  // The minimums of the parents are worked out from the leaves here, so they are current without
  // waiting for a frame.
  Root().UpdateResizers();
  // Along a split the minimums add up, across it the largest counts. The right column is 95 wide
  // and 140 + 140 = 280 high. Beside A, which is 95 by 140, that makes 95 + 95 = 190 for the width
  // and 280 for the height.
  EXPECT_EQ(Root().MinWidth(), 190.0f) << "95 + 95";
  EXPECT_EQ(Root().MinHeight(), 280.0f) << "the taller side: 140 + 140";
  EXPECT_EQ(Root().LayoutElement()->MinWidth(), 190.0f);
  EXPECT_EQ(Root().GetChild(1)->MinWidth(), 95.0f);
}

TEST_F(DockPanelTest, EachPanelHearsItsOwnRegionsAndEveryEnableAndDisable) {
  // Two panels share the canvas, so an event passed on without checking its owner would reach
  // both.
  DockPanel* other = DockTemplates::CreateDockPanel(canvas);
  int ownCreated = 0;
  int otherCreated = 0;
  int otherEnabled = 0;
  panel->RegionCreated.Subscribe([&](Region*) { ++ownCreated; });
  other->RegionCreated.Subscribe([&](Region*) { ++otherCreated; });
  other->RegionEnabled.Subscribe([&](Region*) { ++otherEnabled; });
  AddWindow(Root(), "A");
  AddWindow(Root(), "B", RegionSplitType::Right);
  // The first window goes into the root, which exists already. The split then makes two regions,
  // one for the old tab and one for the new.
  EXPECT_EQ(ownCreated, 2);
  EXPECT_EQ(otherCreated, 0);
  EXPECT_GE(otherEnabled, 2) << "enabling is re-raised for every region";

  // The second panel goes at once and not after the frame, so its handlers must be gone before the
  // next split. That split creates two more regions, which brings the first panel's count from 2
  // to 4.
  Object::DestroyImmediate(other->SceneObject());
  AddWindow(*Root().GetChild(0), "C", RegionSplitType::Bottom);  // no handler of the gone panel runs
  EXPECT_EQ(ownCreated, 4);
}

TEST_F(DockPanelTest, OnePanelKeepsOneSelectedRegion) {
  AddWindow(Root(), "A");
  RectTransform* b = AddWindow(Root(), "B", RegionSplitType::Right);
  Region* left = Root().GetChild(0);
  Region* right = Region::FindRegion(b);
  EXPECT_EQ(panel->SelectedRegion(), right) << "the region that took the last window";
  // Selecting the left region takes the selection from the right one without a separate call. The
  // counter is attached after this, so it starts with the explicit unselection below.
  left->SetIsSelected(true);
  EXPECT_EQ(panel->SelectedRegion(), left);
  EXPECT_FALSE(right->IsSelected());
  int unselected = 0;
  panel->RegionUnselected.Subscribe([&](Region*) { ++unselected; });
  left->SetIsSelected(false);
  left->SetIsSelected(false);
  EXPECT_EQ(unselected, 1) << "events on a change only";
  // Unselecting does not pass the selection on to a neighbour, so a panel may have no selected
  // region.
  EXPECT_EQ(panel->SelectedRegion(), nullptr);
}

}  // namespace
}  // namespace Arbelt::UIControls
