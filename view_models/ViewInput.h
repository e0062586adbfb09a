#pragma once
// The keyboard shortcuts of a view: left Control + A selects all, left Control + D duplicates, Delete deletes. A
// view that offers them calls HandleInput once per frame.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::DaRevadi::Views {

class View;

class ViewInput : public VornEngine::ScriptBehaviour {
 public:
  static constexpr VornEngine::KeyCode ModifierKey = VornEngine::KeyCode::LeftControl;

  // ---- Shortcuts (each: whether it fired this frame) ----
  virtual bool SelectAllAction();
  virtual bool DuplicateAction();
  virtual bool DeleteAction();
  // False for an inactive window, an active input field or an open dialog; otherwise raises the view's SelectAll,
  // Duplicate and Delete for each shortcut that fired, in that order, and returns true.
  virtual bool HandleInput();

 protected:
  void OnCreate() override;

 private:
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_window;
  VornEngine::Ref<View> m_view;
};

}  // namespace Arbelt::DaRevadi::Views
