/*
 * Checks the helper that adds and removes listeners on an event picked by a selector, for controls
 * given as a plain pointer or as a Ref. One test invokes the events and watches the listeners'
 * effects, the other passes controls that are null or destroyed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "testing/EngineTest.h"
#include "ui_controls/VornEventHelper.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::UI::Button;
using VornEngine::UI::Slider;

class VornEventHelperTest : public Tavrin::Testing::EngineTest {};

TEST_F(VornEventHelperTest, AddsAndRemovesListenersOfTheSelectedEvent) {
  auto* button = VornEngine::SceneObject::Create("Button")->AddComponent<Button>();
  int clicks = 0;
  // Kept in a variable because removal needs the same listener that was added.
  const Button::ButtonClickedEvent::Listener onClick = Button::ButtonClickedEvent::Listener::FromLambda([&] { ++clicks; });
  // The selector spells out its reference return type; a plain lambda would return by value and
  // not hand over the button's own event.
  VornEventHelper::AddListener(button, [](Button& b) -> auto& { return b.OnClick(); }, onClick);
  button->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  VornEventHelper::RemoveListener(VornEngine::Ref<Button>(button), [](Button& b) -> auto& { return b.OnClick(); },
                                  onClick);
  button->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);

  // An event with an argument takes that event's listener type.
  auto* slider = VornEngine::SceneObject::Create("Slider")->AddComponent<Slider>();
  float last = 0.0f;
  VornEventHelper::AddListener(slider, [](Slider& s) -> auto& { return s.OnValueChanged(); },
                               Slider::SliderEvent::Listener::FromLambda([&](float value) { last = value; }));
  slider->OnValueChanged().Invoke(0.25f);
  EXPECT_EQ(last, 0.25f);
}

TEST_F(VornEventHelperTest, AMissingControlIsPassedOver) {
  int clicks = 0;
  const auto onClick = Button::ButtonClickedEvent::Listener::FromLambda([&] { ++clicks; });
  auto select = [](Button& b) -> auto& { return b.OnClick(); };
  // The cast gives the null pointer a control type.
  VornEventHelper::AddListener(static_cast<Button*>(nullptr), select, onClick);

  VornEngine::Ref<Button> destroyed = VornEngine::SceneObject::Create("Button")->AddComponent<Button>();
  VornEngine::Object::DestroyImmediate(destroyed->SceneObject());
  // Makes sure the Ref really is dead before the calls below depend on it.
  ASSERT_FALSE(destroyed);
  VornEventHelper::AddListener(destroyed, select, onClick);
  VornEventHelper::RemoveListener(destroyed, select, onClick);
  // No click could happen here; what matters is that the calls above returned normally.
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace Arbelt::UIControls
