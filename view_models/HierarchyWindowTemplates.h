#pragma once
// The Hierarchy window in its view-model form, built in code: the shell's window look (filter field, tree rows,
// rename field) with the view-model layer's view and view model on the content and every control bound to the
// view model by name, so that a replaced view model (ViewModelBase::ReplaceWith) serves the whole window.

#include <memory>

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::QvCommon {
class IWindowManager;
struct WindowDescriptor;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DaRevadi::ViewModels {

class HierarchyWindowTemplates {
 public:
  // The window's content as a template: a runtime window of the Hierarchy type holding the view, its input, the
  // view model, the context-menu view and their bindings; the filter field above the tree.
  static VornEngine::SceneObject* CreateHierarchyContent();
  // The built-in Hierarchy window's header and icon over that content.
  static std::shared_ptr<QvCommon::WindowDescriptor> HierarchyWindow();
  // Makes the window manager create Hierarchy windows in this form; call before the layout is built.
  static void OverrideHierarchyWindow(QvCommon::IWindowManager& windows);
};

}  // namespace Arbelt::DaRevadi::ViewModels
