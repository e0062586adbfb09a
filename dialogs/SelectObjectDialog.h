#pragma once
// The select-object dialog's window form (a SelectObject window inside a dialog frame): the list of the rows
// SelectObjectLogic offers (each row its name and its item view's thumbnail), the assets toggle (on: the assets tab,
// off: the scene tab; applied at once) and the filter field, applied through its DelayedTextUpdater once typing has
// paused. OK ("Select") closes only with a choice. The fallback ISelectObjectDialog from creation to destruction, so
// an opener can set ObjectType right after creating the window; the listing starts on the first frame.

#include <memory>

#include "core/RuntimeWindow.h"
#include "dialogs/SelectObjectLogic.h"
#include "dialogs/base/ISelectObjectDialog.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "view_models/DelayedTextUpdater.h"

namespace Arbelt::DaRevadi {

class SelectObjectDialog : public QvCommon::RuntimeWindow,
                           public ISelectObjectDialog,
                           private SelectObjectLogic::Form {
 public:
  using ItemPtr = SelectObjectLogic::ItemPtr;

  SelectObjectDialog();
  // A copy made from the template takes its set-up fields and keeps its own logic.
  SelectObjectDialog& operator=(const SelectObjectDialog& other);

  // ---- Set when the scene is built ----
  VornEngine::Ref<Views::DelayedTextUpdater> m_filter;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggleAssets;

  // ---- ISelectObjectDialog ----
  const Reflection::TypeInfo* ObjectType() const override { return m_logic->ObjectType(); }
  void SetObjectType(const Reflection::TypeInfo* type) override { m_logic->SetObjectType(type); }
  bool IsNoneSelected() const override { return m_logic->IsNoneSelected(); }
  VornEngine::Object* SelectedObject() const override { return m_logic->SelectedObject(); }

  // The rows' previews exist: the choice follows the selection.
  bool PreviewsCreated() const { return m_logic->PreviewsCreated(); }

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

 private:
  // ---- SelectObjectLogic::Form ----
  void Rebind() override;
  ItemPtr SelectedRow() const override;
  void SetOkInteractable(bool value) override;
  void RunRoutine(VornEngine::Routine routine) override { StartRoutine(std::move(routine)); }
  void CloseWithOk() override;
  void OnRowsReady() override;

  void OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const;
  void OnToggleAssets(bool isOn);
  void OnFilterTextChanged();
  void ApplyFilter(const std::string& text);

  std::shared_ptr<SelectObjectLogic> m_logic;
  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  bool m_filterHeard = false;
  VornEngine::Connection m_ok;
  VornEngine::Connection m_itemDataBinding;
  VornEngine::Connection m_selectionChanged;
  VornEngine::Connection m_itemDoubleClick;
};

}  // namespace Arbelt::DaRevadi
