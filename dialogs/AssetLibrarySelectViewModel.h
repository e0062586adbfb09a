#pragma once
// The asset-library select dialog's content in view-model form: a flat list of the libraries of the chosen kind
// (ShowBuiltInLibraries: built-in libraries, else external bundles) over AssetLibrarySelectLogic. OK ("Select") keeps
// the dialog open and opens the import dialog for the selection; OK is interactable only with one. A double click
// presses OK.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/AssetLibrarySelectLogic.h"
#include "dialogs/DialogViewModel.h"
#include "dialogs/SelectOnlyList.h"
#include "platform/engine/Connection.h"
#include "view_models/HierarchicalDataViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

// One list entry: a library by its name.
struct AssetLibrarySelectEntry {
  explicit AssetLibrarySelectEntry(std::string name) : Name(std::move(name)) {}
  std::string Name;
};

class AssetLibrarySelectViewModel : public HierarchicalDataViewModel<std::shared_ptr<AssetLibrarySelectEntry>>,
                                    private AssetLibrarySelectLogic::Form {
 public:
  using AssetLibrary = AssetLibrarySelectEntry;
  using LibraryPtr = std::shared_ptr<AssetLibrary>;
  using Base = HierarchicalDataViewModel<LibraryPtr>;

  AssetLibrarySelectViewModel();
  AssetLibrarySelectViewModel(const AssetLibrarySelectViewModel&) = delete;
  AssetLibrarySelectViewModel& operator=(const AssetLibrarySelectViewModel&) = delete;

  // ---- Bindable properties ----
  // Made on the first read.
  const std::shared_ptr<DialogViewModel>& ParentDialog() const;
  bool ShowBuiltInLibraries() const { return m_logic->ShowBuiltInLibraries(); }
  void SetShowBuiltInLibraries(bool value);

  // ---- Data source ----
  UIControls::HierarchicalDataFlags GetFlags() override { return SelectOnlyListFlags(); }
  UIControls::HierarchicalDataItemFlags GetItemFlags(const LibraryPtr&) override {
    return UIControls::HierarchicalDataItemFlags::CanSelect;
  }
  bool HasChildren(const LibraryPtr& parent) override { return !parent; }
  std::optional<std::vector<LibraryPtr>> GetChildren(const LibraryPtr& parent) override;
  int IndexOf(const LibraryPtr& parent, const LibraryPtr& item) override;

  void OnItemDoubleClick() override;

 protected:
  void OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // ---- AssetLibrarySelectLogic::Form ----
  void Rebind() override;
  void SetOkInteractable(bool value) override { ParentDialog()->SetIsOkInteractable(value); }
  void CloseWithoutResult() override { ParentDialog()->Close(std::nullopt); }

  mutable std::shared_ptr<DialogViewModel> m_parentDialog;
  std::shared_ptr<AssetLibrarySelectLogic> m_logic;
  // The entries of the list shown, made on each rebind.
  std::vector<LibraryPtr> m_entries;
  bool m_rebinding = false;
  VornEngine::Connection m_ok;
};

}  // namespace Arbelt::DaRevadi::ViewModels
