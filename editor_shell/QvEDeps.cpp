#include "editor_shell/QvEDeps.h"

#include "core/IOC.h"
#include "editor_shell/QvStudio.h"
#include "handles/HandrelComponent.h"
#include "handles/IHandrelComponent.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

namespace {
// The one shared instance: found in the scene or made under the editor's root on first use.
QvHandles::IHandrelComponent* ResolveHandrelComponent() {
  VornEngine::Ref<QvHandles::HandrelComponent> handles;
  QvHandles::HandrelComponent::InitializeIfRequired(handles);
  return handles.Get();
}
}  // namespace

void QvEDeps::Init() {
  if (!IOC::IsFallbackRegistered<QvHandles::IHandrelComponent>())
    IOC::RegisterFallback<QvHandles::IHandrelComponent>(&ResolveHandrelComponent);
}

void QvEDeps::OnCreate() {
  if (!m_studio) m_studio = GetComponent<QvStudio>();
  if (!m_studio) return;
  IOC::Register<IQvE>(static_cast<IQvE*>(m_studio.Get()));
  IOC::Register<IQvStudio>(static_cast<IQvStudio*>(m_studio.Get()));
}

void QvEDeps::OnDestroy() {
  if (!m_studio) return;
  IOC::Unregister<IQvE>(static_cast<const IQvE*>(m_studio.Get()));
  IOC::Unregister<IQvStudio>(static_cast<const IQvStudio*>(m_studio.Get()));
}

}  // namespace Arbelt::QvCommon
