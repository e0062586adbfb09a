#pragma once
// What both tree demos do with their tree's events: rows expand into the objects' children, removed rows destroy
// their objects, and drops move the objects as the rows moved, ending directly before or after the target in drag
// order. The row binding is each demo's own.

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Connection.h"
#include "samples/ui_controls/SceneHierarchy.h"

namespace Arbelt::UIControls {

// Subscribes the eight handlers in the demos' order: binding, selection, removal, expansion, begin of drag, drop,
// begin of drop, end of drag.
template <class Tree, class BindingArgs, class ExpandingArgs>
void SubscribeTreeDemo(Tree& tree, std::vector<VornEngine::ScopedConnection>& subscriptions,
                       std::function<void(BindingArgs&)> bind) {
  using VornEngine::Object;
  subscriptions.emplace_back(
      tree.ItemDataBinding.Subscribe([bind = std::move(bind)](Object*, BindingArgs& args) { bind(args); }));
  subscriptions.emplace_back(tree.SelectionChanged.Subscribe([](Object*, SelectionChangedArgs&) {}));
  subscriptions.emplace_back(
      tree.ItemsRemoved.Subscribe([](Object*, ItemsRemovedArgs& args) { SceneHierarchy::DestroyObjects(args.Items); }));
  subscriptions.emplace_back(tree.ItemExpanding.Subscribe([](Object*, ExpandingArgs& args) {
    VornEngine::SceneObject* object = SceneHierarchy::ObjectOf(args.Item);
    if (object == nullptr || object->Transform()->ChildCount() == 0) return;
    ItemList children;
    for (int i = 0; i < object->Transform()->ChildCount(); ++i) {
      children.emplace_back(object->Transform()->GetChild(i)->SceneObject());
    }
    args.Children = std::move(children);
  }));
  subscriptions.emplace_back(tree.ItemBeginDrag.Subscribe([](Object*, ItemArgs&) {}));
  subscriptions.emplace_back(tree.ItemDrop.Subscribe([](Object*, ItemDropArgs& args) {
    SceneHierarchy::ApplyDrop(args, SceneHierarchy::SiblingRule::KeepDragOrder);
  }));
  subscriptions.emplace_back(tree.ItemBeginDrop.Subscribe([](Object*, ItemDropCancelArgs&) {}));
  subscriptions.emplace_back(tree.ItemEndDrag.Subscribe([](Object*, ItemArgs&) {}));
}

}  // namespace Arbelt::UIControls
