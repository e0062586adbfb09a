#pragma once
// The asset-library import dialog's window form (an ImportAssets window inside a dialog frame) over
// AssetLibraryImportLogic: the import tree in the window's tree control ("ImportAssetsTreeView", made from
// TreeViewPrefab when the window has none), each row its name, its item's preview (ProjectItemView), its import
// status (AssetLibraryImportStatus) and its check box (AssetLibraryImportToggle); m_txtNoItemsToImport stands in for
// the tree when the library offers nothing.

#include <memory>
#include <string>
#include <vector>

#include "core/RuntimeWindow.h"
#include "dialogs/AssetLibraryImportLogic.h"
#include "dialogs/IAssetLibraryImportDialog.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

class AssetLibraryImportDialog : public QvCommon::RuntimeWindow,
                                 public IAssetLibraryImportDialog,
                                 private AssetLibraryImportLogic::Form {
 public:
  using ItemPtr = AssetLibraryImportLogic::ItemPtr;

  AssetLibraryImportDialog();
  // A copy made from the template takes its set-up fields and keeps its own logic.
  AssetLibraryImportDialog& operator=(const AssetLibraryImportDialog& other);

  // ---- Set when the scene is built ----
  VornEngine::Ref<VornEngine::SceneObject> TreeViewPrefab;
  VornEngine::Ref<VornEngine::SceneObject> m_txtNoItemsToImport;

  // ---- Set by the opener before the first frame ----
  void SetSelectedLibrary(std::string library) override { m_logic->SetSelectedLibrary(std::move(library)); }
  void SetIsBuiltIn(bool value) override { m_logic->SetIsBuiltIn(value); }

  const ItemPtr& AssetLibraryRoot() const { return m_logic->Root(); }
  std::vector<ItemPtr> SelectedAssets() const { return m_logic->SelectedAssets(); }
  UIControls::VirtualizingTreeView* TreeView() const { return m_treeView.Get(); }

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

 private:
  // ---- AssetLibraryImportLogic::Form ----
  void ShowTree(const std::vector<ItemPtr>& selected) override;
  void ShowNoItems() override;
  std::vector<ItemPtr> SelectedRows() const override;
  void StartPreviews(VornEngine::Routine routine) override { m_previews = StartRoutine(std::move(routine)); }
  void StopPreviews() override { StopRoutine(std::exchange(m_previews, {})); }

  void ShowTreeOrNoItems(bool tree);
  void ExpandAll(const ItemPtr& item);
  void OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const;

  std::shared_ptr<AssetLibraryImportLogic> m_logic;
  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  VornEngine::RoutineHandle m_previews;
  std::vector<VornEngine::Connection> m_events;
};

}  // namespace Arbelt::DaRevadi
