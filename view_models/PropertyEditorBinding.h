#pragma once
// Shows one view-model property in the inspector property editor on the same element: the editor's one target is
// the view model and its member the view model's public property of that name. The editor does not poll; it shows a
// new value when the view model announces the property, also when the value equals the one shown.

#include <string>

#include "platform/binding/MemberBinding.h"
#include "platform/binding/PropertyWatcher.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {
class PropertyEditor;
}  // namespace Arbelt::DaRevadi

namespace Arbelt::DaRevadi::Binding {

class PropertyEditorBinding : public ::Binding::MemberBinding {
 public:
  PropertyEditorBinding() = default;
  PropertyEditorBinding& operator=(const PropertyEditorBinding& other);

  // "<view-model type>.<property>".
  const std::string& ViewModelPropertyName() const { return m_viewModelPropertyName; }
  void SetViewModelPropertyName(std::string value) { m_viewModelPropertyName = std::move(value); }
  // A localization id, itself the text when the id has none.
  const std::string& Label() const { return m_label; }
  void SetLabel(std::string value) { m_label = std::move(value); }
  bool IsLabelVisible() const { return m_isLabelVisible; }
  void SetIsLabelVisible(bool value) { m_isLabelVisible = value; }
  bool EnableUndo() const { return m_enableUndo; }
  void SetEnableUndo(bool value) { m_enableUndo = value; }

 protected:
  void Connect() override;
  void Disconnect() override;

 private:
  std::string m_viewModelPropertyName;
  ::Binding::PropertyWatcher m_viewModelWatcher;
  VornEngine::Ref<PropertyEditor> m_propertyEditor;
  std::string m_label;
  bool m_isLabelVisible = true;
  bool m_enableUndo = false;
};

}  // namespace Arbelt::DaRevadi::Binding
