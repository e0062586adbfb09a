/*
 * Exercises the project sample: the commands that create, open, close and delete projects, the
 * lock around a task, and the window layout. The command tests call the menu's methods directly,
 * answer the name dialog, let the editor settle, and then compare log lines, message boxes and the
 * folders on disk. The projects created by one step stay for the next within a test, so the steps
 * depend on their order. The layout test inspects the tree of the running scene first and then
 * loads a second scene, registered on the spot, that differs in its options.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/InputDialog.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/TyxoVui.h"
#include "project_store/IProjectAsync.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/LockedCommand.h"
#include "samples/editor_examples/ProjectExamples.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/MainMenuButton.h"
#include "ui_controls/Menu.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::Dialog;
using Arbelt::UIControls::DialogResult;
using VornEngine::LogType;

class ProjectExampleTest : public ExampleMenuTest {
 protected:
  void SetUp() override {
    ExampleMenuTest::SetUp();
    Start("Arbelt.DaRevadi.Examples.Scene31");
    menu = VornEngine::FindFirst<ProjectExampleMenu>();
    // Stops the test early if the scene has no menu, since the tests call through this pointer
    // without checking it again.
    ASSERT_NE(menu, nullptr);
  }

  std::vector<std::string> InfoLines() const {
    std::vector<std::string> lines;
    // Reads the logs without taking them, so a caller that wants only the lines of its own step
    // must clear the earlier ones first. The prefix leaves out other information lines.
    for (const auto& log : Logs())
      if (log.type == LogType::Log && log.message.starts_with("On ")) lines.push_back(log.message);
    return lines;
  }

  ProjectExampleMenu* menu = nullptr;
};

TEST_F(ProjectExampleTest, CommandsLogTheStoresEventsAndEndNotBusyWhateverTheOutcome) {
  // Lies beside the projects folder, where the name "../Outside" leads. The file in it shows
  // afterwards whether a delete got that far.
  const std::filesystem::path outside = DataFolder() / "Outside";
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "keep.txt") << "kept";

  enum class Command { Create, Open, Close, Delete };
  struct Case {
    const char* what;
    Command command;
    std::string name;
    std::vector<std::string> lines;
    std::vector<std::string> box;  // header and text, when a message box shows
    const char* openAfter;         // the open project's name, when it matters
  };
  // The cases share one store and build on each other: Alpha is created by the first, is in the
  // way of the second and is gone after the fourth, while Beta comes into being by being opened
  // and stays open until the close. With no project open the closing line has an empty name, hence
  // the two spaces in "On  Closed".
  const std::vector<Case> cases{
      {"create new", Command::Create, "Alpha", {"On Alpha Created"}, {}, "DefaultProject"},
      {"create existing", Command::Create, "Alpha", {}, {"Unable to create project",
                                                        "A project with the same name already exists"},
       "DefaultProject"},
      {"open missing", Command::Open, "Beta", {"On Beta Opened"}, {}, "Beta"},
      {"delete", Command::Delete, "Alpha", {"On Alpha Deleted"}, {}, "Beta"},
      {"delete outside the root", Command::Delete, "../Outside", {}, {"Unable to delete project"}, "Beta"},
      {"create outside the root", Command::Create, "../Outside2", {}, {"Unable to create project"}, "Beta"},
      {"close", Command::Close, "", {"On Beta Closed"}, {}, nullptr},
      {"close with none open", Command::Close, "", {"On  Closed"}, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // InfoLines does not consume, so without this the lines of earlier cases would be counted
    // again.
    TakeAllLogs(LogType::Log);
    switch (c.command) {
      case Command::Create: menu->CreateProject(); break;
      case Command::Open: menu->OpenProject(); break;
      case Command::Delete: menu->DeleteProject(); break;
      case Command::Close: menu->CloseProject(); break;
    }
    // Closing asks for no name, so there is no dialog to answer.
    if (c.command != Command::Close) Answer(c.name);
    Settle();
    const std::vector<std::string> lines = InfoLines();
    // Expected lines need only be among those logged, but a case that expects none allows none at
    // all.
    for (const std::string& line : c.lines) EXPECT_TRUE(Contains(lines, line)) << line;
    if (c.lines.empty()) {
      // The streamed part is evaluated only when the expectation fails, so front() is not called
      // on an empty vector.
      EXPECT_TRUE(lines.empty()) << lines.front();
    }
    const std::vector<std::string> box = TakeMessageBox();
    for (const std::string& text : c.box) EXPECT_TRUE(Contains(box, text)) << text;
    if (c.box.empty()) {
      EXPECT_TRUE(box.empty()) << box.front();
    }
    // Null means that the case makes no claim about the open project, as after both closes.
    if (c.openAfter) {
      ASSERT_TRUE(project->State().IsOpened());
      ASSERT_NE(project->State().ProjectInfo(), nullptr);
      EXPECT_EQ(project->State().ProjectInfo()->Name, c.openAfter);
    }
    for (const auto& log : Logs())
      if (log.type == LogType::Exception) ADD_FAILURE() << log.message;
    // Taken once reported, so an exception of this case is not reported again by the next one.
    TakeAllLogs(LogType::Exception);
    Advance(2);
  }
  // The final state on disk: closing Beta kept its folder, and Alpha's went with the delete.
  EXPECT_TRUE(std::filesystem::exists(SampleProjectsFolder() / "Beta"));
  EXPECT_FALSE(std::filesystem::exists(SampleProjectsFolder() / "Alpha"));
  EXPECT_TRUE(std::filesystem::exists(outside / "keep.txt")) << "a refused name reached outside the store";
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Outside2"));
}

TEST_F(ProjectExampleTest, CancelStartsNothingAndTwoCommandsRunOneAfterTheOther) {
  menu->CreateProject();
  // A name is given along with the cancel, so a command that ignored the result would leave a
  // folder called Never.
  Answer("Never", DialogResult::Cancel);
  EXPECT_FALSE(Editor().IsBusy());
  Advance(3);
  EXPECT_TRUE(VornEngine::FindAll<Dialog>().empty());
  EXPECT_FALSE(std::filesystem::exists(SampleProjectsFolder() / "Never"));

  menu->CreateProject();
  Answer("One");
  // Issued before the first command has been given time to settle, so the two may overlap and the
  // second has to wait its turn.
  menu->CreateProject();
  Answer("Two");
  Settle();
  // The whole list is compared, which also shows that the cancelled command logged nothing.
  EXPECT_EQ(InfoLines(), (std::vector<std::string>{"On One Created", "On Two Created"}));
  EXPECT_TRUE(std::filesystem::exists(SampleProjectsFolder() / "Two"));
}

// Without the guard a failed body left the editor busy until something logged an exception, whoever's it was.
TEST_F(ProjectExampleTest, AFailedBodyEndsItsTaskWithTheFailureAfterGivingBackTheLockAndTheBusyMark) {
  VornEngine::Task<> run = RunLocked(*project, []() -> VornEngine::Task<> {
    throw VornEngine::InvalidOperationException("the body failed");
    // Never reached, but it makes the lambda a coroutine. Without it the exception would leave the
    // call itself instead of ending up in the returned task.
    co_return;
  });
  ASSERT_TRUE(TickUntil([&] { return run.IsCompleted(); }));
  EXPECT_TRUE(run.IsFaulted());
  // The task hands out the body's own exception type, not a general failure.
  EXPECT_THROW(run.ThrowIfFailed(), VornEngine::InvalidOperationException);
  Settle();
}

// Whether the tools panel the layout builds has content.
bool HasTools() {
  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  if (!manager) return false;
  bool isDialog = false;
  auto tools = manager->GetWindowDescriptor(Arbelt::DaRevadi::BuiltInWindowNames::ToolsPanel, isDialog);
  // A descriptor may exist without content, which counts as having no tools, just like a missing
  // descriptor.
  return tools && tools->ContentPrefab.Get();
}

TEST_F(ProjectExampleTest, TheLayoutSplitsAtOneAndKeepsTheToolsPanelOnlyWhenAsked) {
  auto* manager = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>();
  ASSERT_NE(manager, nullptr);
  auto layout = manager->GetLayout();
  ASSERT_NE(layout, nullptr);
  // Child0 and Child1 are read below, so the test must stop if the root is not split.
  ASSERT_TRUE(layout->IsSplit());
  EXPECT_TRUE(layout->IsVertical);
  EXPECT_FLOAT_EQ(layout->Ratio, 1.0f);
  ASSERT_TRUE(layout->Child0->IsSplit());
  EXPECT_FLOAT_EQ(layout->Child0->Ratio, 0.33333334f);
  // The expected tree is a vertical root split at 1, whose first child is split again at a third
  // and whose second child holds two tabs.
  EXPECT_EQ(layout->Child1->TabGroup.size(), 2u);
  EXPECT_FALSE(HasTools());

  std::vector<std::string> commands;
  for (auto* button : VornEngine::FindAll<Arbelt::UIControls::MainMenuButton>())
    if (button->Text() == "Example")
      for (const auto& item : button->Menu()->Items()) commands.push_back(item->Path);
  // Compares the order of the entries too, not just their presence.
  EXPECT_EQ(commands, (std::vector<std::string>{"Manage Projects", "Create Project", "Open Project", "Delete Project",
                                                "Close Project"}));

  VornEngine::SceneManager::Register("Tests.ProjectLayoutWithTools", [] {
    EditorExampleOptions options;
    // With no default project the scene starts without one and logs a warning, which is taken
    // below.
    options.studio.OpenDefaultProject = false;
    // Runs before the editor is built, so the layout component is already there with its flag
    // cleared when the windows are laid out.
    options.beforeEditor = [](VornEngine::SceneObject& examples) {
      examples.AddComponent<ProjectExampleLayout>()->m_hideTools = false;
    };
    BuildEditorExampleScene(options);
  });
  LoadSample("Tests.ProjectLayoutWithTools");
  Advance(3);
  TakeLog(LogType::Warning, "starts with no project open");
  EXPECT_TRUE(HasTools());
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
