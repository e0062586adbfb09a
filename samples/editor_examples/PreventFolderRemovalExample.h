#pragma once
// An editor extension that protects folders named "DoNotRemove..." in the project windows: such items cannot be
// renamed in place, and a deletion that takes such a folder along is refused whole with a warning box. Assets of
// such names may still be deleted.

#include <string>

#include "editor_shell/EditorExtension.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Routine.h"

namespace Arbelt::DaRevadi {
class IProjectFolder;
class IProjectTree;
}  // namespace Arbelt::DaRevadi

namespace Arbelt::QvCommon {
class IWindowManager;
}  // namespace Arbelt::QvCommon

namespace VornEngine {
class Transform;
}  // namespace VornEngine

namespace Tavrin::Samples {

class PreventFolderRemovalExample : public Arbelt::QvCommon::EditorExtension {
 public:
  // Protected items start with this, case-sensitive.
  static constexpr const char* kProtectedPrefix = "DoNotRemove";

 protected:
  void OnEditorExist() override;
  void OnEditorClosed() override;
  void OnDestroy() override;

 private:
  // The handlers on one project view, all taken off when it goes or when the view is replaced.
  template <class View>
  struct ViewHooks {
    View* view = nullptr;
    VornEngine::ScopedConnection deleting, binding, destroyed;
  };
  template <class View>
  static void Hook(ViewHooks<View>& hooks, View* view);

  void OnAfterLayout(Arbelt::QvCommon::IWindowManager* windows);
  void OnWindowCreated(VornEngine::Transform* window);
  void Unsubscribe();
  // The project views are made during the layout or with their window: looked for a step later.
  VornEngine::Routine Init();

  VornEngine::ScopedConnection m_afterLayout;
  VornEngine::ScopedConnection m_windowCreated;
  ViewHooks<Arbelt::DaRevadi::IProjectFolder> m_projectFolder;
  ViewHooks<Arbelt::DaRevadi::IProjectTree> m_projectTree;
};

}  // namespace Tavrin::Samples
