#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"
#include "ui_controls/ControlBinding.h"

namespace Arbelt::UIControls {

// The binding of a selectable control (a button, toggle, drop-down) on its own object.
class SelectableBinding : public ControlBinding {
 public:
  SelectableBinding& operator=(const SelectableBinding& other) {
    ControlBinding::operator=(other);
    return *this;
  }
  // Found on first use and kept.
  VornEngine::Object* TargetControl() override;

 private:
  VornEngine::Ref<VornEngine::UI::Selectable> m_selectable;
};

}  // namespace Arbelt::UIControls
