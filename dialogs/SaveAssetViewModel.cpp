/*
 * Connects the folder tree, the name field and the dialog frame to the shared logic. The first
 * frame configures the frame, subscribes to its Ok and Closed events and then binds the tree; from
 * there a selected asset fills in the name, and the name decides whether OK can be pressed. An Ok
 * event runs the logic, and its refusal cancels the close. Teardown cuts the subscriptions before
 * it lets go of the frame and detaches the logic last.
 */
#include "dialogs/SaveAssetViewModel.h"

#include <algorithm>
#include <utility>

#include "core/IOC.h"

namespace Arbelt::DaRevadi::ViewModels {

using ItemPtr = SaveAssetViewModel::ItemPtr;

// The logic exists from construction, so an opener can set the asset and subscribe before the first frame.
SaveAssetViewModel::SaveAssetViewModel()
    : m_logic(std::make_shared<SaveAssetLogic>(static_cast<SaveAssetLogic::Form&>(*this),
                                               static_cast<ISaveAssetDialog&>(*this))) {}

const std::shared_ptr<DialogViewModel>& SaveAssetViewModel::ParentDialog() const {
  if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
  return m_parentDialog;
}

void SaveAssetViewModel::SetAssetIcon(VornEngine::Sprite* icon) {
  if (m_logic->AssetIcon() == icon) return;
  m_logic->SetAssetIcon(icon);
  RaisePropertyChanged("AssetIcon");
}

// The field drops back to false without a notice, so the next request passes the equality test
// above and is announced again. Left at true, it would let only the first focus request through.
void SaveAssetViewModel::SetActivateInputField(bool value) {
  if (m_activateInputField == value) return;
  m_activateInputField = value;
  RaisePropertyChanged("ActivateInputField");
  m_activateInputField = false;
}

void SaveAssetViewModel::SetAssetName(const std::string& value) {
  if (m_assetName == value) return;
  m_assetName = value;
  RaisePropertyChanged("AssetName");
  // Before the frame exists there is nothing to update; OnFirstFrame applies the same test to a
  // name set earlier.
  if (m_parentDialog) m_parentDialog->SetIsOkInteractable(!m_assetName.empty());
}

void SaveAssetViewModel::OnCreate() {
  Base::OnCreate();
  QvCommon::IOC::RegisterFallback<ISaveAssetDialog>(this);
}

void SaveAssetViewModel::OnFirstFrame() {
  m_started = true;
  auto settings = std::make_shared<DialogViewModel::Settings>();
  settings->OkText = m_logic->Text("ID_DaRevadi_SaveAssetsDialog_Save", "Save");
  settings->CancelText = m_logic->Text("ID_DaRevadi_SaveAssetsDialog_Cancel", "Cancel");
  ParentDialog()->SetDialogSettings(std::move(settings));
  m_ok = ParentDialog()->Ok.Subscribe(
      [this](DialogViewModel*, DialogViewModel::CancelEventArgs& args) { args.Cancel = !TryToApplyChanges(); });
  // Every close that saved nothing (Cancel, Escape, a close from code) tells the opener so.
  m_closed = ParentDialog()->Closed.Subscribe(
      [logic = m_logic](DialogViewModel*, const DialogViewModel::CloseEventArgs&) { logic->OnClosed(); });
  ParentDialog()->SetIsOkInteractable(!m_assetName.empty());
  m_rootItems.clear();
  // A null root leaves the tree empty and nothing selected.
  if (ItemPtr root = ProjectRootFolder()) m_rootItems.push_back(std::move(root));
  BindData();
  if (!m_rootItems.empty()) {
    // Preselecting the root gives OK a target folder without a click.
    SetSelectedItem(m_rootItems.front());
    Expand(m_rootItems.front());
  }
  SetActivateInputField(true);
}

void SaveAssetViewModel::OnDestroy() {
  QvCommon::IOC::UnregisterFallback<ISaveAssetDialog>(this);
  m_ok.Disconnect();
  m_closed.Disconnect();
  m_parentDialog.reset();
  m_rootItems.clear();
  // Detaching comes first, so the logic no longer holds this form when OnClosed notifies the
  // opener's handlers.
  m_logic->Detach();
  // Gone without a close still ends the dialog for its opener.
  m_logic->OnClosed();
  Base::OnDestroy();
}

std::optional<std::vector<ItemPtr>> SaveAssetViewModel::GetChildren(const ItemPtr& parent) {
  // A null parent stands for the level above the root.
  if (!parent) return m_rootItems;
  return m_logic->ChildrenOf(parent);
}

// Compares pointers, not names, in a freshly built list: for children A and B, B gives 1 and an
// item from elsewhere gives -1.
int SaveAssetViewModel::IndexOf(const ItemPtr& parent, const ItemPtr& item) {
  const std::vector<ItemPtr> children = *GetChildren(parent);
  const auto found = std::find(children.begin(), children.end(), item);
  return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void SaveAssetViewModel::OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) {
  Base::OnSelectedItemsChanged(oldItems, newItems);
  if (!newItems || newItems->empty()) return;
  // Selecting a folder keeps the typed name, so a name can be typed first and its folder picked
  // afterwards.
  if (const ItemPtr& first = newItems->front(); m_logic->IsShownAsset(first)) SetAssetName(first->Name().value_or(""));
}

void SaveAssetViewModel::OnItemDoubleClick() {
  Base::OnItemDoubleClick();
  if (const ItemPtr& target = TargetItem()) Expand(target);
  SetActivateInputField(true);
}

}  // namespace Arbelt::DaRevadi::ViewModels
