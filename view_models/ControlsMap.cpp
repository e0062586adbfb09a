/*
 * Looks up six scene-set control templates by type, registering itself as the fallback
 * IControlsMap on creation and withdrawing on destruction.
 */
#include "view_models/ControlsMap.h"

#include <utility>

#include "core/IOC.h"

namespace Arbelt::DaRevadi::UI {

void ControlsMap::OnCreate() {
  QvCommon::IOC::RegisterFallback<IControlsMap>(static_cast<IControlsMap*>(this));
  m_registered = true;
}

void ControlsMap::OnDestroy() {
  // Only this map's own registration is removed; another map registered meanwhile stays.
  if (std::exchange(m_registered, false))
    QvCommon::IOC::UnregisterFallback<IControlsMap>(static_cast<const IControlsMap*>(this));
}

VornEngine::Component* ControlsMap::Control(std::type_index type) const {
  // Types are compared exactly: a class derived from Button is not matched by the Button line. A
  // null result means an unlisted type or an unset template.
  if (type == typeid(VornEngine::UI::TyxoVui)) return m_labelPrefab.Get();
  if (type == typeid(VornEngine::UI::Button)) return m_buttonPrefab.Get();
  if (type == typeid(VornEngine::UI::Vesk_Dropdown)) return m_dropdownPrefab.Get();
  if (type == typeid(VornEngine::UI::Toggle)) return m_togglePrefab.Get();
  if (type == typeid(UIControls::VirtualizingTreeView)) return m_virtualizingTreeViewPrefab.Get();
  if (type == typeid(UIControls::VirtualizingTreeViewItem)) return m_virtualizingTreeViewItemPrefab.Get();
  return nullptr;
}

}  // namespace Arbelt::DaRevadi::UI
