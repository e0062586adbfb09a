#pragma once
// The keyboard and clicks of the object creator's list: Down moves from the filter field into the tree, Up on the
// first row goes back, Return or a click asks for the selected row's object (a folder toggles open instead), and
// the window closes once an object was made.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

class MobileCreatorView : public VornEngine::ScriptBehaviour {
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
  VornEngine::Ref<QvCommon::RuntimeWindow> m_window;
  VornEngine::ScopedConnection m_itemClick;
  bool m_isObjectCreated = false;
};

}  // namespace Arbelt::DaRevadi
