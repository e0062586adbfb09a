#pragma once
// A window manager for tests: it lists the windows it is given by type, records the window types registered with it
// and the windows and layouts it is asked to create, activate and lay out, keeps the components root it is given
// and creates nothing.

#include <algorithm>
#include <map>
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
  void SetDefaultLayout() override { ++defaultLayouts; }
  void OverrideWindow(const std::string&, std::shared_ptr<WindowDescriptor>) override {}
  void OverrideWindow(const std::string&, VornEngine::SceneObject*) override {}
  void OverrideTools(VornEngine::Transform*) override {}
  bool IsWindowRegistered(const std::string& windowTypeName) override {
    return std::find(registered.begin(), registered.end(), windowTypeName) != registered.end();
  }
  bool RegisterWindow(const CustomWindowDescriptor& descriptor) override {
    registered.push_back(descriptor.TypeName);
    return true;
  }
  std::shared_ptr<WindowDescriptor> GetWindowDescriptor(const std::string&, bool& isDialog) override {
    isDialog = false;
    return nullptr;
  }
  VornEngine::Transform* GetWindow(const std::string& windowTypeName) override {
    std::vector<VornEngine::Transform*> windows = GetWindows(windowTypeName);
    return windows.empty() ? nullptr : windows.front();
  }
  std::vector<VornEngine::Transform*> GetWindows(const std::string& windowTypeName) override {
    if (windowTypeName == "Scene") return sceneWindows;
    auto found = otherWindows.find(windowTypeName);
    return found == otherWindows.end() ? std::vector<VornEngine::Transform*>{} : found->second;
  }
  bool Exists(const std::string& windowTypeName) override { return GetWindow(windowTypeName) != nullptr; }
  bool IsActive(const std::string& windowTypeName) override { return windowTypeName == activeType; }
  bool ActivateWindow(const std::string& windowTypeName) override {
    activatedTypes.push_back(windowTypeName);
    return Exists(windowTypeName);
  }
  bool ActivateWindow(VornEngine::Transform* content) override {
    activatedWindows.push_back(content);
    return content != nullptr;
  }
  VornEngine::Transform* CreateWindow(const std::string& windowTypeName, bool, UIControls::RegionSplitType, float,
                                      VornEngine::Transform*) override {
    createRequests.push_back(windowTypeName);
    return nullptr;
  }

  std::vector<VornEngine::Transform*> sceneWindows;
  std::map<std::string, std::vector<VornEngine::Transform*>> otherWindows;
  std::string activeType;
  std::vector<std::string> registered;
  std::vector<std::string> createRequests;
  std::vector<std::string> activatedTypes;
  std::vector<VornEngine::Transform*> activatedWindows;
  int defaultLayouts = 0;
  VornEngine::Ref<VornEngine::Transform> componentsRoot;

 private:
  QvEEvent<VornEngine::Transform*> m_created;
  QvEEvent<VornEngine::Transform*> m_destroyed;
  QvEEvent<IWindowManager*> m_afterLayout;
};

}  // namespace Arbelt::QvCommon::Testing
