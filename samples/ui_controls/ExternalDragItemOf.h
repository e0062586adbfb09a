#pragma once
// A UI element outside a tree that can be dragged into it: the tree shows where it would land, and dropping it
// there creates a new empty scene object at that place, in the tree and in the scene alike. One body for the simple
// and the virtualizing tree, which differ only in how a new row takes its tree parent.

#include <memory>
#include <type_traits>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIBehaviour.h"
#include "samples/ui_controls/SceneHierarchy.h"
#include "ui_controls/ItemDropAction.h"
#include "ui_controls/TreeView.h"
#include "ui_controls/TreeViewItem.h"
#include "ui_controls/TreeViewItemContainerData.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::UIControls {

template <class Tree>
class ExternalDragItemOf : public VornEngine::UI::UIBehaviour,
                           public VornEngine::UI::IBeginDragHandler,
                           public VornEngine::UI::IDragHandler,
                           public VornEngine::UI::IDropHandler,
                           public VornEngine::UI::IEndDragHandler {
 public:
  VornEngine::Ref<Tree> TreeView;

  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override {
    m_shownAction = ItemDropAction::None;
    m_dropped = false;
    if (Tree* tree = TreeView.Get()) tree->ExternalBeginDrag(ScreenPoint(eventData));
  }

  void OnDrag(VornEngine::UI::PointerEventData& eventData) override {
    Tree* tree = TreeView.Get();
    if (tree == nullptr) return;
    tree->ExternalItemDrag(ScreenPoint(eventData));
    m_shownAction = tree->DropAction();
  }

  // A drop that ends over the element itself.
  void OnDrop(VornEngine::UI::PointerEventData&) override {
    Tree* tree = TreeView.Get();
    if (tree == nullptr) return;
    if (VornEngine::SceneObject* target = SceneHierarchy::ObjectOf(tree->DropTarget())) {
      tree->AddChild(Reflection::Value(target), Reflection::Value(NewChildOf(*target)));
      m_dropped = true;
    }
    tree->ExternalItemDrop();
  }

  void OnEndDrag(VornEngine::UI::PointerEventData&) override {
    Tree* tree = TreeView.Get();
    if (tree == nullptr) return;
    VornEngine::SceneObject* target = m_dropped ? nullptr : SceneHierarchy::ObjectOf(tree->DropTarget());
    if (target != nullptr) {
      switch (m_shownAction) {
        case ItemDropAction::SetLastChild:
          AddInto(*tree, *target);
          break;
        case ItemDropAction::SetPrevSibling:
        case ItemDropAction::SetNextSibling:
          InsertBeside(*tree, *target, m_shownAction == ItemDropAction::SetNextSibling);
          break;
        case ItemDropAction::None:
          VornEngine::SceneObject::Create();
          break;
      }
    }
    tree->ExternalItemDrop();
  }

 private:
  static VornEngine::Vector3 ScreenPoint(const VornEngine::UI::PointerEventData& eventData) {
    return {eventData.Position().x, eventData.Position().y, 0.0f};
  }

  // The new object, made a child of the target in the scene as it is in the tree.
  static VornEngine::SceneObject* NewChildOf(VornEngine::SceneObject& target) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create();
    object->Transform()->SetParent(target.Transform(), true);
    return object;
  }

  static void AddInto(Tree& tree, VornEngine::SceneObject& target) {
    const Reflection::Value targetItem(&target);
    tree.AddChild(targetItem, Reflection::Value(NewChildOf(target)));
    if (auto* row = tree.GetTreeViewItem(targetItem)) {
      row->SetCanExpand(true);
      row->SetIsExpanded(true);
    }
  }

  // The new object beside the target: the scene takes the target's own place among its siblings, the tree its row's
  // place among the rows, under the target row's parent.
  static void InsertBeside(Tree& tree, VornEngine::SceneObject& target, bool after) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create();
    VornEngine::Transform& targetTransform = *target.Transform();
    object->Transform()->SetParent(targetTransform.Parent(), true);
    object->Transform()->SetSiblingIndex(targetTransform.GetSiblingIndex() + (after ? 1 : 0));
    const Reflection::Value targetItem(&target);
    const Reflection::Value item(object);
    const int index = tree.IndexOf(targetItem) + (after ? 1 : 0);
    if constexpr (std::is_same_v<Tree, UIControls::TreeView>) {
      TreeViewItem* targetRow = tree.GetTreeViewItem(targetItem);
      auto* row = dynamic_cast<TreeViewItem*>(tree.Insert(index, item));
      if (row != nullptr && targetRow != nullptr) row->SetParent(targetRow->Parent());
    } else {
      const auto targetRecord = tree.GetTreeViewItemContainerData(targetItem);
      const auto record = std::dynamic_pointer_cast<TreeViewItemContainerData>(tree.Insert(index, item));
      if (targetRecord == nullptr) return;
      if (VirtualizingTreeViewItem* row = tree.GetTreeViewItem(item)) {
        row->SetParent(targetRecord->Parent());
      } else if (record != nullptr) {
        record->SetParent(targetRecord->Parent());
      }
    }
  }

  // The drop the tree's marker showed at the last drag step, where the pointer was released: a release over a row
  // ends the tree's own drag handling first, which clears its marker before this element's end of drag arrives.
  ItemDropAction m_shownAction = ItemDropAction::None;
  // A drop over the element itself already made the drag's object.
  bool m_dropped = false;
};

}  // namespace Arbelt::UIControls
