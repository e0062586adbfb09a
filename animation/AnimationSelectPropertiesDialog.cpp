#include "animation/AnimationSelectPropertiesDialog.h"

#include <algorithm>

#include "animation/AnimatableProperties.h"
#include "animation/AnimationComponentView.h"
#include "animation/AnimationPropertiesView.h"
#include "animation/PropertyTreeItems.h"
#include "core/IOC.h"
#include "core/RuntimeWindowType.h"
#include "inspector/IEditorsMap.h"
#include "inspector/VoidComponentEditor.h"
#include "platform/engine/SceneObject.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

namespace {

using PropertyPtr = std::shared_ptr<QvCommon::RuntimeAnimationProperty>;

}  // namespace

void AnimationSelectPropertiesDialog::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::SelectAnimationProperties);
  RuntimeWindow::AwakeOverride();
  QvCommon::IOC::RegisterFallback<IAnimationSelectPropertiesDialog>(this);
  m_voidComponentEditor = SceneObject()->AddComponent<VoidComponentEditor>();
  UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get();
  if (!tree) return;
  PropertyTreeItems::LockEditing(*tree);
  tree->CanRemove = false;
  m_treeConnections.push_back(tree->ItemDataBinding.Subscribe(
      [this](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
        const PropertyPtr item = PropertyTreeItems::PropertyOf(args.Item);
        if (!item) return;
        if (VornEngine::SceneObject* presenter = args.ItemPresenter.Get()) {
          if (auto* row = presenter->GetComponent<AnimationComponentView>()) {
            row->View = m_view.Get();
            row->Dialog = this;
            row->SetItem(item);
          }
        }
        PropertyTreeItems::BindRow(args, *item);
      }));
  m_treeConnections.push_back(PropertyTreeItems::ShowChildrenOnExpand(*tree));
}

void AnimationSelectPropertiesDialog::OnFirstFrame() {
  m_parentDialog = SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->SetIsOkVisible(true);
  BuildTree();
}

void AnimationSelectPropertiesDialog::OnDestroyOverride() {
  QvCommon::IOC::UnregisterFallback<IAnimationSelectPropertiesDialog>(this);
  for (VornEngine::Connection& connection : m_treeConnections) connection.Disconnect();
  m_treeConnections.clear();
  RuntimeWindow::OnDestroyOverride();
}

void AnimationSelectPropertiesDialog::BuildTree() {
  m_items.clear();
  auto* editorsMap = QvCommon::IOC::Resolve<IEditorsMap>();
  const VornEngine::SceneObject* target = m_target.Get();
  if (target && editorsMap && m_voidComponentEditor) {
    const AnimationPropertiesView* view = m_view.Get();
    m_items = AnimatableProperties(*target, view ? view->Props() : QvCommon::RuntimeAnimationProperty::List{},
                                   *editorsMap, *m_voidComponentEditor);
  }
  if (UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get())
    tree->SetItems(PropertyTreeItems::ItemsOf(m_items));
}

void AnimationSelectPropertiesDialog::RemoveProperty(const PropertyPtr& property) {
  const PropertyPtr parent = property ? property->Parent.lock() : nullptr;
  if (!parent || !parent->Children) return;
  UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get();
  if (tree) tree->RemoveChild(Reflection::Value(parent), Reflection::Value(property));
  std::erase(*parent->Children, property);
  if (!parent->Children->empty()) return;
  std::erase(m_items, parent);
  if (tree) tree->Remove(UIControls::ItemList{Reflection::Value(parent)});
}

}  // namespace Arbelt::DaRevadi
