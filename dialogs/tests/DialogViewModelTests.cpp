// The dialog view model: its notices and pulses, the OK/Cancel protocol, the settings adapter, the about text, and
// the whole protocol through the wiring against a real dialog frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/AboutViewModel.h"
#include "dialogs/DialogViewModel.h"
#include "dialogs/DialogViewModelSettingsToDialogBindingSettings.h"
#include "dialogs/DialogWiring.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/binding/PropertyChangedEventArgs.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/TyxoVui.h"
#include "ui_controls/DialogBinding.h"
#include "ui_controls/DialogManager.h"
#include "testing/EngineTest.h"
#include "ui_controls/tests/DockPanelFixture.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using Settings = DialogViewModel::Settings;

// Exercises the dialog view model at three depths: alone, through its settings adapter, and wired
// to a real frame. The first fixture records property notices in the order they arrive, so its
// tests compare whole lists and fail on a missing or an extra notice. The wiring fixture shows a
// frame around a small content view model; its tests act on one end, the frame or the parent
// dialog, and look at the other. In both, handlers that write Cancel in the event args decide
// whether a close goes through.
class DialogViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog.PropertyChanged().Subscribe(
        [this](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
          notices.push_back(args.PropertyName);
          // The getter has to be read inside the notice, because the true value lasts no longer
          // than that: once the setter has returned, it reads false again.
          if (args.PropertyName == "IsCancelled") cancelledDuringNotice.push_back(dialog.IsCancelled());
        });
  }
  DialogViewModel dialog;
  std::vector<std::string> notices;
  std::vector<bool> cancelledDuringNotice;
};

TEST_F(DialogViewModelTest, StartsInteractableWithDefaultSettingsAndNoResult) {
  EXPECT_TRUE(dialog.IsInteractable());
  EXPECT_FALSE(dialog.IsCancelled());
  EXPECT_FALSE(dialog.Result().has_value());
  const Settings& s = *dialog.DialogSettings();
  EXPECT_EQ(s.OkText, "OK");
  EXPECT_EQ(s.CancelText, "Cancel");
  EXPECT_TRUE(s.IsOkVisible && s.IsCancelVisible && s.IsOkInteractable && s.IsCancelInteractable);
}

TEST_F(DialogViewModelTest, NoticesOnlyOnChangesExceptClose) {
  // The steps share one view model, so their order matters: "the same result" is silent only
  // because the step before it stored true, and the close after it still gives a notice with that
  // same true.
  struct Step {
    const char* name;
    std::function<void(DialogViewModel&)> act;
    std::vector<std::string> expected;
  } steps[] = {
      {"no value to no value", [](DialogViewModel& d) { d.SetResult(std::nullopt); }, {}},
      {"a new result", [](DialogViewModel& d) { d.SetResult(true); }, {"Result"}},
      {"the same result", [](DialogViewModel& d) { d.SetResult(true); }, {}},
      {"close with the same result", [](DialogViewModel& d) { d.Close(true); }, {"Result"}},
      {"the same caption", [](DialogViewModel& d) { d.SetOkText("OK"); }, {}},
      {"a new flag", [](DialogViewModel& d) { d.SetIsOkInteractable(false); }, {"DialogSettings"}},
      {"the same settings object", [](DialogViewModel& d) { d.SetDialogSettings(d.DialogSettings()); }, {}},
      {"a new settings object", [](DialogViewModel& d) { d.SetDialogSettings(std::make_shared<Settings>()); },
       {"DialogSettings"}},
      {"interactable unchanged", [](DialogViewModel& d) { d.SetIsInteractable(true); }, {}},
      {"cancelled false", [](DialogViewModel& d) { d.SetIsCancelled(false); }, {}},
      {"cancelled true pulses", [](DialogViewModel& d) { d.SetIsCancelled(true); }, {"IsCancelled"}},
  };
  for (const Step& step : steps) {
    // Clearing first limits the comparison to this one step, so an empty expectation means the
    // call raised nothing at all.
    notices.clear();
    step.act(dialog);
    EXPECT_EQ(notices, step.expected) << step.name;
  }
  EXPECT_FALSE(dialog.IsCancelled()) << "false at rest";
  // Two steps set IsCancelled but only the true one gave a notice, and the getter read true during
  // it. The fall back to false is silent, or a second entry would stand here.
  EXPECT_EQ(cancelledDuringNotice, std::vector<bool>{true});
  auto kept = std::make_shared<Settings>();
  // The test keeps its own pointer to the settings, so the check below shows that the caption
  // setter writes into the shared object and does not swap in a copy.
  dialog.SetDialogSettings(kept);
  dialog.SetCancelText("Stop");
  EXPECT_EQ(kept->CancelText, "Stop") << "changed in place";
}

