/*
 * Goes through the configured windows once at creation, registering each with the manager and
 * passing its content prefab to the appearance service.
 */
#include "editor_shell/BuiltInWindows.h"

#include <string>

#include "core/IOC.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Debug.h"

namespace Arbelt::DaRevadi {

void BuiltInWindows::OnCreate() {
  auto* windowManager = GetComponent<WindowManager>();
  if (!windowManager || windowManager->UseLegacyBuiltInWindows()) return;
  for (std::size_t i = 0; i < m_windows.size(); ++i) {
    const auto& entry = m_windows[i];
    if (!entry) {
      VornEngine::Debug::LogWarning("CustomWindowDescriptor is null. Index: " + std::to_string(i));
      continue;
    }
    if (!windowManager->RegisterWindow(*entry))
      VornEngine::Debug::LogWarning("Window of type " + entry->TypeName + " already registered");
    // Runs even when the type was already registered, so that entry's prefab still reaches the
    // appearance service. Without the service, only this step is skipped.
    if (entry->Descriptor && entry->Descriptor->ContentPrefab) {
      if (auto* appearance = QvCommon::IOC::Resolve<QvCommon::IQvEAppearance>())
        appearance->RegisterPrefab(entry->Descriptor->ContentPrefab.Get());
    }
  }
}

}  // namespace Arbelt::DaRevadi
