// Command button records: where a button lands under its toolbar, what a click does when it may or may not act,
// and that the click listener belongs to its record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Toast.h"
#include "core/UIButtonInfo.h"
#include "platform/engine/Connection.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector3;
namespace UI = VornEngine::UI;

// Supplies the tests with a button template, a toolbar, an icon and two logs of what a click did:
// `clicks` counts the actions run, `toasts` holds the messages shown.
class UIButtonInfoTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneObject::Create("Toast")->AddComponent<Toast>();
    Tick();
    // Subscribed after the Toast component has had its Tick, so the list holds the messages taken
    // from here on.
    m_toasts = Toast::Taken.Subscribe([this](std::string_view text) { toasts.emplace_back(text); });

    // A template standing somewhere of its own: label, icon, then a second text that must keep its own.
    prefab = SceneObject::CreateTemplate("ButtonPrefab");
    // Off in the template, so a button later found interactable can only have been switched on by
    // its record.
    prefab->AddComponent<UI::Button>()->SetInteractable(false);
    // Position, rotation and scale all differ from the defaults: a button must drop them, while a
    // spacer must still stand at (4, 5, 6).
    prefab->Transform()->SetLocalPosition({4, 5, 6});
    prefab->Transform()->SetLocalEulerAngles({0, 45, 0});
    prefab->Transform()->SetLocalScale({3, 3, 3});
    TemplateChild("Label")->AddComponent<UI::Text>()->SetText("label");
    TemplateChild("Icon")->AddComponent<UI::Image>();
    TemplateChild("Note")->AddComponent<UI::Text>()->SetText("note");

    toolbar = SceneObject::Create("Toolbar")->Transform();
    // Moved, turned and scaled, so that local and world placement under the toolbar cannot be
    // mistaken for each other.
    toolbar->SetPosition({10, 0, 0});
    toolbar->SetEulerAngles({0, 0, 30});
    toolbar->SetLocalScale({2, 2, 2});

    VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(4, 4);
    icon = VornEngine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
  }

  SceneObject* TemplateChild(const char* name) {
    SceneObject* child = SceneObject::CreateTemplate(name);
    child->Transform()->SetParent(prefab->Transform(), false);
    return child;
  }

  // `shown` is read through its pointer at each call of the show test, so a test can flip the flag
  // after creation; the flag must outlive the record's use. A null pointer leaves the show test
  // empty.
  std::shared_ptr<UIButtonInfo> NewButton(bool canClick, std::string message, const bool* shown = nullptr) {
    UIButtonInfo::ShowButton show;
    if (shown != nullptr) show = [shown] { return *shown; };
    return UIButtonInfo::CreateButton(
        prefab, icon, "Extrude", toolbar, show, [canClick] { return canClick; }, [this] { ++clicks; },
        std::move(message));
  }

  SceneObject* prefab = nullptr;
  VornEngine::Transform* toolbar = nullptr;
  VornEngine::Sprite* icon = nullptr;
  int clicks = 0;
  std::vector<std::string> toasts;

 private:
  // Declared last and so destroyed first, while the `toasts` list its callback writes to still
  // exists.
  VornEngine::ScopedConnection m_toasts;
};

TEST_F(UIButtonInfoTest, AButtonSitsAtUnitPlacementUnderItsToolbarWithItsLabelAndIcon) {
  const std::shared_ptr<UIButtonInfo> button = NewButton(true, "");
  ASSERT_TRUE(button->Go);
  VornEngine::Transform* transform = button->Go->Transform();
  EXPECT_EQ(transform->Parent(), toolbar);
  // The toolbar's scale of 2 and the template's scale of 3 must both leave the local scale at one.
  EXPECT_EQ(transform->LocalScale(), Vector3::one);
  EXPECT_EQ(transform->LocalPosition(), Vector3::zero);
  EXPECT_NEAR((transform->LocalEulerAngles() - Vector3::zero).Magnitude(), 0.0f, 1e-4f);
  EXPECT_EQ(button->UiButton.Get(), button->Go->GetComponent<UI::Button>());
  EXPECT_EQ(transform->GetChild(0)->SceneObject()->GetComponent<UI::Text>()->GetText(), "Extrude");
  EXPECT_EQ(transform->GetChild(1)->SceneObject()->GetComponent<UI::Image>()->Sprite(), icon);
  // Only the first text takes the label; later texts keep what the template gave them.
  EXPECT_EQ(transform->GetChild(2)->SceneObject()->GetComponent<UI::Text>()->GetText(), "note");
  EXPECT_EQ(prefab->Transform()->GetChild(0)->SceneObject()->GetComponent<UI::Text>()->GetText(), "label")
      << "the template is left as it was";

  // Without a toolbar the button has no parent, and without an icon its image has no sprite. The
  // show test is missing here too.
  const std::shared_ptr<UIButtonInfo> plain = UIButtonInfo::CreateButton(
      prefab, nullptr, "Assign", nullptr, nullptr, [] { return true; }, [] {}, "");
  EXPECT_EQ(plain->Go->Transform()->Parent(), nullptr);
  EXPECT_EQ(plain->Go->Transform()->GetChild(1)->SceneObject()->GetComponent<UI::Image>()->Sprite(), nullptr);
}

