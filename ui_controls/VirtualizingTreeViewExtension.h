#pragma once
// Operations over a virtualizing tree in terms of the owner's own hierarchy of T (a nullable handle:
// std::shared_ptr<U> or VornEngine::Ref<U>; null is a root's parent). The tree holds only the loaded part, so the
// expansions walk the owner's data; ItemDropStdHandler applies a finished drop (ItemDrop) to that data so that it
// ends up in the order of the rows. Every delegate takes the item first and the parent second, and must show each
// change at once: parents are read again after every step.

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "ui_controls/ItemAs.h"
#include "ui_controls/ItemDropArgs.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::UIControls {

template <class T>
class VirtualizingTreeViewExtension {
 public:
  using GetParent = std::function<T(const T& item)>;
  using GetChildren = std::function<std::optional<std::vector<T>>(const T& item)>;
  using SetParent = std::function<void(const T& item, const T& parent)>;
  using IndexOfChild = std::function<int(const T& item, const T& parent)>;
  using RemoveChild = std::function<void(const T& item, const T& parent)>;
  using InsertChild = std::function<void(const T& item, const T& parent, int index)>;
  using AddChild = std::function<void(const T& item, const T& parent)>;

  // Expands the path to the item, from the top down past the last loaded ancestor, and the item.
  static void ExpandTo(VirtualizingTreeView& treeView, const T& item, const GetParent& getParent) {
    if (!item) return;
    Require(getParent, "getParent");
    if (!treeView.GetItemContainerData(Reflection::Value(item))) ExpandTo(treeView, getParent(item), getParent);
    treeView.Expand(Reflection::Value(item));
  }

  // Expands the item and its descendants depth first, stopping below items whose children are null.
  static void ExpandChildren(VirtualizingTreeView& treeView, const T& item, const GetChildren& getChildren) {
    Require(getChildren, "getChildren");
    const std::optional<std::vector<T>> children = getChildren(item);
    if (!children) return;
    treeView.Expand(Reflection::Value(item));
    for (const T& child : *children) ExpandChildren(treeView, child, getChildren);
  }

  static void ExpandAll(VirtualizingTreeView& treeView, const T& item, const GetParent& getParent,
                        const GetChildren& getChildren) {
    Require(getParent, "getParent");
    Require(getChildren, "getChildren");
    ExpandTo(treeView, getParent(item), getParent);
    ExpandChildren(treeView, item, getChildren);
  }

  // A null e or a delegate the action needs throws ArgumentNullException before anything changes; addChild may
  // be omitted (a child dropped into a row then becomes its first). Items that are not T throw
  // InvalidCastException.
  static void ItemDropStdHandler(VirtualizingTreeView& /*treeView*/, const ItemDropArgs* e, const GetParent& getParent,
                                 const SetParent& setParent, const IndexOfChild& indexOfChild,
                                 const RemoveChild& removeChild, const InsertChild& insertChild,
                                 const AddChild& addChild = {}) {
    if (!e) throw VornEngine::ArgumentNullException("Value cannot be null.", "e");
    const ItemDropAction action = e->Action;
    const bool sibling = action == ItemDropAction::SetPrevSibling || action == ItemDropAction::SetNextSibling;
    if (!sibling && action != ItemDropAction::SetLastChild) return;
    Require(getParent, "getParent");
    Require(setParent, "setParent");
    Require(removeChild, "removeChild");
    Require(insertChild, "insertChild");
    if (sibling) Require(indexOfChild, "indexOfChild");
    const T target = ItemAs<T>(e->DropTarget);
    std::vector<T> items;
    for (const Reflection::Value& item : e->DragItems) items.push_back(ItemAs<T>(item));

    if (action == ItemDropAction::SetLastChild) {
      for (const T& item : items) {
        removeChild(item, getParent(item));
        setParent(item, target);
        if (addChild) {
          addChild(item, target);
        } else {
          insertChild(item, target, 0);
        }
      }
    } else if (action == ItemDropAction::SetPrevSibling) {
      for (const T& item : items) {
        if (getParent(item) != getParent(target)) {
          Reparent(item, getParent(target), 0, getParent, setParent, removeChild, insertChild);
        }
        const int ti = indexOfChild(target, getParent(target));
        const int ii = indexOfChild(item, getParent(item));
        removeChild(item, getParent(item));
        insertChild(item, getParent(item), ti > ii ? ti - 1 : ti);
      }
    } else {
      for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const T& item = *it;
        const int ti = indexOfChild(target, getParent(target));
        if (getParent(item) != getParent(target)) {
          Reparent(item, getParent(target), ti + 1, getParent, setParent, removeChild, insertChild);
          continue;
        }
        const int ii = indexOfChild(item, getParent(item));
        removeChild(item, getParent(item));
        insertChild(item, getParent(item), ti < ii ? ti + 1 : ti);
      }
    }
  }

 private:
  template <class F>
  static void Require(const F& function, const char* name) {
    if (!function) throw VornEngine::ArgumentNullException("Value cannot be null.", name);
  }

  static void Reparent(const T& item, const T& parent, int index, const GetParent& getParent, const SetParent& setParent,
                       const RemoveChild& removeChild, const InsertChild& insertChild) {
    removeChild(item, getParent(item));
    setParent(item, parent);
    insertChild(item, parent, index);
  }
};

}  // namespace Arbelt::UIControls
