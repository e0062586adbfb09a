/*
 * Keeps a tree control and the row list in step: the row list holds the order and talks to the
 * clip, while the tree is given top-level rows and shows children on expansion. OnCreate hooks up
 * the tree and fetches the services, and the first frame does the first bind. Additions start in
 * the row list and are then mirrored in the tree. Deletions start in the tree, are filtered before
 * they happen, and are then carried over to the row list.
 */
#include "animation/AnimationPropertiesView.h"

#include <algorithm>
#include <utility>

#include "animation/AnimationPropertyView.h"
#include "animation/IAnimationSelectPropertiesDialog.h"
#include "animation/PropertyTreeItems.h"
#include "core/IOC.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/IEditorsMap.h"
#include "inspector/VoidComponentEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/Registry.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

namespace {

using PropertyPtr = AnimationPropertiesView::PropertyPtr;

}  // namespace

AnimationPropertiesView::AnimationPropertiesView() : m_rows(std::make_unique<AnimationPropertyRows>()) {
  // The row list calls back into this view while it builds rows. The assignment operator leaves
  // m_rows alone, so a copy's callback still refers to the copy itself.
  m_rows->ResolveComponent = [this](Property& row) { ResolveComponent(row); };
}

AnimationPropertiesView::~AnimationPropertiesView() = default;

AnimationPropertiesView& AnimationPropertiesView::operator=(const AnimationPropertiesView& other) {
  ScriptBehaviour::operator=(other);
  m_propertiesTreeView = other.m_propertiesTreeView;
  return *this;
}

void AnimationPropertiesView::OnCreate() {
  Subscribe();
  m_voidComponentEditor = SceneObject()->AddComponent<VoidComponentEditor>();
  m_editorsMap = QvCommon::IOC::Resolve<IEditorsMap>();
}

void AnimationPropertiesView::OnDestroy() {
  for (VornEngine::Connection& connection : m_treeConnections) connection.Disconnect();
  m_treeConnections.clear();
  // The rows outlive the view in the clip: they must not keep calling into it.
  m_rows->SetClip(nullptr);
}

// The first bind waits until here, after OnCreate has set the editor and the editors map; without
// those, ResolveComponent returns early and rows stay without a component.
void AnimationPropertiesView::OnFirstFrame() {
  m_isStarted = true;
  if (UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get()) PropertyTreeItems::LockEditing(*tree);
  DataBind();
}

void AnimationPropertiesView::Subscribe() {
  UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get();
  if (!tree) return;
  m_treeConnections.push_back(tree->ItemDataBinding.Subscribe(
      [this](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
        const PropertyPtr row = PropertyTreeItems::PropertyOf(args.Item);
        if (!row) return;
        if (VornEngine::SceneObject* presenter = args.ItemPresenter.Get()) {
          if (auto* rowView = presenter->GetComponent<AnimationPropertyView>()) {
            rowView->View = this;
            rowView->SetItem(row);
          }
        }
        args.SetCanSelect(!row->IsPlaceholder());
        PropertyTreeItems::BindRow(args, *row);
      }));
  m_treeConnections.push_back(PropertyTreeItems::ShowChildrenOnExpand(*tree));
  // Makes one handler for either event. The event is captured by reference, which holds because it
  // is a member of this view and the connections are cut in OnDestroy.
  const auto expansion = [this](VornEngine::Event<const ItemArg&>& event) {
    return [this, &event](VornEngine::Object*, auto& args) {
      const PropertyPtr row = PropertyTreeItems::PropertyOf(args.Item);
      // The index is looked up when the event fires, as earlier additions or removals may have
      // moved the row.
      if (row && event.HasSubscribers()) event.Raise(ItemArg{IndexOf(row.get()), row});
    };
  };
  m_treeConnections.push_back(tree->ItemExpanded.Subscribe(expansion(PropertyExpanded)));
  m_treeConnections.push_back(tree->ItemCollapsed.Subscribe(expansion(PropertyCollapsed)));
  m_treeConnections.push_back(
      tree->ItemsRemoving.Subscribe([this](VornEngine::Object*, UIControls::ItemsCancelArgs& args) {
        // Removals the view makes itself pass unfiltered; otherwise the spacer could not be taken
        // out by OnItemsRemoved.
        if (m_isRemoving || !args.Items) return;
        UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get();
        // The spacer may go only with the last property, which the view decides after the removal.
        const bool keepSpacer = tree && tree->ItemsCount() > 2;
        // Takes out of the pending removal whatever must stay: items that are no property rows,
        // the add-button row, and the spacer while keepSpacer holds.
        std::erase_if(*args.Items, [&](const Reflection::Value& item) {
          const PropertyPtr row = PropertyTreeItems::PropertyOf(item);
          return !row || row == m_rows->EmptyBottom() || (keepSpacer && row == m_rows->EmptyTop());
        });
      }));
  m_treeConnections.push_back(
      tree->ItemsRemoved.Subscribe([this](VornEngine::Object*, UIControls::ItemsRemovedArgs& args) {
        if (m_isRemoving) return;
        std::vector<PropertyPtr> removed;
        for (const Reflection::Value& item : args.Items)
          if (PropertyPtr row = PropertyTreeItems::PropertyOf(item)) removed.push_back(std::move(row));
        OnItemsRemoved(removed);
      }));
}

