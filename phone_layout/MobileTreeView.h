#pragma once
// The tree a phone window is driven by, with a finger or the keys: Down moves the focus into the tree, Up released
// on its first row (or with none selected) goes back to the filter field when there is one, Return or a tap chooses
// the selected row, a chosen row that did not finish the view opens or closes instead (a folder), and the window
// goes once the view is done. What choosing does and how a row shows its item is the derived view's.

#include <string>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"
#include "ui_controls/ControlBinding.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi {

class MobileTreeView : public Views::View {
 public:
  // ---- Scene data ----
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  VornEngine::Ref<VornEngine::UI::InputField> m_inputField;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  // Raised for the selected row; the bound command runs in it.
  virtual void RaiseChosen() = 0;
  virtual void BindRow(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) = 0;

  // The row's text in its presenter.
  static void SetRowText(UIControls::VirtualizingTreeViewItemDataBindingArgs& args, const std::string& text);

  bool IsDone() const { return m_isDone; }
  // True destroys the window, once.
  void SetIsDone(bool value);

 private:
  void Choose();

  QvCommon::InterfaceRef<QvCommon::IQvE> m_rte;
  VornEngine::ScopedConnection m_itemClick;
  VornEngine::ScopedConnection m_itemDataBinding;
  bool m_isDone = false;
};

// Binds the view of type TView on its object to the object's view model; copied with its configuration, so it works
// from a window template.
template <class TView>
class MobileViewBinding : public UIControls::ControlBinding {
 public:
  MobileViewBinding& operator=(const MobileViewBinding& other) {
    ControlBinding::operator=(other);
    return *this;
  }
  VornEngine::Object* TargetControl() override { return GetComponent<TView>(); }
};

}  // namespace Arbelt::DaRevadi
