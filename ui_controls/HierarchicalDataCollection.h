#pragma once
// A ready-made tree data source: each item's parent in one map, each parent's ordered children in another, and the
// roots in a list. It keeps no expansion and no selection state; every change it makes is announced, and only
// while the event has subscribers.
//
// A root, or an item it was never told about, has a null parent; a parent without children gives an empty list
// and index -1. HasChildren stays true for a parent once it had a child. A failed Add or Insert (an index outside
// the list, an item that already has a parent) changes nothing and announces nothing.

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/binding/Sequence.h"
#include "platform/engine/Exceptions.h"
#include "ui_controls/IHierarchicalData.h"

namespace Arbelt::UIControls {

template <class T>
class HierarchicalDataCollection : public IHierarchicalData<T> {
 public:
  using Args = HierarchicalDataChangedEventArgs;

  // ---- Construction ----
  HierarchicalDataCollection() : HierarchicalDataCollection(HierarchicalDataFlags::None, HierarchicalDataItemFlags::CanSelect) {}
  HierarchicalDataCollection(HierarchicalDataFlags flags, HierarchicalDataItemFlags itemFlags)
      : m_flags(flags), m_itemFlags(itemFlags) {}
  // Every item a root; an item listed twice throws ArgumentException.
  HierarchicalDataCollection(const std::vector<T>& items, HierarchicalDataFlags flags, HierarchicalDataItemFlags itemFlags)
      : HierarchicalDataCollection(AsRoots(items), flags, itemFlags) {}
  // (item, parent) pairs in order; a null parent makes a root, others append to their parent's children.
  HierarchicalDataCollection(const std::vector<std::pair<T, T>>& itemToParent, HierarchicalDataFlags flags,
                             HierarchicalDataItemFlags itemFlags)
      : m_flags(flags), m_itemFlags(itemFlags) {
    for (const auto& [item, parent] : itemToParent) {
      if (!m_itemToParent.emplace(item, parent).second) ThrowDuplicate();
      (parent ? m_parentToItems[parent] : m_rootItems).push_back(item);
    }
  }

  // When set, Select names its first item to be scrolled into view.
  bool ScrollIntoViewSelected = false;

  // ---- IHierarchicalData ----
  INotifyHierarchicalDataChanged::ChangedEvent& HierarchicalDataChanged() override { return m_changed; }
  HierarchicalDataFlags GetFlags() override { return m_flags; }
  HierarchicalDataItemFlags GetItemFlags(const T&) override { return m_itemFlags; }
  T GetParent(const T& item) override {
    const auto found = m_itemToParent.find(item);
    return found == m_itemToParent.end() ? T() : found->second;
  }
  bool HasChildren(const T& parent) override { return parent ? m_parentToItems.contains(parent) : !m_rootItems.empty(); }
  std::optional<std::vector<T>> GetChildren(const T& parent) override {
    const std::vector<T>* list = ListOf(parent);
    return list ? *list : std::vector<T>();
  }
  int IndexOf(const T& parent, const T& item) override {
    const std::vector<T>* list = ListOf(parent);
    if (!list) return -1;
    const auto found = std::find(list->begin(), list->end(), item);
    return found == list->end() ? -1 : static_cast<int>(found - list->begin());
  }
  void Add(const T& parent, const T& item) override { Place(parent, item, std::nullopt); }
  // Also announces the new neighbour when the list now holds two or more.
  void Insert(const T& parent, const T& item, int index) override { Place(parent, item, index); }
  // Announced also when the item was not there.
  void Remove(const T& parent, const T& item) override {
    if (parent) m_itemToParent.erase(item);
    if (std::vector<T>* list = ListOf(parent)) std::erase(*list, item);
    Raise(Args::ItemRemoved(Reflection::Value(parent), Reflection::Value(item)));
  }
  void Expand(const T& item) override { Raise(Args::Expand(Reflection::Value(item))); }
  void Collapse(const T& item) override { Raise(Args::Collapse(Reflection::Value(item))); }
  void Select(const std::optional<std::vector<T>>& items) override {
    const Reflection::Value sequence = items ? Reflection::Value(::Binding::Sequence::Of(*items)) : Reflection::Value();
    const bool scroll = items && !items->empty() && ScrollIntoViewSelected;
    Raise(Args::Select(sequence, scroll ? Reflection::Value(items->front()) : Reflection::Value()));
  }

