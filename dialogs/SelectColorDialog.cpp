/*
 * Shows a colour picker in a dialog frame and keeps the chosen colour for the opener. The stored
 * colour and the picker's are separate: setting the colour writes both, while the user's moves
 * stay in the picker until OK copies them over. That is why Cancel needs no handler here.
 */
#include "dialogs/SelectColorDialog.h"

#include "core/IOC.h"
#include "core/RuntimeWindowType.h"
#include "dialogs/SelectColorLogic.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi {

void SelectColorDialog::SetSelectedColor(const VornEngine::Color& color) {
  // Stored even when there is no picker yet; the first frame then shows the stored colour.
  m_selectedColor = color;
  if (VornEngine::UI::ColorPicker* picker = m_colorPicker.Get()) picker->SetColorWithoutNotify(color);
}

void SelectColorDialog::AwakeOverride() {
  // Registered here rather than in the first frame, so the opener can already resolve the dialog
  // right after creating it.
  QvCommon::IOC::RegisterFallback<ISelectColorDialog>(this);
  SetWindowType(QvCommon::RuntimeWindowType::SelectColor);
  if (auto* rect = SceneObject()->GetComponent<VornEngine::UI::RectTransform>())
    m_colorPicker = SelectColorLogic::AddPicker(*rect);
  RuntimeWindow::AwakeOverride();
}

void SelectColorDialog::OnFirstFrame() {
  if (VornEngine::UI::ColorPicker* picker = m_colorPicker.Get()) picker->SetColorWithoutNotify(m_selectedColor);
  auto* frame = SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  if (!frame) return;
  frame->SetIsOkVisible(true);
  frame->SetIsCancelVisible(true);
  frame->SetOkText(SelectColorLogic::OkText());
  frame->SetCancelText(SelectColorLogic::CancelText());
  // The frame raises its Ok event before it runs the opener's OK action, which then reads the pick.
  m_ok = frame->Ok.Subscribe([this](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
    // Without a picker the colour the opener set stands.
    if (VornEngine::UI::ColorPicker* picker = m_colorPicker.Get()) m_selectedColor = picker->Color();
  });
}

void SelectColorDialog::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  m_ok.Disconnect();
  QvCommon::IOC::UnregisterFallback<ISelectColorDialog>(this);
}

}  // namespace Arbelt::DaRevadi
