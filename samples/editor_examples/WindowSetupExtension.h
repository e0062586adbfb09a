#pragma once
// The base of the editor examples that set up windows of one type: each such window as it is made and after each
// layout, until the editor closes or the extension goes.

#include <string>

#include "editor_shell/EditorExtension.h"
#include "platform/engine/Connection.h"

namespace Arbelt::QvCommon {
class IWindowManager;
}  // namespace Arbelt::QvCommon

namespace VornEngine {
class Transform;
}  // namespace VornEngine

namespace Tavrin::Samples {

class WindowSetupExtension : public Arbelt::QvCommon::EditorExtension {
 protected:
  void OnEditorExist() override;
  void OnEditorClosed() override;
  void OnDestroy() override;
  // The window type's name as the window manager knows it ("Scene", "Hierarchy", ...).
  virtual std::string WindowTypeName() const = 0;
  // Runs for every window of the type, possibly more than once for one window.
  virtual void SetUp(VornEngine::Transform& content) = 0;

 private:
  void OnAfterLayout(Arbelt::QvCommon::IWindowManager* windows);
  void OnWindowCreated(VornEngine::Transform* content);
  void Unsubscribe();

  VornEngine::ScopedConnection m_afterLayout;
  VornEngine::ScopedConnection m_windowCreated;
};

}  // namespace Tavrin::Samples
