/*
 * Drives the dock panel sample through its buttons, its keys and the stored setting behind the
 * "Default" layout, and checks what the panel shows afterwards. Region trees are compared as one
 * line of text, so a moved tab, a changed split and a lost region all show up in the same string.
 * Each test starts from a freshly loaded scene with that setting deleted, which fixes the tab
 * numbers in the expected strings. Frames are advanced after a click or key press, before the
 * result is read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/XmlUtility.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SettingsStore.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/TyxoVui.h"
#include "samples/testing/SampleSceneTest.h"
#include "samples/ui_controls/TestCommands.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/PersistentLayoutInfo.h"
#include "ui_controls/Region.h"
#include "ui_controls/Tab.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::Dialog;
using Arbelt::UIControls::DockPanel;
using Arbelt::UIControls::Region;
using Arbelt::UIControls::Tab;
using Arbelt::UIControls::DockPanels::TestCommands;
using VornEngine::KeyCode;
using VornEngine::LogType;
using VornEngine::SettingsStore;

// The two literals join into one key: a prefix followed by the layout's name, here the one that
// the S and L keys work on.
constexpr const char* kDefaultKey = "Arbelt.DockPanel.Layout" "Default";

// A region tree as text: "H 0.75 (..) (..)" for a split (the first child's flexible share), "[Tab 0, Tab 1]" for a leaf's tab headers.
std::string Describe(const Region& region) {
  if (region.HasChildren()) {
    // A child's share across the split is -1.
    const auto* first = region.GetChild(0)->LayoutElement();
    const bool vertical = first->FlexibleWidth() < 0.0f;
    char share[16];
    // Two decimals keep small float differences out of the text: a share of 0.7501 still prints as
    // 0.75.
    std::snprintf(share, sizeof share, "%.2f", vertical ? first->FlexibleHeight() : first->FlexibleWidth());
    // Expects a region with children to have two of them. The recursion puts each in its own
    // parentheses, so the nesting can be read from the text.
    return std::string(vertical ? "V " : "H ") + share + " (" + Describe(*region.GetChild(0)) + ") (" +
           Describe(*region.GetChild(1)) + ")";
  }
  std::string text = "[";
  for (int i = 0; i < region.TabCount(); ++i) text += (i ? ", " : "") + region.TabAt(i)->Text();
  return text + "]";
}

// A stored split of two empty regions.
std::string StoredSplit(float ratio) {
  auto record = std::make_shared<Arbelt::UIControls::PersistentLayoutInfo>();
  // Written as given, with no limits applied, so that tests can store NaN, infinity or a value
  // above 1.
  record->Ratio = ratio;
  record->Child0 = std::make_shared<Arbelt::UIControls::PersistentLayoutInfo>();
  record->Child1 = std::make_shared<Arbelt::UIControls::PersistentLayoutInfo>();
  return Arbelt::QvCommon::XmlUtility::ToXml(record, false);
}

// Gives the tests short ways to reach the panel's regions, dialogs and buttons. Both pointers are
// borrowed from the loaded scene and are found anew for each test.
class DockPanelDemoTest : public SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    // Deleted before the scene loads, so that a layout saved by an earlier test cannot reach this
    // one.
    SettingsStore::DeleteKey(kDefaultKey);
    LoadSample("Arbelt.UIControls.DockPanels");
    Advance(2);
    commands = FindComponent<TestCommands>("TestCommands");
    // A fatal check leaves SetUp here, before the next line dereferences the pointer, and the test
    // body does not run.
    ASSERT_NE(commands, nullptr);
    panel = commands->m_dockPanels.Get();
    ASSERT_NE(panel, nullptr);
  }
  Region& Root() const { return *panel->RootRegion(); }
  std::string Layout() const { return Describe(Root()); }
  std::vector<Region*> FloatingRegions() const {
    std::vector<Region*> regions;
    for (int i = 0; i < panel->Free()->ChildCount(); ++i) {
      // Objects in the free layer that carry no Region are passed over, so the list can be shorter
      // than the child count.
      if (auto* region = panel->Free()->GetChild(i)->GetComponent<Region>()) regions.push_back(region);
    }
    return regions;
  }
  // The root region has children: the target falls back to the first leaf region, the left one.
  void SelectTheRoot() { Root().SetIsSelected(true); }
  int OpenDialogs() const { return panel->Modal()->ChildCount(); }
  Dialog* TopDialog() const {
    std::vector<Dialog*> dialogs = panel->Modal()->SceneObject()->GetComponentsInChildren<Dialog>();
    // The last dialog found counts as the top one. With none open the result is null, so a test
    // must have opened one before it uses the result.
    return dialogs.empty() ? nullptr : dialogs.back();
  }
  // Takes a pointer to member, so a test names the button and the fixture supplies the object. The
  // click event is invoked directly, without pointer input, and two frames pass for the change to
  // take effect.
  void Click(VornEngine::Ref<VornEngine::UI::Button> TestCommands::*button) {
    (commands->*button)->OnClick().Invoke();
    Advance(2);
  }

  TestCommands* commands = nullptr;
  DockPanel* panel = nullptr;
};

TEST_F(DockPanelDemoTest, StartsWithThreeTabsAndNumbersHeadersByCreationNeverReusingOne) {
  EXPECT_EQ(Layout(), "H 0.75 ([Tab 0]) (V 0.50 ([Tab 1]) ([Tab 2]))");
  Click(&TestCommands::m_defaultLayout);
  EXPECT_EQ(Layout(), "H 0.75 ([Tab 3]) (V 0.50 ([Tab 4]) ([Tab 5]))") << "the old tabs are closed, not kept";
  // Tabs 0 to 2 and then 3 to 5 are spent, so the counter stands at 6. The steps below raise it
  // first and so show 7, 8 and 9.
  EXPECT_EQ(commands->Counter(), 6);

  // Add, pop-up and dialog count on before they use the number: 6 is skipped.
  SelectTheRoot();
  Click(&TestCommands::m_addButton);
  EXPECT_EQ(Layout(), "H 0.75 ([Tab 3, Tab 7]) (V 0.50 ([Tab 4]) ([Tab 5]))")
      << "a selected region with children gives way to the first leaf region";
  Click(&TestCommands::m_showPopup);
  ASSERT_EQ(FloatingRegions().size(), 1u);
  EXPECT_EQ(Describe(*FloatingRegions()[0]), "[Tab 8]");
  Click(&TestCommands::m_showDialog);
  ASSERT_NE(TopDialog(), nullptr);
  EXPECT_EQ(TopDialog()->SceneObject()->Name(), "Dialog Modal Dialog 9");

  // The default layout also takes the floating regions away; it uses the dialog's number before counting on.
  TopDialog()->Close(false);
  EXPECT_TRUE(TakeLog(LogType::Log, "NO"));
  Click(&TestCommands::m_defaultLayout);
  EXPECT_TRUE(FloatingRegions().empty());
  EXPECT_EQ(Layout(), "H 0.75 ([Tab 9]) (V 0.50 ([Tab 10]) ([Tab 11]))");
}

TEST_F(DockPanelDemoTest, AddAndDeleteActOnTheSelectedLeafRegion) {
  Root().GetChild(1)->GetChild(1)->SetIsSelected(true);
  Click(&TestCommands::m_addButton);
  // The three starting tabs leave the counter at 3 and the button counts on first, so the new tab
  // is 4 and no tab is numbered 3.
  EXPECT_EQ(Layout(), "H 0.75 ([Tab 0]) (V 0.50 ([Tab 1]) ([Tab 2, Tab 4]))");
  Click(&TestCommands::m_deleteButton);
  // The tab just added goes and the older one in the same region stays.
  EXPECT_EQ(Layout(), "H 0.75 ([Tab 0]) (V 0.50 ([Tab 1]) ([Tab 2]))");
}

TEST_F(DockPanelDemoTest, StoredLayoutRoundTripsThroughUnindentedXml) {
  // Two more tabs on the left give that region three, so the round trip covers a leaf with several
  // tabs as well as leaves with one.
  SelectTheRoot();
  Click(&TestCommands::m_addButton);
  Click(&TestCommands::m_addButton);
  PressKeyForOneFrame(KeyCode::S);
  ASSERT_TRUE(TestCommands::LayoutExist("Default"));
  const std::string xml = SettingsStore::GetString(kDefaultKey);
  EXPECT_EQ(xml.find('\n'), std::string::npos) << xml;
  EXPECT_NE(xml.find("ContentKey"), std::string::npos) << xml;

  PressKeyForOneFrame(KeyCode::X);
  Advance(2);
  // The panel is now a single region without tabs, so what appears after L can only come from the
  // store.
  EXPECT_EQ(Layout(), "[]");
  PressKeyForOneFrame(KeyCode::L);
  Advance(2);
  // The ratios are read back from the regions' sizes less their minimum sizes, so they come close to 0.75 and 0.5.
  const std::string layout = Layout();
  EXPECT_EQ(layout.substr(0, 2), "H ");
  // Tab numbers do not survive the round trip: each header comes back as the content key. What is
  // compared is therefore how many tabs each region holds and how the regions nest.
  EXPECT_NE(layout.find("([ContentKey, ContentKey, ContentKey]) (V "), std::string::npos) << layout;
  EXPECT_NE(layout.find("([ContentKey]) ([ContentKey]))"), std::string::npos) << layout;
}

TEST_F(DockPanelDemoTest, SavedRatiosComeFromTheRegionsExtentsBeyondTheirMinimum) {
  PressKeyForOneFrame(KeyCode::S);
  std::shared_ptr<Arbelt::UIControls::LayoutInfo> layout = commands->GetLayout("Default");
  ASSERT_TRUE(layout);
  ASSERT_TRUE(layout->IsSplit());
  EXPECT_FALSE(layout->IsVertical);
  const Region& left = *Root().GetChild(0);
  const Region& right = *Root().GetChild(1);
  const auto extent = [](const Region& r) { return r.GetComponent<VornEngine::UI::RectTransform>()->SizeDelta().x - r.MinWidth(); };
  // With 300 and 100 units beyond the minimum widths, the ratio is 300 / (300 + 100) = 0.75.
  // Leaving the minimum in would pull the ratio towards an even split whenever both minimums are
  // equal and above zero.
  EXPECT_NEAR(layout->Ratio, extent(left) / (extent(left) + extent(right)), 1e-6);
  ASSERT_TRUE(layout->Child1->IsSplit());
  EXPECT_TRUE(layout->Child1->IsVertical);
  EXPECT_NEAR(layout->Child1->Ratio, 0.5f, 1e-6);
  // The layout read from the store heads the tab with its content key, not with the "Tab 0" seen
  // on screen.
  EXPECT_EQ(layout->Child0->Tab->Text(), "ContentKey");
  EXPECT_EQ(layout->Child0->Tab->Icon(), nullptr);
}

// What the store may hold that the panel cannot build: each is refused with a warning naming the key, and the
// layout stays as it was.
TEST_F(DockPanelDemoTest, UnreadableOrUnbuildableStoredLayoutsChangeNothing) {
  // The samples include text that breaks off inside an element, text that is no XML, and a split
  // whose ratio is not a finite number.
  const std::vector<std::string> stored = {"<PersistentLayoutInfo><Child0>", "not xml at all", "",
                                          StoredSplit(std::numeric_limits<float>::quiet_NaN()),
                                          StoredSplit(std::numeric_limits<float>::infinity())};
  const std::string before = Layout();
  for (const std::string& text : stored) {
    SettingsStore::SetString(kDefaultKey, text);
    PressKeyForOneFrame(KeyCode::L);
    Advance(1);
    EXPECT_EQ(Layout(), before) << text;
    // Looked for after each load, so that every stored text has to bring its own warning.
    EXPECT_TRUE(TakeLog(LogType::Warning, kDefaultKey)) << text;
  }
}

TEST_F(DockPanelDemoTest, TooDeepStoredLayoutIsRefusedWhole) {
  // 70 nested splits, each with an empty second half.
  auto record = std::make_shared<Arbelt::UIControls::PersistentLayoutInfo>();
  auto* node = record.get();
  // Each round hangs two halves on the current node and steps into the first. Each second half
  // names content, and so does the innermost first half, which makes 71 leaves that would need a
  // window.
  for (int i = 0; i < 70; ++i) {
    node->Child0 = std::make_shared<Arbelt::UIControls::PersistentLayoutInfo>();
    node->Child1 = std::make_shared<Arbelt::UIControls::PersistentLayoutInfo>();
    node->Child1->WindowType = "ContentKey";
    node = node->Child0.get();
  }
  node->WindowType = "ContentKey";
  SettingsStore::SetString(kDefaultKey, Arbelt::QvCommon::XmlUtility::ToXml(record, false));
  const std::string before = Layout();
  // Counted separately because Layout() shows only tabs that sit in a region of the tree. A tab
  // made and then left elsewhere under the panel would change this number alone.
  const int tabs = static_cast<int>(panel->SceneObject()->GetComponentsInChildren<Tab>(true).size());
  PressKeyForOneFrame(KeyCode::L);
  Advance(1);
  EXPECT_EQ(Layout(), before);
  EXPECT_EQ(static_cast<int>(panel->SceneObject()->GetComponentsInChildren<Tab>(true).size()), tabs)
      << "no window is made before the tree is refused";
  EXPECT_TRUE(TakeLog(LogType::Warning, kDefaultKey));
}

// A stored ratio is outside input: one outside 0..1 is clamped (one that is not a finite number does not read).
TEST_F(DockPanelDemoTest, StoredRatiosLoadAsSharesBetweenZeroAndOne) {
  // 0.25 lies in range and stays, 1.5 becomes 1 and -2 becomes 0. These values are exact as
  // floats, so they can be compared for equality.
  const struct {
    float stored;
    float loaded;
  } cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-2.0f, 0.0f}};
  for (const auto& c : cases) {
    SettingsStore::SetString(kDefaultKey, StoredSplit(c.stored));
    std::shared_ptr<Arbelt::UIControls::LayoutInfo> layout = commands->GetLayout("Default");
    ASSERT_TRUE(layout && layout->IsSplit()) << c.stored;
    EXPECT_EQ(layout->Ratio, c.loaded) << c.stored;
  }
}

TEST_F(DockPanelDemoTest, AnEmptyRegionIsSavedAsAnEmptyRecordAndLoadsAsAnEmptyRegion) {
  // The right-hand regions emptied: the split's second half keeps no tab.
  Root().GetChild(1)->GetChild(0)->RemoveAt(0, false);
  Root().GetChild(1)->GetChild(1)->RemoveAt(0, false);
  Advance(2);
  // Makes sure that both emptied regions are still part of the split. Had they vanished, the save
  // below would not cover empty regions.
  ASSERT_EQ(Layout(), "H 0.75 ([Tab 0]) (V 0.50 ([]) ([]))");
  PressKeyForOneFrame(KeyCode::S);
  PressKeyForOneFrame(KeyCode::L);
  Advance(2);
  EXPECT_EQ(Layout().substr(0, 2), "H ");
  // The inner split prints as 0.50 again, while the outer ratio is left out of the comparison
  // because it only comes close to its old value.
  EXPECT_NE(Layout().find("([ContentKey]) (V 0.50 ([]) ([]))"), std::string::npos) << Layout();
  EXPECT_TRUE(TakeAllLogs(LogType::Error) == 0 && TakeAllLogs(LogType::Exception) == 0);
}

TEST_F(DockPanelDemoTest, LoadingAnUnsavedNameWarnsAndChangesNothing) {
  const std::string before = Layout();
  // Called directly, because the L key loads the "Default" layout and this test needs another
  // name.
  commands->LoadLayout("Never Saved");
  Advance(1);
  EXPECT_EQ(Layout(), before);
  EXPECT_TRUE(TakeLog(LogType::Warning, "Layout Never Saved does not exist "));
}

TEST_F(DockPanelDemoTest, KeyCDestroysASelectedRegionButNeverTheRoot) {
  Region* top = Root().GetChild(1)->GetChild(0);
  top->SetIsSelected(true);
  PressKeyForOneFrame(KeyCode::C);
  Advance(2);
  // With one half destroyed the vertical split dissolves, and its remaining region moves up: (V
  // 0.50 ([Tab 1]) ([Tab 2])) becomes ([Tab 2]). The pointer to the destroyed region is not used
  // after this.
  EXPECT_EQ(Layout(), "H 0.75 ([Tab 0]) ([Tab 2])");

  Root().SetIsSelected(true);
  PressKeyForOneFrame(KeyCode::C);
  Advance(2);
  // Fatal, because Layout() dereferences the root region.
  ASSERT_NE(panel->RootRegion(), nullptr);
  EXPECT_EQ(Layout(), "H 0.75 ([Tab 0]) ([Tab 2])");
  EXPECT_TRUE(TakeLog(LogType::Warning, "root region"));
}

TEST_F(DockPanelDemoTest, AddedTabsAskBeforeClosingAndTheOthersCloseAtOnce) {
  SelectTheRoot();
  Click(&TestCommands::m_addButton);
  Tab* added = Root().GetChild(0)->TabAt(1);
  ASSERT_EQ(added->Text(), "Tab 4");
  added->AttemptClose();
  Advance(1);
  Dialog* confirm = TopDialog();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->SceneObject()->Name(), "Dialog Confirmation");
  EXPECT_TRUE(confirm->SceneObject()->GetComponentsInChildren<VornEngine::UI::TyxoVui>().size() > 0);
  confirm->Close(false);  // "No"
  Advance(2);
  EXPECT_EQ(Describe(*Root().GetChild(0)), "[Tab 0, Tab 4]");

  // A "No" is not remembered: the next attempt asks again.
  added->AttemptClose();
  Advance(1);
  TopDialog()->Close(true);  // "Yes"
  Advance(2);
  EXPECT_EQ(Describe(*Root().GetChild(0)), "[Tab 0]");

  Root().GetChild(1)->GetChild(0)->TabAt(0)->AttemptClose();
  Advance(2);
  // Tab 1 came with the starting layout, so it closes without a dialog. Its emptied region goes
  // too, unlike after the direct RemoveAt calls in the empty-region test.
  EXPECT_EQ(OpenDialogs(), 0);
  EXPECT_EQ(Layout(), "H 0.75 ([Tab 0]) ([Tab 2])");
}

TEST_F(DockPanelDemoTest, EachYesInTheMessageBoxStacksOneMoreBox) {
  Click(&TestCommands::m_showMsgBox);
  TopDialog()->Close(true);
  Advance(1);
  TopDialog()->Close(true);
  Advance(2);
  // One box from the button and one for each of the two answers makes three, so a box answered
  // with "Yes" stays open under the new one.
  EXPECT_EQ(OpenDialogs(), 3);
  EXPECT_TRUE(TakeLog(LogType::Log, "YES"));
  EXPECT_TRUE(TakeLog(LogType::Log, "YES"));
  TopDialog()->Close(false);
  Advance(2);
  // "No" takes away the top box only and opens no other, so three become two.
  EXPECT_EQ(OpenDialogs(), 2);
  EXPECT_TRUE(TakeLog(LogType::Log, "NO"));
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
