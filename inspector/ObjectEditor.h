#pragma once
// The property editor of an engine-object reference (a material, a mesh, a texture, a component, a scene object):
// shows the referenced object's name and type, or the none text with the type; picks one in the select-object
// dialog or takes one dropped onto it; and switches between the component types of the referenced scene object.

#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/InterfaceRef.h"
#include "inspector/IEditorsMap.h"
#include "inspector/IObjectEditorLoader.h"
#include "inspector/PropertyEditor.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Text.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "platform/ui/Vesk_InputField.h"

namespace Arbelt::DaRevadi {

class ObjectEditor : public PropertyEditor,
                     public VornEngine::UI::IPointerEnterHandler,
                     public VornEngine::UI::IPointerExitHandler {
 public:
  // A copy of a template takes its controls only.
  ObjectEditor& operator=(const ObjectEditor& other);
  ObjectEditor() = default;
  ObjectEditor(const ObjectEditor&) = delete;

  // The member's object; null without a binding.
  VornEngine::Object* Value() const;
  // The user's pick: written through the member between the value-changing and value-changed callbacks, as one
  // undo step when undo is on.
  void SetValue(VornEngine::Object* value);
  // The same as one undo step over every target, then the display.
  void SetObject(VornEngine::Object* value) { SetValue(value); }

  // The edited member's type, or a custom value's field type when the row edits one.
  const Reflection::TypeInfo* GetMemberType() const;
  // Shows the value: empty for mixed targets, else "<name> (<type>)" or the none text with the type, and the type
  // selector for a scene object's components.
  void SetInputField(VornEngine::Object* value);
  // The types the type selector offers for the current value, in order.
  std::vector<const Reflection::TypeInfo*> GetAllowedTypes() const;
  const std::vector<const Reflection::TypeInfo*>& AllowedTypes() const { return m_allowedTypes; }
  void OnTypeSelected(int index);
  // Opens the select-object dialog for the member's type.
  void OnSelect();

  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
  // Loads the first dragged item for the member; busy until the load ends, however it ends. The returned task
  // completes then.
  VornEngine::Task<> Drop();

  // ---- Template fields ----
  VornEngine::Ref<VornEngine::SceneObject> DragHighlight;
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> Input;
  VornEngine::Ref<VornEngine::UI::Button> BtnSelect;
  VornEngine::Ref<VornEngine::UI::Vesk_Dropdown> TypeSelector;
  // Shows the object's name alone (or the none text), for rows with a plain text such as the palette's.
  VornEngine::Ref<VornEngine::UI::Text> m_text;

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;
  void OnInitialized() override { SetInputField(Value()); }
  void ReloadOverride(bool) override { SetInputField(Value()); }

 private:
  static VornEngine::Task<> DropAsync(VornEngine::Ref<ObjectEditor> self, QvCommon::InterfaceRef<QvCommon::IQvE> editor,
                                      Reflection::Value item, const Reflection::TypeInfo* memberType);
  bool HasMixedValues() const;
  std::string TypeName(const Reflection::TypeInfo& type) const;
  void HideTypeSelector();
  void UpdateTypeSelectorState();
  // The full text in the input field; the name alone in the plain text.
  void ShowText(const std::string& text, const std::string& name);
  void SetHighlight(bool on);
  void OnDrop(VornEngine::UI::PointerEventData& eventData);
  void OnSelectClicked() { OnSelect(); }
  void AddDropHandler();
  void RemoveDropHandler();
  VornEngine::Delegate<void()> SelectHandler();
  VornEngine::Delegate<void(int)> TypeHandler();

  QvCommon::InterfaceRef<IEditorsMap> m_editorsMap;
  QvCommon::InterfaceRef<IObjectEditorLoader> m_loader;
  QvCommon::ILocalization* m_localization = nullptr;
  std::vector<const Reflection::TypeInfo*> m_allowedTypes;
  bool m_listening = false;
  VornEngine::ScopedConnection m_dropHandler;
};

}  // namespace Arbelt::DaRevadi