void AnimationPropertiesView::SetClip(QvCommon::RuntimeAnimationClip* clip) {
  m_clip = clip;
  // Before the first frame the clip is just stored, and OnFirstFrame binds it.
  if (m_isStarted) DataBind();
}

void AnimationPropertiesView::DataBind() {
  m_rows->SetClip(m_clip.Get());
  UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get();
  if (!tree) return;
  UIControls::ItemList items;
  // Only rows without a parent become root items. That includes the spacer and the add-button row,
  // which have no parent either; children are left to the expansion handler.
  for (const PropertyPtr& row : m_rows->Props())
    if (row->Parent.expired()) items.emplace_back(row);
  tree->SetItems(items);
}

// Finds what the row animates by asking the inspector's descriptors for the member named like the
// row and taking its first target. If no descriptor matches, or the match has no target,
// row.Component stays as it was.
void AnimationPropertiesView::ResolveComponent(Property& row) {
  const Reflection::TypeInfo* type = row.ComponentType();
  QvCommon::RuntimeAnimation* target = Target.Get();
  if (!type || !target || !m_editorsMap || !m_voidComponentEditor) return;
  Models::ObjectValues components;
  if (VornEngine::Component* component = target->SceneObject()->GetComponent(type->CppType()))
    components.emplace_back(component);
  // An object that lacks the component gives an empty list here, and the descriptors are still
  // requested.
  m_voidComponentEditor->SetComponents(std::move(components));
  const std::vector<PropertyDescriptor> descriptors =
      m_editorsMap->GetPropertyDescriptors(*type, m_voidComponentEditor.Get(), {});
  for (const PropertyDescriptor& descriptor : descriptors) {
    if (!descriptor.MemberInfo || descriptor.MemberInfo->Name() != row.PropertyName) continue;
    if (!descriptor.Targets.empty()) row.Component = descriptor.Targets.front();
    break;
  }
  // The editor is lent per lookup, so it is emptied again and does not hold on to the component.
  m_voidComponentEditor->SetComponents({});
}

AnimationPropertiesView::Property::List AnimationPropertiesView::SelectedProps() const {
  Property::List selected;
  const UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get();
  if (!tree || !tree->SelectedItems()) return selected;
  for (const Reflection::Value& item : *tree->SelectedItems())
    if (PropertyPtr row = PropertyTreeItems::PropertyOf(item)) selected.push_back(std::move(row));
  return selected;
}

