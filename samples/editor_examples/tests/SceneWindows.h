#pragma once
// The example tests' view of the open Scene windows.

#include <vector>

#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Tavrin::Samples::Testing {

// Each Scene window's runtime window, in the window manager's order.
inline std::vector<Arbelt::QvCommon::RuntimeWindow*> OpenSceneWindows() {
  std::vector<Arbelt::QvCommon::RuntimeWindow*> windows;
  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  for (VornEngine::Transform* content : manager->GetWindows(Arbelt::DaRevadi::BuiltInWindowNames::Scene))
    windows.push_back(content->SceneObject()->GetComponentInChildren<Arbelt::QvCommon::RuntimeWindow>(true));
  return windows;
}

}  // namespace Tavrin::Samples::Testing
