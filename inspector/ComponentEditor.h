#pragma once
// The inspector's block for one component type over the selected objects: a header (icon, title, enable toggle,
// expander, reset and remove) above one property editor per row of the type's descriptor. Every edit, reset and
// removal applies to all the components as one undo step; while the block is expanded and the component enabled,
// its gizmos show in every scene window.

#include <memory>
#include <utility>
#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/InspectorSettings.h"
#include "inspector/HeaderDescriptor.h"
#include "inspector/PropertyDescriptor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "view_models/base/InspectorModelEventArgs.h"

namespace Arbelt::QvSL {
class IProjectAsync;
}

namespace Arbelt::QvCommon {
class ExposeToEditor;
}

namespace Arbelt::DaRevadi {

class BoolEditor;
class IComponentDescriptor;
class IEditorsMap;
class PropertyEditor;

class ComponentEditor : public VornEngine::ScriptBehaviour {
 public:
  ComponentEditor() = default;
  // A copy of a template takes the template fields only.
  ComponentEditor& operator=(const ComponentEditor& other);

  // ---- Template fields (each may be unset) ----
  VornEngine::Ref<VornEngine::Transform> m_headerPanel;
  VornEngine::Ref<VornEngine::Transform> m_editorsPanel;
  VornEngine::Ref<BoolEditor> m_enabledEditor;
  VornEngine::Ref<VornEngine::UI::Text> m_header;
  VornEngine::Ref<VornEngine::UI::Toggle> m_expander;
  VornEngine::Ref<VornEngine::SceneObject> m_expanderGraphics;
  VornEngine::Ref<VornEngine::UI::Button> m_resetButton;
  VornEngine::Ref<VornEngine::UI::Button> m_removeButton;
  VornEngine::Ref<VornEngine::UI::Image> m_iconImage;

  // Set by the creator; runs after an edit of any row or of the enable toggle ends.
  PropertyEditorCallback EndEditCallback;

  // ---- Components ----
  const Models::ObjectValues& Components() const { return m_components; }
  // Once started, a new list rebuilds the block; an empty one is an ArgumentException naming "value".
  virtual void SetComponents(Models::ObjectValues components);
  // The first component, or nothing.
  Reflection::Value Component() const;
  // Nothing is an ArgumentException naming "value".
  void SetComponent(const Reflection::Value& component);
  // The components that still exist, in order.
  std::vector<VornEngine::Component*> NotNullComponents() const;
  // The first component's runtime type, or none.
  const Reflection::TypeInfo* ComponentType() const;
  QvCommon::IQvE* Editor() const { return m_editor.Get(); }

  // ---- State ----
  // Kept per component type in the settings store; always true without an expander.
  bool IsComponentExpanded() const;
  void SetIsComponentExpanded(bool value);
  // The type's readable and writable public bool property "enabled", on the type or a base, or none.
  const Reflection::DataMemberInfo* EnabledProperty() const;
  // True without an enabled property, or when the first component's value is no bool.
  bool IsComponentEnabled() const;

  // ---- Rows ----
  PropertyEditor* GetPropertyEditor(const Reflection::MemberInfo* member) const;
  void ReloadEditors(bool force);
  // Asks the descriptor for its rows again and replaces the property editors.
  virtual void BuildEditor();

 protected:
  virtual void BuildEditor(IComponentDescriptor* descriptor, const std::vector<PropertyDescriptor>& rows);
  virtual void BuildPropertyEditor(const PropertyDescriptor& descriptor);
  virtual void InitEditor(PropertyEditor& editor, const PropertyDescriptor& descriptor);
  virtual void DestroyEditor();
  virtual void TryCreateGizmos(IComponentDescriptor* descriptor);
  virtual void TryCreateGizmos(IComponentDescriptor* descriptor,
                               std::vector<VornEngine::Ref<VornEngine::Component>>& gizmos,
                               QvCommon::RuntimeWindow* window);
  virtual void DestroyGizmos();
  virtual void OnValueChanged() {}
  virtual void OnValueReloaded() {}
  virtual void OnEndEdit() {}
  virtual void OnWindowRegistered(QvCommon::RuntimeWindow* window);
  virtual void OnWindowUnregistered(QvCommon::RuntimeWindow* window);
  virtual void OnExpanded(bool expanded);
  virtual void OnResetClick();
  virtual void OnRemove();
  virtual std::vector<PropertyDescriptor> GetPropertyDescriptors(const Reflection::TypeInfo& componentType,
                                                                 ComponentEditor* editor,
                                                                 const Reflection::Value& converter);
  virtual void AwakeOverride() {}
  virtual void StartOverride() {}
  virtual void OnDestroyOverride() {}
  virtual void UpdateOverride() {}

  // ---- Engine steps ----
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

  IComponentDescriptor* Descriptor() const;
  IEditorsMap* EditorsMap() const { return m_editorsMap.Get(); }
  QvSL::IProjectAsync* Project() const { return m_project.Get(); }
  bool IsStarted() const { return m_isStarted; }
  // Stores the list without the components-changed step.
  void StoreComponents(Models::ObjectValues components) { m_components = std::move(components); }
  // The component-editor settings of the settings service, else of the program's defaults.
  std::shared_ptr<InspectorSettings::ComponentEditorSettings> CurrentSettings() const;

 private:
  static VornEngine::Component* LiveComponent(const Reflection::Value& value);
  void OnComponentsChanged();
  // The descriptor's head, when there is a descriptor, read once by the caller.
  void InitEnabledEditor(const HeaderDescriptor* header);
  void CreateOrDestroyGizmos();
  // Destroys one window's gizmos at once, last first, and forgets its entry.
  void DropGizmos(const QvCommon::RuntimeWindow* window);
  void OnReloadComponentEditor(QvCommon::ExposeToEditor* object, VornEngine::Component* component, bool force);
  void SubscribeReload();
  VornEngine::Delegate<void(bool)> ExpandedHandler();
  VornEngine::Delegate<void()> ResetHandler();
  VornEngine::Delegate<void()> RemoveHandler();

  using Gizmos = std::vector<VornEngine::Ref<VornEngine::Component>>;

  Models::ObjectValues m_components;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  QvCommon::InterfaceRef<IEditorsMap> m_editorsMap;
  // Resolved once: a block asks for the settings several times per build, and each row again.
  QvCommon::InterfaceRef<QvCommon::ISettingsComponent> m_settings;
  Reflection::Value m_converter;
  // In the order the windows got their gizmos.
  std::vector<std::pair<VornEngine::Ref<QvCommon::RuntimeWindow>, Gizmos>> m_gizmos;
  bool m_isStarted = false;
  bool m_listening = false;
  VornEngine::ScopedConnection m_reloadConnection;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::DaRevadi
