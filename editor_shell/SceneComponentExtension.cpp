/*
 * Holds the scene component of the active window and swaps it on each active-window change. The
 * one held is reported as left and cleared before the next is resolved from the new window's
 * container, so a subclass sees the old scene go before the new one arrives.
 */
#include "editor_shell/SceneComponentExtension.h"

#include "core/IOC.h"
#include "core/IOCContainer.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "scene_view/IRuntimeSceneComponent.h"

namespace Arbelt::QvCommon {

void SceneComponentExtension::OnInit() {
  EditorExtension::OnInit();
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  if (IQvE* editor = m_editor.Get())
    m_activeWindowChanged = editor->ActiveWindowChanged().Subscribe([this](RuntimeWindow* w) { OnActiveWindowChanged(w); });
  // Picks up the window that is already active, without waiting for a change; the handler ignores
  // its argument and asks the editor.
  OnActiveWindowChanged(nullptr);
}

void SceneComponentExtension::OnActiveWindowChanged(RuntimeWindow*) {
  if (QvHandles::IRuntimeSceneComponent* left = m_sceneComponent.Get()) OnSceneDeactivated(left);
  m_sceneComponent = {};
  IQvE* editor = m_editor.Get();
  RuntimeWindow* active = editor ? editor->ActiveWindow() : nullptr;
  if (!active) return;
  auto* component = active->IOCContainer().Resolve<QvHandles::IRuntimeSceneComponent>();
  m_sceneComponent = InterfaceRef<QvHandles::IRuntimeSceneComponent>(component);
  if (component) OnSceneActivated(component);
}

void SceneComponentExtension::OnCleanup() {
  // Unsubscribed first, so a window change during OnSceneDeactivated cannot activate another
  // component.
  m_activeWindowChanged.Reset();
  if (QvHandles::IRuntimeSceneComponent* left = m_sceneComponent.Get()) OnSceneDeactivated(left);
  m_sceneComponent = {};
  EditorExtension::OnCleanup();
}

}  // namespace Arbelt::QvCommon
