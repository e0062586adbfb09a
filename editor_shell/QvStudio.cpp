#include "editor_shell/QvStudio.h"

#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

QvStudio& QvStudio::operator=(const QvStudio& other) {
  QvEBase::operator=(other);
  m_busyIndicator = other.m_busyIndicator;
  return *this;
}

void QvStudio::SetIsBusy(bool value) {
  QvEBase::SetIsBusy(value);
  if (m_busyIndicator) m_busyIndicator->SetActive(IsBusy());
}

void QvStudio::ActivateWindow(RuntimeWindow* window) {
  QvEBase::ActivateWindow(window);
  if (!window) return;
  for (const auto& registered : Windows())
    if (registered) registered->EnableRaycasts();
}

void QvStudio::SetIsPlaying(bool value) {
  QvEBase::SetIsPlaying(value);
  m_isPlaying = QvEBase::IsPlaying();
}

}  // namespace Arbelt::QvCommon
