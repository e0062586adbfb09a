/*
 * Checks that UI widgets can be bound by member and event names through the registry. A boxed
 * widget gives its run-time type, the type gives the property or event, and that reaches the real
 * member on the widget. Later tests add syncs, which copy a value when told to, and watchers,
 * which tell them when. The watcher callbacks capture locals by reference, so each watcher is
 * declared after what it uses and is destroyed first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/binding/BindingException.h"
#include "platform/binding/EventWatcher.h"
#include "platform/binding/PropertyEndPoint.h"
#include "platform/binding/PropertySync.h"
#include "platform/binding/tests/BindingTest.h"
#include "platform/engine/Color.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/EventInfo.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/OptionData.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "platform/ui/Vesk_InputField.h"

namespace BindingTests {
namespace {

using Reflection::Value;
using VornEngine::Color;
namespace UI = VornEngine::UI;

using WidgetBindingTest = BindingTest;

struct MemberCase {
  const char* property;
  std::function<VornEngine::Component*(VornEngine::SceneObject&)> add;
  Value written;
};

TEST_F(WidgetBindingTest, EachBindableWidgetMemberIsReadAndWrittenByName) {
  // The widget type travels in an empty type_identity value and is recovered with decltype, which
  // spares each row a lambda of its own.
  auto add = [](auto tag) {
    return [](VornEngine::SceneObject& object) -> VornEngine::Component* {
      return object.AddComponent<typename decltype(tag)::type>();
    };
  };
  const std::vector<UI::OptionData> options = {UI::OptionData("Planar"), UI::OptionData("Box")};
  const std::vector<MemberCase> cases = {
      {"interactable", add(std::type_identity<UI::Button>{}), Value(false)},
      {"isOn", add(std::type_identity<UI::Toggle>{}), Value(false)},
      {"maxValue", add(std::type_identity<UI::Slider>{}), Value(4.0f)},
      {"minValue", add(std::type_identity<UI::Slider>{}), Value(-2.0f)},
      {"value", add(std::type_identity<UI::Slider>{}), Value(0.5f)},
      {"wholeNumbers", add(std::type_identity<UI::Slider>{}), Value(true)},
      {"text", add(std::type_identity<UI::InputField>{}), Value("typed")},
      {"text", add(std::type_identity<UI::Vesk_InputField>{}), Value("typed")},
      {"text", add(std::type_identity<UI::Text>{}), Value("label")},
      {"text", add(std::type_identity<UI::TyxoVui>{}), Value("label")},  // a Vesk_Text
      {"color", add(std::type_identity<UI::Image>{}), Value(Color(0.25f, 0.5f, 0.75f, 1))},
      {"options", add(std::type_identity<UI::Dropdown>{}), Value(options)},
      {"options", add(std::type_identity<UI::Vesk_Dropdown>{}), Value(options)},
  };
  for (const MemberCase& test : cases) {
    VornEngine::Component* widget = test.add(*Object("Widget"));
    // The pointer is a plain Component*, so the box has to report the run-time type for members
    // such as isOn to be found.
    Value target(widget);
    SCOPED_TRACE(target.Type()->FullName() + "." + test.property);
    const Reflection::DataMemberInfo* property = target.Type()->GetProperty(test.property);
    ASSERT_NE(property, nullptr);
    ASSERT_TRUE(property->CanWrite());
    property->SetValue(target, test.written);
    EXPECT_EQ(property->GetValue(target), test.written);
  }
}

TEST_F(WidgetBindingTest, ADropdownOptionIsARecordWithNamedMembers) {
  Value option(UI::OptionData("Sphere"));
  const Reflection::TypeInfo& type = *option.Type();
  EXPECT_EQ(type.FullName(), "VornEngine.UI.Dropdown.OptionData");
  // The write goes to the record held in the box, so option itself changes from Sphere to
  // Cylinder.
  type.GetProperty("text")->SetValue(option, Value("Cylinder"));
  EXPECT_EQ(option.Get<UI::OptionData>().Text(), "Cylinder");
  // The list is empty, so its type name must come from the element type and not from an item.
  EXPECT_EQ(Value(std::vector<UI::OptionData>{}).Type()->FullName(), "List<VornEngine.UI.Dropdown.OptionData>");
}

TEST_F(WidgetBindingTest, ColoursTravelBoxedWithTheirFields) {
  Value colour(Color(0.1f, 0.2f, 0.3f, 0.4f));
  const Reflection::TypeInfo& type = *colour.Type();
  EXPECT_EQ(type.FullName(), "VornEngine.Color");
  // A field write touches one channel of the boxed colour: g goes from 0.2 to 0.9 and the other
  // three stay.
  type.GetField("g")->SetValue(colour, Value(0.9f));
  EXPECT_EQ(colour.Get<Color>(), Color(0.1f, 0.9f, 0.3f, 0.4f));
}

TEST_F(WidgetBindingTest, AToggleFollowsAViewModelAndAnInputFieldBindsBothWays) {
  auto model = std::make_shared<PanelViewModel>();
  auto* toggle = Object("Toggle")->AddComponent<UI::Toggle>();
  std::vector<bool> raised;
  toggle->OnValueChanged().AddListener(VornEngine::Delegate<void(bool)>::FromLambda([&](bool on) {
    raised.push_back(on);
  }));
  Binding::PropertySync toToggle(
      Binding::PropertyEndPoint(Value(model), "IsOn", nullptr, nullptr, Binding::EndPointKind::ViewModel, toggle),
      Binding::PropertyEndPoint(Value(toggle), "isOn", nullptr, nullptr, Binding::EndPointKind::View, toggle));
  Binding::PropertyWatcher follow = toToggle.Source().Watch([&] { toToggle.SyncFromSource(); });
  // Copies the model's starting false. The list expected below holds a single true, so this first
  // write must raise no event on the toggle.
  toToggle.SyncFromSource();
  model->SetIsOn(true);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(raised, (std::vector<bool>{true}));  // the widget's own event, written through the registry

  auto* field = Object("Field")->AddComponent<UI::InputField>();
  Binding::PropertySync text(
      Binding::PropertyEndPoint(Value(model), "Title", nullptr, nullptr, Binding::EndPointKind::ViewModel, field),
      Binding::PropertyEndPoint(Value(field), "text", nullptr, nullptr, Binding::EndPointKind::View, field));
  Binding::PropertyWatcher fromModel = text.Source().Watch([&] { text.SyncFromSource(); });
  Binding::EventWatcher fromField(Value(field), "onValueChanged", [&] { text.SyncFromDestination(); });
  // The model's notice writes the field, and the field's own event may write the same text back.
  // SetTitle raises nothing for an equal title, so the round trip ends there.
  model->SetTitle("from the model");
  EXPECT_EQ(field->Text(), "from the model");
  field->SetText("typed by the user");
  EXPECT_EQ(model->Title(), "typed by the user");
}

TEST_F(WidgetBindingTest, UIEventsAreWatchedByNameAndEachWatcherRemovesOnlyItsOwnListener) {
  auto* button = Object("Button")->AddComponent<UI::Button>();
  auto* toggle = Object("Toggle")->AddComponent<UI::Toggle>();
  int clicks = 0, changes = 0, others = 0;
  toggle->OnValueChanged().AddListener(VornEngine::Delegate<void(bool)>::FromLambda([&](bool) { ++others; }));
  Binding::EventWatcher onClick(Value(button), "onClick", [&] { ++clicks; });
  Binding::EventWatcher onChange(Value(toggle), "onValueChanged", [&] { ++changes; });
  button->OnClick().Invoke();
  toggle->SetIsOn(!toggle->IsOn());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 1);
  onChange.Dispose();
  // This second flip reaches the plain listener, taking others to 2, while the disposed watcher
  // leaves changes at 1.
  toggle->SetIsOn(!toggle->IsOn());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(others, 2);  // the toggle's other listener stays

  const Reflection::EventInfo* event = Value(button).Type()->GetEvent("onClick");
  ASSERT_NE(event, nullptr);
  ASSERT_NE(event->EventType(), nullptr);
  EXPECT_EQ(event->EventType()->FullName(), "VornEngine.UI.Button.ButtonClickedEvent");
  // EventObject gives the address of the button's own event, not of a copy, so a listener added
  // through it lands on the real one.
  EXPECT_EQ(event->EventObject(Value(button)), static_cast<void*>(&button->OnClick()));
  // Asked about an instance of another type, the event answers null instead of a bad address.
  EXPECT_EQ(Value(button).Type()->GetEvent("onClick")->EventObject(Value(toggle)), nullptr);

  try {
    // The lookup happens in the constructor, so an absent name fails at once, with the event and
    // the component's full type name in the message.
    Binding::EventWatcher missing(Value(toggle), "onClick", [] {});
    ADD_FAILURE() << "a missing event was found";
  } catch (const Binding::BindingException& e) {
    EXPECT_STREQ(e.what(), "Could not bind to event \"onClick\" on component \"VornEngine.UI.Toggle\".");
  }
  // The button has to be gone before Dispose runs, which leaves the watcher outliving the event it
  // listens to.
  VornEngine::Object::DestroyImmediate(button->SceneObject());
  onClick.Dispose();  // after the button died: nothing
}

}  // namespace
}  // namespace BindingTests
