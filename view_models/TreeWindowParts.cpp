/*
 * Wires tree windows to their view models by filling binding components with text names. BindTree
 * and BindView cover the tree control and the window's content, BindRowName and BindRowPresenters
 * the rows, and AddFilterField the filter. AddRenameField only creates a field; BindRowPresenters
 * takes such a field and gives it its editing behaviour and its link to the item's name. The
 * compiler checks none of the names, so a member renamed elsewhere must be changed here as well.
 */
#include "view_models/TreeWindowParts.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "editor_shell/EditorShellTemplates.h"
#include "platform/binding/Template.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/Vesk_InputField.h"
#include "ui_controls/EventBindingSlim.h"
#include "ui_controls/OneWayPropertyBindingSlim.h"
#include "ui_controls/SelectableBinding.h"
#include "ui_controls/TwoWayPropertyBindingSlim.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewBinding.h"
#include "view_models/ActivateInputFieldOnBeginEdit.h"
#include "view_models/ViewBinding.h"

namespace Arbelt::DaRevadi::ViewModels::TreeWindowParts {

namespace {

using UIControls::EventBindingSlim;
using UIControls::OneWayPropertyBindingSlim;

// Each pair is (view event, view-model method), both without their type names.
std::vector<EventBindingSlim> TreeWindowEvents(const std::string& viewType, const std::string& viewModelType,
                                               std::initializer_list<std::pair<const char*, const char*>> pairs) {
  // For a view-model type "X" the pair ItemsDrop, OnItemsDrop becomes
  // "VirtualizingTreeViewBinding.ItemsDrop" and "X.OnItemsDrop". The joined names are new strings,
  // so nothing refers to the initializer list after the call.
  std::vector<EventBindingSlim> events;
  events.reserve(pairs.size());
  for (const auto& [event, method] : pairs) events.emplace_back(viewType + "." + event, viewModelType + "." + method);
  return events;
}

OneWayPropertyBindingSlim TreeWindowOneWay(std::string view, std::string viewModel, std::string adapter = {}) {
  OneWayPropertyBindingSlim binding;
  // Both names arrive complete with their type, unlike the pairs of TreeWindowEvents, which are
  // given their types there.
  binding.ViewPropertyName = std::move(view);
  binding.ViewModelPropertyName = std::move(viewModel);
  binding.ViewAdapterTypeName = std::move(adapter);
  return binding;
}

}  // namespace

void BindTree(UIControls::VirtualizingTreeView& tree, const std::string& viewModelType) {
  tree.CanSelectAll = false;
  tree.SelectOnPointerUp = true;
  auto* binding = tree.SceneObject()->AddComponent<UIControls::VirtualizingTreeViewBinding>();
  // The view model must offer DataSource, SourceItems and TargetItem under exactly these names.
  binding->ViewModelPropertyName = viewModelType + ".DataSource";
  binding->ViewModelSourceItemsPropertyName = viewModelType + ".SourceItems";
  // The method is not always the event with "On" before it: ItemDragExit calls OnItemDragLeave,
  // ItemRightClick calls OnItemClick, ItemDoubleLeftClick calls OnItemDoubleClick and RightClick
  // calls OnClick.
  binding->ViewModelTargetPropertyName = viewModelType + ".TargetItem";
  // The outside drags reach the view model through the window's view; bound here too they would run twice.
  binding->SetEventBindings(TreeWindowEvents("VirtualizingTreeViewBinding", viewModelType,
                                             {{"ItemsBeginDrag", "OnItemsBeginDrag"},
                                              {"ItemsDrag", "OnItemsDrag"},
                                              {"ItemsSetLastChild", "OnItemsSetLastChild"},
                                              {"ItemsSetNextSibling", "OnItemsSetNextSibling"},
                                              {"ItemsSetPrevSibling", "OnItemsSetPrevSibling"},
                                              {"ItemsCancelDrop", "OnItemsCancelDrop"},
                                              {"ItemsBeginDrop", "OnItemsBeginDrop"},
                                              {"ItemsDrop", "OnItemsDrop"},
                                              {"ItemsEndDrag", "OnItemsEndDrag"},
                                              {"ItemsRemoved", "OnItemsRemoved"},
                                              {"ItemDragEnter", "OnItemDragEnter"},
                                              {"ItemDragExit", "OnItemDragLeave"},
                                              {"ItemBeginEdit", "OnItemBeginEdit"},
                                              {"ItemEndEdit", "OnItemEndEdit"},
                                              {"ItemHold", "OnItemHold"},
                                              {"ItemRightClick", "OnItemClick"},
                                              {"ItemDoubleLeftClick", "OnItemDoubleClick"},
                                              {"Hold", "OnHold"},
                                              {"RightClick", "OnClick"}}));
}

void BindView(VornEngine::SceneObject& content, const std::string& viewModelType) {
  auto* binding = content.AddComponent<Binding::ViewBinding>();
  // The view goes by the base name View here, while the properties below name HierarchicalDataView
  // and ContextMenuView, so the content needs views that answer to those names too.
  binding->BindViewToViewModel("View", viewModelType);
  // These flow from the view model to the view only. The two flags pass unchanged; the menu goes
  // through an adapter, as the view's MenuItems holds another item type than the view model's
  // ContextMenu.
  binding->SetOneWayPropertyBindings(std::vector<OneWayPropertyBindingSlim>{
      TreeWindowOneWay("HierarchicalDataView.IsEditing", viewModelType + ".IsEditing"),
      TreeWindowOneWay("HierarchicalDataView.CanDropItems", viewModelType + ".CanDropItems"),
      TreeWindowOneWay("ContextMenuView.MenuItems", viewModelType + ".ContextMenu",
                       "Arbelt.DaRevadi.Binding.Adapters.MenuItemViewModelToMenuItemInfoAdapter")});
}

void BindRowPresenters(UIControls::VirtualizingTreeView& tree, const std::string& rowType,
                       VornEngine::UI::Vesk_InputField& rename) {
  // The chain is followed without checks: the tree's object must carry a scroll rect whose
  // container template has an item container with both presenters. The components are added to
  // that template, not to a row already made from it.
  UIControls::VirtualizingScrollRect* scroll = tree.SceneObject()->GetComponent<UIControls::VirtualizingScrollRect>();
  auto* row = scroll->ContainerTemplate()->SceneObject()->GetComponent<UIControls::VirtualizingItemContainer>();
  // The leading :: fixes the lookup to the global Binding namespace, whatever Binding an enclosing
  // Arbelt namespace declares.
  row->ItemPresenterObject()->AddComponent<::Binding::Template>()->SetViewModelTypeName(rowType);
  row->EditorPresenterObject()->AddComponent<::Binding::Template>()->SetViewModelTypeName(rowType);
  // Supplies the onCommit event that the binding below uses as its trigger, so the two go on the
  // same object.
  rename.SceneObject()->AddComponent<Views::ActivateInputFieldOnBeginEdit>();
  // On the row editor's commit, not the field's end of edit: an Escape writes nothing.
  UIControls::TwoWayPropertyBindingSlim name;
  // With the row type "X", X.Name fills the field's text, and onCommit sends the edited text back
  // to X.Name.
  name.ViewPropertyName = "Vesk_InputField.text";
  name.ViewEventName = "ActivateInputFieldOnBeginEdit.onCommit";
  name.ViewModelPropertyName = rowType + ".Name";
  rename.SceneObject()->AddComponent<UIControls::SelectableBinding>()->SetTwoWayPropertyBindings(
      std::vector{std::move(name)});
}

VornEngine::UI::Vesk_InputField* AddRenameField(VornEngine::UI::RectTransform& editorPresenter) {
  VornEngine::UI::Vesk_InputField* rename = VornEngine::UI::UIFactory::CreatePackageInputField(&editorPresenter);
  // Added with no values set; a caller can reach it through the returned field to size the field
  // in its row.
  rename->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  // The cast is unchecked and relies on the factory giving the field a RectTransform.
  EditorShellTemplates::FitFieldTextToHeight(*static_cast<VornEngine::UI::RectTransform*>(rename->Transform()));
  return rename;
}

UIControls::SelectableBinding* BindRowName(VornEngine::UI::Text& label, const std::string& rowType) {
  auto* binding = label.SceneObject()->AddComponent<UIControls::SelectableBinding>();
  // One way, as a label is never typed into; a new name comes in through the rename field's
  // two-way binding.
  binding->SetOneWayPropertyBindings(std::vector{TreeWindowOneWay("Text.text", rowType + ".Name")});
  return binding;
}

void AddFilterField(VornEngine::UI::RectTransform& content, float height, const std::string& viewModelProperty) {
  VornEngine::UI::InputField* filter = EditorShellTemplates::CreateFilterField(content, height);
  UIControls::TwoWayPropertyBindingSlim text;
  // This is an InputField, not the Vesk_InputField used for renaming, so the type part of the
  // names differs.
  text.ViewPropertyName = "InputField.text";
  // Fires on each change instead of on a commit: typing "abc" writes "a", "ab" and "abc" in turn.
  text.ViewEventName = "InputField.onValueChanged";
  // Already a full name such as "X.Filter", so nothing is appended, unlike in the functions that
  // take a type.
  text.ViewModelPropertyName = viewModelProperty;
  filter->SceneObject()->AddComponent<UIControls::SelectableBinding>()->SetTwoWayPropertyBindings(
      std::vector{std::move(text)});
}

}  // namespace Arbelt::DaRevadi::ViewModels::TreeWindowParts