void AnimationPropertiesView::AddProperty(const Property& property) {
  // The add-button row is recognised by identity, not by its type name, so the caller must pass
  // the very row and not a copy.
  if (&property == m_rows->EmptyBottom().get()) {
    OpenSelectionDialog();
    return;
  }
  // Read before the row list changes, because AddProperty there puts in the spacer. A size of 1
  // means just the add-button row, so the tree needs the spacer as well.
  const bool hadProperties = m_rows->Props().size() > 1;
  const PropertyPtr copy = m_rows->AddProperty(property);
  UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get();
  // No copy comes back without a clip or for a placeholder, and then the tree stays untouched.
  if (!copy || !tree) return;
  if (!hadProperties) tree->Insert(0, Reflection::Value(m_rows->EmptyTop()));
  // Only the top row is inserted, right before the add-button row; the children of a compound
  // value are already in the row list.
  tree->Insert(tree->IndexOf(Reflection::Value(m_rows->EmptyBottom())), Reflection::Value(copy));
}

void AnimationPropertiesView::OpenSelectionDialog() {
  auto* windows = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  if (!windows) return;
  // The window has to be created before the dialog is resolved: the dialog registers itself with
  // the IOC when it is attached to its window.
  windows->CreateDialogWindow(BuiltInWindowNames::SelectAnimationProperties, "Select Properties", {}, {}, 250, 250,
                              400, 400, true);
  auto* dialog = QvCommon::IOC::Resolve<IAnimationSelectPropertiesDialog>();
  if (!dialog) return;
  dialog->SetView(this);
  QvCommon::RuntimeAnimation* target = Target.Get();
  dialog->SetTarget(target ? target->SceneObject() : nullptr);
}

void AnimationPropertiesView::OnItemsRemoved(const std::vector<PropertyPtr>& removed) {
  UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get();
  // Keeps this view's tree handlers from reacting to the tree->Remove calls below, which would
  // filter them or run this method again.
  m_isRemoving = true;
  // A removed child takes its whole compound property with it, which the tree still shows.
  if (tree) {
    UIControls::ItemList parents;
    for (const PropertyPtr& row : removed)
      if (PropertyPtr parent = row->Parent.lock()) parents.emplace_back(parent);
    tree->Remove(parents);
  }
  // The row list widens the request to parents and siblings by itself, so the rows can be passed
  // on as the tree reported them.
  m_rows->Remove(removed);
  // The row list drops its spacer along with the last property; the tree then has to follow.
  if (tree && m_rows->IndexOf(m_rows->EmptyTop().get()) < 0)
    tree->Remove(PropertyTreeItems::ItemsOf({m_rows->EmptyTop()}));
  m_isRemoving = false;
}

void AnimationPropertiesView::Refresh(const PropertyPtr& row) {
  if (UIControls::VirtualizingTreeView* tree = m_propertiesTreeView.Get()) tree->DataBindItem(Reflection::Value(row));
}

// Looks for top-level rows of exactly this type that have no component yet. The component is then
// found through Target, not taken from the argument, so a row binds the same way as when the clip
// is shown.
void AnimationPropertiesView::OnComponentAdded(VornEngine::Component& component) {
  const Reflection::TypeInfo* type = Reflection::Registry::Find(typeid(component));
  if (!type) return;
  // A copy of the list, so the loop stays valid even if a refresh leads to a change of the rows.
  const Property::List rows = m_rows->Props();
  for (const PropertyPtr& row : rows) {
    if (!row->Parent.expired() || !row->ComponentIsNull() || row->ComponentType() != type) continue;
    ResolveComponent(*row);
    Refresh(row);
    if (!row->Children) continue;
    for (const PropertyPtr& child : *row->Children) {
      // A child takes over the parent's component, as it does when the rows are built, so the
      // parent must be resolved first.
      child->Component = row->Component;
      Refresh(child);
    }
  }
}

}  // namespace Arbelt::DaRevadi
