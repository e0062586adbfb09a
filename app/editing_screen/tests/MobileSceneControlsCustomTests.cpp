// The scene window's bar: the buttons each navigation mode shows, pan and rectangle selection returning to the
// mode they came from, and focus usable only with an active object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editing_screen/MobileSceneControlsCustom.h"
#include "app/editing_screen/MobileSceneControlsCustomView.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/Toast.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvHandles {
namespace {

using Mode = MobileSceneControlsCustom::Mode;
using VornEngine::SceneObject;
using VornEngine::UI::Button;

// Drives the bar through its buttons and setters, then reads back the mode, the visible buttons
// and what was raised. SetUp makes the toast first, then adds the bar to an inactive object, so
// that every button field is filled before activation and the first Tick. Click invokes a button's
// event, the bar changes its mode, and the listeners made in SetUp append to raised and toasted. A
// second, empty fixture checks a bar made by the view's Build, for labels, sizes and the orbit and
// free look switch.
class MobileSceneControlsCustomTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* toast = SceneObject::Create("Toast")->AddComponent<QvCommon::Toast>();
    toast->cg = toast->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
    toast->text = SceneObject::Create("Strip")->AddComponent<VornEngine::UI::Text>();
    SceneObject* object = SceneObject::Create("SceneControls");
    object->SetActive(false);
    bar = object->AddComponent<MobileSceneControlsCustom>();
    for (auto [field, name] : Buttons()) bar->*field = NewButton(name);
    object->SetActive(true);
    Tick();
    // Subscribed after the first Tick, so raised holds only the changes a test body causes.
    bar->ModeChanged().Subscribe([this](Mode mode) { raised.push_back(mode); });
    // The toast event is reached through its type and not through the fixture, so this lambda must
    // be disconnected when the fixture ends, or it would keep a dangling this. The text comes as a
    // view and is copied into a string to outlast the call.
    toasts = VornEngine::ScopedConnection(
        QvCommon::Toast::Taken.Subscribe([this](std::string_view text) { toasted.emplace_back(text); }));
  }

  using ButtonField = VornEngine::Ref<Button> MobileSceneControlsCustom::*;
  // Pointers to members let a test name a button without having a bar. The order here fixes the
  // strings that Shown() returns, so reordering the list breaks the expected texts below.
  static std::vector<std::pair<ButtonField, const char*>> Buttons() {
    return {{&MobileSceneControlsCustom::m_viewModeButton, "view"},
            {&MobileSceneControlsCustom::m_orbitModeButton, "orbit"},
            {&MobileSceneControlsCustom::m_panModeButton, "pan"},
            {&MobileSceneControlsCustom::m_resetPositionButton, "reset"},
            {&MobileSceneControlsCustom::m_boxSelectionButton, "box"},
            {&MobileSceneControlsCustom::m_cancelButton, "cancel"},
            {&MobileSceneControlsCustom::m_selectHiddenButton, "hidden"},
            {&MobileSceneControlsCustom::m_focusButton, "focus"}};
  }
  static Button* NewButton(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<VornEngine::UI::RectTransform>();
    return object->AddComponent<Button>();
  }
  // The names of the shown buttons, in the order of Buttons().
  std::string Shown() const {
    std::string shown;
    for (auto [field, name] : Buttons()) {
      // A destroyed or unset button reads as false and is skipped. ActiveSelf reads the button's
      // own flag, which is the one that differs per mode. Names are joined by single spaces:
      // "cancel", then "hidden", gives "cancel hidden".
      if ((bar->*field) && (bar->*field)->SceneObject()->ActiveSelf()) shown += shown.empty() ? name : std::string(" ") + name;
    }
    return shown;
  }
  // Invokes the event directly, so neither visibility nor Interactable stops it. The focus click
  // in a later test counts although nothing is selected and the button is not interactable.
  void Click(ButtonField field) { (bar->*field)->OnClick().Invoke(); }

  MobileSceneControlsCustom* bar = nullptr;
  std::vector<Mode> raised;
  std::vector<std::string> toasted;
  // Declared after toasted, so it is destroyed first and the listener is gone before the list it
  // writes to.
  VornEngine::ScopedConnection toasts;
};

