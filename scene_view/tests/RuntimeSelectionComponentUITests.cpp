// The selectable element that reports gaining and losing the UI selection, and its stand-in background.

#include <gtest/gtest.h>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/RuntimeSelectionComponentUI.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;

class RuntimeSelectionComponentUITest : public SceneViewTest {
 protected:
  // An element on a new object; the background, when given, is set before the creation step runs.
  RuntimeSelectionComponentUI* MakeElement(const char* name, bool withBackground) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<UI::RectTransform>();
    object->SetActive(false);
    UI::Image* background = nullptr;
    if (withBackground) {
      SceneObject* child = SceneObject::Create("Background");
      child->AddComponent<UI::RectTransform>()->SetParent(object->Transform(), false);
      background = child->AddComponent<UI::Image>();
    }
    auto* element = object->AddComponent<RuntimeSelectionComponentUI>();
    // Has to be set before activation, which reads it; it is null when no background was asked
    // for.
    element->m_background = background;
    object->SetActive(true);
    return element;
  }
};

TEST_F(RuntimeSelectionComponentUITest, WithoutABackgroundItGetsAClearImageOfItsOwn) {
  RuntimeSelectionComponentUI* bare = MakeElement("Bare", false);
  auto* image = bare->SceneObject()->GetComponent<UI::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Color(), (Color{0, 0, 0, 0}));
  EXPECT_EQ(bare->m_background.Get(), nullptr) << "the field stays unset";

  RuntimeSelectionComponentUI* backed = MakeElement("Backed", true);
  // The background's image sits on the child, and GetComponent looks only at the element's own
  // object, so null means that no second image was added.
  EXPECT_EQ(backed->SceneObject()->GetComponent<UI::Image>(), nullptr);
}

TEST_F(RuntimeSelectionComponentUITest, GainingAndLosingTheUISelectionRaiseOneEventEach) {
  RuntimeSelectionComponentUI* element = MakeElement("Element", false);
  int selected = 0;
  int unselected = 0;
  element->Selected.Subscribe(std::function<void()>([&] { ++selected; }));
  element->Unselected.Subscribe(std::function<void()>([&] { ++unselected; }));

  UI::EventSystem* system = UI::EventSystem::Current();
  ASSERT_NE(system, nullptr);
  // The element is told of the selection by the event system, which changes its flag and raises
  // the first event. The direct call after it repeats the same value and raises nothing.
  system->SetSelectedObject(element->SceneObject());
  EXPECT_TRUE(element->IsSelected());
  element->SetIsSelected(true);
  EXPECT_EQ(selected, 1) << "unchanged: nothing raised";

  // Selecting null takes the selection away from the element. Setting false again afterwards
  // leaves the count at 1, just as repeating true did.
  system->SetSelectedObject(nullptr);
  EXPECT_FALSE(element->IsSelected());
  EXPECT_EQ(unselected, 1);
  element->SetIsSelected(false);
  EXPECT_EQ(unselected, 1);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
