#pragma once
// The base of extensions that decorate every window of one type: Extend once per window content (when it is made
// or listed after a layout), Cleanup and then CleanUp when it goes.

#include <map>
#include <string>

#include "core/InterfaceRef.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

class RuntimeWindowExtension : public QvCommon::EditorExtension {
 public:
  // In any letter case.
  virtual std::string WindowTypeName() const = 0;

 protected:
  void OnInit() override;
  void OnCleanup() override;
  virtual void Extend(QvCommon::RuntimeWindow& window) = 0;
  virtual void Cleanup(QvCommon::RuntimeWindow& window) { (void)window; }
  // A second hook for the same moment, after Cleanup.
  virtual void CleanUp(QvCommon::RuntimeWindow& window) { (void)window; }

 private:
  void OnWindowCreated(VornEngine::Transform* content);
  void OnWindowDestroyed(VornEngine::Transform* content);
  void OnAfterLayout(QvCommon::IWindowManager* wm);

  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  std::map<VornEngine::Transform*, VornEngine::Ref<QvCommon::RuntimeWindow>> m_toRuntimeWindow;
  VornEngine::ScopedConnection m_windowCreated;
  VornEngine::ScopedConnection m_windowDestroyed;
  VornEngine::ScopedConnection m_afterLayout;
};

}  // namespace Arbelt::DaRevadi
