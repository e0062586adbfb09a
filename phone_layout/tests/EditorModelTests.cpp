/*
 * Checks the phone editor's model through its two flags, one for the inspector's region and one
 * for the main menu popup. StartModel has to run first in a test: it starts the phone with a menu
 * template, fetches the model and subscribes the recorder of menu changes. The tests then set
 * flags or feed mouse input frame by frame, and compare the recorded old and new values with the
 * state of the windows. A notice raised twice shows up as an extra pair in the record.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "phone_layout/MobileEditorModel.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvCommon::IOC;
using Changes = std::vector<std::pair<bool, bool>>;

// Opens the menu in the frame a press goes down, as the header's menu button does; made before the model, it runs
// before the model's frame step, which then sees the opening press.
class MenuButtonStandIn : public VornEngine::ScriptBehaviour {
 public:
  IMobileEditorModel* model = nullptr;

 protected:
  void OnUpdate() override {
    // The pointer is down only in the frame of the press, so the menu is asked for once per press.
    // A null model turns the button off.
    if (model && IOC::Resolve<QvCommon::IQvE>()->Input()->GetPointerDown(0)) model->SetIsMainMenuOpened(true);
  }
};

class EditorModelTest : public PhoneTest {
 protected:
  void StartModel() {
    StartPhone([](MobileLayoutInit& init) { init.m_mainMenuWindow = Template("Main Menu", {300, 400}); });
    model = phone->GetComponent<MobileEditorModel>();
    model->IsMainMenuOpenedChanged().Subscribe(
        [this](IMobileEditorModel*, const QvCommon::ValueChangedArgs<bool>& args) {
          menuChanges.emplace_back(args.OldValue(), args.NewValue());
        });
    Tick();
  }
  // Null once the popup is gone, which the tests use as the sign that it closed.
  VornEngine::Transform* Popup() { return manager->GetWindow(MobileWindowNames::MainMenu); }
  void Open() {
    model->SetIsMainMenuOpened(true);
    Tick();
  }

  MobileEditorModel* model = nullptr;
  Changes menuChanges;
};

TEST_F(EditorModelTest, TheInspectorRegionFollowsTheFlagAndAnUnchangedValueRaisesNothing) {
  StartModel();
  EXPECT_EQ(IOC::Resolve<IMobileEditorModel>(), model);
  // The region is expected to be hidden here, so the search up the parents has to take in inactive
  // objects.
  UIControls::Region* region =
      manager->GetWindow(BuiltInWindowNames::Inspector)->SceneObject()->GetComponentInParent<UIControls::Region>(true);
  ASSERT_NE(region, nullptr);
  EXPECT_FALSE(region->SceneObject()->ActiveSelf()) << "hidden at start-up";
  Changes inspectorChanges;
  model->IsInspectorOpenedChanged().Subscribe(
      [&](IMobileEditorModel* sender, const QvCommon::ValueChangedArgs<bool>& args) {
        EXPECT_EQ(sender, model);
        inspectorChanges.emplace_back(args.OldValue(), args.NewValue());
      });
  // Three calls leave one pair: false to false is silent, false to true is recorded, true to true
  // is silent.
  model->SetIsInspectorOpened(false);
  model->SetIsInspectorOpened(true);
  model->SetIsInspectorOpened(true);
  EXPECT_TRUE(region->SceneObject()->ActiveSelf());
  EXPECT_EQ(inspectorChanges, (Changes{{false, true}}));

  VornEngine::SceneObject::DestroyImmediate(phone);
  // The fixture still holds the pointer, which would dangle after the destruction.
  phone = nullptr;
  EXPECT_EQ(IOC::Resolve<IMobileEditorModel>(), nullptr) << "unregistered with it";
}

TEST_F(EditorModelTest, TheOpeningTapAndPressesInsideKeepTheMenuAnOutsidePressClosesItOnRelease) {
  Reflection::Registry::Module("PhoneLayoutTests.Model")
      .Component<MenuButtonStandIn, VornEngine::ScriptBehaviour>("PhoneLayoutTests", "MenuButtonStandIn");
  auto* button = VornEngine::SceneObject::Create("Menu Button")->AddComponent<MenuButtonStandIn>();
  StartModel();
  button->model = model;
  Input().MoveMouse({2, 2});
  Tick();
  Input().PressMouseButton(0);
  Tick();
  // Unhooked before the next presses, or the outside press further down would open the menu again.
  button->model = nullptr;
  Input().ReleaseMouseButton(0);
  // The release of the opening tap happens outside the popup too, and must not count as the
  // release that closes it.
  Tick(3, 1.0f / 30.0f);
  ASSERT_NE(Popup(), nullptr);

  Click(Centre(Popup()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()));
  EXPECT_TRUE(model->IsMainMenuOpened()) << "a press inside never closes it";

  Input().MoveMouse({2, 2});
  Tick();
  Input().PressMouseButton(0);
  Tick();
  EXPECT_TRUE(model->IsMainMenuOpened()) << "not on the press";
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_FALSE(model->IsMainMenuOpened());
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(menuChanges, (Changes{{false, true}, {true, false}}));
}

TEST_F(EditorModelTest, DestroyingThePopupClosesTheMenuOnce) {
  StartModel();
  Open();
  ASSERT_NE(Popup(), nullptr);
  // The window goes away without the flag being touched, so the model has to notice by itself and
  // raise a single true to false.
  manager->DestroyWindow(Popup());
  Tick();
  EXPECT_FALSE(model->IsMainMenuOpened());
  EXPECT_EQ(menuChanges, (Changes{{false, true}, {true, false}}));
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
