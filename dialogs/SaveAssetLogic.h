#pragma once
// What the save-asset dialog does, shared by its view-model form (SaveAssetViewModel) and its window form
// (SaveAssetDialog): the opener's settings (ISaveAssetDialog's), the tree of the open project's folders and the
// assets of the asset's own type, and OK, which checks the typed name (CheckNewAssetName), asks before overwriting an
// asset of the same name (ignoring case) and stores the asset. Play mode keeps the dialog open in both forms.
//
// An overwrite never loses the stored original: the new copy is saved under a free name in the same folder first,
// the original deleted only after that, and the copy then renamed, all under one store lock; a failed save or delete
// removes the copy and leaves the original as it was.
//
// SaveCompleted fires exactly once: with the stored copy, or null after a failure or a close that saved nothing.
// Owned through a shared pointer by its form; a running save keeps it (and so the handlers) alive after the form
// has gone, which detaches first.

#include <memory>
#include <string>
#include <vector>

#include "dialogs/SaveToFolder.h"
#include "dialogs/base/ISaveAssetDialog.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/graphics/Sprite.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::DaRevadi {

class SaveAssetLogic : public std::enable_shared_from_this<SaveAssetLogic> {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;

  using Form = SaveDialogForm;

  SaveAssetLogic(Form& form, ISaveAssetDialog& dialog) : m_form(&form), m_dialog(&dialog) {}
  void Detach();

  // ---- The opener's settings ----
  VornEngine::Object* Asset() const { return m_asset.Get(); }
  void SetAsset(VornEngine::Object* asset) { m_asset = asset; }
  VornEngine::Sprite* AssetIcon() const { return m_assetIcon.Get(); }
  void SetAssetIcon(VornEngine::Sprite* icon) { m_assetIcon = icon; }
  bool SelectSavedAssets() const { return m_selectSavedAssets; }
  void SetSelectSavedAssets(bool value) { m_selectSavedAssets = value; }
  ISaveAssetDialog::SaveCompletedEvent& SaveCompleted() { return m_saveCompleted; }

  std::string Text(const char* id, const char* fallback) const;
  // An asset (no folder) stored under the asset's type.
  bool IsShownAsset(const ItemPtr& item) const;
  // An item's child folders by name, then its child assets of the asset's type by name.
  std::vector<ItemPtr> ChildrenOf(const ItemPtr& item) const;
  bool HasShownChildren(const ItemPtr& item) const;

  // The dialog's OK: true when it may close (a save has started).
  bool TryToApplyChanges();
  // The frame closed, for any reason: without a started save, the opener hears that nothing was saved.
  void OnClosed();

 private:
  void StartSave(const ItemPtr& folder, const std::string& name, const ItemPtr& replaced);
  VornEngine::Task<> SaveAsync(ItemPtr folder, std::string name, ItemPtr replaced);
  VornEngine::Task<VornEngine::Ref<VornEngine::Object>> StoreAsync(ItemPtr folder, std::string name, ItemPtr replaced);
  void AskToOverwrite(const ItemPtr& folder, const std::string& name, const ItemPtr& asset);
  void Complete(VornEngine::Object* stored);
  void Tell(const std::string& header, const std::string& text) const;

  Form* m_form;
  ISaveAssetDialog* m_dialog;
  VornEngine::Ref<VornEngine::Object> m_asset;
  VornEngine::Ref<VornEngine::Sprite> m_assetIcon;
  bool m_selectSavedAssets = false;
  // A save has started or SaveCompleted has fired: later closes say nothing.
  bool m_settled = false;
  ISaveAssetDialog::SaveCompletedEvent m_saveCompleted;
};

}  // namespace Arbelt::DaRevadi
