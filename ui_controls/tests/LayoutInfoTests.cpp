// The layout records: kinds, the tab flags, and the stored form's XML round trip.

#include <gtest/gtest.h>

#include <memory>

#include "core/XmlUtility.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/PersistentLayoutInfo.h"
#include "ui_controls/Tab.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Object;
using VornEngine::SceneObject;
using Node = std::shared_ptr<LayoutInfo>;

class LayoutInfoTest : public Tavrin::Testing::EngineTest {};

// A record with a header and neither parent nor content, enough for tests that look at the shape
// of the tree.
Node Leaf(const char* header) { return std::make_shared<LayoutInfo>(nullptr, header, nullptr); }

TEST_F(LayoutInfoTest, KindsFollowTheirPrecedence) {
  struct Case {
    const char* what;
    Node node;
    bool group;
    bool split;
  };
  auto both = LayoutInfo::Horizontal(Leaf("a"), Leaf("b"), 0.5f);
  auto groupWithHalves = LayoutInfo::Group({Leaf("a")});
  // Gives the group both halves as well, so the node qualifies as group and as split; the table
  // expects the group to win.
  groupWithHalves->Child0 = Leaf("b");
  groupWithHalves->Child1 = Leaf("c");
  auto oneHalf = LayoutInfo::Vertical(Leaf("a"), nullptr, 0.5f);
  const Case cases[] = {
      {"tab group beats halves", groupWithHalves, true, false},
      {"both halves", both, false, true},
      {"one half is a leaf", oneHalf, false, false},
      {"an empty group is a leaf", LayoutInfo::Group({}), false, false},
      {"plain leaf", Leaf("a"), false, false},
  };
  // The kind is worked out from the members present: a group needs at least one tab and a split
  // needs both halves. Whatever meets neither condition counts as a leaf.
  for (const Case& c : cases) {
    EXPECT_EQ(c.node->IsTabGroup(), c.group) << c.what;
    EXPECT_EQ(c.node->IsSplit(), c.split) << c.what;
  }
  EXPECT_TRUE(LayoutInfo::Vertical(Leaf("a"), Leaf("b"), 0.3f)->IsVertical);
  EXPECT_FALSE(both->IsVertical);
  EXPECT_EQ(both->Ratio, 0.5f);
}

TEST_F(LayoutInfoTest, ConstructorsSetEveryFlagAndNeedATab) {
  // The two trailing flags are CanDrag and CanClose; the flags left out are expected to be true.
  auto leaf = std::make_shared<LayoutInfo>(nullptr, "Scene", nullptr, false, true);
  EXPECT_FALSE(leaf->CanDrag());
  EXPECT_TRUE(leaf->CanClose() && leaf->CanMaximize() && leaf->IsOn() && leaf->IsHeaderVisible);
  EXPECT_EQ(leaf->Header, "Scene");

  try {
    // The cast picks the constructor that takes a tab, since a bare nullptr does not say which
    // pointer type is meant.
    LayoutInfo missing(nullptr, static_cast<Tab*>(nullptr));
    FAIL() << "a null tab is refused";
  } catch (const VornEngine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "tab");
  }

  Tab* tab = Object::Instantiate(DockTemplates::CreateTab());
  // The flags are drag, close and maximize, in that order. The two false values differ from the
  // defaults and must be passed on to the tab.
  LayoutInfo withTab(nullptr, tab, "args", true, false, false);
  EXPECT_FALSE(withTab.IsOn()) << "copied from the tab, which is off";
  EXPECT_FALSE(tab->CanClose()) << "a changed flag reaches the tab";
  EXPECT_FALSE(tab->CanMaximize());
  EXPECT_EQ(withTab.Args, "args");
}

