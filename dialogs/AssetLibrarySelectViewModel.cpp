#include "dialogs/AssetLibrarySelectViewModel.h"

#include <algorithm>
#include <utility>

namespace Arbelt::DaRevadi::ViewModels {

using LibraryPtr = AssetLibrarySelectViewModel::LibraryPtr;

AssetLibrarySelectViewModel::AssetLibrarySelectViewModel()
    : m_logic(std::make_shared<AssetLibrarySelectLogic>(static_cast<AssetLibrarySelectLogic::Form&>(*this))) {}

const std::shared_ptr<DialogViewModel>& AssetLibrarySelectViewModel::ParentDialog() const {
  if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
  return m_parentDialog;
}

void AssetLibrarySelectViewModel::SetShowBuiltInLibraries(bool value) {
  if (m_logic->SetShowBuiltInLibraries(value)) RaisePropertyChanged("ShowBuiltInLibraries");
}

void AssetLibrarySelectViewModel::OnFirstFrame() {
  auto settings = std::make_shared<DialogViewModel::Settings>();
  settings->OkText = m_logic->Text("ID_DaRevadi_AssetLibSelectDialog_Select", "Select");
  settings->CancelText = m_logic->Text("ID_DaRevadi_AssetLibSelectDialog_Cancel", "Cancel");
  ParentDialog()->SetDialogSettings(std::move(settings));
  m_ok = ParentDialog()->Ok.Subscribe([this](DialogViewModel*, DialogViewModel::CancelEventArgs& args) {
    args.Cancel = true;
    m_logic->OnOk();
  });
  m_logic->Load();
}

void AssetLibrarySelectViewModel::OnDestroy() {
  m_ok.Disconnect();
  m_parentDialog.reset();
  m_logic->Detach();
  Base::OnDestroy();
}

void AssetLibrarySelectViewModel::Rebind() {
  m_entries.clear();
  LibraryPtr selected;
  for (const std::string& name : m_logic->Libraries()) {
    m_entries.push_back(std::make_shared<AssetLibrary>(name));
    if (!selected && m_logic->Selection() == name) selected = m_entries.back();
  }
  // The rebinding's own selection changes leave the remembered selection as it is.
  m_rebinding = true;
  BindData();
  SetSelectedItem(selected);
  m_rebinding = false;
}

std::optional<std::vector<LibraryPtr>> AssetLibrarySelectViewModel::GetChildren(const LibraryPtr& parent) {
  if (parent) return std::vector<LibraryPtr>();
  return m_entries;
}

int AssetLibrarySelectViewModel::IndexOf(const LibraryPtr&, const LibraryPtr& item) {
  const auto found = std::find(m_entries.begin(), m_entries.end(), item);
  return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

void AssetLibrarySelectViewModel::OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) {
  Base::OnSelectedItemsChanged(oldItems, newItems);
  if (m_rebinding) return;
  const LibraryPtr selected = newItems && !newItems->empty() ? newItems->front() : nullptr;
  m_logic->Select(selected ? std::optional<std::string>(selected->Name) : std::nullopt);
}

// A press of OK rather than a close with true: the OK handler keeps the dialog open, and the frame's binding passes
// on a second close with the same result no more, so a later double click would import nothing.
void AssetLibrarySelectViewModel::OnItemDoubleClick() {
  Base::OnItemDoubleClick();
  ParentDialog()->OnOk();
}

}  // namespace Arbelt::DaRevadi::ViewModels
