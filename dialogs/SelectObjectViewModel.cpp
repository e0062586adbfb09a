/*
 * Connects the shared logic to a bindable list and its dialog frame. Property setters store their
 * value in the logic and rebind, and the list then asks GetChildren for the offered rows.
 * Selection changes and double clicks go the other way, into the logic. The first frame sets up
 * the OK handler before it starts the listing, and destruction detaches the logic before the base
 * class is torn down.
 */
#include "dialogs/SelectObjectViewModel.h"

#include <algorithm>
#include <utility>

#include "core/IOC.h"

namespace Arbelt::DaRevadi::ViewModels {

using ItemPtr = SelectObjectViewModel::ItemPtr;

// The logic exists from construction, so an opener can set the type before the first frame.
SelectObjectViewModel::SelectObjectViewModel()
    : m_logic(std::make_shared<SelectObjectLogic>(static_cast<SelectObjectLogic::Form&>(*this))) {}

// The member is mutable so that this const getter can create the frame's model, whether a binding
// or the logic asks first.
const std::shared_ptr<DialogViewModel>& SelectObjectViewModel::ParentDialog() const {
  if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
  return m_parentDialog;
}

void SelectObjectViewModel::SetIsAssetsTabSelected(bool value) {
  if (m_logic->IsAssetsTabSelected() == value) return;
  m_logic->SetIsAssetsTabSelected(value);
  BindData();
}

void SelectObjectViewModel::SetFilterText(const std::string& value) {
  // An unchanged value stops here, so a bound control writing the same text back causes no second
  // notification or rebind.
  if (m_logic->FilterText() == value) return;
  m_logic->SetFilterText(value);
  RaisePropertyChanged("FilterText");
  BindData();
}

void SelectObjectViewModel::OnCreate() {
  Base::OnCreate();
  QvCommon::IOC::RegisterFallback<ISelectObjectDialog>(this);
}

void SelectObjectViewModel::OnFirstFrame() {
  auto settings = std::make_shared<DialogViewModel::Settings>();
  settings->OkText = m_logic->Text("ID_DaRevadi_SelectObjectDialog_Select", "Select");
  settings->CancelText = m_logic->Text("ID_DaRevadi_SelectObjectDialog_Cancel", "Cancel");
  ParentDialog()->SetDialogSettings(std::move(settings));
  // Cancelling the event keeps the frame open. CanClose is asked at each OK, so it sees the choice
  // as it stands then.
  m_ok = ParentDialog()->Ok.Subscribe(
      [this](DialogViewModel*, DialogViewModel::CancelEventArgs& args) { args.Cancel = !m_logic->CanClose(); });
  m_logic->Load();
}

void SelectObjectViewModel::OnDestroy() {
  QvCommon::IOC::UnregisterFallback<ISelectObjectDialog>(this);
  // The handler captures this, and the frame's model is shared and may outlive this object, so the
  // connection is cut first.
  m_ok.Disconnect();
  m_parentDialog.reset();
  m_logic->Detach();
  Base::OnDestroy();
}

std::optional<std::vector<ItemPtr>> SelectObjectViewModel::GetChildren(const ItemPtr& parent) {
  // Rows have no children; only the null parent, the root, lists any.
  if (parent) return std::vector<ItemPtr>();
  return m_logic->OfferedRows();
}

int SelectObjectViewModel::IndexOf(const ItemPtr&, const ItemPtr& item) {
  const std::vector<ItemPtr> rows = m_logic->OfferedRows();
  const auto found = std::find(rows.begin(), rows.end(), item);
  // Gives the position among the filtered rows, so a row hidden by the filter yields -1.
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

void SelectObjectViewModel::OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) {
  Base::OnSelectedItemsChanged(oldItems, newItems);
  // An empty or absent new selection is passed on as null, which clears the choice.
  m_logic->OnSelectionChanged(newItems && !newItems->empty() ? newItems->front() : nullptr);
}

void SelectObjectViewModel::OnItemDoubleClick() {
  Base::OnItemDoubleClick();
  m_logic->OnDoubleClick(TargetItem());
}

}  // namespace Arbelt::DaRevadi::ViewModels
