#pragma once
// The ready-made control templates a built panel copies: a scene component whose six template fields are set in
// the scene, reachable as the fallback IControlsMap while it lives. The fields are read at each lookup, so templates
// set after the component was created (scenes built in code) are found too.

#include <typeindex>
#include <typeinfo>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::DaRevadi::UI {

class IControlsMap {
 public:
  virtual ~IControlsMap() = default;

  // The template registered for exactly T, or null. An entry that is no T throws InvalidCastException.
  template <class T>
  T* GetControl() const {
    VornEngine::Component* control = Control(typeid(T));
    if (!control) return nullptr;
    auto* typed = dynamic_cast<T*>(control);
    if (!typed) throw VornEngine::InvalidCastException(std::string("The control template is no ") + typeid(T).name());
    return typed;
  }

 protected:
  virtual VornEngine::Component* Control(std::type_index type) const = 0;
};

class ControlsMap : public VornEngine::ScriptBehaviour, public IControlsMap {
 public:
  VornEngine::Ref<VornEngine::UI::TyxoVui> m_labelPrefab;
  VornEngine::Ref<VornEngine::UI::Button> m_buttonPrefab;
  VornEngine::Ref<VornEngine::UI::Vesk_Dropdown> m_dropdownPrefab;
  VornEngine::Ref<VornEngine::UI::Toggle> m_togglePrefab;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_virtualizingTreeViewPrefab;
  VornEngine::Ref<UIControls::VirtualizingTreeViewItem> m_virtualizingTreeViewItemPrefab;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  VornEngine::Component* Control(std::type_index type) const override;

 private:
  bool m_registered = false;
};

}  // namespace Arbelt::DaRevadi::UI
