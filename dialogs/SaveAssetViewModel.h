#pragma once
// The save-asset dialog's content in view-model form: the open project's folders and the assets of the asset's type
// as a tree under its root folder, the typed AssetName, the icon rows show and the ActivateInputField pulse the view
// turns into focus; OK and the opener's settings are SaveAssetLogic's, shared with the window form. OK is interactable
// exactly while a name is typed. The fallback ISaveAssetDialog from creation to destruction.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogViewModel.h"
#include "dialogs/SaveAssetLogic.h"
#include "dialogs/SelectOnlyList.h"
#include "dialogs/base/ISaveAssetDialog.h"
#include "platform/engine/Connection.h"
#include "project_store/ProjectItem.h"
#include "view_models/HierarchicalDataViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class SaveAssetViewModel : public HierarchicalDataViewModel<std::shared_ptr<QvSL::ProjectItem>>,
                           public ISaveAssetDialog,
                           private SaveAssetLogic::Form {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  using Base = HierarchicalDataViewModel<ItemPtr>;

  SaveAssetViewModel();
  SaveAssetViewModel(const SaveAssetViewModel&) = delete;
  SaveAssetViewModel& operator=(const SaveAssetViewModel&) = delete;

  // ---- ISaveAssetDialog ----
  VornEngine::Object* Asset() const override { return m_logic->Asset(); }
  void SetAsset(VornEngine::Object* asset) override { m_logic->SetAsset(asset); }
  VornEngine::Sprite* AssetIcon() const override { return m_logic->AssetIcon(); }
  void SetAssetIcon(VornEngine::Sprite* icon) override;
  bool SelectSavedAssets() const override { return m_logic->SelectSavedAssets(); }
  void SetSelectSavedAssets(bool value) override { m_logic->SetSelectSavedAssets(value); }
  SaveCompletedEvent& SaveCompleted() override { return m_logic->SaveCompleted(); }

  // ---- Bindable properties ----
  // A pulse: true only while its notice runs, a request to focus the name field.
  bool ActivateInputField() const { return m_activateInputField; }
  void SetActivateInputField(bool value);
  const std::string& AssetName() const { return m_assetName; }
  void SetAssetName(const std::string& value);
  // Made on the first read.
  const std::shared_ptr<DialogViewModel>& ParentDialog() const;
  // The first selected item (the tree's and the logic's question alike).
  ItemPtr SelectedItem() const override { return Base::SelectedItem(); }
  // The dialog's OK (false before the first frame).
  bool TryToApplyChanges() { return m_started && m_logic->TryToApplyChanges(); }

  // ---- Data source ----
  UIControls::HierarchicalDataFlags GetFlags() override { return SelectOnlyListFlags(); }
  UIControls::HierarchicalDataItemFlags GetItemFlags(const ItemPtr&) override {
    return UIControls::HierarchicalDataItemFlags::CanSelect;
  }
  ItemPtr GetParent(const ItemPtr& item) override { return item ? item->Parent.lock() : nullptr; }
  bool HasChildren(const ItemPtr& parent) override { return !parent || m_logic->HasShownChildren(parent); }
  std::optional<std::vector<ItemPtr>> GetChildren(const ItemPtr& parent) override;
  int IndexOf(const ItemPtr& parent, const ItemPtr& item) override;

  void OnItemDoubleClick() override;

 protected:
  void OnCreate() override;
  void OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // ---- SaveAssetLogic::Form ----
  std::string TypedName() const override { return m_assetName; }
  void FocusName() override { SetActivateInputField(true); }
  void CloseWithoutResult() override { ParentDialog()->Close(std::nullopt); }

  bool m_activateInputField = false;
  bool m_started = false;
  std::string m_assetName;
  mutable std::shared_ptr<DialogViewModel> m_parentDialog;
  std::vector<ItemPtr> m_rootItems;
  std::shared_ptr<SaveAssetLogic> m_logic;
  VornEngine::Connection m_ok;
  VornEngine::Connection m_closed;
};

}  // namespace Arbelt::DaRevadi::ViewModels
