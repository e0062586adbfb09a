/*
 * Wires a tree view's events to handlers that keep a tree of shared DataItem nodes in step with
 * what the user does to the rows. The first frame subscribes before it hands over the roots, so
 * the binding handler is in place when rows appear. Typing only moves a deadline, and the
 * per-frame update rebuilds the shown list once that deadline has passed. Drops edit the data
 * through a helper that takes a null parent to mean the root list. The selection is read from the
 * view on demand and is not stored here.
 */
#include "samples/ui_controls/VirtualizingTreeViewDemo_DataItems.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/ui/TyxoVui.h"
#include "samples/ui_controls/RowIcon.h"
#include "ui_controls/ItemAs.h"
#include "ui_controls/VirtualizingItemExpandingArgs.h"
#include "ui_controls/VirtualizingTreeViewExtension.h"
#include "ui_controls/VornEventHelper.h"

namespace Arbelt::UIControls {

namespace {

using Item = DataItem::Ptr;
using Extension = VirtualizingTreeViewExtension<Item>;
using Reflection::Value;
using VornEngine::Object;

constexpr float kFilterDelay = 0.3f;

Item ParentOf(const Item& item) { return item ? item->Parent() : nullptr; }

// No value for a null item, as against an empty list for an item without children, so a caller can
// tell the two apart.
std::optional<std::vector<Item>> ChildrenOfItem(const Item& item) {
  if (!item) return std::nullopt;
  return item->Children();
}

// Adding and removing the listener both go through this accessor, so they name the same event. The
// explicit reference return matters: plain auto would deduce a value, not the field's own event.
auto FilterEvent() {
  return [](VornEngine::UI::Vesk_InputField& field) -> auto& { return field.OnValueChanged(); };
}

// Pre-order, every node: a child can match whether its parent did or not.
void CollectMatches(const std::vector<Item>& items, const std::string& text, std::vector<Item>& matches) {
  for (const Item& item : items) {
    // The match is a case-sensitive substring. On the initial hundred items "99" finds one and "9"
    // finds 19, while "item" finds none.
    if (item->Name.find(text) != std::string::npos) matches.push_back(item);
    CollectMatches(item->Children(), text, matches);
  }
}

// Compares pointers, not names, so namesakes stay. An item that is not in the list changes
// nothing.
void Erase(std::vector<Item>& items, const Item& item) { items.erase(std::remove(items.begin(), items.end(), item), items.end()); }

}  // namespace

void VirtualizingTreeViewDemo_DataItems::OnFirstFrame() {
  if (VirtualizingTreeView* tree = TreeView.Get()) {
    const auto add = [this](VornEngine::ScopedConnection connection) { m_subscriptions.push_back(std::move(connection)); };
    add(tree->ItemDataBinding.Subscribe(
        [this](Object*, VirtualizingTreeViewItemDataBindingArgs& args) { OnItemDataBinding(args); }));
    add(tree->SelectionChanged.Subscribe([this, tree](Object*, SelectionChangedArgs&) {
      if (VornEngine::SceneObject* buttons = m_buttons.Get()) buttons->SetActive(!tree->SelectedItem().IsEmpty());
    }));
    add(tree->ItemsRemoved.Subscribe([this](Object*, ItemsRemovedArgs& args) {
      // An item may come here and through Remove() as well: a second TakeOut finds nothing left to
      // erase.
      for (const Value& item : args.Items) TakeOut(ItemAs<Item>(item));
    }));
    add(tree->ItemExpanding.Subscribe([](Object*, VirtualizingItemExpandingArgs& args) {
      const Item item = ItemAs<Item>(args.Item);
      // The list is built from the data at the moment of expansion. An item without children
      // leaves args.Children as it came.
      if (item && item->HasChildren()) args.Children = ItemList(item->Children().begin(), item->Children().end());
    }));
    add(tree->ItemBeginDrag.Subscribe([](Object*, ItemArgs&) {}));
    add(tree->ItemDrop.Subscribe([this](Object*, ItemDropArgs& args) { OnItemDrop(args); }));
    add(tree->ItemBeginDrop.Subscribe([](Object*, ItemDropCancelArgs&) {}));
    add(tree->ItemEndDrag.Subscribe([](Object*, ItemArgs&) {}));
  }
  // Filled even when there is no tree view, so DataItems() holds "DataItem 0" to "DataItem 99"
  // either way.
  for (int i = 0; i < 100; ++i) m_dataItems.push_back(std::make_shared<DataItem>("DataItem " + std::to_string(i)));
  if (VirtualizingTreeView* tree = TreeView.Get()) tree->SetItems(ItemList(m_dataItems.begin(), m_dataItems.end()));
  if (VornEngine::SceneObject* buttons = m_buttons.Get()) buttons->SetActive(false);
  VornEventHelper::AddListener(m_txtFilter, FilterEvent(),
                               VornEngine::Delegate<void(std::string)>::Bind(this, &VirtualizingTreeViewDemo_DataItems::OnFilterChanged));
}

void VirtualizingTreeViewDemo_DataItems::OnDestroy() {
  m_subscriptions.clear();
  // Names the listener by the same field, accessor, object and method as OnFirstFrame does. A
  // change to one of them there needs the same change here.
  VornEventHelper::RemoveListener(
      m_txtFilter, FilterEvent(),
      VornEngine::Delegate<void(std::string)>::Bind(this, &VirtualizingTreeViewDemo_DataItems::OnFilterChanged));
}

void VirtualizingTreeViewDemo_DataItems::OnUpdate() {
  // With no change pending the deadline is infinity, which no time exceeds, so an idle frame costs
  // one comparison.
  if (VornEngine::Time::SinceStart() > m_nextUpdateTime) ApplyFilter();
}

void VirtualizingTreeViewDemo_DataItems::OnFilterChanged(std::string) {
  // Each change pushes the deadline out: changes at 1.0 s and 1.2 s give 1.3 and then 1.5, so one
  // rebuild runs, on the first frame after 1.5 s. The text passed in is not needed, as ApplyFilter
  // reads the field.
  m_nextUpdateTime = VornEngine::Time::SinceStart() + kFilterDelay;
}

void VirtualizingTreeViewDemo_DataItems::ApplyFilter() {
  // Reset before the early return below, or a missing tree would have the filter run again on
  // every frame.
  m_nextUpdateTime = std::numeric_limits<float>::infinity();
  VirtualizingTreeView* tree = TreeView.Get();
  if (tree == nullptr) return;
  // What a removal took out of the tree since it was selected is not selected again.
  std::vector<Item> selection = SelectedDataItems();
  std::erase_if(selection, [this](const Item& item) { return !InTree(item); });
  const ItemList selected(selection.begin(), selection.end());
  // Cleared before SetItems, because OnItemDataBinding takes a non-empty list to mean that the
  // flat view is showing.
  m_filteredItems.clear();
  const std::string text = m_txtFilter ? m_txtFilter->Text() : std::string();
  if (!text.empty()) {
    CollectMatches(m_dataItems, text, m_filteredItems);
    tree->SetItems(ItemList(m_filteredItems.begin(), m_filteredItems.end()));
    tree->SetSelectedItems(selected);
    return;
  }
  tree->SetItems(ItemList(m_dataItems.begin(), m_dataItems.end()));
  tree->SetSelectedItems(selected);
  // A nested item is reached only through its ancestors, so they are expanded again. The flat list
  // needs no such step.
  for (const Item& item : selection) Extension::ExpandTo(*tree, item, &ParentOf);
}

void VirtualizingTreeViewDemo_DataItems::OnItemDataBinding(VirtualizingTreeViewItemDataBindingArgs& args) {
  const Item item = args.Item.Is<DataItem>() ? ItemAs<Item>(args.Item) : nullptr;
  VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
  if (!item || presenter == nullptr) return;
  if (auto* label = presenter->GetComponentInChildren<VornEngine::UI::TyxoVui>(true)) label->SetText(item->Name);
  ShowRowIcon(*presenter, "IconNew", m_warnedFewImages);
  // In the flat list no row can be expanded: matching descendants already have rows of their own.
  args.HasChildren = m_filteredItems.empty() && item->HasChildren();
}

void VirtualizingTreeViewDemo_DataItems::OnItemDrop(ItemDropArgs& args) {
  VirtualizingTreeView* tree = TreeView.Get();
  if (args.DropTarget.IsEmpty() || tree == nullptr) return;
  // The handler chooses which steps to take and the lambdas carry them out on the data. Those that
  // touch a list find it with ChildrenOf, so drops between the root level and a parent need no
  // special case.
  Extension::ItemDropStdHandler(
      *tree, &args, &ParentOf, [](const Item& item, const Item& parent) { item->SetParent(parent); },
      [this](const Item& item, const Item& parent) {
        const std::vector<Item>& children = ChildrenOf(parent);
        const auto found = std::find(children.begin(), children.end(), item);
        return found == children.end() ? -1 : static_cast<int>(found - children.begin());
      },
      [this](const Item& item, const Item& parent) { Erase(ChildrenOf(parent), item); },
      [this](const Item& item, const Item& parent, int index) {
        std::vector<Item>& children = ChildrenOf(parent);
        // With three children an index of 5 inserts at 3, the end, and -1 inserts at 0. An
        // iterator outside the list would be undefined behaviour.
        children.insert(children.begin() + std::clamp(index, 0, static_cast<int>(children.size())), item);
      },
      [this](const Item& item, const Item& parent) { ChildrenOf(parent).push_back(item); });
}

void VirtualizingTreeViewDemo_DataItems::ScrollIntoView() {
  if (VirtualizingTreeView* tree = TreeView.Get()) tree->ScrollIntoView(tree->SelectedItem());
}

void VirtualizingTreeViewDemo_DataItems::Add() {
  VirtualizingTreeView* tree = TreeView.Get();
  if (tree == nullptr) return;
  // The data is linked in both directions before the tree hears of it, because the ItemExpanding
  // handler reads the child list and must find the new item there.
  const auto addUnder = [tree](const Item& parent, const char* name) {
    auto item = std::make_shared<DataItem>(name);
    parent->MutableChildren().push_back(item);
    item->SetParent(parent);
    tree->AddChild(Value(parent), Value(item));
    tree->Expand(Value(parent));
    return item;
  };
  // The inner call runs first and its result is the parent for the outer one, so two selected
  // items gain four new ones.
  for (const Item& selected : SelectedDataItems()) addUnder(addUnder(selected, "New Item"), "New Sub Item");
}

void VirtualizingTreeViewDemo_DataItems::Remove() {
  VirtualizingTreeView* tree = TreeView.Get();
  if (tree == nullptr) return;
  // The loop runs over a copy of the selection, so it stays valid while removals change the tree's
  // own. The copy also keeps each item alive until the loop ends.
  for (const Item& item : SelectedDataItems()) {
    tree->RemoveChild(Value(item->Parent()), Value(item));
    TakeOut(item);
  }
}

void VirtualizingTreeViewDemo_DataItems::Collapse() {
  VirtualizingTreeView* tree = TreeView.Get();
  if (tree == nullptr) return;
  for (const Item& item : SelectedDataItems()) tree->Collapse(Value(item));
}

void VirtualizingTreeViewDemo_DataItems::Expand() {
  VirtualizingTreeView* tree = TreeView.Get();
  if (tree == nullptr) return;
  for (const Item& item : SelectedDataItems()) Extension::ExpandAll(*tree, item, &ParentOf, &ChildrenOfItem);
}

std::vector<Item>& VirtualizingTreeViewDemo_DataItems::ChildrenOf(const Item& parent) {
  // Returns the live list, not a copy: callers edit the data in place through it.
  return parent ? parent->MutableChildren() : m_dataItems;
}

// Leaves the item's parent pointer as it is, which is why InTree checks the child lists and not
// the pointers alone.
void VirtualizingTreeViewDemo_DataItems::TakeOut(const Item& item) {
  if (!item) return;
  if (const Item parent = item->Parent()) Erase(parent->MutableChildren(), item);
  Erase(m_dataItems, item);
}

bool VirtualizingTreeViewDemo_DataItems::InTree(const Item& item) const {
  Item node = item;
  // For c under b under root a, this looks for c in b's list, b in a's list, and then a among the
  // roots. If b was taken out of a, the answer for c is false although b still lists it. The item
  // itself must not be null.
  for (Item parent = node->Parent(); parent; node = parent, parent = parent->Parent()) {
    const std::vector<Item>& siblings = parent->Children();
    if (std::find(siblings.begin(), siblings.end(), node) == siblings.end()) return false;
  }
  return std::find(m_dataItems.begin(), m_dataItems.end(), node) != m_dataItems.end();
}

std::vector<Item> VirtualizingTreeViewDemo_DataItems::SelectedDataItems() const {
  std::vector<Item> items;
  const VirtualizingTreeView* tree = TreeView.Get();
  if (tree == nullptr || !tree->SelectedItems()) return items;
  for (const Value& item : *tree->SelectedItems()) {
    // Values of another type are skipped, so the result can be shorter than the tree's selection
    // but holds nothing that is not a DataItem.
    if (item.Is<DataItem>()) items.push_back(ItemAs<Item>(item));
  }
  return items;
}

}  // namespace Arbelt::UIControls
