#pragma once
// The shell's own window types, registered with the window manager on the same object when created (before the
// manager's scene registrations, so these win), unless the manager uses legacy built-in windows. Content templates
// go to the appearance service so the theme reaches them.

#include <memory>
#include <vector>

#include "editor_shell/WindowDescriptor.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::DaRevadi {

class BuiltInWindows : public VornEngine::ScriptBehaviour {
 public:
  // A missing entry is reported and skipped.
  std::vector<std::shared_ptr<QvCommon::CustomWindowDescriptor>> m_windows;

 protected:
  void OnCreate() override;
};

}  // namespace Arbelt::DaRevadi