TEST_F(UIButtonInfoTest, AShownButtonStaysPressableAndAClickActsOrExplains) {
  // What the click test and the message are, then the action count and toasts expected after one
  // click.
  struct Case {
    const char* name;
    bool canClick;
    const char* message;
    int clicks;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {
      {"may act", true, "Select a face", 1, {}},
      {"refused with a message", false, "Select a face", 0, {"Select a face"}},
      {"refused without a message", false, "", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both logs belong to the fixture and would carry over from the previous case.
    clicks = 0;
    toasts.clear();
    const bool shown = true;
    const std::shared_ptr<UIButtonInfo> button = NewButton(c.canClick, c.message, &shown);
    // Starts greyed out as in the template, which proves that ToggleVisibility is what makes it
    // pressable, even in the cases where the click test says no.
    ASSERT_FALSE(button->UiButton->Interactable());
    button->ToggleVisibility();
    EXPECT_TRUE(button->UiButton->Interactable()) << "never greyed out";
    EXPECT_TRUE(button->Go->ActiveSelf());
    // A refused click still reaches the record: with canClick false and "Select a face" the count
    // stays 0 and the message is toasted; with an empty message nothing happens at all.
    button->UiButton->OnClick().Invoke();
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(toasts, c.toasts);
  }
}

TEST_F(UIButtonInfoTest, VisibilityFollowsTheShowTestAndAMissingTestLeavesItAlone) {
  bool shown = false;
  // The record reads `shown` by address, so changing the local flag is enough before the next
  // ToggleVisibility.
  const std::shared_ptr<UIButtonInfo> button = NewButton(true, "", &shown);
  button->ToggleVisibility();
  EXPECT_FALSE(button->Go->ActiveSelf());
  shown = true;
  button->ToggleVisibility();
  EXPECT_TRUE(button->Go->ActiveSelf());

  // Both tests are removed and both states set to off by hand. If a missing test counted as true,
  // ToggleVisibility would switch them on again.
  button->CanButtonClick = nullptr;
  button->UiButton->SetInteractable(false);
  button->Show = nullptr;
  button->Go->SetActive(false);
  button->ToggleVisibility();
  EXPECT_FALSE(button->UiButton->Interactable());
  EXPECT_FALSE(button->Go->ActiveSelf());
}

TEST_F(UIButtonInfoTest, ASpacerKeepsItsPlaceInTheWorldAndOnlyShowsAndHides) {
  const std::shared_ptr<UIButtonInfo> always = UIButtonInfo::CreateSpacer(prefab, toolbar, nullptr);
  EXPECT_EQ(always->Go->Transform()->Parent(), toolbar);
  // A button is reset to the toolbar's origin, but a spacer keeps the template's world position
  // although the toolbar stands at (10, 0, 0).
  EXPECT_NEAR((always->Go->Transform()->Position() - Vector3(4, 5, 6)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_FALSE(always->UiButton);
  EXPECT_FALSE(always->CanButtonClick);
  EXPECT_TRUE(always->ErrorMessage.empty());
  always->ToggleVisibility();
  EXPECT_TRUE(always->Go->ActiveSelf());
  // The copied object still has the template's Button component, though the record does not refer
  // to it; clicking that one must show no toast.
  always->Go->GetComponent<UI::Button>()->OnClick().Invoke();
  EXPECT_TRUE(toasts.empty()) << "no listener";

  bool faceMode = false;
  // Captured by reference, so the spacer follows later changes of `faceMode`.
  const std::shared_ptr<UIButtonInfo> gap =
      UIButtonInfo::CreateSpacer(prefab, toolbar, [&faceMode] { return faceMode; });
  gap->ToggleVisibility();
  EXPECT_FALSE(gap->Go->ActiveSelf());
  faceMode = true;
  gap->ToggleVisibility();
  EXPECT_TRUE(gap->Go->ActiveSelf());
}

TEST_F(UIButtonInfoTest, TheListenerBelongsToItsRecordAndRemovingItTakesExactlyThatOne) {
  const std::shared_ptr<UIButtonInfo> button = NewButton(true, "");
  const std::shared_ptr<UIButtonInfo> other = NewButton(true, "");
  // Listeners must compare equal from call to call, or a later removal could not find the one
  // added, and must differ between records, or it could take the wrong one.
  EXPECT_TRUE(button->Listener() == button->Listener());
  EXPECT_FALSE(button->Listener() == other->Listener());

  // Another record listening on the same control stays when this one leaves.
  UI::Button::ButtonClickedEvent& click = button->UiButton->OnClick();
  // The control now has the listeners of both records, and both actions raise the same counter.
  // After `button` leaves, one click therefore gives 1, not 2 or 0.
  click.AddListener(other->Listener());
  button->RemoveListener();
  click.Invoke();
  EXPECT_EQ(clicks, 1);
  click.RemoveListener(other->Listener());
  click.Invoke();
  EXPECT_EQ(clicks, 1) << "nothing of either record is left";

  // A removed listener can be added again: this click brings the count from 1 to 2.
  button->AddListener();
  click.Invoke();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UIButtonInfoTest, AClickAfterTheRecordIsGoneDoesNothing) {
  std::shared_ptr<UIButtonInfo> button = NewButton(true, "");
  // Keeps hold of the control, which stays in the scene after the record is gone.
  const VornEngine::Ref<UI::Button> control = button->UiButton;
  // Drops the last owner of the record. A listener that kept the record alive would still count
  // the click below.
  button.reset();
  control->OnClick().Invoke();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace Arbelt::QvCommon
