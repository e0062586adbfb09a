/*
 * A stored 0 deactivates the message's scene object on the first frame, and closing the message
 * stores that 0 for later starts.
 */
#include "app/documents/OneTimeMessage.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"

namespace Tavrin {

void OneTimeMessage::OnFirstFrame() {
  if (VornEngine::SettingsStore::GetInt(m_setting, m_default) == 0) SceneObject()->SetActive(false);
}

void OneTimeMessage::CloseErrorMessage() {
  SceneObject()->SetActive(false);
  VornEngine::SettingsStore::SetInt(m_setting, 0);
}

}  // namespace Tavrin
