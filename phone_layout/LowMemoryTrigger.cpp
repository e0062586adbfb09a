/*
 * Holds the low-memory subscription from the first frame until destruction; the handler captures
 * nothing of the component.
 */
#include "phone_layout/LowMemoryTrigger.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

namespace Arbelt::DaRevadi {

void LowMemoryTrigger::OnFirstFrame() {
  m_lowMemory = VornEngine::Application::LowMemory().Subscribe([] { VornEngine::Resources::UnloadUnusedAssets(); });
}

void LowMemoryTrigger::OnDestroy() { m_lowMemory.Reset(); }

}  // namespace Arbelt::DaRevadi
