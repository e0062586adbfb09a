#pragma once
// The keyboard and clicks of the object creator's list: Down moves from the filter field into the tree, Up on the
// first row goes back, Return or a click asks for the selected row's object (a folder toggles open instead), and
// the window closes once an object was made. Rows show their item's display name.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"
#include "ui_controls/ControlBinding.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi {

class MobileCreatorView : public Views::View {
 public:
  // Bound to the view model's creation command.
  VornEngine::Event<> CreateGameObject;

  bool IsObjectCreated() const { return m_isObjectCreated; }
  // True destroys the window, once.
  void SetIsObjectCreated(bool value);

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::InputField> m_inputField;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void Submit();

  QvCommon::InterfaceRef<QvCommon::IQvE> m_rte;
  VornEngine::ScopedConnection m_itemClick;
  VornEngine::ScopedConnection m_itemDataBinding;
  bool m_isObjectCreated = false;
};

// Binds the creator view on its object to the creator's view model; copied with its configuration, so it works
// from a window template.
class MobileCreatorViewBinding : public UIControls::ControlBinding {
 public:
  MobileCreatorViewBinding& operator=(const MobileCreatorViewBinding& other) {
    ControlBinding::operator=(other);
    return *this;
  }
  VornEngine::Object* TargetControl() override { return GetComponent<MobileCreatorView>(); }
};

}  // namespace Arbelt::DaRevadi
