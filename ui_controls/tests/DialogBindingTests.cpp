// The dialog binding: presses forwarded to the view model with its veto, the result it reads and sets, the
// settings and interactability it applies, and its UI events found by name.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "ui_controls/DialogBinding.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/tests/DockPanelFixture.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Ref;

// Opens a dialog around a view that carries the binding and keeps two records: heard for what the
// binding raises, frameResults for what the frame reports. Keeping them apart shows when one side
// closes without the other.
class DialogBindingTest : public Testing::DockPanelTest {
 protected:
  void SetUp() override {
    DockPanelTest::SetUp();
    manager = DockTemplates::CreateDialogManager(panel);
    VornEngine::UI::RectTransform* view = NewContent("View");
    // Added while the view is not yet inside a dialog, so the binding has no frame to attach to
    // until it is initialized again below.
    binding = view->SceneObject()->AddComponent<DialogBinding>();
    DialogManager::Request request;
    request.header = "Bound";
    request.okText = "OK";
    request.cancelAction = [](Dialog*, DialogCancelArgs&) {};
    dialog = manager->ShowComplexDialog(request, view, {200, 100, 400, 300, false});
    dialog->Closed.Subscribe([this](Dialog*, std::optional<bool> result) { frameResults.push_back(result); });
    binding->Initialize();  // now under its frame
    for (auto [event, name] : {std::pair{&binding->Ok, "Ok"}, std::pair{&binding->Cancel, "Cancel"},
                               std::pair{&binding->Closed, "Closed"},
                               std::pair{&binding->ResultChanged, "ResultChanged"}}) {
      // Copying the name into a string makes the comparison with "Ok" one of text and not of
      // addresses.
      event->AddListener(VornEngine::Delegate<void()>::FromLambda([this, name = std::string(name)] {
        heard.push_back(name);
        if (name == "Ok" && vetoNextOk) {
          binding->SetIsCancelled(true);
          // Cleared within the same press, so exactly one Ok is refused and the next goes through.
          vetoNextOk = false;
        }
      }));
    }
    Tick();
  }

  DialogManager* manager = nullptr;
  Dialog* dialog = nullptr;
  DialogBinding* binding = nullptr;
  std::vector<std::string> heard;
  std::vector<std::optional<bool>> frameResults;
  bool vetoNextOk = false;
};

TEST_F(DialogBindingTest, AViewModelVetoKeepsTheDialogOpenOnceAndAClosePassesTheResult) {
  vetoNextOk = true;
  // Taken before closing, so that the region's end can be checked without going through a dialog
  // that may be gone with it.
  Ref<Region> region = dialog->ParentRegion();
  dialog->Close(DialogResult::OK);
  Tick();
  EXPECT_TRUE(region) << "kept open by IsCancelled";
  EXPECT_FALSE(binding->IsCancelled()) << "reset for the next press";
  EXPECT_EQ(heard, std::vector<std::string>{"Ok"});

  dialog->Close(DialogResult::OK);
  // The list runs over both presses: the first Ok is the vetoed one. ResultChanged comes before
  // Closed, so whoever listens for Closed can already read the new result.
  EXPECT_EQ(heard, (std::vector<std::string>{"Ok", "Ok", "ResultChanged", "Closed"}));
  EXPECT_EQ(binding->Result(), std::optional<bool>(true));
  EXPECT_EQ(frameResults, std::vector<std::optional<bool>>{true}) << "one Closed per close";
  Tick();
  EXPECT_FALSE(region);
}

TEST_F(DialogBindingTest, SettingTheResultClosesTheFrameWithoutTheBindingsOwnClosed) {
  // A result of false goes through the frame as a Cancel press. The binding forwards that press
  // but raises neither ResultChanged nor Closed for a result it was given itself.
  binding->SetResult(false);
  EXPECT_EQ(frameResults, std::vector<std::optional<bool>>{false});
  EXPECT_EQ(heard, std::vector<std::string>{"Cancel"}) << "the press is still forwarded, not the close";
  EXPECT_EQ(binding->Result(), std::optional<bool>(false));
  EXPECT_FALSE(manager->IsDialogOpened());
}

TEST_F(DialogBindingTest, SettingsAndInteractabilityReachTheFrame) {
  DialogBinding::Settings settings;
  settings.OkText = "Apply";
  settings.IsOkVisible = true;
  settings.IsOkInteractable = true;
  binding->SetDialogSettings(settings);
  EXPECT_TRUE(dialog->IsOkInteractable());
  // The settings apply as a whole: Cancel was left unset in them, so it ends up not interactable
  // although the request gave it an action.
  EXPECT_FALSE(dialog->IsCancelInteractable());
  binding->SetIsInteractable(false);
  EXPECT_FALSE(dialog->IsInteractable());
  EXPECT_FALSE(binding->IsInteractable());
}

TEST_F(DialogBindingTest, EventsAndTheNullableResultAreFoundByName) {
  const auto& type = ::Reflection::TypeOf<DialogBinding>();
  for (const char* name : {"Ok", "Cancel", "Closed", "ResultChanged"}) EXPECT_TRUE(type.GetEvent(name)) << name;
  ASSERT_TRUE(type.GetProperty("Result"));
  // Result has three states, true, false and none, so the reflected property has to admit null.
  EXPECT_TRUE(type.GetProperty("Result")->IsNullable());
}

}  // namespace
}  // namespace Arbelt::UIControls
