/*
 * Turns calls over boxed values into typed calls on one IHierarchicalData<T>. An operation
 * resolves the source through Data first, then converts its item and parent arguments with ItemAs,
 * calls the source and boxes what comes back. An empty value becomes a null T, which is how a
 * caller asks for the roots. The object keeps no state, so one instance can serve every source
 * with this T.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "ui_controls/HierarchicalDataForwarder.h"
#include "ui_controls/IHierarchicalData.h"
#include "ui_controls/ItemAs.h"

namespace Arbelt::UIControls {

// The forwarder for one item type T.
template <class T>
class HierarchicalDataForwarderOf : public HierarchicalDataForwarder {
 public:
  INotifyHierarchicalDataChanged* Notifier(const Value& source) const override {
    // Does not go through Data, so a source of another type gives null here instead of an
    // exception.
    return source.ReferenceAs<IHierarchicalData<T>>();
  }
  HierarchicalDataFlags GetFlags(const Value& source) const override { return Data(source).GetFlags(); }
  HierarchicalDataItemFlags GetItemFlags(const Value& source, const Value& item) const override {
    return Data(source).GetItemFlags(ItemAs<T>(item));
  }
  Value GetParent(const Value& source, const Value& item) const override {
    return Value(Data(source).GetParent(ItemAs<T>(item)));
  }
  bool HasChildren(const Value& source, const Value& parent) const override {
    return Data(source).HasChildren(ItemAs<T>(parent));
  }
  std::optional<ItemList> GetChildren(const Value& source, const Value& parent) const override {
    const std::optional<std::vector<T>> children = Data(source).GetChildren(ItemAs<T>(parent));
    // No list and an empty list stay distinct for the caller.
    if (!children) return std::nullopt;
    return ItemList(children->begin(), children->end());
  }
  int IndexOf(const Value& source, const Value& parent, const Value& item) const override {
    return Data(source).IndexOf(ItemAs<T>(parent), ItemAs<T>(item));
  }
  void Add(const Value& source, const Value& parent, const Value& item) const override {
    Data(source).Add(ItemAs<T>(parent), ItemAs<T>(item));
  }
  // The index goes through unchanged; checking its range is left to the source.
  void Insert(const Value& source, const Value& parent, const Value& item, int index) const override {
    Data(source).Insert(ItemAs<T>(parent), ItemAs<T>(item), index);
  }
  void Remove(const Value& source, const Value& parent, const Value& item) const override {
    Data(source).Remove(ItemAs<T>(parent), ItemAs<T>(item));
  }
  void Expand(const Value& source, const Value& item) const override { Data(source).Expand(ItemAs<T>(item)); }
  void Collapse(const Value& source, const Value& item) const override { Data(source).Collapse(ItemAs<T>(item)); }
  void Select(const Value& source, const std::optional<ItemList>& items) const override {
    if (!items) {
      Data(source).Select(std::nullopt);
      return;
    }
    // The whole list is converted before the source is called, so one item of a wrong type throws
    // without a partial selection reaching it.
    std::vector<T> typed;
    typed.reserve(items->size());
    for (const Value& item : *items) typed.push_back(ItemAs<T>(item));
    Data(source).Select(typed);
  }

 private:
  static IHierarchicalData<T>& Data(const Value& source) {
    IHierarchicalData<T>* data = source.ReferenceAs<IHierarchicalData<T>>();
    // A wrong source is reported before any argument is converted.
    if (!data) throw VornEngine::InvalidCastException("The data source is not an IHierarchicalData of its item type.");
    return *data;
  }
};

}  // namespace Arbelt::UIControls
