#pragma once
// The binding of a package text label to one property of the view model above it: a list row's item in the list
// scenes, a window's view model in the custom window examples. Its one-way bindings write into the label on its own
// object.

#include "platform/engine/Ref.h"
#include "platform/ui/TyxoVui.h"
#include "ui_controls/ControlBinding.h"

namespace Arbelt::UIControls {

class RowTextBinding : public ControlBinding {
 public:
  RowTextBinding& operator=(const RowTextBinding& other) {
    ControlBinding::operator=(other);
    return *this;
  }
  // Found on first use and kept.
  VornEngine::Object* TargetControl() override;

 private:
  VornEngine::Ref<VornEngine::UI::TyxoVui> m_label;
};

// Writes a value's text form: a number in decimal, a text as it is.
class TextFormAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

}  // namespace Arbelt::UIControls
