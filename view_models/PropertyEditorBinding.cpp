/*
 * Connects a property editor to one view-model property and takes the connection down again.
 * Connect finds the editor, resolves the view model, starts a watcher and then initialises the
 * editor; Disconnect empties the editor and disposes the watcher. Both work through the editor
 * reference stored by Connect.
 */
#include "view_models/PropertyEditorBinding.h"

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "inspector/PropertyEditor.h"
#include "platform/binding/BindingException.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi::Binding {

// Copies the settings only. The watcher and editor reference stay as they are, since the watcher's
// callback is tied to this object.
PropertyEditorBinding& PropertyEditorBinding::operator=(const PropertyEditorBinding& other) {
  MemberBinding::operator=(other);
  m_viewModelPropertyName = other.m_viewModelPropertyName;
  m_label = other.m_label;
  m_isLabelVisible = other.m_isLabelVisible;
  m_enableUndo = other.m_enableUndo;
  return *this;
}

void PropertyEditorBinding::Connect() {
  PropertyEditor* editor = SceneObject()->GetComponent<PropertyEditor>();
  m_propertyEditor = editor;
  if (!editor) {
    throw ::Binding::BindingException(::Binding::BindingFailure::ViewNotFound,
                                      "No property editor on " + SceneObject()->Name() + " to show " +
                                          m_viewModelPropertyName);
  }
  editor->SetIsAutoReloadEnabled(false);
  editor->SetIsLabelVisible(m_isLabelVisible);
  auto [viewModel, propertyName] = ResolveViewModel(m_viewModelPropertyName);
  // The callback goes through the stored reference, so a notification with no editor left does
  // nothing.
  m_viewModelWatcher = ::Binding::PropertyWatcher(viewModel, propertyName, [this] {
    if (PropertyEditor* shown = m_propertyEditor.Get()) shown->Reload(true);
  });
  std::string label = m_label;
  if (!label.empty()) {
    // The label is passed both as id and as fallback; without a localization service it is shown
    // as written.
    if (const auto* localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>())
      label = QvCommon::ILocalizationExt::GetString(localization, label, label);
  }
  const Reflection::TypeInfo* type = viewModel.Type();
  const Reflection::MemberInfo* member =
      type ? type->GetProperty(propertyName, Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance)
           : nullptr;
  editor->Init(ObjectValues{viewModel}, member, label, m_enableUndo);
}

void PropertyEditorBinding::Disconnect() {
  // Init with no targets and a null member releases the view model from the editor.
  if (PropertyEditor* editor = m_propertyEditor.Get()) editor->Init(ObjectValues{}, nullptr, std::string(), true);
  m_propertyEditor = nullptr;
  m_viewModelWatcher.Dispose();
}

}  // namespace Arbelt::DaRevadi::Binding
