/*
 * Makes the toolkit's controls known to the engine and to the reflection registry. The component
 * classes go first, each with its base and the components it requires. One module builder then
 * adds what is looked up by name: event kinds, bindable members, inspector members and the value
 * records of saved files. Several classes are opened in more than one step and gain further
 * members each time, so the members of one control are spread over the steps. Nothing is kept
 * here; the results live in the registries.
 */
#include "platform/ui/RegisterWidgetTypes.h"

#include <memory>

#include "platform/engine/ComponentRegistration.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/AnimationTriggers.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ColorSquare.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/OptionData.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteState.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VeskTextOptions.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "platform/ui/Vesk_FontAsset.h"
#include "platform/ui/Vesk_InputField.h"

namespace VornEngine::UI {
namespace {
constexpr const char* kUI = "VornEngine.UI";
// Used as a namespace, not as a module: the types under it are added through the same kUI module
// builder as the rest.
constexpr const char* kPackage = "Vesk.Text";

// Builds the options for one component. Leaving out the second argument requires a RectTransform
// beside the component; passing {} requires nothing. The module is kUI even for names that begin
// with Vesk.Text, which agrees with the single module that RegisterWidgetTypes opens.
EngineTypeOptions WidgetNamed(const char* fullName, std::vector<std::type_index> required = {typeid(RectTransform)}) {
  return EngineTypeOptions{.fullName = fullName, .moduleName = kUI, .requiredComponents = std::move(required)};
}

// Each line pairs a class with its direct base. Selectable stands first because the buttons,
// toggles, sliders, bars, drop-downs and input fields below name it as theirs. A new control
// belongs here before its members are described in the later steps.
void RegisterComponents() {
  RegisterComponentType<Selectable, UIBehaviour>(WidgetNamed("VornEngine.UI.Selectable"));
  RegisterComponentType<Button, Selectable>(WidgetNamed("VornEngine.UI.Button"));
  RegisterComponentType<Toggle, Selectable>(WidgetNamed("VornEngine.UI.Toggle"));
  RegisterComponentType<Slider, Selectable>(WidgetNamed("VornEngine.UI.Slider"));
  RegisterComponentType<Scrollbar, Selectable>(WidgetNamed("VornEngine.UI.Scrollbar"));
  RegisterComponentType<ScrollRect, UIBehaviour>(WidgetNamed("VornEngine.UI.ScrollRect"));
  // The empty list overrides the RectTransform default: a toggle group only ties toggles together,
  // so it can sit on an object without a rectangle.
  RegisterComponentType<ToggleGroup, UIBehaviour>(WidgetNamed("VornEngine.UI.ToggleGroup", {}));
  RegisterComponentType<Dropdown, Selectable>(WidgetNamed("VornEngine.UI.Dropdown"));
  RegisterComponentType<Vesk_Dropdown, Selectable>(WidgetNamed("Vesk.Text.Vesk_Dropdown"));
  RegisterComponentType<InputField, Selectable>(WidgetNamed("VornEngine.UI.InputField"));
  RegisterComponentType<Vesk_InputField, Selectable>(WidgetNamed("Vesk.Text.Vesk_InputField"));
  RegisterComponentType<ColorSquare, UIBehaviour>(WidgetNamed("VornEngine.UI.ColorSquare"));
  RegisterComponentType<ColorPicker, UIBehaviour>(WidgetNamed("VornEngine.UI.ColorPicker"));
}

// Every kind of widget event, so that a stored event comes back as its own kind from its type name.
template <class Event, class Base = VornEventBase>
void EventKind(Reflection::ModuleBuilder& module, const char* ns, const char* name) {
  // The template keyword is required because the builder's type depends on Event; without it the
  // compiler would read the following angle bracket as a less-than sign.
  module.Class<Event>(ns, name).template Base<Base>();
}

// A nested event is named with its owner and a dot, as in "Toggle.ToggleEvent". The owner keeps
// kinds with the same short name apart: both drop-downs have a DropdownEvent and both input fields
// a SubmitEvent, and they also differ by namespace. Stored events are found again through these
// strings, so renaming one cuts off the data already saved under it.
void RegisterEvents(Reflection::ModuleBuilder& module) {
  // The one kind that names a base of its own, the event without arguments; the others take the
  // VornEventBase default.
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
  EventKind<ColorSquare::SquareEvent>(module, kUI, "ColorSquare.SquareEvent");
  EventKind<ColorPicker::ColorChangedEvent>(module, kUI, "ColorPicker.ColorChangedEvent");
}
// The navigation and colour records a selectable holds, with the members its rows edit.
void RegisterNavigationAndColors(Reflection::ModuleBuilder& module) {
  // The strings are the names the values go by in the registry, so they must stay in step with the
  // enumerators. The enum is described before the struct whose mode property uses it.
  module.Enum<Navigation::Mode>(kUI, "Navigation.Mode",
                                {{"None", Navigation::Mode::None},
                                 {"Horizontal", Navigation::Mode::Horizontal},
                                 {"Vertical", Navigation::Mode::Vertical},
                                 {"Automatic", Navigation::Mode::Automatic},
                                 {"Explicit", Navigation::Mode::Explicit}});
  module.Struct<Navigation>(kUI, "Navigation")
      .Property("mode", &Navigation::GetMode, &Navigation::SetMode)
      .Property("selectOnUp", &Navigation::SelectOnUp, &Navigation::SetSelectOnUp)
      .Property("selectOnDown", &Navigation::SelectOnDown, &Navigation::SetSelectOnDown)
      .Property("selectOnLeft", &Navigation::SelectOnLeft, &Navigation::SetSelectOnLeft)
      .Property("selectOnRight", &Navigation::SelectOnRight, &Navigation::SetSelectOnRight);
  module.Struct<ColorBlock>(kUI, "ColorBlock")
      .Property("normalColor", &ColorBlock::NormalColor, &ColorBlock::SetNormalColor)
      .Property("highlightedColor", &ColorBlock::HighlightedColor, &ColorBlock::SetHighlightedColor)
      .Property("pressedColor", &ColorBlock::PressedColor, &ColorBlock::SetPressedColor)
      .Property("selectedColor", &ColorBlock::SelectedColor, &ColorBlock::SetSelectedColor)
      .Property("disabledColor", &ColorBlock::DisabledColor, &ColorBlock::SetDisabledColor)
      .Property("colorMultiplier", &ColorBlock::ColorMultiplier, &ColorBlock::SetColorMultiplier)
      .Property("fadeDuration", &ColorBlock::FadeDuration, &ColorBlock::SetFadeDuration);
}

// The submit event's accessor, told apart from the submit handler of the same name.
template <class Field>
auto SubmitEventOf() {
  using Event = typename Field::SubmitEvent;
  // OnSubmit names several functions, so its address alone is ambiguous. The cast picks the
  // overload that takes no arguments and returns the event by reference; the handler has another
  // signature and drops out. Both input field classes follow this pattern, which is why the event
  // type is taken from Field.
  return static_cast<Event& (Field::*)()>(&Field::OnSubmit);
}

// An event's own accessor, not the const one the serializer reads through.
template <class Owner, class Event>
auto MutableEventOf(Event& (Owner::*event)()) {
  // The work is done by the parameter type. Given an overloaded accessor such as
  // &Toggle::OnValueChanged, deduction can match only the non-const overload, so the caller gets
  // that pointer without spelling out a cast. Accessors passed straight to Event below do not need
  // this help.
  return event;
}

// The members and events views bind by name, in the toolkit's own lower-camel names. The setters raise the
// widgets' own change events, also when written through the registry. Events are registered as events, never as
// fields or properties: a read would copy the event without its run-time listeners.
void RegisterBindableMembers(Reflection::ModuleBuilder& module) {
  // Comes after RegisterComponents and before the first Class call on a component, because the
  // calls below describe classes that were registered with the engine a moment ago.
  Reflection::Registry::SyncEngineTypes();
  // Members are added here on the class that declares them: interactable is listed once, on
  // Selectable, and not again on the button, toggle or slider that derive from it.
  module.Class<Selectable>(kUI, "Selectable")
      .Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
  module.Class<Button>(kUI, "Button").Event("onClick", MutableEventOf(&Button::OnClick));
  module.Class<Toggle>(kUI, "Toggle")
      .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
      .Event("onValueChanged", MutableEventOf(&Toggle::OnValueChanged));
  // A view that binds value usually binds the limits as well, so all four settings go through
  // their setters rather than to the stored numbers.
  module.Class<Slider>(kUI, "Slider")
      .Property("value", &Slider::Value, &Slider::SetValue)
      .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
      .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
      .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
      .Event("onValueChanged", &Slider::OnValueChanged);
  module.Class<ScrollRect>(kUI, "ScrollRect")
      .Event("onValueChanged", MutableEventOf(&ScrollRect::OnValueChanged));
  module.Class<InputField>(kUI, "InputField")
      .Property("text", &InputField::Text, &InputField::SetText)
      .Event("onValueChanged", &InputField::OnValueChanged)
      .Event("onEndEdit", &InputField::OnEndEdit)
      .Event("onSubmit", SubmitEventOf<InputField>());
  module.Class<Vesk_InputField>(kPackage, "Vesk_InputField")
      .Property("text", &Vesk_InputField::Text, &Vesk_InputField::SetText)
      .Event("onValueChanged", &Vesk_InputField::OnValueChanged)
      .Event("onEndEdit", &Vesk_InputField::OnEndEdit)
      .Event("onSubmit", SubmitEventOf<Vesk_InputField>());
  // The option record both drop-down kinds share, so a view model can hand a drop-down its whole list.
  module.Struct<OptionData>(kUI, "Dropdown.OptionData")
      .Property("text", &OptionData::Text, &OptionData::SetText)
      .Property("image", &OptionData::Image, &OptionData::SetImage);
  // The list type is described after its element and before the two options properties that carry
  // such lists, so both drop-downs share one description.
  module.List<OptionData>();
  module.Class<Dropdown>(kUI, "Dropdown")
      .Property("value", &Dropdown::Value, &Dropdown::SetValue)
      .Property("options", &Dropdown::Options, &Dropdown::SetOptions)
      .Event("onValueChanged", MutableEventOf(&Dropdown::OnValueChanged));
  module.Class<Vesk_Dropdown>(kPackage, "Vesk_Dropdown")
      .Property("value", &Vesk_Dropdown::Value, &Vesk_Dropdown::SetValue)
      .Property("options", &Vesk_Dropdown::Options, &Vesk_Dropdown::SetOptions)
      .Event("onValueChanged", MutableEventOf(&Vesk_Dropdown::OnValueChanged));
  module.Class<ColorPicker>(kUI, "ColorPicker").Event("onColorChanged", &ColorPicker::OnColorChanged);
}

// An event as a value: a copy of its stored listener calls, written back whole (the run-time listeners stay). The
// widgets hand their events out through non-const accessors only; the read copies and changes nothing.
template <class Owner, class Event>
void EventProperty(Reflection::ClassBuilder<Owner>& type, const char* name, Event& (Owner::*event)(),
                   void (Owner::*setEvent)(const Event&)) {
  // The lambdas capture the member pointers by value, so they stay usable after this function
  // returns. The read hands out a new shared copy each time, so editing that copy leaves the
  // widget alone until it is passed back to the setter. A null value is written as a
  // default-constructed event, which clears the stored calls instead of dereferencing null.
  type.Property(
      name, [event](const Owner& owner) { return std::make_shared<Event>((const_cast<Owner&>(owner).*event)()); },
      [setEvent](Owner& owner, const std::shared_ptr<Event>& value) {
        (owner.*setEvent)(value ? *value : Event());
      });
}

// The members the inspector's selectable, button, toggle and toggle-group rows name: lower camel case of the
// accessor, a leading "Get" dropped. The events are also properties here, read as copies, so the event editor
// edits their stored calls.
void RegisterInspectedMembers(Reflection::ModuleBuilder& module) {
  // As with the navigation mode, the enum's names are in place before the transition property that
  // refers to them.
  module.Enum<Selectable::Transition>(kUI, "Selectable.Transition",
                                      {{"None", Selectable::Transition::None},
                                       {"ColorTint", Selectable::Transition::ColorTint},
                                       {"SpriteSwap", Selectable::Transition::SpriteSwap},
                                       {"Animation", Selectable::Transition::Animation}});
  // Opens Selectable a second time: interactable came from RegisterBindableMembers, and these four
  // join it. Note that Selectable::Navigation is an accessor here, while plain Navigation is the
  // record it deals in.
  module.Class<Selectable>(kUI, "Selectable")
      .Property("navigation", &Selectable::Navigation, &Selectable::SetNavigation)
      .Property("transition", &Selectable::GetTransition, &Selectable::SetTransition)
      .Property("colors", &Selectable::Colors, &Selectable::SetColors)
      .Property("targetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic);
  // Kept in a named local because EventProperty takes the builder by non-const reference and
  // deduces Owner from it. From here on onClick exists twice on Button, as an event for listeners
  // and as a property for the stored calls, so a change to its name has to be made in both places.
  auto button = module.Class<Button>(kUI, "Button");
  EventProperty(button, "onClick", &Button::OnClick, &Button::SetOnClick);
  module.Enum<Toggle::ToggleTransition>(kUI, "Toggle.ToggleTransition",
                                        {{"None", Toggle::ToggleTransition::None},
                                         {"Fade", Toggle::ToggleTransition::Fade}});
  auto toggle = module.Class<Toggle>(kUI, "Toggle")
                    .Property("toggleTransition", &Toggle::GetToggleTransition, &Toggle::SetToggleTransition)
                    .Property("graphic", &Toggle::Graphic, &Toggle::SetGraphic)
                    .Property("group", &Toggle::Group, &Toggle::SetGroup);
  // Follows the same double registration as the button: the event of this name was added in
  // RegisterBindableMembers, and this property gives the event editor its copy.
  EventProperty(toggle, "onValueChanged", &Toggle::OnValueChanged, &Toggle::SetOnValueChanged);
  module.Class<ToggleGroup>(kUI, "ToggleGroup")
      .Property("allowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

// The settings a selectable, a layout group and a text hold, which saved files carry as value records: the plain
// ones by value, the animation triggers and the rectangle offset as objects.
void RegisterSavedValues(Reflection::ModuleBuilder& module) {
  RegisterNavigationAndColors(module);
  // Registered by name alone, with no members listed, so looking up a single member by name finds
  // nothing added here. The gradient and the font asset settings further down are treated the same
  // way.
  module.Struct<SpriteState>(kUI, "SpriteState");
  // Uses Field with pointers to data members, since the triggers are plain public members; the
  // other records in this step go through getter and setter pairs.
  module.Class<AnimationTriggers>(kUI, "AnimationTriggers")
      .Field("normalTrigger", &AnimationTriggers::normalTrigger)
      .Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger)
      .Field("pressedTrigger", &AnimationTriggers::pressedTrigger)
      .Field("selectedTrigger", &AnimationTriggers::selectedTrigger)
      .Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
  // The namespace is "VornEngine" and not kUI, so this record's full name differs from its
  // neighbours' although it is added through the same module.
  module.Class<RectOffset>("VornEngine", "RectOffset")
      .Property("left", &RectOffset::Left, &RectOffset::SetLeft)
      .Property("right", &RectOffset::Right, &RectOffset::SetRight)
      .Property("top", &RectOffset::Top, &RectOffset::SetTop)
      .Property("bottom", &RectOffset::Bottom, &RectOffset::SetBottom);
  module.Struct<VertexGradient>(kPackage, "VertexGradient");
  module.Struct<FontAssetCreationSettings>(kPackage, "FontAssetCreationSettings");
}
}  // namespace

void RegisterWidgetTypes() {
  // Components must come first, because the steps after it open the same classes by type and add
  // members to them. The one builder is passed by reference through the remaining steps, so they
  // all write to the kUI module.
  RegisterComponents();
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kUI);
  RegisterEvents(module);
  RegisterBindableMembers(module);
  RegisterInspectedMembers(module);
  RegisterSavedValues(module);
}

}  // namespace VornEngine::UI
