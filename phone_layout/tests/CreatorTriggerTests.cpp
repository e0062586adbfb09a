/*
 * Tests the trigger that arms a create mode and turns the next tap in the Scene window into an
 * open creator, docked or as a popup. StartWith builds the phone and either makes a trigger by
 * hand with a plain creator template, or takes the layer's own trigger with the phone's real
 * creator. Tests then arm the mode with SetCreating, tap, and count creator windows. The cursor is
 * shared state: the trigger holds it while the mode lasts, so tests claim it under another owner
 * to see whether it is free.
 */
#include <gtest/gtest.h>

#include "core/CursorHelper.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/ISettingsComponent.h"
#include "phone_layout/MobileCreatorView.h"
#include "phone_layout/MobileCreatorViewModel.h"
#include "phone_layout/MobileCreatorTrigger.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using VornEngine::KeyCode;

class CreatorTriggerTest : public PhoneTest {
 protected:
  // The popup flag matters only for the hand-made trigger, as the phone's own is returned before
  // the flag is used. The inspector is opened in both cases, since a docked creator goes beside
  // it.
  void StartWith(bool popup, bool phoneCreator = false) {
    StartPhone([phoneCreator](MobileLayoutInit& layout) {
      // Replaces the phone's creator with an empty 300 by 400 window, so these tests depend on
      // where it opens and not on its content.
      if (!phoneCreator) layout.m_creatorWindow = Template("Creator", {300, 400});
    });
    OpenInspector();
    qve = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    scene = qve->GetWindow(QvCommon::RuntimeWindowType::Scene);
    ASSERT_NE(scene, nullptr);
    if (phoneCreator) {
      // The phone's own, in the layer over the Scene window.
      trigger = scene->SceneObject()->GetComponentInChildren<MobileCreatorTrigger>(true);
      ASSERT_NE(trigger, nullptr);
      qve->ActivateWindow(scene);
      Tick();
      return;
    }
    VornEngine::SceneObject* holder = VornEngine::SceneObject::Create("Trigger");
    // Kept inactive while it is parented and configured, so that the trigger starts up with its
    // popup flag, tooltip and Scene window in place.
    holder->SetActive(false);
    holder->Transform()->SetParent(scene->Transform(), false);
    trigger = holder->AddComponent<MobileCreatorTrigger>();
    trigger->m_createPopup = popup;
    trigger->m_tooltip = VornEngine::UI::UIFactory::CreateText(holder->AddComponent<VornEngine::UI::RectTransform>());
    holder->SetActive(true);
    qve->ActivateWindow(scene);
    Tick();
  }
  // A tap in the Scene window: the mouse's press and release with the pointer over it.
  void Tap() {
    scene->SetIsPointerOver(true);
    Input().PressMouseButton(0);
    Tick();
    scene->SetIsPointerOver(true);
    Input().ReleaseMouseButton(0);
    Tick();
  }
  bool TooltipShown() const { return trigger->m_tooltip->SceneObject()->ActiveSelf(); }
  size_t Creators() { return manager->GetWindows(MobileWindowNames::Creator).size(); }

  QvCommon::IQvE* qve = nullptr;
  QvCommon::RuntimeWindow* scene = nullptr;
  MobileCreatorTrigger* trigger = nullptr;
};

TEST_F(CreatorTriggerTest, CreateModeHoldsTheCursorAndEscapeReturnsIt) {
  StartWith(false);
  QvCommon::CursorHelper* cursor = qve->CursorHelper();
  // Its address serves as the owner's identity; the value is never read.
  const int other = 0;
  ASSERT_TRUE(cursor->SetCursor(&other, QvCommon::KnownCursor::DropAllowed));
  // The mode must not be entered without the cursor, so a refused cursor leaves the trigger off
  // and its tooltip hidden.
  trigger->SetCreating(true);
  EXPECT_FALSE(trigger->Creating()) << "another owner holds the cursor";
  EXPECT_FALSE(TooltipShown());
  cursor->ResetCursor(&other);

  trigger->SetCreating(true);
  EXPECT_TRUE(trigger->Creating());
  EXPECT_TRUE(TooltipShown());
  // A refusal here is the evidence that the trigger holds the cursor.
  EXPECT_FALSE(cursor->SetCursor(&other, QvCommon::KnownCursor::DropNotAllowed)) << "the trigger owns it";
  Input().PressKey(KeyCode::Escape);
  Tick();
  Input().ReleaseKey(KeyCode::Escape);
  EXPECT_FALSE(trigger->Creating());
  EXPECT_FALSE(TooltipShown());
  EXPECT_EQ(Creators(), 0u);
  EXPECT_TRUE(cursor->SetCursor(&other, QvCommon::KnownCursor::DropNotAllowed)) << "returned on leaving";
  cursor->ResetCursor(&other);
  // Destroyed while creating: the cursor is returned too.
  trigger->SetCreating(true);
  // The trigger pointer is dead after this, so the rest of the test asks the cursor alone.
  VornEngine::SceneObject::DestroyImmediate(trigger->SceneObject());
  EXPECT_TRUE(cursor->SetCursor(&other, QvCommon::KnownCursor::DropNotAllowed));
  cursor->ResetCursor(&other);
}

