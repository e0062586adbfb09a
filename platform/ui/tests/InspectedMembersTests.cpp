// The UI members the inspector's rows name, on the types that declare them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontStyles.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "testing/DeclaredMembers.h"
#include "testing/EngineTest.h"

namespace VornEngine::UI {
namespace {

// Adds nothing to the engine fixture; it gives these tests a suite name of their own.
class InspectedMembersTest : public Tavrin::Testing::EngineTest {};

// Keeps the order in which the type lists its entries, so comparing the result with a literal list
// checks the order as well as the names.
std::vector<std::string> EnumNames(const Reflection::TypeInfo& type) {
  std::vector<std::string> names;
  for (const auto& entry : type.EnumEntries()) names.push_back(entry.name);
  return names;
}

TEST_F(InspectedMembersTest, MembersAreNamedInLowerCamelCaseOnTheirDeclaringTypes) {
  // Each row gives the declaring type, the member and the member's type. Inherited members belong
  // under the base: padding is listed on LayoutGroup, not on HorizontalLayoutGroup. All three are
  // strings, so a renamed C++ member still compiles and shows up only when this test runs. Nested
  // types are joined with dots, as in "VornEngine.UI.Image.Type".
  Tavrin::Testing::ExpectDeclaredMembers({
      {"VornEngine.Canvas", "worldCamera", "VornEngine.Camera"},
      {"VornEngine.UI.Selectable", "transition", "VornEngine.UI.Selectable.Transition"},
      {"VornEngine.UI.Selectable", "targetGraphic", "VornEngine.UI.Graphic"},
      {"VornEngine.UI.Selectable", "colors", "VornEngine.UI.ColorBlock"},
      {"VornEngine.UI.Selectable", "navigation", "VornEngine.UI.Navigation"},
      {"VornEngine.UI.Navigation", "selectOnLeft", "VornEngine.UI.Selectable"},
      {"VornEngine.UI.ColorBlock", "colorMultiplier", "float"},
      {"VornEngine.UI.Button", "onClick", "VornEngine.UI.Button.ButtonClickedEvent"},
      {"VornEngine.UI.Toggle", "onValueChanged", "VornEngine.UI.Toggle.ToggleEvent"},
      {"VornEngine.UI.Toggle", "toggleTransition", "VornEngine.UI.Toggle.ToggleTransition"},
      {"VornEngine.UI.Toggle", "group", "VornEngine.UI.ToggleGroup"},
      {"VornEngine.UI.ToggleGroup", "allowSwitchOff", "bool"},
      {"VornEngine.UI.LayoutGroup", "padding", "VornEngine.RectOffset"},
      {"VornEngine.UI.LayoutGroup", "childAlignment", "VornEngine.TextAnchor"},
      {"VornEngine.UI.HorizontalOrVerticalLayoutGroup", "childScaleWidth", "bool"},
      {"VornEngine.UI.GridLayoutGroup", "spacing", "VornEngine.Vector2"},
      {"VornEngine.UI.GridLayoutGroup", "constraint", "VornEngine.UI.GridLayoutGroup.Constraint"},
      {"VornEngine.UI.LayoutElement", "flexibleHeight", "float"},
      {"VornEngine.UI.LayoutElement", "layoutPriority", "int"},
      {"VornEngine.UI.Graphic", "material", "VornEngine.Material"},
      {"VornEngine.UI.MaskableGraphic", "maskable", "bool"},
      {"VornEngine.UI.Image", "type", "VornEngine.UI.Image.Type"},
      {"VornEngine.UI.Image", "fillMethod", "VornEngine.UI.Image.FillMethod"},
      {"VornEngine.UI.Image", "fillClockwise", "bool"},
      {"VornEngine.UI.Text", "font", "VornEngine.UI.FontFace"},
      {"VornEngine.UI.Text", "fontStyle", "VornEngine.FontStyle"},
      {"VornEngine.UI.Text", "supportRichText", "bool"},
      {"VornEngine.UI.Text", "resizeTextForBestFit", "bool"},
      {"Vesk.Text.Vesk_Text", "font", "Vesk.Text.Vesk_FontAsset"},
      {"Vesk.Text.Vesk_Text", "fontStyle", "Vesk.Text.FontStyles"},
      {"Vesk.Text.Vesk_Text", "overflowMode", "Vesk.Text.TextOverflowModes"},
      {"Vesk.Text.Vesk_Text", "margin", "VornEngine.Vector4"},
      {"Vesk.Text.Vesk_Text", "isTextObjectScaleStatic", "bool"},
  });
  const Reflection::MethodInfo* nativeSize = Reflection::TypeOf<Image>().GetMethod("SetNativeSize");
  // An assertion that stops the test, since the next line dereferences the pointer.
  ASSERT_NE(nativeSize, nullptr);
  EXPECT_EQ(nativeSize->ParameterCount(), 0);

  EXPECT_EQ(EnumNames(Reflection::TypeOf<Image::FillMethod>()),
            (std::vector<std::string>{"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}));
  EXPECT_EQ(EnumNames(Reflection::TypeOf<Navigation::Mode>()),
            (std::vector<std::string>{"None", "Horizontal", "Vertical", "Automatic", "Explicit"}));
  // FontStyles values can be combined, while an image has exactly one type at a time.
  EXPECT_TRUE(Reflection::TypeOf<FontStyles>().IsFlags());
  EXPECT_FALSE(Reflection::TypeOf<Image::Type>().IsFlags());
}

TEST_F(InspectedMembersTest, PaddingIsReadAsACopyAndWrittenWhole) {
  auto* group = SceneObject::Create("Group")->AddComponent<HorizontalLayoutGroup>();
  // Wraps the pointer, so writes through this value reach the live component.
  Reflection::Value target(group);
  // Looked up on the base that declares it, then used on an object of a derived type.
  const Reflection::DataMemberInfo* padding = Reflection::TypeOf<LayoutGroup>().GetProperty("padding");
  Reflection::Value read = padding->GetValue(target);
  // Changes the value just read and nothing else. The group keeps its 0 until the whole offset is
  // written back, so an editor of one side has to read, change and write in that order.
  Reflection::TypeOf<RectOffset>().GetProperty("left")->SetValue(read, Reflection::Value(7));
  EXPECT_EQ(group->Padding().Left(), 0);  // a copy
  padding->SetValue(target, read);
  EXPECT_EQ(group->Padding().Left(), 7);
  // An empty value resets the property to a default offset. The 7 written before makes the reset
  // visible.
  padding->SetValue(target, Reflection::Value());
  EXPECT_EQ(group->Padding(), RectOffset());
}

// The events as properties: a copy of the stored calls, written back without touching run-time listeners.
TEST_F(InspectedMembersTest, EventPropertiesKeepTheRunTimeListeners) {
  auto* button = SceneObject::Create("Button")->AddComponent<Button>();
  int clicks = 0;
  // Added before the property is read, so the listener is in place during both the read and the
  // write.
  button->OnClick().AddListener(Button::ButtonClickedEvent::Listener::FromLambda([&] { ++clicks; }));
  Reflection::Value target(button);
  const Reflection::DataMemberInfo* onClick = Reflection::TypeOf<Button>().GetProperty("onClick");
  auto copy = onClick->GetValue(target).SharedAs<Button::ButtonClickedEvent>();
  // The copy is written back below, so a null one must end the test here.
  ASSERT_NE(copy, nullptr);
  // The click count tells the outcomes apart: 0 would mean the write replaced the whole event and
  // lost the listener, 2 that the listener was added a second time, and 1 that it was left alone.
  onClick->SetValue(target, Reflection::Value(copy));
  button->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  // The same name is registered both as a property and as an event, and the two lookups are
  // separate.
  EXPECT_NE(Reflection::TypeOf<Button>().GetEvent("onClick"), nullptr);
}

}  // namespace
}  // namespace VornEngine::UI
