/*
 * Checks how buttons look and react in their normal, highlighted, pressed, selected and disabled
 * states, and how selection travels between them. NewButton gives each state its own colour and no
 * fade, so reading the tint tells which state a button is in. Pointer and key input pass through
 * the event system, which holds the one selected object that the tests compare with a button's
 * scene object.
 */
#include <gtest/gtest.h>

#include "platform/input/KeyCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/tests/WidgetTestFixture.h"

namespace VornEngine::UI {
namespace {

class SelectableTest : public Testing::WidgetTest {
 protected:
  // A button whose states tint its image in distinct colours at once.
  Button* NewButton(const std::string& name, Vector2 centre) {
    // 100 x 40 around the centre: a button at (400, 300) covers x 350 to 450 and y 280 to 320.
    RectTransform* rect = NewRect(name, centre, {100, 40});
    auto* image = rect->SceneObject()->AddComponent<Image>();
    auto* button = rect->SceneObject()->AddComponent<Button>();
    button->SetTargetGraphic(image);
    ColorBlock colors;
    colors.SetNormalColor({1, 1, 1, 1});
    colors.SetHighlightedColor({0, 1, 0, 1});
    colors.SetPressedColor({1, 0, 0, 1});
    colors.SetSelectedColor({0, 0, 1, 1});
    colors.SetDisabledColor({0.2f, 0.2f, 0.2f, 1});
    // The multiplier scales all four channels, alpha included, so the disabled grey of 0.2 shows
    // as (0.1, 0.1, 0.1, 0.5).
    colors.SetColorMultiplier(0.5f);
    // With a fade time the tint would still be on its way when a test reads it right after the
    // input.
    colors.SetFadeDuration(0);
    button->SetColors(colors);
    return button;
  }
  static Color Tint(const Button* button) { return button->TargetGraphic()->CurrentTint(); }
};

TEST_F(SelectableTest, StatesTintTheTargetGraphicTimesTheMultiplier) {
  Button* button = NewButton("Button", {400, 300});
  Tick();
  EXPECT_EQ(Tint(button), Color(0.5f, 0.5f, 0.5f, 0.5f));

  MoveMouse({400, 300});
  EXPECT_EQ(Tint(button), Color(0, 0.5f, 0, 0.5f)) << "highlighted under the pointer";
  PressMouse({400, 300});
  EXPECT_EQ(Tint(button), Color(0.5f, 0, 0, 0.5f)) << "pressed";
  EXPECT_EQ(eventSystem->SelectedObject(), button->SceneObject()) << "a press selects a navigable control";
  ReleaseMouse();
  // Moves well off the button, so that only the selection is left to decide the tint.
  MoveMouse({10, 10});
  EXPECT_EQ(Tint(button), Color(0, 0, 0.5f, 0.5f)) << "selected after the pointer left";

  button->SetInteractable(false);
  EXPECT_EQ(Tint(button), Color(0.1f, 0.1f, 0.1f, 0.5f)) << "disabled";
  EXPECT_EQ(eventSystem->SelectedObject(), nullptr) << "switching off drops the selection";
}

TEST_F(SelectableTest, ButtonClicksOnlyWhileInteractable) {
  Button* button = NewButton("Button", {400, 300});
  int clicks = 0;
  button->OnClick().AddListener(Delegate<void()>::FromLambda([&] { ++clicks; }));
  Tick();

  Click({400, 300});
  EXPECT_EQ(clicks, 1);
  Click({100, 100});
  EXPECT_EQ(clicks, 1) << "a click beside the button";

  // A group above that forbids interaction disables the button without touching its own flag.
  auto* group = canvas->SceneObject()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tick();
  // Interactable() is the button's own flag, while IsInteractable() also takes the groups above it
  // into account.
  EXPECT_TRUE(button->Interactable());
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(Tint(button), Color(0.1f, 0.1f, 0.1f, 0.5f));
  Click({400, 300});
  EXPECT_EQ(clicks, 1);

  // The other way round: the group allows interaction and the button's own flag forbids it.
  group->SetInteractable(true);
  button->SetInteractable(false);
  Click({400, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, SubmitOnTheSelectedButtonClicksIt) {
  Button* button = NewButton("Button", {400, 300});
  int clicks = 0;
  button->OnClick().AddListener(Delegate<void()>::FromLambda([&] { ++clicks; }));
  Tick();
  // Submit goes to the selected object, so the button is selected first; no pointer is involved.
  button->Select();
  Input().TapKey(KeyCode::Return);
  // The key is handled in this frame, and the pressed look lasts until the next one.
  Tick();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Tint(button), Color(0.5f, 0, 0, 0.5f)) << "a submit shows the pressed look";
  Tick();
  EXPECT_EQ(Tint(button), Color(0, 0, 0.5f, 0.5f)) << "then the selected look again";
}

TEST_F(SelectableTest, NoNavigationMeansAPressDoesNotSelect) {
  Button* button = NewButton("Button", {400, 300});
  Navigation none;
  none.SetMode(Navigation::Mode::None);
  // The navigation settings are handed over as a whole, so none has to have its mode before this
  // call.
  button->SetNavigation(none);
  Tick();
  PressMouse({400, 300});
  EXPECT_EQ(eventSystem->SelectedObject(), nullptr);
  ReleaseMouse();
}

TEST_F(SelectableTest, MovesFollowExplicitLinksOrTheNearestSelectableThatWay) {
  Button* left = NewButton("Left", {200, 300});
  Button* middle = NewButton("Middle", {400, 300});
  Button* right = NewButton("Right", {600, 300});
  // 20 units right of Middle and 200 above it: close enough to straight up to be found upwards.
  Button* above = NewButton("Above", {420, 500});
  Tick();

  EXPECT_EQ(middle->FindSelectableOnRight(), right);
  EXPECT_EQ(middle->FindSelectableOnLeft(), left);
  EXPECT_EQ(middle->FindSelectableOnUp(), above);
  EXPECT_EQ(middle->FindSelectableOnDown(), nullptr);
  right->SetInteractable(false);
  // Above, although its centre is slightly further right, does not step in for the disabled
  // button.
  EXPECT_EQ(middle->FindSelectableOnRight(), nullptr) << "only interactable selectables are reached";

  Navigation horizontal;
  horizontal.SetMode(Navigation::Mode::Horizontal);
  middle->SetNavigation(horizontal);
  // Horizontal mode closes the vertical directions and goes on searching by position to the left
  // and right.
  EXPECT_EQ(middle->FindSelectableOnUp(), nullptr);
  EXPECT_EQ(middle->FindSelectableOnLeft(), left);

  Navigation links;
  links.SetMode(Navigation::Mode::Explicit);
  links.SetSelectOnLeft(above);
  middle->SetNavigation(links);
  // An explicit link outranks position: Above is not to the left of Middle, yet a move left
  // reaches it.
  EXPECT_EQ(middle->FindSelectableOnLeft(), above);
  EXPECT_EQ(middle->FindSelectableOnRight(), nullptr);

  // An arrow key moves the selection through the event system.
  middle->Select();
  Input().TapKey(KeyCode::LeftArrow);
  Tick();
  // The arrow key follows the same explicit link as the direct query above.
  EXPECT_EQ(eventSystem->SelectedObject(), above->SceneObject());
}

}  // namespace
}  // namespace VornEngine::UI
