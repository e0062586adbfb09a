/*
 * Ties the window's lifetime to the scene-saving logic: the first frame creates it and captions
 * the frame's buttons, destruction releases it.
 */
#include "dialogs/SaveSceneDialog.h"

#include "core/RuntimeWindowType.h"

namespace Arbelt::DaRevadi {

void SaveSceneDialog::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::SaveScene);
  SaveToFolderWindow::AwakeOverride();
}

void SaveSceneDialog::OnFirstFrame() {
  m_logic = std::make_shared<SaveSceneLogic>(static_cast<SaveDialogForm&>(*this));
  SaveToFolderWindow::OnFirstFrame();
  if (UIControls::Dialog* frame = Frame()) {
    frame->SetOkText(m_logic->Text("ID_DaRevadi_SaveSceneDialog_Save", "Save"));
    frame->SetCancelText(m_logic->Text("ID_DaRevadi_SaveSceneDialog_Cancel", "Cancel"));
  }
}

void SaveSceneDialog::OnDestroyOverride() {
  SaveToFolderWindow::OnDestroyOverride();
  // A running overwrite can outlive the window through its own shared pointer, so the form pointer
  // must be cleared, not just this reference dropped.
  if (m_logic) m_logic->Detach();
  m_logic.reset();
}

}  // namespace Arbelt::DaRevadi
