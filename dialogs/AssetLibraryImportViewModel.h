#pragma once
// The asset-library import dialog's content in view-model form: the import tree of SelectedLibrary (IsBuiltIn) under
// its root, over AssetLibraryImportLogic. OK ("Import") imports SelectedAssets and closes; Cancel releases the tree
// and closes; both are refused while the dialog's own load, previews or import run. NoItemsToImport tells the view
// to show the no-items state instead of the tree.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/AssetLibraryImportLogic.h"
#include "dialogs/DialogViewModel.h"
#include "dialogs/IAssetLibraryImportDialog.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Routine.h"
#include "project_store/ProjectItem.h"
#include "view_models/HierarchicalDataViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class AssetLibraryImportViewModel : public HierarchicalDataViewModel<std::shared_ptr<QvSL::ProjectItem>>,
                                    public IAssetLibraryImportDialog,
                                    private AssetLibraryImportLogic::Form {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  using Base = HierarchicalDataViewModel<ItemPtr>;

  AssetLibraryImportViewModel();
  AssetLibraryImportViewModel(const AssetLibraryImportViewModel&) = delete;
  AssetLibraryImportViewModel& operator=(const AssetLibraryImportViewModel&) = delete;

  // ---- Set by the opener before the first frame ----
  const std::string& SelectedLibrary() const { return m_logic->SelectedLibrary(); }
  void SetSelectedLibrary(std::string library) override { m_logic->SetSelectedLibrary(std::move(library)); }
  bool IsBuiltIn() const { return m_logic->IsBuiltIn(); }
  void SetIsBuiltIn(bool value) override { m_logic->SetIsBuiltIn(value); }

  // ---- Bindable properties ----
  // Made on the first read.
  const std::shared_ptr<DialogViewModel>& ParentDialog() const;
  bool NoItemsToImport() const { return m_logic->NoItemsToImport(); }
  const ItemPtr& Root() const { return m_logic->Root(); }
  std::vector<ItemPtr> SelectedAssets() const { return m_logic->SelectedAssets(); }

  // ---- Data source ----
  UIControls::HierarchicalDataFlags GetFlags() override { return UIControls::HierarchicalDataFlags::None; }
  UIControls::HierarchicalDataItemFlags GetItemFlags(const ItemPtr&) override {
    return UIControls::HierarchicalDataItemFlags::CanSelect;
  }
  ItemPtr GetParent(const ItemPtr& item) override;
  bool HasChildren(const ItemPtr& parent) override;
  std::optional<std::vector<ItemPtr>> GetChildren(const ItemPtr& parent) override;
  int IndexOf(const ItemPtr& parent, const ItemPtr& item) override;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // ---- AssetLibraryImportLogic::Form ----
  void ShowTree(const std::vector<ItemPtr>& selected) override;
  void ShowNoItems() override;
  std::vector<ItemPtr> SelectedRows() const override;
  void StartPreviews(VornEngine::Routine routine) override { m_previews = StartRoutine(std::move(routine)); }
  void StopPreviews() override { StopRoutine(std::exchange(m_previews, {})); }

  mutable std::shared_ptr<DialogViewModel> m_parentDialog;
  std::shared_ptr<AssetLibraryImportLogic> m_logic;
  VornEngine::RoutineHandle m_previews;
  VornEngine::Connection m_ok;
  VornEngine::Connection m_cancel;
};

}  // namespace Arbelt::DaRevadi::ViewModels
