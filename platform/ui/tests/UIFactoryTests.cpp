/*
 * Builds controls with UIFactory under a fresh canvas and inspects the resulting object trees:
 * names, child parts, references between components and the placement of the parts. A second
 * concern is reflection, where event and component types must be found by their full names. The
 * fixture supplies the canvas root and a path lookup that starts from a control, and tests that
 * read layout or the current event system tick the engine first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VornEventBase.h"
#include "testing/EngineTest.h"

namespace VornEngine::UI {
namespace {

class UIFactoryTest : public Tavrin::Testing::EngineTest {
 protected:
  // The base set-up runs first because creating a canvas needs the engine it prepares. The cast
  // relies on a canvas carrying a RectTransform.
  void SetUp() override {
    EngineTest::SetUp();
    root = static_cast<RectTransform*>(UIFactory::CreateCanvas()->Transform());
  }

  // The descendant at a "/"-separated path of child names, or null.
  static VornEngine::SceneObject* At(const Component& control, const std::string& path) {
    // Walks one name at a time. For "Fill Area/Fill", the slash at 9 yields "Fill Area", the start
    // moves to 10, and the next search finds no slash, so "Fill" is looked up as the last step. A
    // missing child makes t null and ends the loop.
    VornEngine::Transform* t = control.Transform();
    std::size_t start = 0;
    while (t && start <= path.size()) {
      const std::size_t end = path.find('/', start);
      t = t->Find(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return t ? t->SceneObject() : nullptr;
  }

  RectTransform* root = nullptr;
};

TEST_F(UIFactoryTest, ScaffoldingCarriesWhatEventsAndScalingNeed) {
  EXPECT_NE(root->SceneObject()->GetComponent<CanvasScaler>(), nullptr);
  EXPECT_NE(root->SceneObject()->GetComponent<GraphicRaycaster>(), nullptr);
  EventSystem* system = UIFactory::CreateEventSystem();
  EXPECT_NE(system->SceneObject()->GetComponent<StandaloneInputModule>(), nullptr);
  // The event system is checked as the current one only after a tick, which lets the new component
  // start.
  Tick();
  EXPECT_EQ(EventSystem::Current(), system);
}

TEST_F(UIFactoryTest, EveryControlHasItsDocumentedParts) {
  // A control already built, the name its object should have, and the paths of the parts it must
  // contain, relative to the control.
  struct Case {
    Component* control;
    std::string name;
    std::vector<std::string> parts;
  };
  // All the controls share one root, and some share a name, such as the two called "Dropdown".
  // Parts are therefore looked up from the control itself, never from the root.
  const std::vector<Case> cases = {
      {UIFactory::CreatePanel(root), "Panel", {}},
      {UIFactory::CreateImage(root), "Image", {}},
      {UIFactory::CreateText(root), "Text", {}},
      {UIFactory::CreatePackageText(root), "Text", {}},
      {UIFactory::CreateButton(root), "Button", {"Text"}},
      {UIFactory::CreateToggle(root), "Toggle", {"Background/Checkmark", "Label"}},
      {UIFactory::CreateSlider(root), "Slider", {"Background", "Fill Area/Fill", "Handle Slide Area/Handle"}},
      {UIFactory::CreateScrollbar(root), "Scrollbar", {"Sliding Area/Handle"}},
      {UIFactory::CreateDropdown(root), "Dropdown", {"Label", "Arrow"}},
      {UIFactory::CreatePackageDropdown(root), "Dropdown", {"Label", "Arrow"}},
      {UIFactory::CreateInputField(root), "InputField", {"Placeholder", "Text"}},
      {UIFactory::CreatePackageInputField(root), "InputField", {"Placeholder", "Text"}},
      {UIFactory::CreateScrollView(root), "Scroll View", {"Viewport/Content", "Scrollbar Horizontal", "Scrollbar Vertical"}},
      {UIFactory::CreateColorPicker(root), "Color Picker",
       {"Saturation Value/Handle", "Hue/Handle Slide Area/Handle", "Alpha/Handle Slide Area/Handle", "Swatch",
        "Hex/Text"}},
  };
  Tick();
  for (const Case& c : cases) {
    EXPECT_EQ(c.control->SceneObject()->Name(), c.name);
    EXPECT_EQ(c.control->Transform()->Parent(), root) << c.name;
    EXPECT_TRUE(c.control->SceneObject()->ActiveInHierarchy()) << c.name;
    for (const std::string& part : c.parts) EXPECT_NE(At(*c.control, part), nullptr) << c.name << " lacks " << part;
  }
}

TEST_F(UIFactoryTest, ControlsArriveWired) {
  Button* button = UIFactory::CreateButton(root, "OK");
  EXPECT_EQ(At(*button, "Text")->GetComponent<Text>()->GetText(), "OK");
  EXPECT_NE(button->TargetGraphic(), nullptr);

  Slider* slider = UIFactory::CreateSlider(root);
  // Compares object identity: the reference must point at this slider's own handle, not merely at
  // some object of the right kind.
  EXPECT_EQ(slider->HandleRect()->SceneObject(), At(*slider, "Handle Slide Area/Handle"));
  EXPECT_EQ(slider->FillRect()->SceneObject(), At(*slider, "Fill Area/Fill"));

  ScrollRect* view = UIFactory::CreateScrollView(root);
  EXPECT_EQ(view->Content()->SceneObject(), At(*view, "Viewport/Content"));
  EXPECT_NE(view->VerticalScrollbar(), nullptr);

  InputField* field = UIFactory::CreateInputField(root);
  EXPECT_EQ(field->TextComponent()->SceneObject(), At(*field, "Text"));

  Dropdown* dropdown = UIFactory::CreateDropdown(root);
  Tick();
  // A new dropdown comes with three sample options, and its caption shows the first of them
  // without any selection being made.
  EXPECT_EQ(dropdown->Options().size(), 3u);
  EXPECT_EQ(dropdown->CaptionText()->GetText(), "Option A");
  EXPECT_TRUE(dropdown->Template()->SceneObject()->IsTemplate()) << "the list's pattern lies outside the scene";
}

// A check box in a row taller than its box (a settings row) keeps the box on its label's line: pinned to the top,
// it sat above the caption's centre.
TEST_F(UIFactoryTest, ACheckBoxCentresItsBoxOnItsLabelInATallRow) {
  // Corners 0 and 2 are diagonally opposite, so the mean of their y values is the vertical centre
  // in world space, whatever the parent or pivot.
  const auto middle = [](const VornEngine::SceneObject& part) {
    std::array<Vector3, 4> corners;
    part.GetComponent<RectTransform>()->GetWorldCorners(corners);
    return (corners[0].y + corners[2].y) / 2;
  };
  Toggle* box = UIFactory::CreateCheckBox(root, "Snap");
  // Makes the row 36 units high, which gives the box room to sit off centre if it were anchored to
  // an edge.
  static_cast<RectTransform*>(box->Transform())->SetSizeDelta({160, 36});
  // Corners are read only after a tick, when the new size has reached the children.
  Tick();
  EXPECT_NEAR(middle(*At(*box, "Background")), middle(*box->SceneObject()), 0.5f);
  EXPECT_NEAR(middle(*At(*box, "Label")), middle(*box->SceneObject()), 1.0f);
}

// The arrow points down (its lower middle drawn, its lower corners bare); every drop-down shares the one picture.
TEST_F(UIFactoryTest, ADropdownShowsADrawnArrowAndItsRowsACheckMark) {
  Dropdown* first = UIFactory::CreateDropdown(root);
  Vesk_Dropdown* second = UIFactory::CreatePackageDropdown(root);
  Sprite* arrow = At(*first, "Arrow")->GetComponent<Image>()->Sprite();
  ASSERT_NE(arrow, nullptr);
  // Pointer equality, so the second dropdown must reuse the same sprite and not an identical copy.
  EXPECT_EQ(At(*second, "Arrow")->GetComponent<Image>()->Sprite(), arrow);
  const Texture2D& picture = *arrow->Texture();
  const int size = picture.Width();
  // Rows count from the bottom. In a picture 20 pixels wide the samples would be (10, 8), inside
  // the arrow, then (5, 8), beside its narrowing sides, and (10, 4), below its tip. The width also
  // scales the row, which takes the picture to be square.
  EXPECT_GT(picture.GetPixel(size / 2, size * 2 / 5).a, 0.9f);
  EXPECT_EQ(picture.GetPixel(size / 4, size * 2 / 5).a, 0.0f);
  EXPECT_EQ(picture.GetPixel(size / 2, size / 5).a, 0.0f);
  // The row is a pattern inside the template, so it can be examined without opening the list.
  Transform* item = first->Template()->Find("Viewport")->Find("Content")->Find("Item");
  EXPECT_NE(item->Find("Item Checkmark")->SceneObject()->GetComponent<Image>()->Sprite(), nullptr);
}

TEST_F(UIFactoryTest, EveryWidgetEventKindIsConstructibleFromItsRegisteredName) {
  // Event types nested in a widget are registered under the widget's full name followed by their
  // own, and the lookup needs the exact spelling.
  const std::vector<std::string> kinds = {
      "VornEngine.UI.Button.ButtonClickedEvent",      "VornEngine.UI.Toggle.ToggleEvent",
      "VornEngine.UI.Dropdown.DropdownEvent",         "VornEngine.UI.Scrollbar.ScrollEvent",
      "VornEngine.UI.ScrollRect.ScrollRectEvent",     "VornEngine.UI.MaskableGraphic.CullStateChangedEvent",
      "VornEngine.UI.Slider.SliderEvent",             "VornEngine.UI.InputField.OnChangeEvent",
      "VornEngine.UI.InputField.SubmitEvent",         "Vesk.Text.Vesk_Dropdown.DropdownEvent",
      "Vesk.Text.Vesk_InputField.OnChangeEvent",      "Vesk.Text.Vesk_InputField.SubmitEvent",
      "VornEngine.UI.ColorSquare.SquareEvent",        "VornEngine.UI.ColorPicker.ColorChangedEvent",
  };
  for (const std::string& kind : kinds) {
    const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(kind);
    // Ends the test at the first unknown name, because the lines below use the type pointer.
    ASSERT_NE(type, nullptr) << kind;
    const Reflection::Value made = type->Create();
    // The created value must report the very type that was looked up, not a base of it; the next
    // check then confirms that it can be viewed as the common event base.
    EXPECT_EQ(made.Type(), type) << kind;
    EXPECT_NE(made.As<VornEventBase>(), nullptr) << kind << " is an event";
  }
  const Reflection::TypeInfo* clicked = Reflection::Registry::FindTypeByFullName("VornEngine.UI.Button.ButtonClickedEvent");
  ASSERT_NE(clicked->BaseType(), nullptr);
  // The direct base is compared by name: the click event derives from the event without
  // parameters.
  EXPECT_EQ(clicked->BaseType()->FullName(), "VornEngine.Events.VornEvent") << "the click event is a parameterless one";

  for (const char* component : {"VornEngine.UI.Dropdown", "VornEngine.UI.InputField", "Vesk.Text.Vesk_Dropdown",
                                "Vesk.Text.Vesk_InputField"}) {
    const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(component);
    ASSERT_NE(type, nullptr) << component;
    // Finding the name is not enough: the type must also be flagged as a component.
    EXPECT_TRUE(type->IsComponent()) << component;
  }
}

}  // namespace
}  // namespace VornEngine::UI
