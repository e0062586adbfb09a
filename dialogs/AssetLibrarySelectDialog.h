#pragma once
// The asset-library select dialog's window form (a SelectAssetLibrary window inside a dialog frame) over
// AssetLibrarySelectLogic: two lists, the built-in libraries and the external bundles, of which the one of the
// kind m_builtInToggle chooses is shown (on: built-in), each row the library icon and the name. OK ("Select") keeps
// the dialog open and opens the import dialog for the selection; a double click presses OK.

#include <memory>

#include "core/RuntimeWindow.h"
#include "dialogs/AssetLibrarySelectLogic.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Toggle.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

class AssetLibrarySelectDialog : public QvCommon::RuntimeWindow, private AssetLibrarySelectLogic::Form {
 public:
  AssetLibrarySelectDialog();
  // A copy made from the template takes its set-up fields and keeps its own logic.
  AssetLibrarySelectDialog& operator=(const AssetLibrarySelectDialog& other);

  // ---- Set when the scene is built ----
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_builtInTreeView;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_externalTreeView;
  VornEngine::Ref<VornEngine::UI::Toggle> m_builtInToggle;
  VornEngine::Ref<VornEngine::Sprite> AssetLibraryIcon;

  bool IsBuiltInLibrary() const { return m_logic->ShowBuiltInLibraries(); }

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

 private:
  // ---- AssetLibrarySelectLogic::Form ----
  void Rebind() override;
  void SetOkInteractable(bool value) override;
  void CloseWithoutResult() override;

  void OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const;
  void OnToggle(bool isOn);
  UIControls::VirtualizingTreeView* CurrentTree() const;

  std::shared_ptr<AssetLibrarySelectLogic> m_logic;
  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  bool m_toggleHeard = false;
  VornEngine::Connection m_ok;
  std::vector<VornEngine::Connection> m_treeEvents;
};

}  // namespace Arbelt::DaRevadi
