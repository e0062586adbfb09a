#include "inspector/CustomSelectionComponent.h"

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::DaRevadi {

namespace {

constexpr const char* kSceneWindow = "Scene";

}  // namespace

void CustomSelectionComponent::OnCreate() {
  m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(QvCommon::IOC::Resolve<QvCommon::IWindowManager>());
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  m_selection = std::make_unique<QvCommon::RuntimeSelection>(m_editor.Get());
  m_selection->SetEnableUndo(false);
  QvCommon::IOC::RegisterFallback<ICustomSelectionComponent>(this);
  VornEngine::ScriptBehaviour::SetEnabled(false);
}

void CustomSelectionComponent::SetEnabled(bool value) {
  if (m_destroyed) return;
  VornEngine::ScriptBehaviour::SetEnabled(value);
}

void CustomSelectionComponent::OnEnable() { Attach(); }

void CustomSelectionComponent::OnDisable() { Detach(); }

// The windows must not keep the private selection past its owner: they are given the editor's back first.
void CustomSelectionComponent::OnDestroy() {
  Detach();
  m_destroyed = true;
  QvCommon::IOC::UnregisterFallback<ICustomSelectionComponent>(this);
}

void CustomSelectionComponent::Attach() {
  QvCommon::IWindowManager* wm = m_wm.Get();
  if (m_attached || !wm) return;
  m_attached = true;
  for (VornEngine::Transform* window : wm->GetWindows(kSceneWindow)) TryAttach(window);
  m_windowCreated = VornEngine::ScopedConnection(
      wm->WindowCreated().Subscribe([this](VornEngine::Transform* window) { TryAttach(window); }));
  m_windowDestroyed = VornEngine::ScopedConnection(
      wm->WindowDestroyed().Subscribe([this](VornEngine::Transform* window) { TryDetach(window); }));
}

void CustomSelectionComponent::Detach() {
  if (!m_attached) return;
  m_attached = false;
  m_windowCreated = VornEngine::ScopedConnection();
  m_windowDestroyed = VornEngine::ScopedConnection();
  m_selection->SetActiveObject(nullptr);
  if (QvCommon::IWindowManager* wm = m_wm.Get())
    for (VornEngine::Transform* window : wm->GetWindows(kSceneWindow)) TryDetach(window);
}

QvCommon::IRuntimeSelectionComponent* CustomSelectionComponent::SelectionComponentOf(
    VornEngine::Transform* windowRoot) {
  if (!windowRoot) return nullptr;
  auto* window = windowRoot->SceneObject()->GetComponent<QvCommon::RuntimeWindow>();
  if (!window || window->WindowType() != QvCommon::RuntimeWindowType::Scene) return nullptr;
  return window->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>();
}

void CustomSelectionComponent::TryAttach(VornEngine::Transform* windowRoot) {
  if (QvCommon::IRuntimeSelectionComponent* component = SelectionComponentOf(windowRoot)) {
    component->SetSelection(m_selection.get());
    m_createCustomHandle.Raise(component);
  }
}

void CustomSelectionComponent::TryDetach(VornEngine::Transform* windowRoot) {
  if (QvCommon::IRuntimeSelectionComponent* component = SelectionComponentOf(windowRoot)) {
    component->SetSelection(nullptr);
    m_destroyCustomHandle.Raise(component);
  }
}

}  // namespace Arbelt::DaRevadi
