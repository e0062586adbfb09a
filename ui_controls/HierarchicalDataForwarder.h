#pragma once
// The operations of IHierarchicalData<T> over boxed values, for callers that learn T only at run time (the tree
// binding). RegisterHierarchicalData<T> attaches one to the registered interface "IHierarchicalData<T>", so a data
// source's type leads to its forwarder without a lookup by name per call. Items that are not T throw
// InvalidCastException.

#include <optional>

#include "platform/reflection/Attribute.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "ui_controls/HierarchicalDataFlags.h"
#include "ui_controls/HierarchicalDataItemFlags.h"
#include "ui_controls/INotifyHierarchicalDataChanged.h"
#include "ui_controls/ItemList.h"

namespace Arbelt::UIControls {

class HierarchicalDataForwarder : public Reflection::Attribute {
 public:
  using Value = Reflection::Value;

  // The forwarder of the first IHierarchicalData interface the type implements, or null.
  static const HierarchicalDataForwarder* Find(const Reflection::TypeInfo& type);

  // The source as its change notifier; null when the source is not an IHierarchicalData of this T.
  virtual INotifyHierarchicalDataChanged* Notifier(const Value& source) const = 0;
  virtual HierarchicalDataFlags GetFlags(const Value& source) const = 0;
  virtual HierarchicalDataItemFlags GetItemFlags(const Value& source, const Value& item) const = 0;
  virtual Value GetParent(const Value& source, const Value& item) const = 0;
  virtual bool HasChildren(const Value& source, const Value& parent) const = 0;
  virtual std::optional<ItemList> GetChildren(const Value& source, const Value& parent) const = 0;
  virtual int IndexOf(const Value& source, const Value& parent, const Value& item) const = 0;
  virtual void Add(const Value& source, const Value& parent, const Value& item) const = 0;
  virtual void Insert(const Value& source, const Value& parent, const Value& item, int index) const = 0;
  virtual void Remove(const Value& source, const Value& parent, const Value& item) const = 0;
  virtual void Expand(const Value& source, const Value& item) const = 0;
  virtual void Collapse(const Value& source, const Value& item) const = 0;
  // The items are copied into a list of T.
  virtual void Select(const Value& source, const std::optional<ItemList>& items) const = 0;
};

}  // namespace Arbelt::UIControls
