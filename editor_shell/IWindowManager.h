#pragma once
// The editor's window manager: window types by name, the open windows and their creation and layout events.

#include <string>
#include <vector>

#include "core/QvEEvent.h"
#include "editor_shell/WindowDescriptor.h"
#include "platform/engine/Transform.h"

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
  // The transforms of the open windows of the type ("Scene", …).
  virtual std::vector<VornEngine::Transform*> GetWindows(const std::string& windowTypeName) = 0;
  // False when the name is taken.
  virtual bool RegisterWindow(const CustomWindowDescriptor& descriptor) = 0;
  virtual VornEngine::Transform* CreateWindow(const std::string& windowTypeName, bool isFree, int splitType,
                                              float flexibleSize, VornEngine::Transform* parentWindow) = 0;
};

}  // namespace Arbelt::QvCommon
