/*
 * Populates the scene with numbered objects, then shows the active scene's roots in a virtualizing
 * tree. Creation happens in OnCreate and the roots are collected in OnFirstFrame, so the new
 * objects are among them. From there the shared handlers serve the tree's events, and
 * OnItemDataBinding fills in each row's name, icon and expander state.
 */
#include "samples/ui_controls/VirtualizingTreeViewDemo.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/TyxoVui.h"
#include "samples/ui_controls/RowIcon.h"
#include "samples/ui_controls/SceneHierarchy.h"
#include "samples/ui_controls/TreeDemoHandlers.h"
#include "ui_controls/VirtualizingItemExpandingArgs.h"

namespace Arbelt::UIControls {

bool VirtualizingTreeViewDemo::IsPrefab(const VornEngine::Transform& transform) {
  return SceneHierarchy::IsPrefab(transform);
}

void VirtualizingTreeViewDemo::OnCreate() {
  // With the default of 1000 the names run from 0 to 999; zero or a negative number creates
  // nothing.
  for (int i = 0; i < GameObjectNum; ++i) VornEngine::SceneObject::Create("Instantiated GameObject" + std::to_string(i));
}

void VirtualizingTreeViewDemo::OnFirstFrame() {
  UIControls::VirtualizingTreeView* tree = TreeView.Get();
  // Without its tree the demo has nothing to drive: said once, as the other demos do.
  if (tree == nullptr) {
    VornEngine::Debug::LogError("Set TreeView field");
    return;
  }
  // The binding lambda captures this, so the subscriptions must not outlive the demo; OnDestroy
  // clears them.
  SubscribeTreeDemo<UIControls::VirtualizingTreeView, VirtualizingTreeViewItemDataBindingArgs,
                    VirtualizingItemExpandingArgs>(
      *tree, m_subscriptions, [this](VirtualizingTreeViewItemDataBindingArgs& args) { OnItemDataBinding(args); });
  ItemList roots;
  for (VornEngine::SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects()) roots.emplace_back(root);
  // The handlers are connected by now, so no row bound from here on misses its name or icon.
  tree->SetItems(roots);
}

void VirtualizingTreeViewDemo::OnItemDataBinding(VirtualizingTreeViewItemDataBindingArgs& args) {
  VornEngine::SceneObject* object = SceneHierarchy::ObjectOf(args.Item);
  VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
  // A row without an object or presenter is left as it came, HasChildren included.
  if (object == nullptr || presenter == nullptr) return;
  if (auto* label = presenter->GetComponentInChildren<VornEngine::UI::TyxoVui>(true)) label->SetText(object->Name());
  ShowRowIcon(*presenter, "IconNew", m_warnedFewImages);
  // The expansion handler tests the same child count, so a row marked here has children to deliver
  // unless they go away in between.
  args.HasChildren = object->Transform()->ChildCount() > 0;
}

}  // namespace Arbelt::UIControls
