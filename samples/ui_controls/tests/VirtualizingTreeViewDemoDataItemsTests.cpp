#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/TyxoVui.h"
#include "platform/engine/Time.h"
#include "platform/ui/Vesk_InputField.h"
#include "samples/testing/SampleSceneTest.h"
#include "samples/ui_controls/VirtualizingTreeViewDemo_DataItems.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::DataItem;
using Arbelt::UIControls::ItemList;
using Arbelt::UIControls::VirtualizingTreeView;
using DataItemsDemo = Arbelt::UIControls::VirtualizingTreeViewDemo_DataItems;
using Item = DataItem::Ptr;
using Reflection::Value;

class DataItemsDemoTest : public SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample("Arbelt.UIControls.VirtualizingTreeView_DataItems");
    Advance(2);
    tree = FindComponent<VirtualizingTreeView>("Canvas/Virtualizing List");
    demo = FindComponent<DataItemsDemo>("VirtualizingTreeViewDemo_DataItems");
    filter = FindComponent<VornEngine::UI::Vesk_InputField>("Canvas/Filter");
    ASSERT_TRUE(tree && demo && filter);
  }

  Item Root(int index) const { return demo->DataItems()[index]; }
  // The loaded rows' names, in row order.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    if (tree->Items()) {
      for (const Value& item : *tree->Items()) names.push_back(item.SharedAs<DataItem>()->Name);
    }
    return names;
  }
  VornEngine::SceneObject* Row(const Item& item) const {
    auto* container = tree->GetItemContainer(Value(item));
    return container ? container->SceneObject() : nullptr;
  }
  void Select(const std::vector<Item>& items) { tree->SetSelectedItems(ItemList(items.begin(), items.end())); }
  // Types the text and lets the filter's delay pass.
  void Filter(const std::string& text) {
    filter->SetText(text);
    Advance(12);
  }
  // Drags the first item's row onto the middle of the second's: the first becomes the second's last child.
  void DropInto(const Item& item, const Item& target) {
    Drag(CenterOf(*Row(item)), CenterOf(*Row(target)));
    Advance(1);
  }

  VirtualizingTreeView* tree = nullptr;
  DataItemsDemo* demo = nullptr;
  VornEngine::UI::Vesk_InputField* filter = nullptr;
};

TEST_F(DataItemsDemoTest, RowsNameTheirItemsAndShowTheIconInTheFifthImage) {
  EXPECT_EQ(Rows().size(), 100u);
  VornEngine::Transform* presenter = Row(Root(0))->Transform()->Find("ItemPresenter");
  EXPECT_EQ(presenter->SceneObject()->GetComponent<VornEngine::UI::TyxoVui>()->Text(), "DataItem 0");
  EXPECT_EQ(presenter->Find("Icon")->SceneObject()->GetComponent<VornEngine::UI::Image>()->Sprite(),
            VornEngine::Resources::Load<VornEngine::Sprite>("IconNew"));
}

TEST_F(DataItemsDemoTest, ADropOnARowMakesTheItemItsLastChild) {
  const Item five = Root(5), two = Root(2);
  DropInto(five, two);
  EXPECT_EQ(demo->DataItems().size(), 99u);
  ASSERT_EQ(two->Children().size(), 1u);
  EXPECT_EQ(two->Children()[0], five);
  EXPECT_EQ(five->Parent(), two);
}

TEST_F(DataItemsDemoTest, TheFilterShowsTheMatchesFlatInPreOrder) {
  // Children are searched after their parent, whether it matched or not: "DataItem 11" under "DataItem 0", and
  // "DataItem 10" under "DataItem 13".
  const Item zero = Root(0), ten = Root(10), eleven = Root(11), thirteen = Root(13);
  DropInto(eleven, zero);
  DropInto(ten, thirteen);
  struct Case {
    const char* text;
    std::vector<std::string> rows;
  };
  std::vector<std::string> ones{"DataItem 11", "DataItem 1", "DataItem 12", "DataItem 13", "DataItem 10"};
  for (int i = 14; i <= 19; ++i) ones.push_back("DataItem " + std::to_string(i));
  for (int i = 21; i <= 91; i += 10) ones.push_back("DataItem " + std::to_string(i));
  for (const Case& c : {Case{"1", ones}, Case{"item", {}}}) {
    SCOPED_TRACE(c.text);
    Filter(c.text);
    EXPECT_EQ(Rows(), c.rows);
  }
  Filter("1");
  auto* row = Row(thirteen)->GetComponent<Arbelt::UIControls::VirtualizingTreeViewItem>();
  EXPECT_FALSE(row->CanExpand());
}

