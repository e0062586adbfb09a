#pragma once
// A window manager for tests: it lists the windows it is given, records the window types registered with it, keeps
// the components root it is given and creates nothing.

#include <string>
#include <vector>

#include "editor_shell/IWindowManager.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon::Testing {

class RecordingWindowManager : public IWindowManager {
 public:
  QvEEvent<VornEngine::Transform*>& WindowCreated() override { return m_created; }
  QvEEvent<VornEngine::Transform*>& WindowDestroyed() override { return m_destroyed; }
  QvEEvent<IWindowManager*>& AfterLayout() override { return m_afterLayout; }
  bool IsDialogOpened() const override { return dialogOpened; }
  bool dialogOpened = false;
  VornEngine::Transform* ComponentsRoot() const override { return componentsRoot.Get(); }
  std::vector<VornEngine::Transform*> GetWindows(const std::string& windowTypeName) override {
    return windowTypeName == "Scene" ? sceneWindows : std::vector<VornEngine::Transform*>{};
  }
  bool RegisterWindow(const CustomWindowDescriptor& descriptor) override {
    registered.push_back(descriptor.TypeName);
    return true;
  }
  VornEngine::Transform* CreateWindow(const std::string&, bool, int, float, VornEngine::Transform*) override {
    return nullptr;
  }

  std::vector<VornEngine::Transform*> sceneWindows;
  std::vector<std::string> registered;
  VornEngine::Ref<VornEngine::Transform> componentsRoot;

 private:
  QvEEvent<VornEngine::Transform*> m_created;
  QvEEvent<VornEngine::Transform*> m_destroyed;
  QvEEvent<IWindowManager*> m_afterLayout;
};

}  // namespace Arbelt::QvCommon::Testing
