/*
 * Checks the bound tree view demo from its view model outwards. The first tests use the demo
 * without a tree and pin down which notices its edits raise, in which order, and what its queries
 * answer afterwards. Others cover a single data item, its logging and the adapter for bound
 * sequences. The last fixture loads the real scene and follows changes both ways: from the view
 * model to labels and icons, and from selection and drops in the tree back to the view model.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/binding/PropertyChangedEventArgs.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/ui/TyxoVui.h"
#include "samples/testing/SampleSceneTest.h"
#include "samples/ui_controls/VirtualizingTreeViewDemo_Bound.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::DataItemViewModel;
using Arbelt::UIControls::HierarchicalDataChangedEventArgs;
using Arbelt::UIControls::INotifyHierarchicalDataChanged;
using Arbelt::UIControls::ItemList;
using Arbelt::UIControls::VirtualizingTreeView;
using BoundDemo = Arbelt::UIControls::VirtualizingTreeViewDemo_Bound;
using ViewModelItem = DataItemViewModel::Ptr;
using Reflection::Value;

ViewModelItem Make(const std::string& name) { return std::make_shared<DataItemViewModel>(name, false); }

// "<action> <item> <target>" per notice, "-" for none.
std::string Describe(const HierarchicalDataChangedEventArgs& args) {
  // An empty value is printed as "-", so removing the root x reads "2 x -" and adding x under p
  // reads "0 x p".
  const auto name = [](const Value& value) { return value.IsEmpty() ? std::string("-") : value.SharedAs<DataItemViewModel>()->Name(); };
  return std::to_string(static_cast<int>(args.Action())) + " " + name(args.Item()) + " " + name(args.TargetItem());
}

std::vector<std::string> Names(const std::vector<ViewModelItem>& items) {
  std::vector<std::string> names;
  for (const ViewModelItem& item : items) names.push_back(item->Name());
  return names;
}

// The view model on an object of an empty scene: the contract without the tree.
class BoundContractTest : public SampleSceneTest {
 protected:
  // A new object for each call, so cases in a loop don't share items or subscribers.
  BoundDemo& NewDemo() { return *VornEngine::SceneObject::Create("Demo")->AddComponent<BoundDemo>(); }
};

TEST_F(BoundContractTest, EachEditRaisesItsNoticesInOrder) {
  // These have to match the numbers that Describe gets by casting the action, so the test also
  // fixes the numeric values of the actions.
  constexpr int kAdd = 0, kRemove = 2, kNext = 4, kPrev = 5;
  const auto notice = [](int action, const char* item, const char* target) {
    return std::to_string(action) + " " + item + " " + target;
  };
  struct Case {
    const char* what;
    int children;  // the parent's children, "c0", "c1" ..., before the edit
    std::function<void(BoundDemo&, const ViewModelItem& parent, const ViewModelItem& x)> edit;
    std::vector<std::string> notices;
    std::vector<std::string> after;  // the parent's children
  };
  // An insert is announced as an add to the parent, then as a place beside a sibling. The second
  // action says what the target is to x: at index 0 before c0 it is kNext, since c0 now follows x,
  // and at the end it is kPrev, since c0 stands before x. In an empty parent there is no sibling
  // to name, so the add stands alone.
  const std::vector<Case> cases{
      {"add after two children", 2, [](BoundDemo& d, const ViewModelItem& p, const ViewModelItem& x) { d.Add(p, x); },
       {notice(kAdd, "x", "p")}, {"c0", "c1", "x"}},
      {"insert at 0 before one child", 1, [](BoundDemo& d, const ViewModelItem& p, const ViewModelItem& x) { d.Insert(p, x, 0); },
       {notice(kAdd, "x", "p"), notice(kNext, "x", "c0")}, {"x", "c0"}},
      {"insert at the end", 1, [](BoundDemo& d, const ViewModelItem& p, const ViewModelItem& x) { d.Insert(p, x, 1); },
       {notice(kAdd, "x", "p"), notice(kPrev, "x", "c0")}, {"c0", "x"}},
      {"insert into an empty parent", 0, [](BoundDemo& d, const ViewModelItem& p, const ViewModelItem& x) { d.Insert(p, x, 0); },
       {notice(kAdd, "x", "p")}, {"x"}},
      {"remove a root", 0, [](BoundDemo& d, const ViewModelItem&, const ViewModelItem& x) { d.Remove(nullptr, x); },
       {notice(kRemove, "x", "-")}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoundDemo& demo = NewDemo();
    const ViewModelItem parent = Make("p"), x = Make("x");
    demo.Add(nullptr, parent);
    // x starts as a root in every case, so an add or insert under the parent is really a move and
    // has to take it out of the roots.
    demo.Add(nullptr, x);
    for (int i = 0; i < c.children; ++i) demo.Add(parent, Make("c" + std::to_string(i)));
    std::vector<std::string> notices;
    // Subscribed after the setup, so the adds that build the starting tree aren't among the
    // recorded notices.
    VornEngine::ScopedConnection connection = demo.HierarchicalDataChanged().Subscribe(
        [&](INotifyHierarchicalDataChanged* sender, const HierarchicalDataChangedEventArgs& args) {
          // The cast picks the interface part of the demo, whose address can differ from that of
          // the whole object.
          EXPECT_EQ(sender, static_cast<INotifyHierarchicalDataChanged*>(&demo));
          notices.push_back(Describe(args));
        });
    c.edit(demo, parent, x);
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(Names(*demo.GetChildren(parent)), c.after);
    // A root that was moved under the parent left the roots; a removed one left them too.
    EXPECT_EQ(Names(*demo.GetChildren(nullptr)), std::vector<std::string>{"p"});
    // Only the removal case ends with no children, so an empty list marks it here. The removed x
    // was a root and had no parent to report.
    EXPECT_EQ(demo.GetParent(x), c.after.empty() ? nullptr : parent);
  }
}

TEST_F(BoundContractTest, RemoveLeavesTheParentAndAnswersFollowTheTree) {
  BoundDemo& demo = NewDemo();
  const ViewModelItem parent = Make("p"), child = Make("c");
  demo.Add(nullptr, parent);
  demo.Add(parent, child);
  EXPECT_TRUE(demo.HasChildren(parent));
  EXPECT_FALSE(demo.HasChildren(child));
  EXPECT_EQ(demo.IndexOf(parent, child), 0);
  demo.Remove(parent, child);
  EXPECT_EQ(demo.IndexOf(parent, child), -1);
  EXPECT_FALSE(demo.HasChildren(parent));
  // Remove takes the child out of the parent's list but leaves its link to the parent. GetParent
  // therefore can't tell whether an item is still in the tree; IndexOf can, with -1.
  EXPECT_EQ(demo.GetParent(child), parent);
}

TEST_F(BoundContractTest, SelectedItemsRaisesOncePerNewSequence) {
  BoundDemo& demo = NewDemo();
  int raised = 0;
  VornEngine::ScopedConnection connection = demo.PropertyChanged().Subscribe(
      [&](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
        // The comparison adds 1 for a match and 0 for other properties.
        raised += args.PropertyName == "SelectedItems";
      });
  const auto items = ::Binding::Sequence::Of(std::vector<ViewModelItem>{Make("a")});
  demo.SetSelectedItems(items);
  // The same sequence again is no change and stays silent.
  demo.SetSelectedItems(items);
  EXPECT_EQ(raised, 1);
  // Select gets a plain vector, and the demo has to hold it as a new sequence, so this counts as a
  // change: one notice before, two now.
  demo.Select(std::vector<ViewModelItem>{Make("b")});
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(Names(demo.SelectedItems()->As<ViewModelItem>()), std::vector<std::string>{"b"});
}

TEST(DataItemViewModelTest, RaisesOnChangesOnly) {
  DataItemViewModel item;
  std::vector<std::string> raised;
  VornEngine::ScopedConnection connection = item.PropertyChanged().Subscribe(
      [&](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
        raised.push_back(args.PropertyName);
      });
  item.SetName("a");
  item.SetName("a");
  // A new item already has its icon hidden, so this call changes nothing. Of the four calls, only
  // the first SetName and the last SetIsIconVisible may raise a notice.
  item.SetIsIconVisible(false);
  item.SetIsIconVisible(true);
  EXPECT_EQ(raised, (std::vector<std::string>{"Name", "IsIconVisible"}));
  EXPECT_TRUE(item.Children().empty());
}

// On the sample fixture: the log is captured there, and the adapter's values need the samples' types.
class DataItemLogTest : public SampleSceneTest {
 protected:
  // The texts of the plain log entries in the order they were logged; warnings and errors are left
  // out.
  std::vector<std::string> Infos() const {
    std::vector<std::string> infos;
    for (const auto& log : Logs()) {
      if (log.type == VornEngine::LogType::Log) infos.push_back(log.message);
    }
    return infos;
  }
};

TEST_F(DataItemLogTest, ARenameFromANonEmptyNameIsLogged) {
  DataItemViewModel item("first", true);
  item.SetName("first");
  // Neither creating the item with a name nor setting that same name again may log anything.
  EXPECT_TRUE(Infos().empty());
  item.SetName("second");
  // The message is the new name, not the old one.
  EXPECT_EQ(Infos(), std::vector<std::string>{"second"});
}

TEST_F(DataItemLogTest, TheAdapterSkipsForeignElementsAndRefusesNonSequences) {
  const BoundDemo::IEnumerableToIEnumerableOfDataItemViewModelAdapter adapter;
  EXPECT_TRUE(adapter.Convert(Value(), nullptr).IsEmpty());
  const ViewModelItem a = Make("a");
  // One data item among a number and a string: the adapter has to drop the last two and keep a.
  const auto mixed = ::Binding::Sequence::Of(std::vector<Value>{Value(a), Value(5), Value(std::string("x"))});
  const Value converted = adapter.Convert(Value(mixed), nullptr);
  EXPECT_EQ(converted.SharedAs<::Binding::Sequence>()->As<ViewModelItem>(), std::vector<ViewModelItem>{a});
  // Foreign elements inside a sequence are skipped, but a value that is no sequence at all has to
  // throw.
  EXPECT_THROW(adapter.Convert(Value(5), nullptr), VornEngine::InvalidCastException);
}

class VirtualizingTreeViewDemoBoundTest : public SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample("Arbelt.UIControls.VirtualizingTreeView_Bound");
    Advance(2);
    tree = FindComponent<VirtualizingTreeView>("Canvas/Virtualizing List");
    ASSERT_NE(tree, nullptr);
    demo = tree->GetComponent<BoundDemo>();
    ASSERT_NE(demo, nullptr);
  }
  // Indexes into the current list of roots. They shift when a root leaves, so the same index can
  // mean another item after a move.
  ViewModelItem Root(int index) { return (*demo->GetChildren(nullptr))[index]; }
  // Null when the tree has no container for the item. LabelOf and IconShown use the result
  // unchecked, so they are for items that have a row at that moment.
  VornEngine::SceneObject* Row(const ViewModelItem& item) {
    auto* container = tree->GetItemContainer(Value(item));
    return container ? container->SceneObject() : nullptr;
  }
  std::string LabelOf(const ViewModelItem& item) {
    return Row(item)->Transform()->Find("ItemPresenter")->Find("Name")->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>()->Text();
  }
  // Reads the icon object's own active flag, whatever the state of its parents.
  bool IconShown(const ViewModelItem& item) {
    return Row(item)->Transform()->Find("ItemPresenter")->Find("Icon")->SceneObject()->ActiveSelf();
  }

  VirtualizingTreeView* tree = nullptr;
  BoundDemo* demo = nullptr;
};

TEST_F(VirtualizingTreeViewDemoBoundTest, RowsFollowTheViewModel) {
  ASSERT_TRUE(tree->Items());
  EXPECT_EQ(tree->ItemsCount(), 100);
  EXPECT_EQ(LabelOf(Root(0)), "DataItem 0");
  EXPECT_TRUE(IconShown(Root(0)));
  // Root 1 starts without an icon, so the change made below is visible as a change.
  EXPECT_FALSE(IconShown(Root(1)));
  Root(1)->SetName("Renamed");
  Root(1)->SetIsIconVisible(true);
  // The rows are read one frame after the view model was changed, not straight after the setters.
  Advance(1);
  EXPECT_EQ(LabelOf(Root(1)), "Renamed");
  EXPECT_TRUE(IconShown(Root(1)));
}

TEST_F(VirtualizingTreeViewDemoBoundTest, TheUsersSelectionReachesTheViewModel) {
  // The selection is set on the tree and read from the demo, which tests the way from the control
  // to the view model.
  tree->SetSelectedItems(ItemList{Value(Root(3))});
  Advance(1);
  ASSERT_TRUE(demo->SelectedItems());
  EXPECT_EQ(demo->SelectedItems()->As<ViewModelItem>(), std::vector<ViewModelItem>{Root(3)});
}

TEST_F(VirtualizingTreeViewDemoBoundTest, ADropReHomesTheItemAndItsRow) {
  // Both items are taken before the drag: once the drop has moved one away, Root(5) would return a
  // different item.
  const ViewModelItem moved = Root(5), target = Root(2);
  // Released at the middle of the target's row, the item goes into the target, not beside it.
  Drag(CenterOf(*Row(moved)), CenterOf(*Row(target)));
  Advance(2);
  EXPECT_EQ(demo->GetParent(moved), target);
  EXPECT_EQ(demo->GetChildren(target)->size(), 1u);
  EXPECT_EQ(demo->IndexOf(nullptr, moved), -1);
  // The scene starts with 100 roots, and the moved one is no longer among them.
  EXPECT_EQ(demo->GetChildren(nullptr)->size(), 99u);
  // The moved item is a child now, so the target has to be open for it to be listed, as the first
  // entry after its new parent.
  tree->Expand(Value(target));
  EXPECT_EQ(tree->IndexOf(Value(moved)), tree->IndexOf(Value(target)) + 1);
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