TEST_F(DialogViewModelTest, TheLastHandlerToWriteCancelDecides) {
  dialog.OnOk();
  EXPECT_TRUE(notices.empty()) << "no handler: no pulse";
  dialog.Ok.Subscribe([](DialogViewModel*, DialogViewModel::CancelEventArgs& args) { args.Cancel = true; });
  dialog.OnOk();
  EXPECT_EQ(notices, std::vector<std::string>{"IsCancelled"});
  notices.clear();
  // This handler joins the first one and does not replace it. Both get the same args by reference,
  // so Cancel goes to true and then to false, and OnOk acts on the value left at the end.
  dialog.Ok.Subscribe([](DialogViewModel*, DialogViewModel::CancelEventArgs& args) { args.Cancel = false; });
  dialog.OnOk();
  EXPECT_TRUE(notices.empty());

  std::vector<std::optional<bool>> closed;
  dialog.Closed.Subscribe([&](DialogViewModel*, const DialogViewModel::CloseEventArgs& args) {
    closed.push_back(args.Result);
  });
  // No result was ever set here, so the event carries no value, which is different from false.
  dialog.OnClosed();
  EXPECT_EQ(closed, std::vector<std::optional<bool>>{std::nullopt});
}

// The registry and the engine the adapter and components need.
class DialogContentTest : public Tavrin::Testing::EngineTest {};

TEST_F(DialogContentTest, TheAdapterMakesNewBindingSettingsOnEveryCall) {
  Settings source;
  // One caption and one flag leave their defaults while their counterparts keep them. A converter
  // that mixed up OK and Cancel would then fail, for example with IsOkVisible false and
  // IsCancelVisible true.
  source.OkText = "Apply";
  source.IsCancelVisible = false;
  const Binding::Adapters::DialogViewModelSettingsToDialogBindingSettings adapter;
  // The box holds a shared pointer to the settings, the form in which the view model takes and
  // returns them; the converted settings are read out by value.
  const Reflection::Value boxed(std::make_shared<Settings>(source));
  const auto settings = adapter.Convert(boxed, nullptr).Get<UIControls::DialogBinding::Settings>();
  EXPECT_EQ(settings.OkText, "Apply");
  EXPECT_EQ(settings.CancelText, "Cancel");
  EXPECT_TRUE(settings.IsOkVisible);
  EXPECT_FALSE(settings.IsCancelVisible);
  EXPECT_TRUE(settings.IsOkInteractable && settings.IsCancelInteractable);
}

// ---- Against the real frame ----

class ContentViewModel : public VornEngine::ScriptBehaviour {
 public:
  // Repeated reads return the same object, so the test and the binding talk to one dialog view
  // model. A new one on each read would cut them apart. The member is mutable because this const
  // getter fills it.
  std::shared_ptr<DialogViewModel> ParentDialog() const {
    if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
    return m_parentDialog;
  }

 private:
  mutable std::shared_ptr<DialogViewModel> m_parentDialog;  // made on the first read
};

