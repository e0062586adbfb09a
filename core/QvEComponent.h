#pragma once
// The base of every component bound to one editor window (by default the Scene window): it turns the runtime's
// active-window events into four hooks, activating, activated, deactivating and deactivated. Once started it stays
// bound to its window.

#include "core/IQvEComponent.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {

class IQvE;

class QvEComponent : public VornEngine::ScriptBehaviour, public IQvEComponent {
 public:
  QvEComponent() = default;
  // A clone is bound to the same window until it starts; its subscriptions are its own.
  QvEComponent& operator=(const QvEComponent& other);

  // ---- Binding ----
  IQvE* Editor() const { return m_editor.Get(); }
  RuntimeWindow* Window() const override { return m_window.Get(); }
  // After the first frame a change throws NotSupportedException.
  void SetWindow(RuntimeWindow* window) override;
  bool IsWindowActive() const;
  bool IsStarted() const { return m_isStarted; }

 protected:
  // ---- Engine steps ----
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  // ---- Hooks for subclasses ----
  virtual RuntimeWindow* GetDefaultWindow();
  virtual void OnActiveWindowChanging(RuntimeWindow* activatedWindow);
  virtual void OnActiveWindowChanged(RuntimeWindow* deactivatedWindow);
  virtual void OnWindowActivating() {}
  virtual void OnWindowDeactivating() {}
  virtual void OnWindowActivated() {}
  virtual void OnWindowDeactivated() {}
  virtual void AwakeOverride() {}
  virtual void OnDestroyOverride() {}

 private:
  InterfaceRef<IQvE> m_editor;
  VornEngine::Ref<RuntimeWindow> m_window;
  bool m_isStarted = false;
  VornEngine::ScopedConnection m_activeWindowChanging;
  VornEngine::ScopedConnection m_activeWindowChanged;
};

}  // namespace Arbelt::QvCommon
