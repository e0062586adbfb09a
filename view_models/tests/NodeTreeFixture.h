/*
 * Gives tests a small in-memory tree to drive the generic hierarchical view model with. NodeTree
 * answers the view model's questions from two maps, one from child to parent and one from parent
 * to children, and the fixture registers the types, creates the tree and subscribes to its events.
 * A test fills the tree with Make, acts on it, then compares the recorded texts.
 */
#pragma once
// A tree view model over named nodes with a fixed hierarchy, registered for the binding layer, whose change
// notices are recorded as "Action name" texts.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "testing/EngineTest.h"
#include "view_models/HierarchicalDataViewModel.h"
#include "view_models/RegisterHierarchicalDataViewModel.h"

namespace Arbelt::DaRevadi::ViewModels::Testing {

struct Node {
  std::string name;
};
using N = std::shared_ptr<Node>;

class NodeTree : public HierarchicalDataViewModel<N> {
 public:
  using HierarchicalDataViewModel<N>::ExpandedItems;
  using HierarchicalDataViewModel<N>::LastDragDropAction;

  // Null stands for "no parent", which is the answer for roots and for nodes never added.
  N GetParent(const N& item) override {
    const auto found = parents.find(item);
    return found == parents.end() ? nullptr : found->second;
  }
  // The contains test comes first because operator[] would otherwise insert an empty list for a
  // leaf that is merely asked about.
  bool HasChildren(const N& parent) override { return children.contains(parent) && !children[parent].empty(); }
  // A node without an entry gives an empty list, not nullopt, so a leaf reads as having no
  // children rather than as unknown. Asking for null gives the roots.
  std::optional<std::vector<N>> GetChildren(const N& parent) override {
    const auto found = children.find(parent);
    return found == children.end() ? std::vector<N>() : found->second;
  }
  // Keeps both maps in step. A root is filed under the null key and gets no parent entry; siblings
  // keep the order they were added in. No change notice is raised from here.
  void Add(const N& parent, const N& item) override {
    children[parent].push_back(item);
    if (parent) parents[item] = parent;
  }

  bool allowExternal = false;
  // The old and new selection of each call to OnSelectedItemsChanged, in call order.
  std::vector<std::pair<Items, Items>> selectionChanges;
  std::vector<std::string> extraEntries;

 protected:
  bool AllowDropExternalObjects() override { return allowExternal; }
  void OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) override {
    selectionChanges.emplace_back(oldItems, newItems);
  }
  void OnContextMenu(MenuItemViewModelList& menuItems) override {
    // The added entries carry a command but no path, action or validation.
    for (const std::string& command : extraEntries) {
      auto entry = std::make_shared<MenuItemViewModel>();
      entry->SetCommand(command);
      menuItems.push_back(entry);
    }
  }

 private:
  // Keyed by pointer, so two nodes with the same name remain different items.
  std::map<N, N> parents;
  std::map<N, std::vector<N>> children;
};

class TreeViewModelTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.ViewModels");
    // The node type and the base view model are registered ahead of the component that names them,
    // and the tree is created after that.
    module.Class<Node>("Tests.ViewModels", "Node");
    RegisterHierarchicalDataViewModel<N>(module);
    module.Component<NodeTree, HierarchicalDataViewModel<N>>("Tests.ViewModels", "NodeTree");
    tree = VornEngine::SceneObject::Create("Tree")->AddComponent<NodeTree>();
    tree->HierarchicalDataChanged().Subscribe(
        [this](UIControls::INotifyHierarchicalDataChanged*, const UIControls::HierarchicalDataChangedEventArgs& args) {
          // A selection notice carries a sequence, read from lastNotice.
          const bool select = args.Action() == UIControls::HierarchicalDataChangedAction::Select;
          notices.push_back(select ? "Select" : ActionName(args.Action()) + " " + NameOf(args.Item()));
          lastNotice = args;
        });
    tree->PropertyChanged().Subscribe([this](auto*, const auto& args) { properties.push_back(args.PropertyName); });
  }
  static std::string ActionName(UIControls::HierarchicalDataChangedAction action) {
    using A = UIControls::HierarchicalDataChangedAction;
    switch (action) {
      case A::Expand: return "Expand";
      case A::Collapse: return "Collapse";
      case A::Select: return "Select";
      // Actions without a name here are recorded as their number, so an unexpected notice still
      // shows in a failed comparison.
      default: return std::to_string(static_cast<int>(action));
    }
  }
  // An empty value or one holding another type becomes "-", giving "Expand -" for a notice without
  // an item.
  static std::string NameOf(const Reflection::Value& item) {
    const N node = item.SharedAs<Node>();
    return node ? node->name : "-";
  }
  N Make(const std::string& name, const N& parent = nullptr) {
    N node = std::make_shared<Node>(Node{name});
    tree->Add(parent, node);
    return node;
  }
  static std::vector<std::string> Names(const std::vector<N>& items) {
    std::vector<std::string> names;
    for (const N& item : items) names.push_back(item ? item->name : "-");
    return names;
  }

  NodeTree* tree = nullptr;
  std::vector<std::string> notices;
  std::optional<UIControls::HierarchicalDataChangedEventArgs> lastNotice;
  std::vector<std::string> properties;
};

}  // namespace Arbelt::DaRevadi::ViewModels::Testing