// Makes the content type known under the namespace and class name that SetUp joins with a dot and
// passes to the wiring. ParentDialog is registered as a property so that it can be reached by
// name.
void RegisterContentViewModel() {
  Reflection::Registry::Module("Tavrin.DialogTests")
      .Component<ContentViewModel, VornEngine::ScriptBehaviour>("Tavrin.DialogTests", "ContentViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("ParentDialog", &ContentViewModel::ParentDialog);
}

class DialogWiringTest : public UIControls::Testing::DockPanelTest {
 protected:
  // The order counts: the base fixture comes before the manager that uses its panel, and the type
  // is registered and its component added before the wiring names it. The closing Tick lets a
  // frame pass before a test acts.
  void SetUp() override {
    DockPanelTest::SetUp();
    RegisterContentViewModel();
    manager = UIControls::DockTemplates::CreateDialogManager(panel);
    VornEngine::UI::RectTransform* content = NewContent("Content");
    viewModel = content->SceneObject()->AddComponent<ContentViewModel>();
    binding = DialogWiring::Add(*content, "Tavrin.DialogTests.ContentViewModel");
    UIControls::DialogManager::Request request;
    request.header = "Wired";
    request.okText = "OK";
    // Leaves its args alone, so this action never vetoes a close; a veto in these tests comes from
    // the handlers they subscribe themselves.
    request.cancelAction = [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {};
    frame = manager->ShowComplexDialog(request, content, {200, 100, 400, 300, false});
    parent = viewModel->ParentDialog();
    // Records the view model's own Closed event. The frame has a separate Closed, and the two do
    // not report the same closes.
    parent->Closed.Subscribe([this](DialogViewModel*, const DialogViewModel::CloseEventArgs& args) {
      closed.push_back(args.Result);
    });
    Tick();
  }
  std::string OkCaption() const {
    return frame->SceneObject()->GetComponentsInChildren<VornEngine::UI::Button>(true)[1]
        ->SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>(true)->Text();
  }

  UIControls::DialogManager* manager = nullptr;
  UIControls::Dialog* frame = nullptr;
  UIControls::DialogBinding* binding = nullptr;
  ContentViewModel* viewModel = nullptr;
  std::shared_ptr<DialogViewModel> parent;
  std::vector<std::optional<bool>> closed;
};

TEST_F(DialogWiringTest, SettingsAndInteractabilityReachTheFrame) {
  parent->SetIsOkInteractable(false);
  // No Tick lies between the setter and this check, so the change has to reach the frame within
  // the call itself.
  EXPECT_FALSE(frame->IsOkInteractable());
  EXPECT_TRUE(frame->IsCancelInteractable());
  parent->SetIsInteractable(false);
  EXPECT_FALSE(frame->IsInteractable());
}

TEST_F(DialogWiringTest, AnOkHandlerKeepsTheDialogOpenThenOkClosesWithTrue) {
  int vetoes = 1;
  parent->Ok.Subscribe([&](DialogViewModel*, DialogViewModel::CancelEventArgs& args) {
    // True for the first call only: vetoes goes from 1 to 0 there, and the second call sees 0 and
    // leaves Cancel alone.
    if (vetoes-- > 0) args.Cancel = true;
  });
  // Taken before the close, so that the reference can tell afterwards whether the region is still
  // alive.
  VornEngine::Ref<UIControls::Region> region = frame->ParentRegion();
  frame->Close(UIControls::DialogResult::OK);
  Tick();
  EXPECT_TRUE(region) << "kept open";
  EXPECT_TRUE(closed.empty());
  frame->Close(UIControls::DialogResult::OK);
  EXPECT_EQ(parent->Result(), std::optional<bool>(true)) << "the two-way result";
  EXPECT_EQ(closed, std::vector<std::optional<bool>>{true});
}

TEST_F(DialogWiringTest, ACancelledCloseWithTrueIsNotRepeatedButFalseStillCloses) {
  int oks = 0;
  parent->Ok.Subscribe([&](DialogViewModel*, DialogViewModel::CancelEventArgs& args) {
    ++oks;
    args.Cancel = true;
  });
  std::vector<std::optional<bool>> frameClosed;
  frame->Closed.Subscribe([&](UIControls::Dialog*, std::optional<bool> result) { frameClosed.push_back(result); });
  // The first call raises Ok, the handler refuses, and the frame stays open. The second still
  // gives a Result notice, but the value is no change for the binding, so the handler is not asked
  // again and oks stays at 1.
  parent->Close(true);
  parent->Close(true);
  EXPECT_EQ(oks, 1) << "the binding already holds true";
  EXPECT_TRUE(manager->IsDialogOpened());
  // False differs from the true the binding holds, so it does get through. It does not depend on
  // the Ok handler, which would refuse again.
  parent->Close(false);
  EXPECT_FALSE(manager->IsDialogOpened());
  EXPECT_EQ(frameClosed, std::vector<std::optional<bool>>{false}) << "the frame reports every close";
  EXPECT_TRUE(closed.empty());
}

TEST_F(DialogWiringTest, CloseFromTheViewModelRunsTheCancelPathWithoutClosed) {
  int cancels = 0;
  parent->Cancel.Subscribe([&](DialogViewModel*, DialogViewModel::CancelEventArgs&) { ++cancels; });
  parent->Close(false);
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(manager->IsDialogOpened());
  EXPECT_TRUE(closed.empty()) << "the binding's own Closed is detached for that close";
}

TEST_F(DialogContentTest, TheAboutTextNamesTheFrameworkAndItsVersion) {
  const std::string text = VornEngine::SceneObject::Create("About")->AddComponent<AboutViewModel>()->Text();
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // check: it gives 0 or npos.
  EXPECT_EQ(text.rfind("QvE v3.5.3", 0), 0u);
  EXPECT_NE(text.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
