#include "platform/ui/RegisterWidgetTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "platform/ui/Vesk_InputField.h"

namespace VornEngine::UI {
namespace {
constexpr const char* kUI = "VornEngine.UI";
constexpr const char* kPackage = "Vesk.Text";

EngineTypeOptions Named(const char* fullName, std::vector<std::type_index> required = {typeid(RectTransform)}) {
  return EngineTypeOptions{.fullName = fullName, .moduleName = kUI, .requiredComponents = std::move(required)};
}

void RegisterComponents() {
  RegisterComponentType<Selectable, UIBehaviour>(Named("VornEngine.UI.Selectable"));
  RegisterComponentType<Button, Selectable>(Named("VornEngine.UI.Button"));
  RegisterComponentType<Toggle, Selectable>(Named("VornEngine.UI.Toggle"));
  RegisterComponentType<Slider, Selectable>(Named("VornEngine.UI.Slider"));
  RegisterComponentType<Scrollbar, Selectable>(Named("VornEngine.UI.Scrollbar"));
  RegisterComponentType<ScrollRect, UIBehaviour>(Named("VornEngine.UI.ScrollRect"));
  RegisterComponentType<ToggleGroup, UIBehaviour>(Named("VornEngine.UI.ToggleGroup", {}));
  RegisterComponentType<Dropdown, Selectable>(Named("VornEngine.UI.Dropdown"));
  RegisterComponentType<Vesk_Dropdown, Selectable>(Named("Vesk.Text.Vesk_Dropdown"));
  RegisterComponentType<InputField, Selectable>(Named("VornEngine.UI.InputField"));
  RegisterComponentType<Vesk_InputField, Selectable>(Named("Vesk.Text.Vesk_InputField"));
}

// Every kind of widget event, so that a stored event comes back as its own kind from its type name.
template <class Event, class Base = VornEventBase>
void EventKind(Reflection::ModuleBuilder& module, const char* ns, const char* name) {
  module.Class<Event>(ns, name).template Base<Base>();
}

void RegisterEvents(Reflection::ModuleBuilder& module) {
  EventKind<Button::ButtonClickedEvent, VornEvent<>>(module, kUI, "Button.ButtonClickedEvent");
  EventKind<Toggle::ToggleEvent>(module, kUI, "Toggle.ToggleEvent");
  EventKind<Dropdown::DropdownEvent>(module, kUI, "Dropdown.DropdownEvent");
  EventKind<Scrollbar::ScrollEvent>(module, kUI, "Scrollbar.ScrollEvent");
  EventKind<ScrollRect::ScrollRectEvent>(module, kUI, "ScrollRect.ScrollRectEvent");
  EventKind<MaskableGraphic::CullStateChangedEvent>(module, kUI, "MaskableGraphic.CullStateChangedEvent");
  EventKind<Slider::SliderEvent>(module, kUI, "Slider.SliderEvent");
  EventKind<InputField::OnChangeEvent>(module, kUI, "InputField.OnChangeEvent");
  EventKind<InputField::SubmitEvent>(module, kUI, "InputField.SubmitEvent");
  EventKind<Vesk_Dropdown::DropdownEvent>(module, kPackage, "Vesk_Dropdown.DropdownEvent");
  EventKind<Vesk_InputField::OnChangeEvent>(module, kPackage, "Vesk_InputField.OnChangeEvent");
  EventKind<Vesk_InputField::SubmitEvent>(module, kPackage, "Vesk_InputField.SubmitEvent");
}
}  // namespace

void RegisterWidgetTypes() {
  RegisterComponents();
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kUI);
  RegisterEvents(module);
}

}  // namespace VornEngine::UI
