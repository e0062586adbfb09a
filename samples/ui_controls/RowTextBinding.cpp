/*
 * Looks up the label on the binding's own object, trying again only while none is held, and turns
 * bound values into text.
 */
#include "samples/ui_controls/RowTextBinding.h"

#include <string>

namespace Arbelt::UIControls {

VornEngine::Object* RowTextBinding::TargetControl() {
  if (!m_label) m_label = GetComponent<VornEngine::UI::TyxoVui>();
  return m_label.Get();
}

Reflection::Value TextFormAdapter::Convert(const Reflection::Value& value, const ::Binding::AdapterOptions*) const {
  return Reflection::Value(std::string(value.ToText()));
}

}  // namespace Arbelt::UIControls
