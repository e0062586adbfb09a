#include "view_models/HierarchyView.h"

#include <string>

#include "core/ExposeToEditor.h"
#include "platform/engine/Exceptions.h"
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

Reflection::Value ExposeToEditorSequence::Item(int index) const {
  Reflection::Value item = m_source->At(index);
  if (!item.IsEmpty() && !item.ReferenceAs<QvCommon::ExposeToEditor>())
    throw VornEngine::InvalidCastException("The item at " + std::to_string(index) + " is not an ExposeToEditor");
  return item;
}

Reflection::Value IEnumerableToIEnumerableOfExposeToEditorAdapter::Convert(const Reflection::Value& value,
                                                                          const ::Binding::AdapterOptions*) const {
  if (value.IsEmpty()) return {};
  std::shared_ptr<const ::Binding::Sequence> source = ::Binding::Sequence::FromValue(value);
  if (!source) throw VornEngine::InvalidCastException("The value is not a sequence");
  return Reflection::Value(
      std::shared_ptr<const ::Binding::Sequence>(std::make_shared<ExposeToEditorSequence>(std::move(source))));
}

}  // namespace Arbelt::DaRevadi::Binding::Adapters
