/*
 * Holds the dialog's live colour and takes it back unless OK was pressed. The opener finds it as
 * the fallback ISelectColorDialog, and the binding writes the user's picks into it through
 * SetSelectedColor. From the first frame on, the parent dialog's Ok, Cancel and Closed events
 * decide whether the pick stays.
 */
#include "dialogs/SelectColorViewModel.h"

#include <utility>

#include "core/IOC.h"
#include "dialogs/SelectColorLogic.h"

namespace Arbelt::DaRevadi::ViewModels {

const std::shared_ptr<DialogViewModel>& SelectColorViewModel::ParentDialog() const {
  if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
  return m_parentDialog;
}

void SelectColorViewModel::SetSelectedColor(const VornEngine::Color& color) {
  // Also ends the two-way binding's round trip: a colour that returns from the picker slightly
  // rounded raises no new notice.
  if (SelectColorLogic::IsSameColor(m_selectedColor, color)) return;
  m_selectedColor = color;
  RaisePropertyChanged("SelectedColor");
}

void SelectColorViewModel::OnCreate() {
  ViewModel::OnCreate();
  QvCommon::IOC::RegisterFallback<ISelectColorDialog>(this);
}

// The opener sets the colour right after opening, before this first frame: that is the colour to go back to.
void SelectColorViewModel::OnFirstFrame() {
  m_original = m_selectedColor;
  auto settings = std::make_shared<DialogViewModel::Settings>();
  settings->OkText = SelectColorLogic::OkText();
  settings->CancelText = SelectColorLogic::CancelText();
  ParentDialog()->SetDialogSettings(std::move(settings));
  m_ok = ParentDialog()->Ok.Subscribe(
      [this](DialogViewModel*, DialogViewModel::CancelEventArgs&) { m_confirmed = true; });
  m_cancel = ParentDialog()->Cancel.Subscribe(
      [this](DialogViewModel*, DialogViewModel::CancelEventArgs&) { RestoreOriginal(); });
  m_closed = ParentDialog()->Closed.Subscribe([this](DialogViewModel*, const DialogViewModel::CloseEventArgs&) {
    // Covers the closes that raise neither Ok nor Cancel. After a Cancel it runs a second time
    // without effect, as the original is already back and an equal colour is ignored.
    if (!m_confirmed) RestoreOriginal();
  });
}

void SelectColorViewModel::OnDestroy() {
  QvCommon::IOC::UnregisterFallback<ISelectColorDialog>(this);
  // Disconnected before the dialog model is released, since the handlers capture this object and
  // others may still hold the dialog.
  for (VornEngine::Connection* connection : {&m_ok, &m_cancel, &m_closed}) connection->Disconnect();
  m_parentDialog.reset();
  ViewModel::OnDestroy();
}

}  // namespace Arbelt::DaRevadi::ViewModels
