/*
 * Starts two example scenes and checks the custom window and the custom dialog in them through the
 * window manager, opening further ones by running the menu items that offer them. The manager is
 * resolved only once a scene has started, so a test calls StartScene first and then asks for its
 * windows by type name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/TyxoVui.h"
#include "samples/editor_examples/CustomWindowExamples.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/MenuCreator.h"
#include "ui_controls/Region.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;
using Arbelt::UIControls::Region;
using VornEngine::Transform;

class CustomWindowExampleTest : public ExampleMenuTest {
 protected:
  // wm is null until this has run, so it comes ahead of everything else that uses the manager.
  void StartScene(const std::string& scene) {
    Start(scene);
    wm = IOC::Resolve<IWindowManager>();
    ASSERT_NE(wm, nullptr);
  }

  // The item of the menu at the path below it, run.
  static void RunMenu(const std::string& menu, const std::string& path) {
    // The return leaves both loops at the first entry that matches, so the failure below is
    // reached only when the menu or the path is not there.
    for (const auto& [name, items] : Arbelt::UIControls::MenuCreator::CreateMenuItems())
      if (name == menu)
        for (const auto& item : items)
          if (item->Path == path) return item->Action.Invoke("");
    ADD_FAILURE() << "no " << path << " in " << menu;
  }

  // An empty string can mean either no label below the window or a label without text.
  static std::string LabelOf(const Transform& window) {
    auto* label = window.SceneObject()->GetComponentInChildren<VornEngine::UI::TyxoVui>();
    return label ? label->Text() : "";
  }

  // A window counts as floating when it sits below the dock panel's Free() part; one docked in the
  // layout does not.
  bool IsFloating(Transform& window) const {
    return window.IsChildOf(VornEngine::FindFirst<Arbelt::UIControls::DockPanel>()->Free());
  }

  IWindowManager* wm = nullptr;
};

TEST_F(CustomWindowExampleTest, TheCustomWindowSitsBesideTheSceneFloatsOnceAndOpensFromTheMenuWithoutLimit) {
  StartScene("Arbelt.DaRevadi.Examples.Scene6");
  const std::vector<Transform*> windows = wm->GetWindows(RegisterCustomExampleWindow::kWindowType);
  ASSERT_EQ(windows.size(), 2u) << "one in the layout, one floating after it";
  EXPECT_FALSE(IsFloating(*windows[0]));
  EXPECT_TRUE(IsFloating(*windows[1]));
  Transform* scene = wm->GetWindow(Arbelt::DaRevadi::BuiltInWindowNames::Scene);
  ASSERT_NE(scene, nullptr);
  EXPECT_GT(CenterOf(*windows[0]->SceneObject()).x, CenterOf(*scene->SceneObject()).x) << "on the scene's right";
  EXPECT_EQ(LabelOf(*windows[0]),
            "This is an example of a custom window. To create your own, \n click Tools > QvStudio > Create Custom "
            "Window \n in the main menu of Vorn Editor.")
      << "the view model's text, bound";

  // Starts out true so that the false expected below can only have been written by the call.
  bool isDialog = true;
  auto descriptor = wm->GetWindowDescriptor(RegisterCustomExampleWindow::kWindowType, isDialog);
  ASSERT_NE(descriptor, nullptr);
  EXPECT_FALSE(isDialog);
  EXPECT_EQ(descriptor->Header, "CustomExample");
  EXPECT_NE(descriptor->Icon.Get(), nullptr);
  // Two windows are open already, so three more make the five expected below.
  for (int i = 0; i < 3; ++i) RunMenu("MenuWindow", "Custom Window");
  Advance(2);
  EXPECT_EQ(wm->GetWindows(RegisterCustomExampleWindow::kWindowType).size(), 5u) << "a limit of -1 is no limit";
}

TEST_F(CustomWindowExampleTest, TheCustomDialogOpensAtItsPreferredSizeAndLogsEachAnswer) {
  StartScene("Arbelt.DaRevadi.Examples.Scene7");
  struct Case {
    DialogResult answer;
    std::vector<std::string> lines;
  };
  // OK runs the dialog's own action and the content's parent-dialog handler; Cancel only the action.
  const Case cases[] = {{DialogResult::OK, {"On OK", "On OK"}}, {DialogResult::Cancel, {"On Cancel"}}};
  // The scene opens the first dialog by itself; the next case needs the menu, because the dialog
  // before it has been closed.
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    if (!first) RunMenu("MenuWindow", "Custom Dialog");
    first = false;
    Advance(2);
    std::vector<Dialog*> dialogs = VornEngine::FindAll<Dialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    Transform* content = wm->GetWindow(RegisterCustomExampleDialog::kDialogType);
    ASSERT_NE(content, nullptr);
    Region* region = Region::FindRegion(content);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->MinWidth(), 250);
    EXPECT_EQ(region->MinHeight(), 250);
    EXPECT_NEAR(region->GetDragRegion()->Rect().width, 700, 0.5);
    EXPECT_NE(LabelOf(*content).find("This is an example of a custom dialog. \n\r"), std::string::npos);
    auto* viewModel = content->SceneObject()->GetComponent<CustomExample2ViewModel>();
    ASSERT_NE(viewModel, nullptr);
    EXPECT_EQ(viewModel->ParentDialog(), viewModel->ParentDialog()) << "one parent dialog";
    EXPECT_EQ(viewModel->ParentDialog()->DialogSettings()->OkText, "Ok");
    // Drops the lines logged while the dialog opened, so that the comparison after Close sees only
    // what the answer wrote.
    TakeLines();
    dialogs[0]->Close(c.answer);
    Advance(2);
    // The next pass relies on this too: it expects exactly one dialog after opening its own.
    EXPECT_TRUE(VornEngine::FindAll<Dialog>().empty());
    EXPECT_EQ(TakeLines(), c.lines);
  }
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
