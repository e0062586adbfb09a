/*
 * Extends the shared bar with a select-hidden button that is shown along with cancel, and with a
 * toast when rectangle selection starts.
 */
#include "app/editing_screen/MobileSceneControlsCustom.h"

#include "app/editing_screen/ScreenTexts.h"
#include "core/Toast.h"

namespace Arbelt::QvHandles {

MobileSceneControlsCustom& MobileSceneControlsCustom::operator=(const MobileSceneControlsCustom& other) {
  // The base part is copied first; a field added to this class needs its own line here.
  SceneControlsBar::operator=(other);
  m_selectHiddenButton = other.m_selectHiddenButton;
  return *this;
}

void MobileSceneControlsCustom::UpdateButtonsVisibility() {
  SceneControlsBar::UpdateButtonsVisibility();
  SetButtonShown(m_selectHiddenButton, Shown().cancel);
}

void MobileSceneControlsCustom::OnBoxSelectionEntered() { QvCommon::Toast::ShowToast(Tavrin::ScreenTexts::kRectangleSelect); }

}  // namespace Arbelt::QvHandles
