/*
 * Fills a tree view with the scene's root objects and lets the shared tree handlers do the rest:
 * expansion, removal and drops go to them, while OnItemDataBinding draws each row. OnFirstFrame
 * connects the handlers before it hands over the items, and only then sets the flag that lets
 * OnUpdate react to the two test keys.
 */
#include "samples/ui_controls/TreeViewDemo.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Text.h"
#include "core/Tapwell.h"
#include "samples/ui_controls/RowIcon.h"
#include "samples/ui_controls/SceneHierarchy.h"
#include "samples/ui_controls/TreeDemoHandlers.h"

namespace Arbelt::UIControls {


bool TreeViewDemo::IsPrefab(const VornEngine::Transform& transform) { return SceneHierarchy::IsPrefab(transform); }

void TreeViewDemo::OnFirstFrame() {
  UIControls::TreeView* tree = TreeView.Get();
  if (tree == nullptr) {
    VornEngine::Debug::LogError("Set TreeView field");
    return;
  }
  const ItemList items = SceneHierarchy::RootObjects();
  SubscribeTreeDemo<UIControls::TreeView, TreeViewItemDataBindingArgs, ItemExpandingArgs>(
      *tree, m_subscriptions, [this](TreeViewItemDataBindingArgs& args) { OnItemDataBinding(args); });
  // Comes after the subscriptions, so that rows bound as a result of this call already reach
  // OnItemDataBinding.
  tree->SetItems(items);
  m_started = true;
}

void TreeViewDemo::OnItemDataBinding(TreeViewItemDataBindingArgs& args) {
  VornEngine::SceneObject* object = SceneHierarchy::ObjectOf(args.Item);
  VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
  if (object == nullptr || presenter == nullptr) return;
  if (auto* label = presenter->GetComponentInChildren<VornEngine::UI::Text>(true)) label->SetText(object->Name());
  // The flag belongs to the demo and not to the row, so every row's call shares it.
  ShowRowIcon(*presenter, "cube", m_warnedFewImages);
  // The tree's own object never offers an expander.
  if (object->Name() != "TreeView") args.HasChildren = object->Transform()->ChildCount() > 0;
}

void TreeViewDemo::OnUpdate() {
  UIControls::TreeView* tree = TreeView.Get();
  if (!m_started || tree == nullptr) return;
  if (QvCommon::Tapwell::GetKeyDown(VornEngine::KeyCode::J)) {
    const ItemList& items = tree->Items() ? *tree->Items() : ItemList{};
    // The smaller of five and the item count keeps the end iterator inside the list: three items
    // select all three, and a tree without a list gets an empty selection.
    tree->SetSelectedItems(ItemList(items.begin(), items.begin() + std::min<std::ptrdiff_t>(5, items.size())));
  } else if (QvCommon::Tapwell::GetKeyDown(VornEngine::KeyCode::K)) {
    tree->SetSelectedIndex(-1);
  }
}

}  // namespace Arbelt::UIControls
