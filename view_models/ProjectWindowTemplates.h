#pragma once
// The Project window in its view-model form, built in code: the shell's window look (filter field above, the folder
// tree at the left, the folder's items at the right, each row an icon and a name) with the view-model layer's
// views and view models bound by name, so that a replaced view model of either pane serves that pane.

#include <memory>

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::QvCommon {
class IWindowManager;
struct WindowDescriptor;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DaRevadi::ViewModels {

class ProjectWindowTemplates {
 public:
  // The window's content as a template: a runtime window of the Project type holding the project view and view
  // model, over a folder-tree pane (a ProjectTree window with the tree view model) and a folder pane (a
  // ProjectFolder window with the folder view model), each with its own view, context-menu view and bindings.
  static VornEngine::SceneObject* CreateProjectContent();
  // The built-in Project window's header and icon over that content.
  static std::shared_ptr<QvCommon::WindowDescriptor> ProjectWindow();
  // Makes the window manager create Project windows in this form; call before the layout is built.
  static void OverrideProjectWindow(QvCommon::IWindowManager& windows);
};

}  // namespace Arbelt::DaRevadi::ViewModels
