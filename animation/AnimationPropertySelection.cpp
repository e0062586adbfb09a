/*
 * Runs the contents of the selection dialog: Attach registers it and hooks up the tree, Show finds
 * the frame and fills the tree, and Detach undoes the registration and the connections. The
 * offered headers are kept in m_items, which the tree displays. A row's add button leads back here
 * through RemoveProperty, which shrinks tree and list together.
 */
#include "animation/AnimationPropertySelection.h"

#include <algorithm>

#include "animation/AnimatableProperties.h"
#include "animation/AnimationComponentView.h"
#include "animation/AnimationPropertiesView.h"
#include "animation/PropertyTreeItems.h"
#include "core/IOC.h"
#include "inspector/IEditorsMap.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

namespace {

using PropertyPtr = std::shared_ptr<QvCommon::RuntimeAnimationProperty>;

}  // namespace

void AnimationPropertySelection::Attach(VornEngine::SceneObject& window) {
  // Opening code finds the dialog through this registration, so it must be in place before that
  // code resolves the interface.
  QvCommon::IOC::RegisterFallback<IAnimationSelectPropertiesDialog>(this);
  m_voidComponentEditor = window.AddComponent<VoidComponentEditor>();
  UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get();
  if (!tree) return;
  PropertyTreeItems::LockEditing(*tree);
  // The user cannot delete rows here; they go through RemoveProperty when they are added to the
  // clip.
  tree->CanRemove = false;
  m_treeConnections.push_back(tree->ItemDataBinding.Subscribe(
      [this](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
        const PropertyPtr item = PropertyTreeItems::PropertyOf(args.Item);
        if (!item) return;
        if (VornEngine::SceneObject* presenter = args.ItemPresenter.Get()) {
          if (auto* row = presenter->GetComponent<AnimationComponentView>()) {
            // The row needs both pointers for its add button: the view receives the copy, and this
            // dialog then drops the row.
            row->View = View();
            row->Dialog = this;
            row->SetItem(item);
          }
        }
        PropertyTreeItems::BindRow(args, *item);
      }));
  m_treeConnections.push_back(PropertyTreeItems::ShowChildrenOnExpand(*tree));
}

void AnimationPropertySelection::Detach() {
  QvCommon::IOC::UnregisterFallback<IAnimationSelectPropertiesDialog>(this);
  for (VornEngine::Connection& connection : m_treeConnections) connection.Disconnect();
  m_treeConnections.clear();
}

void AnimationPropertySelection::Show(VornEngine::SceneObject& window) {
  m_parentDialog = window.GetComponentInParent<UIControls::Dialog>(true);
  if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->SetIsOkVisible(true);
  BuildTree();
}

// Starts from an empty list, so without a target, an editors map or an editor the tree is emptied
// instead of keeping an earlier offer.
void AnimationPropertySelection::BuildTree() {
  m_items.clear();
  auto* editorsMap = QvCommon::IOC::Resolve<IEditorsMap>();
  const VornEngine::SceneObject* target = m_target.Get();
  if (target && editorsMap && m_voidComponentEditor) {
    const AnimationPropertiesView* view = m_view.Get();
    // Without a view nothing counts as already in the clip, and the full set of animatable members
    // is offered.
    m_items = AnimatableProperties(*target, view ? view->Props() : QvCommon::RuntimeAnimationProperty::List{},
                                   *editorsMap, *m_voidComponentEditor);
  }
  if (UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get()) tree->SetItems(PropertyTreeItems::ItemsOf(m_items));
}

// Takes a member row, not a header: a property without a living parent is ignored. The caller
// should pass a pointer of its own, as the row's OnAdd does, and not a reference into the parent's
// child list, which is changed here.
void AnimationPropertySelection::RemoveProperty(const PropertyPtr& property) {
  const PropertyPtr parent = property ? property->Parent.lock() : nullptr;
  if (!parent || !parent->Children) return;
  UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get();
  // The tree is told while the parent still lists the child; the list is shortened afterwards.
  if (tree) tree->RemoveChild(Reflection::Value(parent), Reflection::Value(property));
  std::erase(*parent->Children, property);
  if (!parent->Children->empty()) return;
  // A header whose last child is gone leaves too. The local parent pointer keeps it alive until
  // the tree has dropped it.
  std::erase(m_items, parent);
  if (tree) tree->Remove(UIControls::ItemList{Reflection::Value(parent)});
}

}  // namespace Arbelt::DaRevadi
