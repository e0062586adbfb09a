/*
 * Connects a list of project items, two tabs and a text filter to the SelectObjectLogic that
 * decides which rows are offered. User events go from the controls to the logic; where they change
 * the offer, Rebind then reads OfferedRows again and refills the tree. The logic reaches back
 * through its Form interface to change the OK button, close the frame or report that rows are
 * ready. The first frame sets up the controls before it starts loading, and destruction undoes the
 * listeners before the logic is detached.
 */
#include "dialogs/SelectObjectDialog.h"

#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/RuntimeWindowType.h"
#include "editor_shell/ProjectItemView.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Vesk_Text.h"

namespace Arbelt::DaRevadi {

using ItemPtr = SelectObjectDialog::ItemPtr;

// The logic exists from construction, so an opener can set the type before the first frame.
SelectObjectDialog::SelectObjectDialog()
    : m_logic(std::make_shared<SelectObjectLogic>(static_cast<SelectObjectLogic::Form&>(*this))) {}

// The logic is not copied, because the other window's logic drives the other window; this one
// keeps the logic made in its constructor. The flag for the filter listener is left alone too, as
// no listener comes along with a copy.
SelectObjectDialog& SelectObjectDialog::operator=(const SelectObjectDialog& other) {
  RuntimeWindow::operator=(other);
  m_filter = other.m_filter;
  m_treeView = other.m_treeView;
  m_toggleAssets = other.m_toggleAssets;
  return *this;
}

void SelectObjectDialog::AwakeOverride() {
  QvCommon::IOC::RegisterFallback<ISelectObjectDialog>(this);
  SetWindowType(QvCommon::RuntimeWindowType::SelectObject);
  RuntimeWindow::AwakeOverride();
}

void SelectObjectDialog::OnFirstFrame() {
  // Found before loading starts, because SetOkInteractable and CloseWithOk do nothing while there
  // is no frame.
  m_parentDialog = SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  if (UIControls::Dialog* frame = m_parentDialog.Get()) {
    frame->SetIsOkVisible(true);
    frame->SetIsCancelVisible(true);
    frame->SetOkText(m_logic->Text("ID_DaRevadi_SelectObjectDialog_Select", "Select"));
    frame->SetCancelText(m_logic->Text("ID_DaRevadi_SelectObjectDialog_Cancel", "Cancel"));
    m_ok = frame->Ok.Subscribe(
        [this](UIControls::Dialog*, UIControls::DialogCancelArgs& args) { args.Cancel = !m_logic->CanClose(); });
  }
  if (VornEngine::UI::Toggle* toggle = m_toggleAssets.Get()) {
    // The toggle's present state is read by hand, since its listener hears later changes alone.
    m_logic->SetIsAssetsTabSelected(toggle->IsOn());
    toggle->OnValueChanged().AddListener(VornEngine::Delegate<void(bool)>::Bind(this, &SelectObjectDialog::OnToggleAssets));
  }
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) {
    tree->CanDrag = false;
    tree->CanEdit = false;
    tree->CanRemove = false;
    // The user cannot clear the selection by hand, though a change may still arrive with no new
    // item.
    tree->CanUnselectAll = false;
    m_itemDataBinding = tree->ItemDataBinding.Subscribe(
        [this](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
          OnItemDataBinding(args);
        });
    m_selectionChanged =
        tree->SelectionChanged.Subscribe([this](VornEngine::Object*, UIControls::SelectionChangedArgs& args) {
          const bool any = args.NewItems && !args.NewItems->empty();
          // An empty selection is passed on as null rather than dropped, so the logic hears that
          // nothing is selected. With several new items the first one counts.
          m_logic->OnSelectionChanged(any ? args.NewItems->front().SharedAs<QvSL::ProjectItem>() : nullptr);
        });
    m_itemDoubleClick = tree->ItemDoubleClick.Subscribe([this](VornEngine::Object*, UIControls::ItemArgs& args) {
      m_logic->OnDoubleClick(args.Items.empty() ? nullptr : args.Items.front().SharedAs<QvSL::ProjectItem>());
    });
  }
  // Comes last, so that whatever the logic calls back on this form finds the frame, the tab state
  // and the tree's handlers in place.
  m_logic->Load();
}

