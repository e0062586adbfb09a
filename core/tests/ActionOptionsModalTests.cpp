/*
 * Checks a panel of option buttons that is opened and closed through static calls acting on the
 * one live modal. Show takes over the caller's buttons, moves them under the toolbar and turns off
 * gestures and other presses; Hide turns both back on and destroys the buttons. The switches are
 * static and so shared by whatever else uses them, which the test with an open dialog relies on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/RegisterCoreRenderingTypes.h"
#include "core/Tapwell.h"
#include "core/UIButtonInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector3;

class ActionOptionsModalTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterCoreRenderingTypes();
    SceneObject* object = SceneObject::Create("Options");
    modal = object->AddComponent<ActionOptionsModal>();
    modal->ActionOptionsModalObject = SceneObject::Create("Panel");
    modal->ActionOptionsModalObject->SetActive(false);
    SceneObject* toolbar = SceneObject::Create("Toolbar");
    // The offset and the scale make a kept world position differ from a kept local one. A button
    // at (1, 2, 3) needs the local position (-2, 1, 1.5) here; with its old numbers as local ones
    // it would jump to (7, 4, 6).
    toolbar->Transform()->SetPosition({5, 0, 0});
    toolbar->Transform()->SetLocalScale({2, 2, 2});
    modal->ActionOptionsToolbar = toolbar->Transform();
    Tick();
  }
  static std::shared_ptr<UIButtonInfo> NewButton(const char* name, bool show, bool canClick) {
    auto info = std::make_shared<UIButtonInfo>();
    info->Go = SceneObject::Create(name);
    info->Go->Transform()->SetPosition({1, 2, 3});
    info->Go->Transform()->SetLocalScale({3, 3, 3});
    info->UiButton = info->Go->AddComponent<VornEngine::UI::Button>();
    info->Show = [show] { return show; };
    info->CanButtonClick = [canClick] { return canClick; };
    return info;
  }
  ActionOptionsModal* modal = nullptr;
};

TEST_F(ActionOptionsModalTest, ShowMovesTheButtonsUnderTheToolbarAndHideDestroysThem) {
  const std::vector<std::shared_ptr<UIButtonInfo>> shown{NewButton("Copy", true, false), NewButton("Hidden", false, true)};
  ActionOptionsModal::Show(shown);
  EXPECT_TRUE(modal->ActionOptionsModalObject->ActiveSelf());
  EXPECT_FALSE(ActionOptionsModal::GesturesEnabled);
  EXPECT_FALSE(Tapwell::AllowOtherPresses);
  for (const std::shared_ptr<UIButtonInfo>& button : shown) {
    VornEngine::Transform* transform = button->Go->Transform();
    EXPECT_EQ(transform->Parent(), modal->ActionOptionsToolbar.Get());
    EXPECT_EQ(transform->LocalScale(), Vector3::one);
    EXPECT_NEAR((transform->Position() - Vector3(1, 2, 3)).Magnitude(), 0.0f, 1e-5f) << "kept in place";
  }
  EXPECT_TRUE(shown[0]->UiButton->Interactable()) << "pressable although it may not act";
  EXPECT_TRUE(shown[0]->Go->ActiveSelf());
  // A button whose Show answers false is still moved under the toolbar and destroyed by Hide; it
  // is merely inactive in between.
  EXPECT_FALSE(shown[1]->Go->ActiveSelf());

  ActionOptionsModal::Hide();
  EXPECT_FALSE(modal->ActionOptionsModalObject->ActiveSelf());
  EXPECT_TRUE(ActionOptionsModal::GesturesEnabled);
  EXPECT_TRUE(Tapwell::AllowOtherPresses);
  EXPECT_TRUE(modal->buttons.empty());
  // The destroyed objects are gone after the next frame, and then the Go references test false.
  Tick();
  EXPECT_FALSE(shown[0]->Go);
  EXPECT_FALSE(shown[1]->Go);
}

TEST_F(ActionOptionsModalTest, ClosingThePanelSwitchesCountingBackOnWhileADialogIsStillOpen) {
  SceneObject::Create("Dialog")->AddComponent<ConfirmDialog>();
  Tick();
  ConfirmDialog::ShowDialog("Title", "Text", true, [] {});
  ActionOptionsModal::Show({NewButton("Copy", true, true)});
  // Hide sets the switch to true whatever else is open, so the last call wins.
  ActionOptionsModal::Hide();
  EXPECT_TRUE(Tapwell::AllowOtherPresses) << "one shared switch, not counted";
  EXPECT_FALSE(ConfirmDialog::GesturesEnabled) << "the dialog's own gestures stay off until it closes";
  ConfirmDialog::Cancel();
  EXPECT_TRUE(ConfirmDialog::GesturesEnabled);
}

TEST_F(ActionOptionsModalTest, WithoutAPanelNothingHappens) {
  // With the modal gone, Show must leave the caller's button alone: it keeps its lack of a parent,
  // outlives Hide, and presses stay allowed.
  VornEngine::Object::Destroy(modal->SceneObject());
  Tick();
  const std::shared_ptr<UIButtonInfo> button = NewButton("Copy", true, true);
  ActionOptionsModal::Show({button});
  ActionOptionsModal::Hide();
  Tick();
  EXPECT_TRUE(button->Go);
  EXPECT_EQ(button->Go->Transform()->Parent(), nullptr);
  EXPECT_TRUE(Tapwell::AllowOtherPresses);
}

}  // namespace
}  // namespace Arbelt::QvCommon
