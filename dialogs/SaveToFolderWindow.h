#pragma once
// The window form shared by the dialogs that save into a project folder (SaveSceneDialog, SaveAssetDialog): the
// project's folder tree (the open project's root folder selected and expanded, rows of an icon and the name, a double
// click opening or closing a folder), the name field (focused at the end of the frame on every enable, filled from a
// selected item the dialog saves over) and the frame's OK, which asks the dialog. "ProjectManager.Instance is null"
// is logged without a store, the tree left empty.

#include <memory>
#include <string>
#include <vector>

#include "core/RuntimeWindow.h"
#include "dialogs/SaveToFolder.h"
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

class SaveToFolderWindow : public QvCommon::RuntimeWindow, protected SaveDialogForm {
 public:
  using ItemPtr = SaveDialogForm::ItemPtr;

  // ---- Set when the scene is built ----
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> Input;
  VornEngine::Ref<VornEngine::Sprite> FolderIcon;

  // A copy made from a template takes the set-up fields; whatever a dialog made for itself stays its own.
  SaveToFolderWindow& operator=(const SaveToFolderWindow& other);

  // The tree's first selected item; null without one.
  ItemPtr SelectedItem() const override;
  UIControls::VirtualizingTreeView* TreeView() const { return m_treeView.Get(); }
  // The dialog's OK: true when it may close.
  virtual bool TryToApplyChanges() = 0;

 protected:
  void OnEnable() override;
  // Wires the frame's OK (both buttons shown) and the tree, and shows the root folder.
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

  UIControls::Dialog* Frame() const { return m_parentDialog.Get(); }
  virtual std::vector<ItemPtr> ShownChildren(const ItemPtr& item) const = 0;
  virtual bool HasShownChildren(const ItemPtr& item) const = 0;
  // An item the dialog saves over: selecting it copies its name into the field.
  virtual bool IsSavedOver(const ItemPtr& item) const = 0;
  virtual VornEngine::Sprite* ItemIcon(const ItemPtr& item) const = 0;

  // ---- SaveDialogForm ----
  std::string TypedName() const override { return Input ? Input->Text() : std::string(); }
  void FocusName() override;
  void CloseWithoutResult() override;

 private:
  void OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const;
  void OnSelectionChanged(const UIControls::SelectionChangedArgs& args);
  void OnItemDoubleClick(const UIControls::ItemArgs& args);
  VornEngine::Routine CoFocusAtEndOfFrame();

  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  VornEngine::Connection m_ok;
  VornEngine::Connection m_itemDataBinding;
  VornEngine::Connection m_itemExpanding;
  VornEngine::Connection m_selectionChanged;
  VornEngine::Connection m_itemDoubleClick;
};

}  // namespace Arbelt::DaRevadi
