// The colour picker dialog in both forms, opened as the colour editor opens it (the window form through the real
// window manager's "selectcolor" slot): the colour handed over right after opening, OK, Cancel and a close without
// a result.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "dialogs/SelectColorDialog.h"
#include "dialogs/SelectColorTemplates.h"
#include "dialogs/SelectColorViewModel.h"
#include "dialogs/base/ISelectColorDialog.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/ButtonText.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DockTemplates.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Color;

enum class ColorFormKind { ViewModel, Window };

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

class SelectColorDialogTest : public DaRevadi::Testing::ShellTest,
                              public ::testing::WithParamInterface<ColorFormKind> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start({.windows = {.builtIn = SelectColorTemplates::BuiltInContents()}});
  }

  // Opens the dialog as the colour editor does (the window form through its slot, the view-model form built on a
  // content in a frame of its own); the OK action reads the pick, as the editor's does.
  void Open(const Color& color) {
    auto ok = [this](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
      picked = QvCommon::IOC::Resolve<ISelectColorDialog>()->SelectedColor();
    };
    if (GetParam() == ColorFormKind::Window) {
      manager->CreateDialogWindow(BuiltInWindowNames::SelectColor, "Tint", ok, nullptr, 250, 250, 700, 400, true);
    } else {
      auto* content = VornEngine::SceneObject::Create("SelectColorForm")->AddComponent<VornEngine::UI::RectTransform>();
      SelectColorTemplates::AddViewModelForm(*content);
      if (!frames) frames = UIControls::DockTemplates::CreateDialogManager(Panel());
      UIControls::DialogManager::Request request;
      request.header = "Tint";
      request.okAction = ok;
      frames->ShowComplexDialog(request, content, {250, 250, 700, 400});
    }
    dialog = QvCommon::IOC::Resolve<ISelectColorDialog>();
    ASSERT_NE(dialog, nullptr) << "registered from its creation";
    dialog->SetSelectedColor(color);
    Tick();
    Tick();
    auto* content = dynamic_cast<VornEngine::Component*>(dialog);
    ASSERT_NE(content, nullptr);
    picker = content->SceneObject()->GetComponentInChildren<VornEngine::UI::ColorPicker>(true);
    ASSERT_NE(picker, nullptr);
    frame = picker->SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
    ASSERT_NE(frame, nullptr);
  }
  // A user's change: a colour typed into the picker's hex field.
  void Type(const std::string& hex) {
    auto* field = picker->Transform()->Find("Hex")->SceneObject()->GetComponent<VornEngine::UI::InputField>();
    field->ActivateInputField();
    Tick();
    field->SetText(hex);
    field->DeactivateInputField();
    Tick();
  }
  // The captions of the frame's shown buttons, in order.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (VornEngine::UI::Button* button : frame->SceneObject()->GetComponentsInChildren<VornEngine::UI::Button>(false))
      if (std::optional<std::string> text = UIControls::GetButtonText(button)) captions.push_back(*text);
    return captions;
  }
  void CloseWith(UIControls::DialogResult result) {
    frame->Close(result);
    Tick();
  }

  UIControls::DialogManager* frames = nullptr;
  ISelectColorDialog* dialog = nullptr;
  VornEngine::UI::ColorPicker* picker = nullptr;
  UIControls::Dialog* frame = nullptr;
  std::optional<Color> picked;
};

TEST_P(SelectColorDialogTest, OpensOnTheHandedColourWithItsCaptionsAndOkGivesThePick) {
  Open(kRed);
  EXPECT_EQ(dialog->SelectedColor(), kRed);
  EXPECT_EQ(picker->Color(), kRed);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Select", "Cancel"}));
  Type("00FF00FF");
  EXPECT_EQ(picker->Color(), kGreen);
  CloseWith(UIControls::DialogResult::OK);
  ASSERT_TRUE(picked.has_value()) << "the opener's OK action ran";
  EXPECT_EQ(*picked, kGreen);
  EXPECT_EQ(QvCommon::IOC::Resolve<ISelectColorDialog>(), nullptr) << "gone with the window";
}

TEST_P(SelectColorDialogTest, CancelAndACloseWithoutAResultLeaveTheOriginalColour) {
  for (const auto result : {UIControls::DialogResult::Cancel, UIControls::DialogResult::None}) {
    SCOPED_TRACE(static_cast<int>(result));
    Open(kRed);
    Type("00FF00FF");
    bool restored = false;
    frame->Closed.Subscribe([&](UIControls::Dialog*, std::optional<bool>) {
      restored = dialog->SelectedColor() == kRed;
    });
    CloseWith(result);
    EXPECT_TRUE(restored);
    EXPECT_FALSE(picked.has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(BothForms, SelectColorDialogTest,
                         ::testing::Values(ColorFormKind::ViewModel, ColorFormKind::Window));

// The view model's colour is bound two-way to the picker: only a real change is stored and announced.
class SelectColorViewModelTest : public DaRevadi::Testing::ShellTest {};

TEST_F(SelectColorViewModelTest, AColourWithinTheToleranceIsNoChange) {
  auto* viewModel = VornEngine::SceneObject::Create("Color")->AddComponent<ViewModels::SelectColorViewModel>();
  viewModel->SetSelectedColor(kRed);
  int notices = 0;
  viewModel->PropertyChanged().Subscribe(
      [&](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
        notices += args.PropertyName == "SelectedColor";
      });
  struct Case {
    Color color;
    bool changes;
  };
  const Case cases[] = {
      {kRed, false},
      {Color(1, 0, 0, 1 - 5e-6f), false},
      {Color(1, 0, 2e-5f, 1), true},
      {Color(1, 0, 0, 0.5f), true},
  };
  for (const Case& test : cases) {
    viewModel->SetSelectedColor(kRed);
    notices = 0;
    viewModel->SetSelectedColor(test.color);
    EXPECT_EQ(notices, test.changes ? 1 : 0) << test.color.b << " " << test.color.a;
    EXPECT_EQ(viewModel->SelectedColor() == kRed, !test.changes);
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi
