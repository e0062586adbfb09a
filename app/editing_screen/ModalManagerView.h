#pragma once
// Builds, on the screen's canvas, every object the workspace and modal manager refers to, with the screen's fixed
// texts: the top buttons ("Create", "Edit", "Show Materials", "UV"), the bottom toolbar ("Select", "Selection Size",
// "UV Editor"), the workspace drop-down, the mini menu, the "Objects", "Settings" and "Camera" buttons with their
// menus, the render and post-effect menus and lists, the rename and modifier dialogs, "X-Ray", the modal panels and
// toolbars (their buttons are added by the screen's controller), the render preview, the statistics line, undo and
// redo, the sculpt and paint toolbars with their parameter panels and brush-state row, and the scene-object list
// with its row template; and the device layout's references.
//
// Each object is named after the manager's field that holds it, so tests and callers can find it by name. The
// controls that open and close the manager's own menus are wired to it; those the controller answers (saving,
// the bottom toolbar) are left for the controller to wire.

#include "app/editing_screen/UIModalManager.h"
#include "platform/ui/Canvas.h"

namespace Tavrin {

class ModalManagerView {
 public:
  // The manager, the shell and the device layout go on host; the post-processing layer and the clip-plane fitting on the main camera
  // when there is one, else on host as well.
  static UIModalManager* Build(VornEngine::UI::Canvas& canvas, VornEngine::SceneObject& host);
};

}  // namespace Tavrin
