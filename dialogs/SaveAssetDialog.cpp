#include "dialogs/SaveAssetDialog.h"

#include <optional>

#include "core/IOC.h"
#include "core/RuntimeWindowType.h"

namespace Arbelt::DaRevadi {

// The logic exists from construction, so an opener can set the asset and subscribe before the first frame.
SaveAssetDialog::SaveAssetDialog()
    : m_logic(std::make_shared<SaveAssetLogic>(static_cast<SaveDialogForm&>(*this),
                                               static_cast<ISaveAssetDialog&>(*this))) {}

SaveAssetDialog& SaveAssetDialog::operator=(const SaveAssetDialog& other) {
  SaveToFolderWindow::operator=(other);
  DefaultAssetIcon = other.DefaultAssetIcon;
  return *this;
}

void SaveAssetDialog::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::SaveAsset);
  SaveToFolderWindow::AwakeOverride();
  QvCommon::IOC::RegisterFallback<ISaveAssetDialog>(this);
}

void SaveAssetDialog::OnFirstFrame() {
  m_started = true;
  SaveToFolderWindow::OnFirstFrame();
  UIControls::Dialog* frame = Frame();
  if (!frame) return;
  frame->SetOkText(m_logic->Text("ID_DaRevadi_SaveAssetsDialog_Save", "Save"));
  frame->SetCancelText(m_logic->Text("ID_DaRevadi_SaveAssetsDialog_Cancel", "Cancel"));
  // Every close that saved nothing (Cancel, Escape, a close from code) tells the opener so.
  m_closed = frame->Closed.Subscribe([logic = m_logic](UIControls::Dialog*, std::optional<bool>) { logic->OnClosed(); });
}

void SaveAssetDialog::OnDestroyOverride() {
  QvCommon::IOC::UnregisterFallback<ISaveAssetDialog>(this);
  SaveToFolderWindow::OnDestroyOverride();
  m_closed.Disconnect();
  m_logic->Detach();
  // Gone without a close still ends the dialog for its opener.
  m_logic->OnClosed();
}

VornEngine::Sprite* SaveAssetDialog::ItemIcon(const ItemPtr&) const {
  return m_logic->AssetIcon() ? m_logic->AssetIcon() : DefaultAssetIcon.Get();
}

}  // namespace Arbelt::DaRevadi
