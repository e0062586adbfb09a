#pragma once
// The save-scene dialog's window form (a SaveScene window inside a dialog frame): it works its folder tree and the
// name field directly; OK is SaveSceneLogic's, shared with the view-model form, so play mode keeps the dialog open
// here too.

#include <memory>
#include <string>

#include "core/RuntimeWindow.h"
#include "dialogs/SaveSceneLogic.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Vesk_InputField.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace VornEngine {
class Sprite;
}

namespace Arbelt::DaRevadi {

class SaveSceneDialog : public QvCommon::RuntimeWindow, private SaveSceneLogic::Form {
 public:
  using ItemPtr = SaveSceneLogic::ItemPtr;

  // ---- Set when the scene is built ----
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> Input;
  VornEngine::Ref<VornEngine::Sprite> FolderIcon;
  VornEngine::Ref<VornEngine::Sprite> SceneIcon;

  // The tree's first selected item; null without one.
  ItemPtr SelectedItem() const override;
  UIControls::VirtualizingTreeView* TreeView() const { return m_treeView.Get(); }
  // The dialog's OK: true when it may close.
  bool TryToApplyChanges() { return m_logic && m_logic->TryToApplyChanges(); }

 protected:
  void AwakeOverride() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

 private:
  void OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const;
  void OnSelectionChanged(const UIControls::SelectionChangedArgs& args);
  void OnItemDoubleClick(const UIControls::ItemArgs& args);
  VornEngine::Routine CoFocusAtEndOfFrame();

  // ---- SaveSceneLogic::Form ----
  std::string TypedName() const override { return Input ? Input->Text() : std::string(); }
  void FocusSceneName() override;
  void CloseWithoutResult() override;

  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  std::shared_ptr<SaveSceneLogic> m_logic;
  VornEngine::Connection m_ok;
  VornEngine::Connection m_itemDataBinding;
  VornEngine::Connection m_itemExpanding;
  VornEngine::Connection m_selectionChanged;
  VornEngine::Connection m_itemDoubleClick;
};

}  // namespace Arbelt::DaRevadi
