/*
 * Connects the property selection to the view's life cycle: attached on creation, shown on the
 * first frame, detached on destruction, and its tree rebuilt after undo and redo.
 */
#include "view_models/AnimationSelectPropertiesView.h"

#include <functional>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::Views {

void AnimationSelectPropertiesView::OnCreate() {
  Views::View::OnCreate();
  Attach(*SceneObject());
  auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  // Without an editor or an undo service the view still works, just without rebuilding.
  if (QvCommon::IRuntimeUndo* undo = editor ? editor->Undo() : nullptr) {
    const auto rebuild = std::function<void()>([this] { BuildTree(); });
    m_undoConnections.push_back(undo->UndoCompleted().Subscribe(rebuild));
    m_undoConnections.push_back(undo->RedoCompleted().Subscribe(rebuild));
  }
}

void AnimationSelectPropertiesView::OnFirstFrame() {
  Views::View::OnFirstFrame();
  Show(*SceneObject());
}

void AnimationSelectPropertiesView::OnDestroy() {
  Detach();
  // The callbacks hold this object's bare pointer, so they must be disconnected before it goes.
  for (VornEngine::Connection& connection : m_undoConnections) connection.Disconnect();
  m_undoConnections.clear();
  Views::View::OnDestroy();
}

}  // namespace Arbelt::DaRevadi::Views