void SelectObjectDialog::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  for (VornEngine::Connection* connection : {&m_ok, &m_itemDataBinding, &m_selectionChanged, &m_itemDoubleClick})
    connection->Disconnect();
  if (VornEngine::UI::Toggle* toggle = m_toggleAssets.Get())
    toggle->OnValueChanged().RemoveListener(
        VornEngine::Delegate<void(bool)>::Bind(this, &SelectObjectDialog::OnToggleAssets));
  // The filter listener is added late, in OnRowsReady, so it is removed only if that point was
  // reached.
  if (Views::DelayedTextUpdater* filter = m_filter.Get(); filter && m_filterHeard)
    filter->TextChanged.RemoveListener(
        VornEngine::Delegate<void()>::Bind(this, &SelectObjectDialog::OnFilterTextChanged));
  // The logic was given a reference to this form and is held by shared pointer, so it is detached
  // while the form still exists.
  m_logic->Detach();
  QvCommon::IOC::UnregisterFallback<ISelectObjectDialog>(this);
}

// ---- The list ----

void SelectObjectDialog::Rebind() {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  UIControls::ItemList rows;
  // Each row is wrapped with its shared pointer, which SharedAs takes out again in the handlers
  // above.
  for (const ItemPtr& row : m_logic->OfferedRows()) rows.emplace_back(row);
  // Replaces the whole list; no attempt is made to patch single rows.
  tree->SetItems(std::move(rows));
}

ItemPtr SelectObjectDialog::SelectedRow() const {
  const UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  return tree ? tree->SelectedItem().SharedAs<QvSL::ProjectItem>() : nullptr;
}

void SelectObjectDialog::OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const {
  if (!args.ItemPresenter) return;
  const ItemPtr item = args.Item.SharedAs<QvSL::ProjectItem>();
  // A row's contents are written even when the item is null, so a presenter does not go on showing
  // an earlier item's name.
  if (auto* label = args.ItemPresenter->GetComponentInChildren<VornEngine::UI::Vesk_Text>(true))
    label->SetText(item ? item->Name().value_or("") : std::string());
  if (auto* view = args.ItemPresenter->GetComponentInChildren<ProjectItemView>(true)) {
    view->SceneObject()->SetActive(true);
    view->SetProjectItem(item);
  }
  // The list is flat: folders, if offered, cannot be opened here.
  args.HasChildren = false;
}

// ---- The frame ----

void SelectObjectDialog::SetOkInteractable(bool value) {
  if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->SetIsOkInteractable(value);
}

void SelectObjectDialog::CloseWithOk() {
  // Closes with a true result, the OK outcome, without the user pressing the button.
  if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->Close(std::optional<bool>(true));
}

// ---- Tabs and filter ----

void SelectObjectDialog::OnRowsReady() {
  Views::DelayedTextUpdater* filter = m_filter.Get();
  // The flag makes later calls do nothing, so the listener is added once however often rows become
  // ready.
  if (!filter || m_filterHeard) return;
  // Text typed before the rows were there has had no listener, so it is applied now; an empty
  // filter needs no second fill.
  if (!filter->Text().empty()) ApplyFilter(filter->Text());
  filter->TextChanged.AddListener(VornEngine::Delegate<void()>::Bind(this, &SelectObjectDialog::OnFilterTextChanged));
  m_filterHeard = true;
}

void SelectObjectDialog::OnToggleAssets(bool isOn) {
  // The tab is switched before Rebind, which asks the logic for the rows of the tab it then holds.
  m_logic->SetIsAssetsTabSelected(isOn);
  Rebind();
}

void SelectObjectDialog::OnFilterTextChanged() {
  if (Views::DelayedTextUpdater* filter = m_filter.Get()) ApplyFilter(filter->Text());
}

void SelectObjectDialog::ApplyFilter(const std::string& text) {
  // The same order as for the tabs: the logic takes the text first, then the rows are read again.
  m_logic->SetFilterText(text);
  Rebind();
}

}  // namespace Arbelt::DaRevadi
