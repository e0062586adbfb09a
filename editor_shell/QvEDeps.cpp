/*
 * Connects the shell's services to IOC through one current holder. Init registers factories that
 * look up the holder at each resolve and read one of its fields, so they follow a change of holder
 * without being registered again. OnCreate stores the holder and AwakeOverride fills the fields,
 * the runtime first, which is also registered directly. OnDestroy undoes both, but keeps the
 * runtime registered while another holder still uses it.
 */
#include "editor_shell/QvEDeps.h"

#include "core/IOC.h"
#include "editor_shell/ContextMenu.h"
#include "editor_shell/QvEAppearance.h"
#include "editor_shell/QvStudio.h"
#include "editor_shell/RuntimeConsole.h"
#include "editor_shell/WindowManager.h"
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

// Searches the scene first, so an instance placed there by hand is used and a second one is not
// added.
template <class T>
T* FoundOrAdded(VornEngine::SceneObject& holder) {
  if (T* found = VornEngine::FindFirst<T>()) return found;
  return holder.AddComponent<T>();
}

// Leaves a factory that is already registered in place, which is what lets Init run more than
// once.
template <class I>
void RegisterFallback(I* (*factory)()) {
  if (!IOC::IsFallbackRegistered<I>()) IOC::RegisterFallback<I>(factory);
}

}  // namespace

// The field is a template argument, not a captured value, because RegisterFallback takes a plain
// function pointer. Each service thus gets a function of its own.
template <class I, InterfaceRef<I> QvEDeps::*Field>
I* QvEDeps::HolderField() {
  QvEDeps* holder = Instance();
  return holder ? (holder->*Field).Get() : nullptr;
}

// IQvE and IQvStudio are absent here because AwakeOverride registers the runtime itself.
void QvEDeps::Init() {
  RegisterFallback<DaRevadi::IRuntimeConsole>(&HolderField<DaRevadi::IRuntimeConsole, &QvEDeps::m_console>);
  RegisterFallback<IResourcePreviewUtility>(&HolderField<IResourcePreviewUtility, &QvEDeps::m_resourcePreview>);
  RegisterFallback<IQvEAppearance>(&HolderField<IQvEAppearance, &QvEDeps::m_qveAppearance>);
  RegisterFallback<IWindowManager>(&HolderField<IWindowManager, &QvEDeps::m_windowManager>);
  RegisterFallback<IContextMenu>(&HolderField<IContextMenu, &QvEDeps::m_contextMenu>);
  RegisterFallback<QvHandles::IHandrelComponent>(
      &HolderField<QvHandles::IHandrelComponent, &QvEDeps::m_handrelComponent>);
  RegisterFallback<ISettingsComponent>(&HolderField<ISettingsComponent, &QvEDeps::m_settingsComponent>);
}

// With no holder in memory the count is 0 and the scene is not searched at all.
QvEDeps* QvEDeps::Instance() {
  if (!m_instance && Counted::s_count > 0) m_instance = VornEngine::FindFirst<QvEDeps>();
  return m_instance.Get();
}

// ---- Services ----

IResourcePreviewUtility* QvEDeps::ResourcePreview() { return FoundOrAdded<ResourcePreviewUtility>(*SceneObject()); }

IQvEAppearance* QvEDeps::QvEAppearance() { return FoundOrAdded<DaRevadi::QvEAppearance>(*SceneObject()); }

QvHandles::IHandrelComponent* QvEDeps::HandrelComponent() {
  return FoundOrAdded<QvHandles::HandrelComponent>(*SceneObject());
}

IQvStudio* QvEDeps::QvE() { return FoundOrAdded<QvStudio>(*SceneObject()); }

IWindowManager* QvEDeps::WindowManager() { return VornEngine::FindFirst<DaRevadi::WindowManager>(); }

DaRevadi::IRuntimeConsole* QvEDeps::RuntimeConsole() { return FoundOrAdded<DaRevadi::RuntimeConsole>(*SceneObject()); }

IContextMenu* QvEDeps::ContextMenu() { return VornEngine::FindFirst<DaRevadi::ContextMenu>(); }

ISettingsComponent* QvEDeps::SettingsComponent() { return VornEngine::FindFirst<ISettingsComponent>(); }

// ---- Engine steps ----

void QvEDeps::OnCreate() {
  // A second holder only causes a warning and then takes over as the current one.
  if (m_instance) VornEngine::Debug::LogWarning("AnotherInstance of QvEDeps exists");
  // Stored before the services are made, so a fallback resolved meanwhile reaches this holder; a
  // field not filled yet answers null.
  m_instance = this;
  AwakeOverride();
}

void QvEDeps::AwakeOverride() {
  // The runtime comes first so that services created below can already resolve it.
  m_qve = InterfaceRef<IQvStudio>(QvE());
  if (IQvStudio* runtime = m_qve.Get()) {
    // One object is registered under both of its interfaces.
    IOC::Register<IQvE>(static_cast<IQvE*>(runtime));
    IOC::Register<IQvStudio>(runtime);
  }
  m_resourcePreview = InterfaceRef<IResourcePreviewUtility>(ResourcePreview());
  m_qveAppearance = InterfaceRef<IQvEAppearance>(QvEAppearance());
  m_windowManager = InterfaceRef<IWindowManager>(WindowManager());
  m_console = InterfaceRef<DaRevadi::IRuntimeConsole>(RuntimeConsole());
  m_contextMenu = InterfaceRef<IContextMenu>(ContextMenu());
  m_handrelComponent = InterfaceRef<QvHandles::IHandrelComponent>(HandrelComponent());
  m_settingsComponent = InterfaceRef<ISettingsComponent>(SettingsComponent());
}

void QvEDeps::OnDestroy() {
  // An older holder that goes away must not clear the newer one that replaced it.
  if (m_instance.Get() == this) m_instance = nullptr;
  OnDestroyOverride();
  if (IQvStudio* runtime = m_qve.Get()) {
    // Another live holder of the same runtime keeps its registrations.
    bool shared = false;
    for (QvEDeps* other : VornEngine::FindAll<QvEDeps>(true))
      shared = shared || (other != this && other->m_qve.Get() == runtime);
    if (!shared) {
      IOC::Unregister<IQvE>(static_cast<const IQvE*>(runtime));
      IOC::Unregister<IQvStudio>(static_cast<const IQvStudio*>(runtime));
    }
  }
  // Cleared last, so OnDestroyOverride and the search above still see the fields filled.
  m_console = {};
  m_resourcePreview = {};
  m_qveAppearance = {};
  m_handrelComponent = {};
  m_qve = {};
  m_windowManager = {};
  m_contextMenu = {};
  m_settingsComponent = {};
}

}  // namespace Arbelt::QvCommon
