#include "samples/ui_controls/TreeViewDemo.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Text.h"
#include "core/Tapwell.h"
#include "samples/ui_controls/RowIcon.h"
#include "samples/ui_controls/SceneHierarchy.h"

namespace Arbelt::UIControls {

using VornEngine::Object;

bool TreeViewDemo::IsPrefab(const VornEngine::Transform& transform) { return SceneHierarchy::IsPrefab(transform); }

void TreeViewDemo::OnFirstFrame() {
  UIControls::TreeView* tree = TreeView.Get();
  if (tree == nullptr) {
    VornEngine::Debug::LogError("Set TreeView field");
    return;
  }
  const ItemList items = SceneHierarchy::RootObjects();
  m_subscriptions.emplace_back(tree->ItemDataBinding.Subscribe(
      [this](Object*, TreeViewItemDataBindingArgs& args) { OnItemDataBinding(args); }));
  m_subscriptions.emplace_back(tree->SelectionChanged.Subscribe([](Object*, SelectionChangedArgs&) {}));
  m_subscriptions.emplace_back(tree->ItemsRemoved.Subscribe(
      [](Object*, ItemsRemovedArgs& args) { SceneHierarchy::DestroyObjects(args.Items); }));
  m_subscriptions.emplace_back(tree->ItemExpanding.Subscribe([](Object*, ItemExpandingArgs& args) {
    VornEngine::SceneObject* object = SceneHierarchy::ObjectOf(args.Item);
    if (object == nullptr || object->Transform()->ChildCount() == 0) return;
    ItemList children;
    for (int i = 0; i < object->Transform()->ChildCount(); ++i) {
      children.emplace_back(object->Transform()->GetChild(i)->SceneObject());
    }
    args.Children = std::move(children);
  }));
  m_subscriptions.emplace_back(tree->ItemBeginDrag.Subscribe([](Object*, ItemArgs&) {}));
  m_subscriptions.emplace_back(tree->ItemDrop.Subscribe([](Object*, ItemDropArgs& args) {
    SceneHierarchy::ApplyDrop(args, SceneHierarchy::SiblingRule::KeepDragOrder);
  }));
  m_subscriptions.emplace_back(tree->ItemBeginDrop.Subscribe([](Object*, ItemDropCancelArgs&) {}));
  m_subscriptions.emplace_back(tree->ItemEndDrag.Subscribe([](Object*, ItemArgs&) {}));
  tree->SetItems(items);
  m_started = true;
}

void TreeViewDemo::OnItemDataBinding(TreeViewItemDataBindingArgs& args) {
  VornEngine::SceneObject* object = SceneHierarchy::ObjectOf(args.Item);
  VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
  if (object == nullptr || presenter == nullptr) return;
  if (auto* label = presenter->GetComponentInChildren<VornEngine::UI::Text>(true)) label->SetText(object->Name());
  ShowRowIcon(*presenter, "cube", m_warnedFewImages);
  // The tree's own object never offers an expander.
  if (object->Name() != "TreeView") args.HasChildren = object->Transform()->ChildCount() > 0;
}

void TreeViewDemo::OnUpdate() {
  UIControls::TreeView* tree = TreeView.Get();
  if (!m_started || tree == nullptr) return;
  if (QvCommon::Tapwell::GetKeyDown(VornEngine::KeyCode::J)) {
    const ItemList& items = tree->Items() ? *tree->Items() : ItemList{};
    tree->SetSelectedItems(ItemList(items.begin(), items.begin() + std::min<std::ptrdiff_t>(5, items.size())));
  } else if (QvCommon::Tapwell::GetKeyDown(VornEngine::KeyCode::K)) {
    tree->SetSelectedIndex(-1);
  }
}

}  // namespace Arbelt::UIControls
