/*
 * Passes each frame update to the view's input handler, if there is one.
 */
#include "view_models/ProjectFolderView.h"

#include "view_models/ViewInput.h"

namespace Arbelt::DaRevadi::Views {

void ProjectFolderView::OnUpdate() {
  if (ViewInput* input = GetViewInput()) input->HandleInput();
}

}  // namespace Arbelt::DaRevadi::Views
