/*
 * Looks for a dock panel beside the view on each enable; without one, no cursors are set up.
 */
#include "view_models/ProjectView.h"

#include "platform/engine/SceneObject.h"
#include "ui_controls/DockPanel.h"

namespace Arbelt::DaRevadi::Views {

void ProjectView::OnEnable() {
  View::OnEnable();
  if (auto* dock = SceneObject()->GetComponent<UIControls::DockPanel>()) dock->UseEditorCursorHelper(Editor());
}

}  // namespace Arbelt::DaRevadi::Views
