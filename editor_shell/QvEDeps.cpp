#include "editor_shell/QvEDeps.h"

#include "core/IOC.h"
#include "editor_shell/QvStudio.h"
#include "handles/HandrelComponent.h"
#include "handles/IHandrelComponent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/IResourcePreviewUtility.h"
#include "scene_view/ResourcePreviewUtility.h"

namespace Arbelt::QvCommon {

VornEngine::Ref<QvEDeps> QvEDeps::m_instance;

namespace {
// The one shared instance: found in the scene or made under the editor's root on first use.
QvHandles::IHandrelComponent* ResolveHandrelComponent() {
  VornEngine::Ref<QvHandles::HandrelComponent> handles;
  QvHandles::HandrelComponent::InitializeIfRequired(handles);
  return handles.Get();
}

IResourcePreviewUtility* ResolveResourcePreview() {
  QvEDeps* holder = QvEDeps::Instance();
  return holder != nullptr ? holder->ResourcePreview() : nullptr;
}
}  // namespace

void QvEDeps::Init() {
  if (!IOC::IsFallbackRegistered<IResourcePreviewUtility>())
    IOC::RegisterFallback<IResourcePreviewUtility>(&ResolveResourcePreview);
  if (!IOC::IsFallbackRegistered<QvHandles::IHandrelComponent>())
    IOC::RegisterFallback<QvHandles::IHandrelComponent>(&ResolveHandrelComponent);
}

QvEDeps* QvEDeps::Instance() {
  if (!m_instance) m_instance = VornEngine::FindFirst<QvEDeps>();
  return m_instance.Get();
}

IResourcePreviewUtility* QvEDeps::ResourcePreview() {
  ResourcePreviewUtility* preview = VornEngine::FindFirst<ResourcePreviewUtility>();
  if (preview == nullptr) preview = SceneObject()->AddComponent<ResourcePreviewUtility>();
  return preview;
}

void QvEDeps::OnCreate() {
  if (m_instance && m_instance.Get() != this) VornEngine::Debug::LogWarning("AnotherInstance of QvEDeps exists");
  m_instance = this;
  if (!m_studio) m_studio = GetComponent<QvStudio>();
  if (!m_studio) return;
  IOC::Register<IQvE>(static_cast<IQvE*>(m_studio.Get()));
  IOC::Register<IQvStudio>(static_cast<IQvStudio*>(m_studio.Get()));
}

void QvEDeps::OnDestroy() {
  if (m_instance.Get() == this) m_instance = nullptr;
  if (!m_studio) return;
  IOC::Unregister<IQvE>(static_cast<const IQvE*>(m_studio.Get()));
  IOC::Unregister<IQvStudio>(static_cast<const IQvStudio*>(m_studio.Get()));
}

}  // namespace Arbelt::QvCommon