TEST_F(MobileSceneControlsCustomTest, EachModeShowsItsButtonsInBothLayouts) {
  struct Case {
    Mode mode;
    const char* perspective;
    const char* orthographic;
  };
  // The orthographic layout drops every navigation button and shows "box focus", except in
  // BoxSelection, which needs its cancel button in both layouts. Pan gives way to the orthographic
  // layout.
  const Case cases[] = {
      {Mode::View, "view pan reset box focus", "box focus"},
      {Mode::Orbit, "orbit pan reset box focus", "box focus"},
      {Mode::Pan, "cancel hidden", "box focus"},
      {Mode::BoxSelection, "cancel hidden", "cancel hidden"},
      {Mode::Sculpt, "pan reset box focus", "box focus"},
      {Mode::Paint, "pan reset box focus", "box focus"},
      {Mode::Render, "pan reset box focus", "box focus"},
  };
  for (const Case& c : cases) {
    // The previous case left the bar orthographic, so this must be undone first. The later switch
    // back changes the layout alone, which shows that the layout setter refreshes the buttons
    // without a mode change.
    bar->SetIsOrthographicMode(false);
    bar->SetCurrentMode(c.mode);
    EXPECT_EQ(Shown(), c.perspective) << static_cast<int>(c.mode);
    bar->SetIsOrthographicMode(true);
    EXPECT_EQ(Shown(), c.orthographic) << static_cast<int>(c.mode);
  }
}

TEST_F(MobileSceneControlsCustomTest, AMissingButtonIsPassedOver) {
  VornEngine::Object::Destroy(bar->m_cancelButton->SceneObject());
  // The button's reference reads as empty only once the destruction has gone through. Pan would
  // otherwise show "cancel hidden".
  Tick();
  bar->SetCurrentMode(Mode::Pan);
  EXPECT_EQ(Shown(), "hidden");
}

TEST_F(MobileSceneControlsCustomTest, PanAndRectangleSelectionCancelBackToTheModeBefore) {
  // The bar starts in Orbit, and the orbit button leads away from it to View. The view button
  // leads back to Orbit in the same way, so each of the two stands for the current mode and not
  // for the one it switches to.
  Click(&MobileSceneControlsCustom::m_orbitModeButton);
  EXPECT_EQ(bar->CurrentMode(), Mode::View);
  Click(&MobileSceneControlsCustom::m_boxSelectionButton);
  EXPECT_EQ(bar->CurrentMode(), Mode::BoxSelection);
  EXPECT_EQ(toasted, std::vector<std::string>{"Rectangle Select"});
  // Called directly here and through the cancel button below; both ways must return to the mode
  // before.
  bar->Cancel();
  EXPECT_EQ(bar->CurrentMode(), Mode::View);

  Click(&MobileSceneControlsCustom::m_viewModeButton);
  Click(&MobileSceneControlsCustom::m_panModeButton);
  EXPECT_EQ(bar->CurrentMode(), Mode::Pan);
  Click(&MobileSceneControlsCustom::m_cancelButton);
  EXPECT_EQ(bar->CurrentMode(), Mode::Orbit);
  EXPECT_EQ(raised, (std::vector<Mode>{Mode::View, Mode::BoxSelection, Mode::View, Mode::Orbit, Mode::Pan,
                                       Mode::Orbit}));
}

TEST_F(MobileSceneControlsCustomTest, TheSameModeRaisesNothing) {
  // Orbit is already the starting mode, so this raises nothing. The first Sculpt raises once and
  // the repeated one is ignored, which leaves exactly one entry.
  bar->SetCurrentMode(Mode::Orbit);
  bar->SetCurrentMode(Mode::Sculpt);
  bar->SetCurrentMode(Mode::Sculpt);
  EXPECT_EQ(raised, std::vector<Mode>{Mode::Sculpt});
  EXPECT_TRUE(toasted.empty());
}

