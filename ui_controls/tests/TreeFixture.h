/*
 * Builds a virtualizing tree over a map from an integer item to its children, and answers the
 * tree's events from that map. MakeTree subscribes the handlers before it sets the root items, and
 * later expansions read the map through the same handlers. Expansion and collapse events go to a
 * text log, while TreeRowOf, RecordOf and ParentOf look up what the tree holds for an item.
 * CheckInvariants can be called after a step to compare the records with each other and with the
 * shown rows.
 */
#pragma once
// A virtualizing tree of ten 20-unit rows in view over a small owner's hierarchy of integers, with its expansion
// events logged and the tree's invariants checked on demand.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItem.h"
#include "ui_controls/tests/DragFixture.h"

namespace Arbelt::UIControls::Testing {

class TreeTest : public DragTest {
 public:
  using Children = std::map<int, std::optional<std::vector<int>>>;

 protected:
  VirtualizingItemsControl* Control() const override { return tree; }

  // An item listed in children has children (its expander shows); a null list is given when it is expanded.
  void MakeTree(const std::vector<int>& roots, Children children, bool flat = false) {
    // The map is kept in a member because the handlers read it long after MakeTree has returned,
    // whenever an item is expanded.
    data = std::move(children);
    ItemControlTemplates::Options options;
    options.size.y = 200.0f;
    options.activate = false;
    options.flat = flat;
    tree = ItemControlTemplates::CreateVirtualizingTreeView(canvas, options);
    tree->SceneObject()->SetActive(true);
    tree->ItemExpanding.Subscribe([this](VornEngine::Object*, VirtualizingItemExpandingArgs& args) {
      Log("expanding", args.Item);
      const auto found = data.find(args.Item.Get<int>());
      // An item with no entry or a null list leaves args.Children unset. An entry with an empty
      // list gets past this line and yields a set but empty list.
      if (found == data.end() || !found->second) return;
      args.Children.emplace();
      for (int child : *found->second) args.Children->emplace_back(child);
    });
    tree->ItemExpanded.Subscribe([this](VornEngine::Object*, VirtualizingItemExpandingArgs& args) { Log("expanded", args.Item); });
    tree->ItemCollapsing.Subscribe(
        [this](VornEngine::Object*, VirtualizingItemCollapsedArgs& args) { Log("collapsing", args.Item); });
    tree->ItemCollapsed.Subscribe(
        [this](VornEngine::Object*, VirtualizingItemCollapsedArgs& args) { Log("collapsed", args.Item); });
    // The two sets are read when a row is bound, so a test has to fill them before the rows
    // concerned are bound.
    tree->ItemDataBinding.Subscribe([this](VornEngine::Object*, VirtualizingTreeViewItemDataBindingArgs& args) {
      const int item = args.Item.Get<int>();
      args.HasChildren = data.contains(item);
      args.SetCanChangeParent(!keepsParent.contains(item));
      args.SetCanBeParent(!refusesChildren.contains(item));
    });
    // The items come last, so the first rows are already bound through the handlers above.
    ItemList items;
    for (int root : roots) items.emplace_back(root);
    tree->SetItems(items);
    Tick();
    Tick();
  }
  // An entry is the event's name, a blank and the item's text, for example "expanding 3".
  void Log(const char* what, const Reflection::Value& item) { log.push_back(std::string(what) + " " + item.ToText()); }
  VirtualizingTreeViewItem* TreeRowOf(int item) const { return tree->GetTreeViewItem(Reflection::Value(item)); }
  // The item must be in the tree, since the record is dereferenced without a check; ParentOf has
  // the same need.
  TreeViewItemContainerData& RecordOf(int item) const { return *tree->GetTreeViewItemContainerData(Reflection::Value(item)); }
  // Roots give -1, so -1 cannot serve as an item in a test that asks for parents.
  int ParentOf(int item) const {
    const Reflection::Value parent = RecordOf(item).ParentItem();
    return parent.IsEmpty() ? -1 : parent.Get<int>();
  }

  // Pre-order runs, children only under expanded items, no record its own descendant, shown rows indented by level.
  void CheckInvariants() const {
    const int count = tree->ItemsCount();
    for (int i = 0; i < count; ++i) {
      const auto record = tree->GetTreeViewItemContainerData(i);
      int steps = 0;
      // The first check finds a record among its own ancestors. The step limit catches a loop
      // further up that never comes back to the record, such as a under b, b under c and c under
      // b, which would otherwise run for ever.
      for (auto parent = record->Parent(); parent; parent = parent->Parent()) {
        ASSERT_NE(parent.get(), record.get()) << record->ToString();
        ASSERT_LE(++steps, count);
      }
      if (const auto parent = record->Parent()) {
        const int at = tree->IndexOf(parent->Item);
        ASSERT_GE(at, 0) << record->ToString();
        ASSERT_LT(at, i) << record->ToString();
        EXPECT_TRUE(parent->IsExpanded) << parent->ToString();
        // What lies between a parent and its child must descend from that parent. If 3 is a child
        // of 1 in the order 1, 2, 3, then 2 has to lie somewhere under 1 too.
        for (int k = at + 1; k < i; ++k) {
          EXPECT_TRUE(tree->GetTreeViewItemContainerData(k)->IsDescendantOf(parent.get())) << record->ToString();
        }
      }
      const VirtualizingTreeViewItem* row = tree->GetTreeViewItem(record->Item);
      const auto parent = record->Parent();
      // Indents are compared where the item has a row and its parent, if there is one, has a row
      // as well. A child two levels down must then have twice the tree's Indent, and the row's
      // left padding must match.
      if (!row || (parent && !tree->GetTreeViewItem(parent->Item))) continue;
      EXPECT_EQ(record->Indent, parent ? parent->Indent + tree->Indent : 0) << record->ToString();
      EXPECT_EQ(row->ItemLayout->Padding().Left(), record->Indent) << record->ToString();
    }
  }

  VirtualizingTreeView* tree = nullptr;
  Children data;
  std::set<int> keepsParent;
  std::set<int> refusesChildren;
  std::vector<std::string> log;
};

}  // namespace Arbelt::UIControls::Testing
