/*
 * Tests the binding of a tree view to hierarchical data held by a view model. Bind stores the data
 * in the model, builds an inactive tree with a provider and the binding, sets the property names
 * and then activates it. From there, notices raised by the data change the tree, and selections
 * made in the tree are reported to the data. NodeData counts those reports, which shows whether a
 * change that began in the data comes back to it as an echo. Names reads the tree's current items
 * as text, so hidden children do not appear in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/binding/BindableAttribute.h"
#include "platform/binding/BindingException.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/binding/IViewModelProvider.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/engine/LogType.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "ui_controls/HierarchicalDataCollection.h"
#include "ui_controls/RegisterHierarchicalData.h"
#include "ui_controls/VirtualizingTreeViewBinding.h"
#include "ui_controls/tests/TreeFixture.h"

namespace Arbelt::UIControls::Testing {
namespace {

using Reflection::Value;

struct Node {
  std::string name;
  bool fixed = false;  // may not be removed
};
using N = std::shared_ptr<Node>;
using Flags = HierarchicalDataFlags;
using ItemFlags = HierarchicalDataItemFlags;

// A collection that counts the selections it is told of and refuses removal of fixed nodes.
class NodeData : public HierarchicalDataCollection<N> {
 public:
  using HierarchicalDataCollection<N>::HierarchicalDataCollection;
  ItemFlags GetItemFlags(const N& item) override {
    // A null item gets the default flags, since it is tested before it is dereferenced. A fixed
    // node has the same flags with CanRemove cleared.
    return item && item->fixed ? ItemFlags::Default & ~ItemFlags::CanRemove : ItemFlags::Default;
  }
  void Select(const std::optional<std::vector<N>>& items) override {
    ++selects;
    // The qualified call runs the base version, which does the selecting; an unqualified one would
    // call this override again without end.
    HierarchicalDataCollection<N>::Select(items);
  }
  int selects = 0;
};

class TreeModel : public ::Binding::PropertyChangeNotifier {
 public:
  std::shared_ptr<NodeData> Data() const { return m_data; }
  void SetData(std::shared_ptr<NodeData> value) { SetProperty(m_data, std::move(value), "Data"); }
  // A readable property that is not hierarchical data, used to reach the binding's type error.
  std::string Title() const { return "tree"; }
  Value Target() const { return m_target; }
  void SetTarget(Value value) { m_target = std::move(value); }
  // Refuses every drag target.
  void Refuse() { m_target = Value(); }

 private:
  std::shared_ptr<NodeData> m_data;
  Value m_target;
};

class TreeModelProvider : public VornEngine::ScriptBehaviour, public ::Binding::IViewModelProvider {
 public:
  Reflection::Value GetViewModel() override { return ViewModel; }
  // Has to match the registered namespace and class name, which also begin the property paths
  // passed to the binding.
  std::string GetViewModelTypeName() override { return "Tests.Trees.TreeModel"; }
  Reflection::Value ViewModel;
};

class TreeBindingTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Trees");
    module.Class<Node>("Tests.Trees", "Node");
    RegisterHierarchicalData<N>(module);
    module.Class<NodeData>("Tests.Trees", "NodeData").Implements<IHierarchicalData<N>>();
    module.Class<TreeModel>("Tests.Trees", "TreeModel")
        .Implements<::Binding::INotifyPropertyChanged>()
        .Attribute(std::make_shared<::Binding::BindableAttribute>())
        .Property("Data", &TreeModel::Data, &TreeModel::SetData)
        .Property("Title", &TreeModel::Title)
        .Property("Target", &TreeModel::Target, &TreeModel::SetTarget)
        .Method("Refuse", &TreeModel::Refuse, ::Binding::Bindable());
    module.Component<TreeModelProvider, VornEngine::ScriptBehaviour>("Tests.Trees", "TreeModelProvider")
        .Implements<::Binding::IViewModelProvider>();
  }
  N Make(const char* name, bool fixed = false) { return std::make_shared<Node>(Node{name, fixed}); }
  // The tree over data, bound through the view model's "Data".
  void Bind(std::shared_ptr<NodeData> data, const std::string& property = "Tests.Trees.TreeModel.Data") {
    model->SetData(std::move(data));
    ItemControlTemplates::Options options;
    options.size.y = 200.0f;
    // The tree must stay inactive until the provider, the binding and both property names are in
    // place.
    options.activate = false;
    tree = ItemControlTemplates::CreateVirtualizingTreeView(canvas, options);
    tree->SceneObject()->AddComponent<TreeModelProvider>()->ViewModel = Value(model);
    binding = tree->SceneObject()->AddComponent<VirtualizingTreeViewBinding>();
    binding->ViewModelPropertyName = property;
    binding->ViewModelTargetPropertyName = "Tests.Trees.TreeModel.Target";
    tree->SceneObject()->SetActive(true);
    Tick();
    Tick();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // The item list is dereferenced without a check, so call this only when the tree has items;
    // each must hold a Node.
    for (const Value& item : *tree->Items()) names.push_back(item.SharedAs<Node>()->name);
    return names;
  }

  std::shared_ptr<TreeModel> model = std::make_shared<TreeModel>();
  VirtualizingTreeViewBinding* binding = nullptr;
};

TEST_F(TreeBindingTest, TheDataFlagsSetTheTreeBitByBit) {
  struct Case {
    Flags flags;
    bool drag, reorder, reparent, multi;
  };
  // Dragging is expected when either reordering or changing the parent is allowed. The first two
  // cases set one of these flags each and the third sets neither, so drag is false there.
  for (const Case& c : {Case{Flags::CanReorder, true, true, false, false}, Case{Flags::CanChangeParent, true, false, true, false},
                        Case{Flags::CanMultiSelect | Flags::CanRemove, false, false, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.flags));
    Bind(std::make_shared<NodeData>(std::vector<N>{Make("a"), Make("b")}, c.flags, ItemFlags::Default));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tree->CanDrag, c.drag);
    EXPECT_EQ(tree->CanReorder, c.reorder);
    EXPECT_EQ(tree->CanReparent, c.reparent);
    EXPECT_EQ(tree->CanMultiSelect, c.multi);
    EXPECT_EQ(tree->CanRemove, HasAny(c.flags, Flags::CanRemove));
    // The model is shared by all the cases, so the old tree goes before the next Bind gives that
    // model new data.
    VornEngine::Object::DestroyImmediate(tree->SceneObject());
    Tick();
  }
}

TEST_F(TreeBindingTest, NoticesChangeTheTreeWithoutEchoingBack) {
  const N a = Make("a"), y = Make("y"), b = Make("b"), x = Make("x");
  // Each pair is an item and its parent, with null for a root: y is a child of a, while a and b
  // are roots.
  auto data = std::make_shared<NodeData>(std::vector<std::pair<N, N>>{{a, nullptr}, {y, a}, {b, nullptr}},
                                         Flags::Default, ItemFlags::Default);
  Bind(data);
  // Children are listed only while their parent is expanded. Without this, neither y nor the x
  // added next would show up in Names.
  tree->Expand(Value(a));
  data->Add(a, x);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "y", "x", "b"}));
  data->Select(std::vector<N>{x});
  // The one call counted is the test's own. If the binding passed the tree's new selection on to
  // the data, the count would be 2.
  EXPECT_EQ(data->selects, 1);  // the notice's own selection is not reported back
  ASSERT_TRUE(tree->SelectedItems());
  EXPECT_EQ(*tree->SelectedItems(), (ItemList{Value(x)}));
  data->Remove(a, x);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "y", "b"}));
  data->Collapse(a);
  EXPECT_FALSE(tree->IsExpanded(Value(a)));

  tree->SetSelectedItems(ItemList{Value(b)});  // the user's selection goes to the source once
  EXPECT_EQ(data->selects, 2);
  // Removes the tree's current selection, which is b. Since a was collapsed above, y is hidden and
  // only a is left in the list.
  data->HierarchicalDataChanged().Raise(data.get(), HierarchicalDataChangedEventArgs::RemoveSelected());
  EXPECT_EQ(Names(), (std::vector<std::string>{"a"}));
}

TEST_F(TreeBindingTest, RemovalSkipsItemsThatMayNotBeRemoved) {
  const N a = Make("a"), b = Make("b", true), c = Make("c");
  Bind(std::make_shared<NodeData>(std::vector<N>{a, b, c}, Flags::Default, ItemFlags::Default));
  tree->SetSelectedItems(ItemList{Value(a), Value(b), Value(c)});
  tree->RemoveSelectedItems();
  // All three are selected, but b is fixed, so the removal takes a and c and leaves b instead of
  // failing as a whole.
  EXPECT_EQ(Names(), (std::vector<std::string>{"b"}));
}

TEST_F(TreeBindingTest, ANullTargetRefusesADragTarget) {
  Bind(std::make_shared<NodeData>(std::vector<N>{Make("a")}, Flags::Default, ItemFlags::Default));
  binding->SetEventBindings(std::vector<EventBindingSlim>{
      {"VirtualizingTreeViewBinding.ItemDragEnter", "Tests.Trees.TreeModel.Refuse"}});
  // The tree was already activated by Bind, so the event bindings set afterwards need a new
  // initialization to take effect.
  binding->Initialize();
  ItemDropCancelArgs enter(ItemList{}, tree->GetItemAt(0), ItemDropAction::None, false, nullptr);
  // Raised by hand in place of a real drag. Refuse empties the model's target, and the binding
  // turns that empty target into a cancelled event.
  tree->ItemDragEnter.Raise(tree, enter);
  EXPECT_TRUE(enter.Cancel);
}

TEST_F(TreeBindingTest, DataThatIsMissingOrNoTreeFailsWithItsMessage) {
  Bind(nullptr);
  EXPECT_FALSE(tree->Items());
  // The name is changed on a live binding and takes effect through Initialize, which looks the
  // property up and throws when the type has none of that name.
  binding->ViewModelPropertyName = "Tests.Trees.TreeModel.Nothing";
  try {
    binding->Initialize();
    FAIL() << "no exception";
  } catch (const ::Binding::BindingException& e) {
    EXPECT_STREQ(e.what(),
                 "Expected property Tests.Trees.TreeModel.Nothing, but it wasn't found on type Tests.Trees.TreeModel.");
  }
  // This property does exist, so the lookup succeeds and the failure comes from its type, with a
  // different message.
  binding->ViewModelPropertyName = "Tests.Trees.TreeModel.Title";
  try {
    binding->Initialize();
    FAIL() << "no exception";
  } catch (const ::Binding::BindingException& e) {
    EXPECT_STREQ(e.what(), "Property Tests.Trees.TreeModel.Title is not a IHierarchicalData and cannot be used.");
  }
}

}  // namespace
}  // namespace Arbelt::UIControls::Testing
