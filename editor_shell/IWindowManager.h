#pragma once
// The editor's window manager: window types by name, the open windows, their creation, activation and layout events.
// The operations here are those the shell's callers use so far, in the manager's slot order.

#include <memory>
#include <string>
#include <vector>

#include "core/QvEEvent.h"
#include "editor_shell/WindowDescriptor.h"
#include "platform/engine/Transform.h"
#include "ui_controls/RegionSplitType.h"

namespace Arbelt::QvCommon {

class IWindowManager {
 public:
  virtual ~IWindowManager() = default;

  // ---- Events ----
  // The window's transform.
  virtual QvEEvent<VornEngine::Transform*>& WindowCreated() = 0;
  virtual QvEEvent<VornEngine::Transform*>& WindowDestroyed() = 0;
  virtual QvEEvent<IWindowManager*>& AfterLayout() = 0;

  // ---- Windows ----
  // A dialog is open over the windows.
  virtual bool IsDialogOpened() const = 0;
  // The transform under which windows keep their scene objects that are no interface elements.
  virtual VornEngine::Transform* ComponentsRoot() const = 0;
  // Lays the default layout out again at the end of the frame.
  virtual void SetDefaultLayout() = 0;

  // ---- Registry (names in any letter case) ----
  // Replaces the descriptor of a registered or built-in type; an unknown name changes nothing.
  virtual void OverrideWindow(const std::string& windowTypeName, std::shared_ptr<WindowDescriptor> descriptor) = 0;
  // The same with a descriptor of one window from the content template.
  virtual void OverrideWindow(const std::string& windowTypeName, VornEngine::SceneObject* contentPrefab) = 0;
  // The tool strip's content template; none clears it.
  virtual void OverrideTools(VornEngine::Transform* toolsPrefab) = 0;
  virtual bool IsWindowRegistered(const std::string& windowTypeName) = 0;
  // False when the name is taken; ArgumentNullException without a descriptor or a type name.
  virtual bool RegisterWindow(const CustomWindowDescriptor& descriptor) = 0;
  // The type's descriptor, or none; isDialog tells whether its windows open as dialogs.
  virtual std::shared_ptr<WindowDescriptor> GetWindowDescriptor(const std::string& windowTypeName, bool& isDialog) = 0;

  // ---- Open windows ----
  // The first open window of the type, or none.
  virtual VornEngine::Transform* GetWindow(const std::string& windowTypeName) = 0;
  // The transforms of the open windows of the type ("Scene", …).
  virtual std::vector<VornEngine::Transform*> GetWindows(const std::string& windowTypeName) = 0;
  virtual bool Exists(const std::string& windowTypeName) = 0;
  // A window of the type is the active one.
  virtual bool IsActive(const std::string& windowTypeName) = 0;
  // True when a window was activated.
  virtual bool ActivateWindow(const std::string& windowTypeName) = 0;
  virtual bool ActivateWindow(VornEngine::Transform* content) = 0;
  virtual VornEngine::Transform* CreateWindow(const std::string& windowTypeName, bool isFree,
                                              UIControls::RegionSplitType splitType,
                                              float flexibleSize, VornEngine::Transform* parentWindow) = 0;
};

}  // namespace Arbelt::QvCommon
