/*
 * Settles on an editor and a window at creation, then on the first frame subscribes to the
 * editor's two window events and turns them into hook calls. Without a window the component
 * disables itself before AwakeOverride, so subclass setup can count on one.
 */
#include "core/QvEComponent.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::QvCommon {

QvEComponent& QvEComponent::operator=(const QvEComponent& other) {
  ScriptBehaviour::operator=(other);
  m_window = other.m_window;
  return *this;
}

void QvEComponent::SetWindow(RuntimeWindow* window) {
  // Setting the same window again returns here, even once started, instead of throwing.
  if (m_window.Get() == window) return;
  if (m_isStarted) throw VornEngine::NotSupportedException("window change is not supported");
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  m_window = window;
}

bool QvEComponent::IsWindowActive() const {
  return m_editor && m_window && m_editor->ActiveWindow() == m_window.Get();
}

RuntimeWindow* QvEComponent::GetDefaultWindow() {
  return m_editor ? m_editor->GetWindow(RuntimeWindowType::Scene) : nullptr;
}

void QvEComponent::OnCreate() {
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  if (!m_window) SetWindow(GetDefaultWindow());
  if (!m_window) {
    VornEngine::Debug::LogError("m_window == null");
    SetEnabled(false);
    return;
  }
  AwakeOverride();
}

void QvEComponent::OnFirstFrame() {
  // A window activated before the subscriptions below raises no event here, so its hooks are
  // called by hand.
  if (IsWindowActive()) {
    OnWindowActivating();
    OnWindowActivated();
  }
  if (m_editor) {
    m_activeWindowChanging =
        m_editor->ActiveWindowChanging().Subscribe([this](RuntimeWindow* w) { OnActiveWindowChanging(w); });
    m_activeWindowChanged =
        m_editor->ActiveWindowChanged().Subscribe([this](RuntimeWindow* w) { OnActiveWindowChanged(w); });
  }
  m_isStarted = true;
}

void QvEComponent::OnDestroy() {
  m_activeWindowChanging.Reset();
  m_activeWindowChanged.Reset();
  OnDestroyOverride();
}

void QvEComponent::OnActiveWindowChanging(RuntimeWindow* activatedWindow) {
  if (activatedWindow == m_window.Get()) {
    OnWindowActivating();
  } else {
    // When the active window goes from A to B, components bound to a third window C land here too,
    // so this hook can come without a prior activation.
    OnWindowDeactivating();
  }
}

void QvEComponent::OnActiveWindowChanged(RuntimeWindow*) {
  if (IsWindowActive()) {
    OnWindowActivated();
  } else {
    OnWindowDeactivated();
  }
}

}  // namespace Arbelt::QvCommon