TEST_F(MobileSceneControlsCustomTest, FocusAndResetRaiseTheirEvents) {
  int focus = 0;
  int reset = 0;
  bar->Focus().Subscribe([&] { ++focus; });
  bar->ResetPosition().Subscribe([&] { ++reset; });
  Click(&MobileSceneControlsCustom::m_focusButton);
  Click(&MobileSceneControlsCustom::m_resetPositionButton);
  Click(&MobileSceneControlsCustom::m_resetPositionButton);
  EXPECT_EQ(focus, 1);
  EXPECT_EQ(reset, 2);
  // Destroyed, the bar leaves the buttons without its listeners.
  Button* focusButton = bar->m_focusButton.Get();
  VornEngine::Object::Destroy(bar);
  Tick();
  focusButton->OnClick().Invoke();
  EXPECT_EQ(focus, 1);
}

TEST_F(MobileSceneControlsCustomTest, FocusIsUsableExactlyWhileTheSelectionHasAnActiveObject) {
  QvCommon::IRuntimeSelection* selection = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Selection();
  EXPECT_FALSE(bar->m_focusButton->Interactable());
  SceneObject* cube = SceneObject::Create("Cube");
  selection->Select(cube, {cube});
  // No Tick lies between the selection and this check, so the button has to follow the selection
  // change itself and not wait for a frame.
  EXPECT_TRUE(bar->m_focusButton->Interactable());
  selection->Select(nullptr, {});
  EXPECT_FALSE(bar->m_focusButton->Interactable());
  // Losing the active object only disables the button; the mode alone decides whether it is shown.
  EXPECT_TRUE(bar->m_focusButton->SceneObject()->ActiveSelf());
}

class MobileSceneControlsCustomViewTest : public Tavrin::Testing::EngineTest {};

TEST_F(MobileSceneControlsCustomViewTest, TheBuiltBarShowsLabelledTouchSizedButtonsOfTheCurrentMode) {
  VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  MobileSceneControlsCustom* bar =
      Tavrin::MobileSceneControlsCustomView::Build(*static_cast<VornEngine::UI::RectTransform*>(canvas->Transform()));
  Tick();
  const auto label = [](const VornEngine::Ref<Button>& button) -> std::string {
    // Passing true includes inactive children, because some of these buttons are hidden in Orbit
    // and their labels are read all the same. A button without a Text falls back to TyxoVui.
    if (auto* text = button->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true)) return text->GetText();
    return button->SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>(true)->Text();
  };
  EXPECT_EQ(label(bar->m_orbitModeButton), "Orbit");
  EXPECT_EQ(label(bar->m_viewModeButton), "Free Look");
  EXPECT_EQ(label(bar->m_panModeButton), "Pan");
  EXPECT_EQ(label(bar->m_boxSelectionButton), "Box Select");
  EXPECT_EQ(label(bar->m_cancelButton), "Cancel");
  EXPECT_EQ(label(bar->m_selectHiddenButton), "Select Hidden");
  EXPECT_EQ(label(bar->m_focusButton), "Focus");
  EXPECT_EQ(label(bar->m_resetPositionButton), "Reset View");
  ASSERT_NE(bar->m_selectHiddenButton->Transform()->Find("Image"), nullptr);
  ASSERT_NE(bar->m_selectHiddenButton->Transform()->Find("Text (Vesk)"), nullptr);

  // Orbit shows its button; a tap on it turns to free look, which shows the other.
  EXPECT_TRUE(bar->m_orbitModeButton->SceneObject()->ActiveSelf());
  EXPECT_FALSE(bar->m_viewModeButton->SceneObject()->ActiveSelf());
  bar->m_orbitModeButton->OnClick().Invoke();
  EXPECT_EQ(bar->CurrentMode(), Mode::View);
  EXPECT_TRUE(bar->m_viewModeButton->SceneObject()->ActiveSelf());
  for (const auto* button : {&bar->m_orbitModeButton, &bar->m_panModeButton, &bar->m_focusButton}) {
    const auto* rect = static_cast<VornEngine::UI::RectTransform*>((*button)->Transform());
    EXPECT_GE(rect->Rect().width, 96);
    EXPECT_GE(rect->Rect().height, 96);
    // Unlike the label helper this reads Text only, so these three buttons must carry their label
    // in that component.
    EXPECT_GE((*button)->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true)->FontSize(), 26);
    EXPECT_NE((*button)->Transform()->Find("Icon"), nullptr);
  }
}

}  // namespace
}  // namespace Arbelt::QvHandles
