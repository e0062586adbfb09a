/*
 * Checks that a dialog built from a reflected model shows buttons for the actions its methods
 * declare, and runs those actions when it closes. The fixture registers a plain class whose
 * methods carry OK and Cancel attributes, AutoUI builds the dialog from an instance of it, and the
 * model logs each call by name so that the test can compare both the set and the order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Button.h"
#include "ui_controls/ButtonText.h"
#include "ui_controls/Dialog.h"
#include "view_models/AutoUI.h"
#include "view_models/DialogActionAttribute.h"

namespace Arbelt::DaRevadi::UI {
namespace {

// Two OK actions (the first without a caption), one Cancel action serving Cancel only, no Alt action.
class ConfirmModel {
 public:
  void Keep() { calls.push_back("Keep"); }
  void Store() { calls.push_back("Store"); }
  void Leave() { calls.push_back("Leave"); }
  std::vector<std::string> calls;
};

class AutoUIDialogTest : public DaRevadi::Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    using Reflection::MemberOptions;
    // The attributes are what marks a method as a dialog action, and the optional string is its
    // button caption. Keep is registered before Store, the order in which the test expects them to
    // run.
    Reflection::Registry::Module("Tests.AutoUI")
        .Class<ConfirmModel>("Tests.AutoUI", "ConfirmModel")
        .Method("Keep", &ConfirmModel::Keep, MemberOptions{.attributes = {std::make_shared<DialogOkActionAttribute>()}})
        .Method("Store", &ConfirmModel::Store,
                MemberOptions{.attributes = {std::make_shared<DialogOkActionAttribute>(std::string("Save"))}})
        .Method("Leave", &ConfirmModel::Leave,
                MemberOptions{.attributes = {std::make_shared<DialogCancelActionAttribute>(std::string("Close"))}});
    Start();
  }
};

TEST_F(AutoUIDialogTest, ButtonsShowForTheActionsThereAreWithTheFirstCaptionAndOkRunsEveryOkAction) {
  auto model = std::make_shared<ConfirmModel>();
  AutoUI builder;
  VornEngine::Transform* content = builder.CreateDialog(Reflection::Value(model), "Confirm");
  ASSERT_NE(content, nullptr);
  Tick();
  // CreateDialog returns the content's transform, so the dialog itself is found by searching
  // upwards from there.
  auto* dialog = content->SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->AltAction, nullptr) << "no Alt action, no Alt handler";

  std::vector<std::string> shown;
  // Inactive buttons are fetched too and then filtered out by ActiveInHierarchy, so shown holds
  // captions of visible buttons.
  for (VornEngine::UI::Button* button : dialog->SceneObject()->GetComponentsInChildren<VornEngine::UI::Button>(true))
    if (button->SceneObject()->ActiveInHierarchy())
      if (std::optional<std::string> text = UIControls::GetButtonText(button)) shown.push_back(*text);
  // Keep comes first but has no caption, so the OK button takes "Save" from Store, the first OK
  // action that has one.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Save"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Close"), shown.end());

  // Closing with OK must run both OK actions and leave the Cancel action alone, so "Leave" may not
  // appear in the calls.
  dialog->Close(UIControls::DialogResult::OK);
  Tick();
  EXPECT_EQ(model->calls, (std::vector<std::string>{"Keep", "Store"}));
}

}  // namespace
}  // namespace Arbelt::DaRevadi::UI
