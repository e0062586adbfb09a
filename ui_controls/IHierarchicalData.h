#pragma once
// The contract between a tree data source and the bound tree view, over the source's items T: a nullable handle
// (std::shared_ptr<U> or VornEngine::Ref<U>), null being a root's parent. Sources register the interface with
// RegisterHierarchicalData<T> and declare .Implements<IHierarchicalData<T>>().
//
// The tree binding asks GetFlags once per binding, GetChildren(null) then and GetChildren(item) on expansion,
// GetItemFlags and HasChildren per row binding, GetParent for parent changes and drops; it calls IndexOf, Remove,
// Insert and Add only during a drop (parents are read again after each, so each change must show at once), and
// Expand, Collapse and Select after the user acted.

#include <optional>
#include <vector>

#include "ui_controls/HierarchicalDataFlags.h"
#include "ui_controls/HierarchicalDataItemFlags.h"
#include "ui_controls/INotifyHierarchicalDataChanged.h"

namespace Arbelt::UIControls {

template <class T>
class IHierarchicalData : public INotifyHierarchicalDataChanged {
 public:
  virtual HierarchicalDataFlags GetFlags() = 0;
  virtual HierarchicalDataItemFlags GetItemFlags(const T& item) = 0;
  // Null for a root.
  virtual T GetParent(const T& item) = 0;
  // Whether the item's row shows an expander.
  virtual bool HasChildren(const T& parent) = 0;
  // In display order; a null parent gives the roots, none means no children.
  virtual std::optional<std::vector<T>> GetChildren(const T& parent) = 0;
  // Among the parent's children (null: the roots); -1 when absent.
  virtual int IndexOf(const T& parent, const T& item) = 0;
  virtual void Add(const T& parent, const T& item) = 0;
  virtual void Insert(const T& parent, const T& item, int index) = 0;
  virtual void Remove(const T& parent, const T& item) = 0;
  // The control has expanded or collapsed the item.
  virtual void Expand(const T& item) = 0;
  virtual void Collapse(const T& item) = 0;
  // The user changed the selection to these items (null, or a sequence, possibly empty).
  virtual void Select(const std::optional<std::vector<T>>& items) = 0;
};

}  // namespace Arbelt::UIControls
