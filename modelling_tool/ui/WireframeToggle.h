#pragma once
// A toggle that switches the wire overlay of its own object on and off.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DeDudaziv {

class WireframeToggle : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::UI::Toggle* Toggle() const { return m_toggle.Get(); }
  void SetToggle(VornEngine::UI::Toggle* value) { m_toggle = value; }
  bool IsStarted() const { return m_isStarted; }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  // Adds the overlay; a window that needs a configured overlay overrides this.
  virtual void AddComponent();

 private:
  void OnValueChanged(bool isOn);

  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
  bool m_isStarted = false;
};

}  // namespace Arbelt::DeDudaziv
