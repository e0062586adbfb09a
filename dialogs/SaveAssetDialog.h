#pragma once
// The save-asset dialog's window form (a SaveAsset window inside a dialog frame): the shared folder tree and name
// field, its rows the folders and the assets of the asset's type (the opener's icon, else the default one); OK and
// the opener's settings are SaveAssetLogic's, shared with the view-model form, so play mode keeps the dialog open
// here too. The fallback ISaveAssetDialog from creation to destruction.

#include <memory>
#include <vector>

#include "dialogs/SaveAssetLogic.h"
#include "dialogs/SaveToFolderWindow.h"
#include "dialogs/base/ISaveAssetDialog.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

class SaveAssetDialog : public SaveToFolderWindow, public ISaveAssetDialog {
 public:
  SaveAssetDialog();
  // A copy made from the template takes its set-up fields and keeps its own logic.
  SaveAssetDialog& operator=(const SaveAssetDialog& other);

  // ---- Set when the scene is built ----
  // The rows' icon while the opener sets none.
  VornEngine::Ref<VornEngine::Sprite> DefaultAssetIcon;

  // ---- ISaveAssetDialog ----
  VornEngine::Object* Asset() const override { return m_logic->Asset(); }
  void SetAsset(VornEngine::Object* asset) override { m_logic->SetAsset(asset); }
  VornEngine::Sprite* AssetIcon() const override { return m_logic->AssetIcon(); }
  void SetAssetIcon(VornEngine::Sprite* icon) override { m_logic->SetAssetIcon(icon); }
  bool SelectSavedAssets() const override { return m_logic->SelectSavedAssets(); }
  void SetSelectSavedAssets(bool value) override { m_logic->SetSelectSavedAssets(value); }
  SaveCompletedEvent& SaveCompleted() override { return m_logic->SaveCompleted(); }

  // False before the first frame.
  bool TryToApplyChanges() override { return m_started && m_logic->TryToApplyChanges(); }

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

  std::vector<ItemPtr> ShownChildren(const ItemPtr& item) const override { return m_logic->ChildrenOf(item); }
  bool HasShownChildren(const ItemPtr& item) const override { return m_logic->HasShownChildren(item); }
  bool IsSavedOver(const ItemPtr& item) const override { return m_logic->IsShownAsset(item); }
  VornEngine::Sprite* ItemIcon(const ItemPtr&) const override;

 private:
  bool m_started = false;
  std::shared_ptr<SaveAssetLogic> m_logic;
  VornEngine::Connection m_closed;
};

}  // namespace Arbelt::DaRevadi