  // ---- More changes ----
  // A parent without children changes nothing and announces nothing.
  void RemoveAt(const T& parent, int index) {
    std::vector<T>* list = ListOf(parent);
    if (!list) return;
    CheckIndex(*list, index);
    const T item = (*list)[static_cast<std::size_t>(index)];
    if (parent) m_itemToParent.erase(item);
    list->erase(list->begin() + index);
    if (item) Raise(Args::ItemRemoved(Reflection::Value(parent), Reflection::Value(item)));
  }
  // The child at index; a parent without children resets the whole tree.
  void ResetAt(const T& parent, int index) {
    const std::vector<T>* list = ListOf(parent);
    if (list) CheckIndex(*list, index);
    Reset(list ? (*list)[static_cast<std::size_t>(index)] : T());
  }
  void Reset(const T& item) { Raise(Args::Reset(Reflection::Value(item))); }
  void Reset() { Reset(T()); }

 private:
  // Checks first, so that a failure changes nothing; no index appends without a sibling notice.
  void Place(const T& parent, const T& item, std::optional<int> index) {
    const std::vector<T>* existing = ListOf(parent);
    const int size = existing ? static_cast<int>(existing->size()) : 0;
    if (index && (*index < 0 || *index > size)) {
      throw VornEngine::ArgumentOutOfRangeException("Index was out of range.", "index");
    }
    if (parent && m_itemToParent.contains(item)) ThrowDuplicate();
    if (parent) m_itemToParent.emplace(item, parent);
    std::vector<T>& list = parent ? m_parentToItems[parent] : m_rootItems;
    const int at = index.value_or(size);
    list.insert(list.begin() + at, item);
    Raise(Args::ItemAdded(Reflection::Value(parent), Reflection::Value(item)));
    if (!index || list.size() < 2) return;
    if (at > 0) {
      Raise(Args::NextSiblingsChanged(Reflection::Value(item), Reflection::Value(list[static_cast<std::size_t>(at - 1)])));
    } else {
      Raise(Args::PrevSiblingsChanged(Reflection::Value(item), Reflection::Value(list[1])));
    }
  }
  static std::vector<std::pair<T, T>> AsRoots(const std::vector<T>& items) {
    std::vector<std::pair<T, T>> roots;
    roots.reserve(items.size());
    for (const T& item : items) roots.emplace_back(item, T());
    return roots;
  }
  [[noreturn]] static void ThrowDuplicate() {
    throw VornEngine::ArgumentException("An item with the same key has already been added.", "item");
  }
  static void CheckIndex(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
      throw VornEngine::ArgumentOutOfRangeException("Index was out of range.", "index");
    }
  }
  std::vector<T>* ListOf(const T& parent) {
    if (!parent) return &m_rootItems;
    const auto found = m_parentToItems.find(parent);
    return found == m_parentToItems.end() ? nullptr : &found->second;
  }
  void Raise(const Args& args) {
    if (m_changed.HasSubscribers()) m_changed.Raise(this, args);
  }

  INotifyHierarchicalDataChanged::ChangedEvent m_changed;
  std::unordered_map<T, T> m_itemToParent;
  std::unordered_map<T, std::vector<T>> m_parentToItems;
  std::vector<T> m_rootItems;
  HierarchicalDataFlags m_flags;
  HierarchicalDataItemFlags m_itemFlags;
};

}  // namespace Arbelt::UIControls