TEST_F(LayoutInfoTest, FlagsReachTheTabOnlyOnAChange) {
  Tab* tab = Object::Instantiate(DockTemplates::CreateTab());
  LayoutInfo leaf(nullptr, tab);
  EXPECT_FALSE(leaf.IsOn());

  // Changing the tab directly makes the two disagree: the record still says true while the tab
  // says false.
  tab->SetCanClose(false);
  leaf.SetCanClose(true);  // unchanged on the record: the tab is left alone
  EXPECT_FALSE(tab->CanClose());
  // Going to false and back makes two real changes on the record, so the final true reaches the
  // tab.
  leaf.SetCanClose(false);
  leaf.SetCanClose(true);
  EXPECT_TRUE(tab->CanClose());
  EXPECT_TRUE(tab->IsCloseButtonVisible()) << "the close button follows at once";

  // Remembered so the test can show that switching the record on also advances the tab's action
  // ID.
  const int before = tab->LastActionID();
  leaf.SetIsOn(true);
  EXPECT_TRUE(tab->IsOn());
  EXPECT_GT(tab->LastActionID(), before);
  leaf.SetCanDrag(false);
  EXPECT_FALSE(tab->CanDrag());
}

TEST_F(LayoutInfoTest, StoredTreeRoundTripsThroughXml) {
  auto window = [](const char* type, bool canClose) {
    auto node = std::make_shared<PersistentLayoutInfo>();
    node->WindowType = type;
    node->CanClose = canClose;
    node->Args = "x=1";
    return node;
  };
  auto group = std::make_shared<PersistentLayoutInfo>();
  // The tree is a vertical split with a two-tab group in the first half and a single window in the
  // second, so one round trip covers split, group and leaf.
  group->TabGroup = Reflection::Array<std::shared_ptr<PersistentLayoutInfo>>{window("Scene", false), window("Game", true)};
  auto root = std::make_shared<PersistentLayoutInfo>();
  root->IsVertical = true;
  root->Ratio = 0.25f;
  root->Child0 = group;
  root->Child1 = window("Hierarchy", true);

  const std::string xml = QvCommon::XmlUtility::ToXml(root, false);
  // The first and the last match are the same position, so the root and the window nodes, which
  // have no group, add no element of their own.
  EXPECT_EQ(xml.find("<TabGroup>"), xml.rfind("<TabGroup>")) << "absent tab groups are left out: " << xml;
  // The search text leaves off the closing bracket of WindowType, so it also matches an element
  // that is empty or has attributes.
  EXPECT_LT(xml.find("<WindowType"), xml.find("<IsVertical>")) << "the stored order";

  auto back = QvCommon::XmlUtility::FromXml<std::shared_ptr<PersistentLayoutInfo>>(xml);
  EXPECT_TRUE(back->IsVertical);
  EXPECT_EQ(back->Ratio, 0.25f);
  // Both pointers are checked before the group is dereferenced in the lines below.
  ASSERT_TRUE(back->Child0 && back->Child0->TabGroup);
  ASSERT_EQ(back->Child0->TabGroup->size(), 2u);
  EXPECT_EQ((*back->Child0->TabGroup)[0]->WindowType, "Scene");
  // False differs from the value an omitted flag gets, so this shows that the flag was really
  // stored and read.
  EXPECT_FALSE((*back->Child0->TabGroup)[0]->CanClose);
  EXPECT_EQ((*back->Child0->TabGroup)[1]->Args, "x=1");
  ASSERT_TRUE(back->Child1);
  EXPECT_EQ(back->Child1->WindowType, "Hierarchy");
  EXPECT_FALSE(back->Child1->TabGroup);
  EXPECT_FALSE(back->Child1->Child0);

  // Input with a window type alone, to show what the reader fills in for flags that are absent.
  auto bare = QvCommon::XmlUtility::FromXml<std::shared_ptr<PersistentLayoutInfo>>(
      "<PersistentLayoutInfo><WindowType>Scene</WindowType></PersistentLayoutInfo>");
  EXPECT_TRUE(bare->CanDrag && bare->CanClose && bare->CanMaximize && bare->IsHeaderVisible && bare->IsOn)
      << "omitted flags read true";
}

}  // namespace
}  // namespace Arbelt::UIControls
