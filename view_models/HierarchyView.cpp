/*
 * Reads and writes the row colours straight in the bound options object, so the view holds no
 * colour of its own and a setter called without options has no effect. Each update passes control
 * to the view input, if there is one. The adapter leaves all checking to the sequence type, which
 * uses the test defined here for its items.
 */
#include "view_models/HierarchyView.h"

#include "core/ExposeToEditor.h"
#include "view_models/ViewInput.h"

namespace Arbelt::DaRevadi::Views {

VornEngine::Color HierarchyView::EnabledItemColor() const {
  const ::Binding::BoolToColorAdapterOptions* options = m_activeSelfToColorOptions.Get();
  return options ? options->TrueColor : VornEngine::Color(1, 1, 1, 1);
}

void HierarchyView::SetEnabledItemColor(const VornEngine::Color& value) {
  if (::Binding::BoolToColorAdapterOptions* options = m_activeSelfToColorOptions.Get()) options->TrueColor = value;
}

VornEngine::Color HierarchyView::DisabledItemColor() const {
  const ::Binding::BoolToColorAdapterOptions* options = m_activeSelfToColorOptions.Get();
  return options ? options->FalseColor : VornEngine::Color(1, 1, 1, 1);
}

void HierarchyView::SetDisabledItemColor(const VornEngine::Color& value) {
  if (::Binding::BoolToColorAdapterOptions* options = m_activeSelfToColorOptions.Get()) options->FalseColor = value;
}

void HierarchyView::OnUpdate() {
  if (ViewInput* input = GetViewInput()) input->HandleInput();
}

}  // namespace Arbelt::DaRevadi::Views

namespace Arbelt::DaRevadi::Binding::Adapters {

// The cast alone decides: an item that cannot be read as this type gives a null pointer and is
// refused.
bool ExposeToEditorCheck::Accepts(const Reflection::Value& item) {
  return item.ReferenceAs<QvCommon::ExposeToEditor>() != nullptr;
}

Reflection::Value IEnumerableToIEnumerableOfExposeToEditorAdapter::Convert(const Reflection::Value& value,
                                                                          const ::Binding::AdapterOptions*) const {
  return ExposeToEditorSequence::Of(value);
}

}  // namespace Arbelt::DaRevadi::Binding::Adapters
