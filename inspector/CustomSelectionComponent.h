#pragma once
// The private selection service (ICustomSelectionComponent, the fallback while it lives). It starts switched off;
// switched on, it hands its selection to every scene window there is and to each one opened later, and switched
// off (or destroyed) it gives every window the editor's selection back and empties its own.

#include <memory>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeSelection.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/ICustomSelectionComponent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"

namespace Arbelt::DaRevadi {

class CustomSelectionComponent : public VornEngine::ScriptBehaviour, public ICustomSelectionComponent {
 public:
  // A copy makes its own selection and subscriptions.
  CustomSelectionComponent& operator=(const CustomSelectionComponent& other) {
    VornEngine::ScriptBehaviour::operator=(other);
    return *this;
  }

  SelectionComponentEvent& CreateCustomHandle() override { return m_createCustomHandle; }
  SelectionComponentEvent& DestroyCustomHandle() override { return m_destroyCustomHandle; }
  // Ignored once the component is destroyed.
  bool Enabled() const override { return VornEngine::ScriptBehaviour::Enabled(); }
  void SetEnabled(bool value) override;
  QvCommon::IRuntimeSelection* Selection() override { return m_selection.get(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The scene window's selection component, or none for another kind of window.
  static QvCommon::IRuntimeSelectionComponent* SelectionComponentOf(VornEngine::Transform* windowRoot);
  void TryAttach(VornEngine::Transform* windowRoot);
  void TryDetach(VornEngine::Transform* windowRoot);
  void Attach();
  void Detach();

  SelectionComponentEvent m_createCustomHandle;
  SelectionComponentEvent m_destroyCustomHandle;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  std::unique_ptr<QvCommon::RuntimeSelection> m_selection;
  VornEngine::ScopedConnection m_windowCreated;
  VornEngine::ScopedConnection m_windowDestroyed;
  bool m_attached = false;
  bool m_destroyed = false;
};

}  // namespace Arbelt::DaRevadi