TEST_F(DataItemsDemoTest, TypingPostponesTheFilterUntilAPauseAndAppliesItOnce) {
  // Each application binds the shown rows again, all in the frame it runs in.
  std::set<int> bindingFrames;
  VornEngine::ScopedConnection connection = tree->ItemDataBinding.Subscribe(
      [&](VornEngine::Object*, Arbelt::UIControls::VirtualizingTreeViewItemDataBindingArgs&) {
        bindingFrames.insert(VornEngine::Time::FrameCount());
      });
  for (const char* text : {"2", "23", "3"}) {
    filter->SetText(text);
    Advance(3);
  }
  Advance(5);  // 0.27 s after the last change
  EXPECT_TRUE(bindingFrames.empty());
  EXPECT_EQ(Rows().size(), 100u);
  Advance(2);
  Advance(30);
  EXPECT_EQ(bindingFrames.size(), 1u);
  EXPECT_EQ(Rows().size(), 19u);
  EXPECT_EQ(Rows().front(), "DataItem 3");
}

TEST_F(DataItemsDemoTest, ClearingTheFilterRestoresTheTreeKeepsTheSelectionAndShowsIt) {
  const Item five = Root(5), two = Root(2);
  DropInto(five, two);
  tree->Collapse(Value(two));
  Filter("DataItem 5");
  Select({five});
  Filter("");
  EXPECT_EQ(Rows().size(), 100u);
  EXPECT_EQ(tree->SelectedItems(), ItemList{Value(five)});
  EXPECT_TRUE(tree->IsExpanded(Value(two)));
  EXPECT_EQ(tree->IndexOf(Value(five)), tree->IndexOf(Value(two)) + 1);
}

TEST_F(DataItemsDemoTest, RemovingUnderTheFilterTakesTheItemsOutOfTheTree) {
  const Item seven = Root(7), seventy = Root(70);
  Filter("DataItem 7");
  Select({seven, seventy});
  demo->Remove();
  Filter("");
  EXPECT_EQ(Rows().size(), 98u);
  EXPECT_EQ(tree->SelectedItemsCount(), 0);
}

TEST_F(DataItemsDemoTest, AFilterDoesNotSelectAgainWhatARemovalTookOut) {
  // The tree keeps the selection of a row hidden by a collapse, also once the item is removed.
  Select({Root(0)});
  demo->Add();
  const Item child = Root(0)->Children()[0];
  Select({child});
  tree->Collapse(Value(Root(0)));
  demo->Remove();
  Filter("x");
  Filter("");
  EXPECT_EQ(tree->SelectedItemsCount(), 0);
  EXPECT_FALSE(tree->IsExpanded(Value(Root(0))));
}

TEST_F(DataItemsDemoTest, AddGivesEachSelectedItemAnExpandedChildAndGrandchild) {
  Select({Root(0), Root(3)});
  demo->Add();
  for (int i : {0, 3}) {
    SCOPED_TRACE(i);
    ASSERT_EQ(Root(i)->Children().size(), 1u);
    const Item child = Root(i)->Children()[0];
    EXPECT_EQ(child->Name, "New Item");
    ASSERT_EQ(child->Children().size(), 1u);
    EXPECT_EQ(child->Children()[0]->Name, "New Sub Item");
    EXPECT_TRUE(tree->IsExpanded(Value(Root(i))));
    EXPECT_TRUE(tree->IsExpanded(Value(child)));
  }
  const std::vector<std::string> rows = Rows();
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4),
            (std::vector<std::string>{"DataItem 0", "New Item", "New Sub Item", "DataItem 1"}));
}

TEST_F(DataItemsDemoTest, RemovingAChildKeepsItsSiblings) {
  Select({Root(0)});
  demo->Add();
  Select({Root(0)});
  demo->Add();
  const Item first = Root(0)->Children()[0], second = Root(0)->Children()[1];
  Select({first});
  demo->Remove();
  EXPECT_EQ(Root(0)->Children(), std::vector<Item>{second});
  EXPECT_EQ(tree->IndexOf(Value(first)), -1);
  EXPECT_NE(tree->IndexOf(Value(second)), -1);
}

TEST_F(DataItemsDemoTest, TheButtonsShowWithASelectionAndActOnIt) {
  VornEngine::SceneObject* buttons = FindObject("Canvas/Buttons");
  ASSERT_NE(buttons, nullptr);
  EXPECT_FALSE(buttons->ActiveSelf());
  Select({Root(4)});
  EXPECT_TRUE(buttons->ActiveSelf());
  Advance(1);
  Drag(CenterOf(*FindObject("Canvas/Buttons/Add")), CenterOf(*FindObject("Canvas/Buttons/Add")), Pointer::Mouse, 1);
  EXPECT_EQ(Root(4)->Children().size(), 1u);
  Select({});
  EXPECT_FALSE(buttons->ActiveSelf());
}

TEST(DataItemTest, UnsetChildrenReadAsEmptyAndAreMadeOnTheFirstWrite) {
  DataItem unset;
  EXPECT_FALSE(unset.HasChildren());
  EXPECT_TRUE(unset.Children().empty());
  unset.MutableChildren().push_back(std::make_shared<DataItem>("child"));
  EXPECT_TRUE(unset.HasChildren());
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
