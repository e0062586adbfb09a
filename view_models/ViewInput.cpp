/*
 * Turns key presses into a view's SelectAll, Duplicate and Delete events. OnCreate looks up the
 * window and view on the same scene object and resolves the editor services. HandleInput uses them
 * to decide whether this window may react, then asks the three virtual actions.
 */
#include "view_models/ViewInput.h"

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

void ViewInput::OnCreate() {
  m_window = SceneObject()->GetComponent<QvCommon::RuntimeWindow>();
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(QvCommon::IOC::Resolve<QvCommon::IWindowManager>());
  m_view = SceneObject()->GetComponent<View>();
}

bool ViewInput::SelectAllAction() {
  return m_editor->Input()->GetKeyDown(VornEngine::KeyCode::A) && QvCommon::Tapwell::GetKey(ModifierKey);
}

bool ViewInput::DuplicateAction() {
  return m_editor->Input()->GetKeyDown(VornEngine::KeyCode::D) && QvCommon::Tapwell::GetKey(ModifierKey);
}

bool ViewInput::DeleteAction() { return m_editor->Input()->GetKeyDown(VornEngine::KeyCode::Delete); }

bool ViewInput::HandleInput() {
  QvCommon::IQvE* editor = m_editor.Get();
  // The actions dereference m_editor unchecked, so this test must come before them.
  if (!editor || !m_window || editor->ActiveWindow() != m_window.Get()) return false;
  if (editor->IsInputFieldActive()) return false;
  // Without a window manager, no dialog counts as open.
  if (const QvCommon::IWindowManager* wm = m_wm.Get(); wm && wm->IsDialogOpened()) return false;
  View* view = m_view.Get();
  // The action is asked before the view is tested, so an override runs even without a view.
  if (SelectAllAction() && view) view->SelectAll.Raise();
  if (DuplicateAction() && view) view->Duplicate.Raise();
  if (DeleteAction() && view) view->Delete.Raise();
  return true;
}

}  // namespace Arbelt::DaRevadi::Views
