#pragma once
// The colour picker dialog's content in view-model form: SelectedColor, bound two-way to the view's picker, so it
// follows the user's every move. The colour it held when the frame first showed is kept and written back on Cancel
// and on a close without a result (Escape, a close from code), so only OK leaves the pick. OK ("Select"). The
// fallback ISelectColorDialog from creation to destruction.

#include <memory>

#include "dialogs/DialogViewModel.h"
#include "dialogs/base/ISelectColorDialog.h"
#include "platform/engine/Connection.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class SelectColorViewModel : public ViewModel, public ISelectColorDialog {
 public:
  // Made on the first read.
  const std::shared_ptr<DialogViewModel>& ParentDialog() const;

  // ---- ISelectColorDialog, bindable ----
  VornEngine::Color SelectedColor() const override { return m_selectedColor; }
  // A colour within SelectColorLogic::IsSameColor of the stored one is ignored; another is stored and announced.
  void SetSelectedColor(const VornEngine::Color& color) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void RestoreOriginal() { SetSelectedColor(m_original); }

  mutable std::shared_ptr<DialogViewModel> m_parentDialog;
  VornEngine::Color m_selectedColor = VornEngine::Color::white;
  VornEngine::Color m_original = VornEngine::Color::white;
  bool m_confirmed = false;
  VornEngine::Connection m_ok;
  VornEngine::Connection m_cancel;
  VornEngine::Connection m_closed;
};

}  // namespace Arbelt::DaRevadi::ViewModels