TEST_F(CreatorTriggerTest, TapDocksTheCreatorBesideTheInspectorUntilAnotherWindowIsActive) {
  StartWith(false);
  Tap();
  EXPECT_EQ(Creators(), 0u) << "a tap outside create mode opens nothing";
  trigger->SetCreating(true);
  Tap();
  EXPECT_FALSE(trigger->Creating()) << "opening ends create mode";
  ASSERT_EQ(Creators(), 1u);
  VornEngine::Transform* creator = manager->GetWindow(MobileWindowNames::Creator);
  // Docked windows sit outside the popup root, which is what separates this case from the popup
  // test.
  EXPECT_FALSE(creator->IsChildOf(manager->PopupRoot()));
  // Create mode again closes it; the next tap opens a new one.
  trigger->SetCreating(true);
  EXPECT_EQ(Creators(), 0u);
  // Makes the Scene window active again, so the tap goes to it after the creator has closed.
  qve->ActivateWindow(scene);
  Tap();
  EXPECT_EQ(Creators(), 1u);
  // Activating any window but the creator would do as the cause; the creator closes by the
  // following frame.
  manager->ActivateWindow(BuiltInWindowNames::Hierarchy);
  Tick();
  EXPECT_EQ(Creators(), 0u);
}

TEST_F(CreatorTriggerTest, PopupOpensAtTheTap) {
  StartWith(true);
  trigger->SetCreating(true);
  Tap();
  ASSERT_EQ(Creators(), 1u);
  EXPECT_TRUE(manager->GetWindow(MobileWindowNames::Creator)->IsChildOf(manager->PopupRoot()));
  EXPECT_FALSE(trigger->Creating());
}

// Wider than a 720-pixel phone's 240 units, the creator narrows to the screen rather than hang off its left edge.
TEST_F(CreatorTriggerTest, APopupNarrowsToANarrowScreen) {
  // Set before the phone starts, so the layout comes up narrow. At 3 pixels a unit the 300-unit
  // creator would take 900 of the 720 pixels.
  SetScreen(720, 1280, 400.0f);
  StartWith(true);
  trigger->SetCreating(true);
  Tap();
  ASSERT_EQ(Creators(), 1u);
  EXPECT_TRUE(RegionOnScreen(manager->GetWindow(MobileWindowNames::Creator)));
}

TEST_F(CreatorTriggerTest, PhoneTemplatesListFilterAndCreateFromTheLayersCreateMode) {
  StartWith(false, true);
  auto* known = VornEngine::DataAsset::Create<GameObjectsAsset>();
  known->Register([](VornEngine::Transform*) { return VornEngine::SceneObject::Create("Made"); }, "Shapes/Cube");
  known->Register([](VornEngine::Transform*) { return VornEngine::SceneObject::Create("Made"); }, "Light");
  QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>()->SetKnownGameObjects(known);
  EXPECT_FALSE(TooltipShown());
  trigger->SetCreating(true);
  EXPECT_TRUE(TooltipShown());
  Tap();
  Tick(3, 1.0f / 30);
  VornEngine::Transform* creator = manager->GetWindow(MobileWindowNames::Creator);
  ASSERT_NE(creator, nullptr);
  auto* tree = creator->SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>();
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(tree->Items());
  // Two roots, Shapes and Light; Cube lies under Shapes and is not shown yet.
  EXPECT_EQ(tree->Items()->size(), 2u);
  // Typed into the input field, not set on the model, so the text has to travel through the
  // window's bindings to the model and back to the tree as a shorter list.
  creator->SceneObject()->GetComponentInChildren<VornEngine::UI::InputField>()->SetText("cub");
  Tick(2, 1.0f / 30);
  EXPECT_EQ(creator->SceneObject()->GetComponent<MobileCreatorViewModel>()->FilterText(), "cub");
  ASSERT_TRUE(tree->Items());
  EXPECT_EQ(tree->Items()->size(), 1u);
  // Picking the row with Return makes the object and closes the window.
  VornEngine::SceneObject* made = nullptr;
  // Stays null until the factory runs, so it later shows that the row was really made. The filter
  // is still "cub", so this root-level Cube joins Shapes/Cube as the second match, at index 1.
  known->Register([&](VornEngine::Transform*) { return made = VornEngine::SceneObject::Create("Cube"); }, "Cube");
  // Raised by hand with the same asset on both sides, because its content changed and not the
  // asset itself.
  QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>()->KnownGameObjectsChanged().Raise(
      QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>(), known, known);
  Tick(2, 1.0f / 30);
  ASSERT_EQ(tree->Items()->size(), 2u) << "both cubes";
  tree->SetSelectedIndex(1);
  Tick();
  auto* vm = creator->SceneObject()->GetComponent<MobileCreatorViewModel>();
  ASSERT_TRUE(vm->SelectedItem());
  EXPECT_EQ(vm->SelectedItem()->Path(), "Cube");
  EXPECT_FALSE(creator->SceneObject()->GetComponent<MobileCreatorView>()->IsObjectCreated());
  // The creator's window has to be the active one for Return to reach it.
  qve->ActivateWindow(creator->SceneObject()->GetComponent<QvCommon::RuntimeWindow>());
  Input().PressKey(KeyCode::Return);
  Tick();
  Input().ReleaseKey(KeyCode::Return);
  Tick(2, 1.0f / 30);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Creators(), 0u);
  // The settings let go of the asset before it is destroyed. Clearing it logs the warning about
  // missing known objects, which is taken here so it does not count against the test.
  QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>()->SetKnownGameObjects(nullptr);
  TakeLog(VornEngine::LogType::Warning, "m_settings.KnownGameObjects == null");
  VornEngine::Object::DestroyImmediate(known);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
