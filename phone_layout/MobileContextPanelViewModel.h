#pragma once
// What the floating context panel shows: the selection's name and one entry per kind of component every selected
// object has (only kinds with an enabled inspector editor), and whether the inspector is open. The entries are
// rebuilt on selection and component changes; a destroyed component loses its entry alone, so the bound list
// reports one removal. A component destroyed without notice is found by a slow clean-up pass (one component a
// frame, a quarter second between passes).

#include <memory>
#include <string>
#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "phone_layout/MobileComponentViewModel.h"
#include "platform/binding/ObservableCollection.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

class MobileContextPanelViewModel : public VornEngine::ScriptBehaviour, public ::Binding::PropertyChangeNotifier {
 public:
  using Entries = std::shared_ptr<::Binding::ObservableCollection<MobileComponentViewModel::Ptr>>;

  MobileContextPanelViewModel() = default;
  // A copy (of the panel's template) starts with nothing of the original's state.
  MobileContextPanelViewModel& operator=(const MobileContextPanelViewModel& other) {
    ScriptBehaviour::operator=(other);
    return *this;
  }

  // ---- Bindable properties ----
  const Entries& Components() const { return m_components; }
  // Raises "Components" only for another list.
  void SetComponents(Entries value);
  // "{0} objects" for several live selected objects, the one's name, or empty.
  std::string GameObjectName() const;
  bool IsInspectorVisible() const { return m_isInspectorVisible; }
  void SetIsInspectorVisible(bool value);

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  using Group = std::vector<VornEngine::Ref<VornEngine::Component>>;

  Entries CreateComponentViewModels();
  // The groups read again, then the first entry holding the component removed.
  void RemoveEntryOf(const VornEngine::Ref<VornEngine::Component>& component);
  void CleanupStep();

  QvCommon::InterfaceRef<QvCommon::IQvE> m_rte;
  std::vector<Group> m_groups;
  Entries m_components = std::make_shared<::Binding::ObservableCollection<MobileComponentViewModel::Ptr>>();
  bool m_isInspectorVisible = false;
  bool m_started = false;
  VornEngine::ScopedConnection m_selectionChanged;
  VornEngine::ScopedConnection m_nameChanged;
  VornEngine::ScopedConnection m_componentAdded;
  VornEngine::ScopedConnection m_componentDestroyed;
  VornEngine::ScopedConnection m_inspectorChanged;
  // The clean-up pass: the next group and component to look at (from the group's last), the pause left.
  std::size_t m_cleanupGroup = 0;
  std::size_t m_cleanupLeft = 0;
  float m_cleanupPause = 0.0f;
};

}  // namespace Arbelt::DaRevadi
