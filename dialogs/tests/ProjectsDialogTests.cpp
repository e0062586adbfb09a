/*
 * Runs one set of checks on two forms of the dialog that lists, creates, deletes and opens
 * projects: a view model on a plain object and a window in a real frame. The test parameter picks
 * the form, Open builds it and loads the list, and the fixture's helpers hide which of the two is
 * in use. Tests drive the shared logic and answer the prompts and questions kept by the recording
 * window manager, then compare the list, the selection and the store's requests. What the first
 * load depends on must be set before Open. Two small suites at the end cover the view's buttons
 * and the sequence adapter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindowType.h"
#include "dialogs/InputViewModel.h"
#include "dialogs/ManageProjectsViewModel.h"
#include "dialogs/ProjectDialogsTemplates.h"
#include "dialogs/ProjectsDialog.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/InputDialog.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Exceptions.h"
#include "platform/ui/UIFactory.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/TaskCompletionSource.h"
#include "project_store/ProjectItem.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::DaRevadi {
namespace {

using InfoPtr = ProjectsDialogLogic::InfoPtr;
using Names = std::vector<std::string>;
using Double = Tavrin::Testing::ProjectAsyncDouble;
// The default argument lets Task<> stand for a task without a result, as in the deleteProject
// callback.
template <class T = void>
using Task = VornEngine::Task<T>;

enum class FormKind { ViewModel, Window };

InfoPtr Project(const std::string& name) {
  auto project = std::make_shared<QvSL::ProjectInfo>();
  project->Name = name;
  return project;
}

// A null entry and a project without a name come out differently, as "<null>" and "", so a failed
// comparison shows which it was.
Names NamesOf(const std::vector<InfoPtr>& projects) {
  Names names;
  for (const InfoPtr& project : projects) names.push_back(project ? project->Name.value_or("") : "<null>");
  return names;
}

// Both forms of the dialog over the store double, the projects dialog's messages going to a recording window
// manager (the window form's frame comes from the real one, through its slot).
class ProjectsDialogTest : public DaRevadi::Testing::ShellTest, public ::testing::WithParamInterface<FormKind> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    Start({.windows = {.builtIn = ProjectDialogsTemplates::BuiltInContents()}});
    // Registered after Start, so the shell comes up with its real manager. Open still reaches that
    // one through manager, while the dialog's prompts and messages go to the recorder.
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    // No project is open unless a test sets one before it calls Open.
    project.projectInfo = nullptr;
    // failLoad and stored are read when the store is asked, not here, so a test can still set them
    // up to the moment the form loads.
    project.getProjects = [this] {
      return failLoad ? Task<std::vector<InfoPtr>>::FromException(std::make_exception_ptr(
                            VornEngine::InvalidOperationException("store gone")))
                      : Task<std::vector<InfoPtr>>::FromResult(stored);
    };
    // When created holds a source, the creation stays pending until the test completes it;
    // otherwise it ends at once with a project of the given name.
    project.createProject = [this](const std::string& name) {
      if (created) return created->GetTask();
      return Task<InfoPtr>::FromResult(Project(name));
    };
    // Deleting succeeds without touching stored. A form that loaded the list again would show the
    // deleted project once more, so the shorter list the tests expect has to come from the form
    // itself.
    project.deleteProject = [](const std::string&) { return Task<>::CompletedTask(); };
  }
  // The registered objects are fixture members, so both leave the container before the base class
  // tears the shell down.
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    ShellTest::TearDown();
  }

  // Opens the form under test; its first frame loads the list.
  void Open(std::vector<InfoPtr> projects) {
    stored = std::move(projects);
    if (GetParam() == FormKind::ViewModel) {
      host = VornEngine::SceneObject::Create("ManageProjects");
      viewModel = host->AddComponent<ViewModels::ManageProjectsViewModel>();
      // The prompt is a template that the view model copies for each use. It is assigned before
      // the first tick, so the form never runs without it.
      VornEngine::SceneObject* prompt = VornEngine::SceneObject::CreateTemplate("Prompt");
      viewModel->m_inputDialog = prompt->AddComponent<ViewModels::InputViewModel>();
    } else {
      // The real manager is used here, so the window gets a true frame around it; its content
      // comes from the built-in contents given to Start.
      manager->CreateDialogWindow(BuiltInWindowNames::OpenProject, "Manage Projects", nullptr, nullptr, 250, 125, -1,
                                  -1, true);
      window = VornEngine::FindFirst<ProjectsDialog>();
      ASSERT_NE(window, nullptr);
    }
    Tick();
    Tick();
  }
  // Open leaves just one of viewModel and window set, and the helpers tell the forms apart by
  // that. They must not be called before Open.
  ProjectsDialogLogic& Logic() const { return viewModel ? *viewModel->Logic() : *window->Logic(); }
  InfoPtr Selected() const { return viewModel ? viewModel->SelectedItem() : window->SelectedProject(); }
  // What the form's list shows, in order.
  Names Shown() const {
    // A null parent asks for the top level, which in this flat list is every project.
    if (viewModel) return NamesOf(*viewModel->GetChildren(nullptr));
    Names names;
    // The tree holds untyped values, so each is turned back into the shared project before its
    // name is read.
    for (const Reflection::Value& item : *window->m_treeView->Items())
      names.push_back(item.SharedAs<QvSL::ProjectInfo>()->Name.value_or(""));
    return names;
  }
  bool Interactable() const {
    return viewModel ? viewModel->ParentDialog()->IsInteractable() : window->SceneObject()->GetComponentInParent<UIControls::Dialog>(true)->IsInteractable();
  }
  QvCommon::IQvE* Editor() const { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }
  // The Create command with the name typed into its prompt, then the prompt's OK: true when the prompt stayed open.
  bool Create(const std::string& name) {
    const std::size_t before = windows.contentDialogs.size();
    Logic().CreateProject();
    // EXPECT and not ASSERT, because an ASSERT can only be used in a function that returns void.
    EXPECT_EQ(windows.contentDialogs.size(), before + 1) << "a prompt";
    // Read after the command has run, so the last recorded dialog is the prompt just opened and
    // not an older one.
    VornEngine::Transform* prompt = windows.contentDialogs.back().content.Get();
    if (viewModel) {
      // Each form puts its own input component on the prompt's content, so the name has to be
      // typed through a different type.
      prompt->SceneObject()->GetComponent<ViewModels::InputViewModel>()->SetText(name);
    } else {
      prompt->SceneObject()->GetComponent<InputDialog>()->SetText(name);
    }
    return windows.PressDialogOk();
  }
  std::vector<std::string> LastMessage() const {
    // With no message recorded the result is an empty list, so a test fails on the comparison
    // instead of reading the end of an empty vector.
    return windows.messages.empty() ? std::vector<std::string>{} : windows.messages.back();
  }

  Double project;
  QvCommon::Testing::RecordingWindowManager windows;
  std::vector<InfoPtr> stored;
  bool failLoad = false;
  // Engage it before Create to hold the store's answer back.
  std::optional<VornEngine::TaskCompletionSource<InfoPtr>> created;
  VornEngine::SceneObject* host = nullptr;
  ViewModels::ManageProjectsViewModel* viewModel = nullptr;
  ProjectsDialog* window = nullptr;
};

TEST_P(ProjectsDialogTest, LoadsSortedAndSelectsTheOpenProjectElseTheFirst) {
  project.projectInfo = Project("b");
  // "b" and "B" differ only in case. They come out next to each other with "b" first although "B"
  // was stored first, so the order does not just keep the stored one for such names.
  Open({Project("c"), Project("B"), Project("a"), Project("b")});
  EXPECT_EQ(Shown(), (Names{"a", "b", "B", "c"}));
  ASSERT_NE(Selected(), nullptr);
  // A comparison that ignored case could pick "B" as well; the open project has to match letter
  // for letter.
  EXPECT_EQ(Selected()->Name, "b") << "the open project, by its exact name";
  EXPECT_TRUE(Interactable());
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_P(ProjectsDialogTest, WithoutTheOpenProjectListedTheFirstIsSelected) {
  project.projectInfo = Project("gone");
  // Stored as y, x and shown as x, y: the fallback selection is the first of the sorted list, not
  // the first stored.
  Open({Project("y"), Project("x")});
  EXPECT_EQ(Shown(), (Names{"x", "y"}));
  ASSERT_NE(viewModel ? viewModel->Logic() : window->Logic(), nullptr);
  EXPECT_EQ(NamesOf(Logic().Projects()), (Names{"x", "y"}));
  EXPECT_EQ(QvCommon::IOC::Resolve<QvSL::IProjectAsync>(), &project);
  ASSERT_NE(Selected(), nullptr);
  EXPECT_EQ(Selected()->Name, "x");
}

TEST_P(ProjectsDialogTest, AnEmptyStoreSelectsNothingAndOkKeepsTheDialogOpen) {
  Open({});
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Selected(), nullptr);
  // False keeps the dialog open; with nothing selected no open request may reach the store either.
  EXPECT_FALSE(Logic().Ok());
  EXPECT_TRUE(project.openRequests.empty());
}

TEST_P(ProjectsDialogTest, AFailedLoadRestoresTheFrameAndBusyAndTheWindowFormSaysSo) {
  // Set before Open, because the load runs during its ticks.
  failLoad = true;
  Open({Project("a")});
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, "store gone")) << "logged in both forms";
  // The form is blocked while it loads, so a failure must release both the frame and the editor's
  // busy state, or the user could not even close the dialog.
  EXPECT_TRUE(Interactable());
  EXPECT_FALSE(Editor()->IsBusy());
  // The forms differ on purpose of the test here: the window shows a message, the view model only
  // writes the log.
  if (GetParam() == FormKind::Window) {
    EXPECT_EQ(LastMessage(), (std::vector<std::string>{"Unable to get projects", "store gone"}));
    window->m_btnNew->OnClick().Invoke();
    EXPECT_TRUE(windows.contentDialogs.empty()) << "New does nothing after a failed load";
  } else {
    EXPECT_TRUE(windows.messages.empty()) << "only logged";
  }
}

// No refused name reaches the store, in either form; the reason is the one the name rule gives.
TEST_P(ProjectsDialogTest, TypedNamesAreCheckedBeforeTheStoreSeesThem) {
  struct Case {
    std::string name;
    bool refused;     // a message and the prompt kept open
    std::string text;  // the message's text when it is not the name rule's reason
  };
  const std::string duplicate = "Project with the same name already exists";
  // The table mixes blanks at either end, path parts, a control character, names reserved on
  // Windows in differing case, and "ABC" against the listed "abc". The string with "\x01" is
  // joined from two pieces because a hex escape takes in all hex digits that follow, so "\x01b"
  // would be one character.
  const std::vector<Case> cases = {
      {"   ", true, ""},     {" lead", true, ""},  {"trail ", true, ""}, {"..", true, ""},
      {"../x", true, ""},   {"a/b", true, ""},    {"a\\b", true, ""},   {std::string("a\x01") + "b", true, ""},
      {"con", true, ""},    {"CoM1", true, ""},   {"ABC", true, duplicate},
      {"abc", true, duplicate}, {"Good", false, ""},
  };
  Open({Project("abc")});
  EXPECT_TRUE(Create("")) << "an empty name keeps the prompt open";
  EXPECT_TRUE(windows.messages.empty()) << "without a message";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that LastMessage cannot return the refusal of the case before.
    windows.messages.clear();
    EXPECT_EQ(Create(c.name), c.refused);
    if (c.refused) {
      // An empty text in the table means that the expected reason is asked from the name rule
      // itself, so the wording is not repeated here.
      const std::string text = c.text.empty() ? QvSL::ProjectItem::CheckUserName(c.name).value_or("") : c.text;
      // If the rule accepted a name the table marks as refused, the expected text would be empty;
      // the test stops here instead of comparing with it.
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(LastMessage(), (std::vector<std::string>{"Unable to create project", text}));
    }
  }
  // Of all the names typed, "Good" alone may reach the store.
  EXPECT_EQ(project.createRequests, Names{"Good"});
  // The front entry is the prompt of the first Create call, the one with the empty name.
  const QvCommon::Testing::RecordingWindowManager::ShownDialog& prompt = windows.contentDialogs.front();
  EXPECT_EQ(prompt.header, "Create Project");
  EXPECT_EQ(prompt.okText, "Create");
  EXPECT_EQ(prompt.cancelText, "Cancel");
  EXPECT_FALSE(prompt.canResize);
  EXPECT_NE(windows.contentDialogs[0].content.Get(), windows.contentDialogs[1].content.Get()) << "a copy each time";
}

TEST_P(ProjectsDialogTest, ANewProjectIsPlacedInOrderAndSelected) {
  Open({Project("m")});
  EXPECT_FALSE(Create("z"));
  // The new project goes to its sorted place and takes the selection: "z" lands after "m", and "a"
  // below lands before it.
  EXPECT_EQ(Shown(), (Names{"m", "z"}));
  EXPECT_EQ(Selected()->Name, "z");
  EXPECT_FALSE(Create("a"));
  EXPECT_EQ(Shown(), (Names{"a", "m", "z"}));
  EXPECT_EQ(Selected()->Name, "a");
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_P(ProjectsDialogTest, AStoreRefusalOfANewProjectIsShownWithItsMessage) {
  // Replaces the fixture's callback, so the refusal comes from the store after the name has passed
  // the form's own checks.
  project.createProject = [](const std::string&) {
    return Task<InfoPtr>::FromException(
        std::make_exception_ptr(VornEngine::ArgumentException("Not a valid name", "project")));
  };
  Open({Project("m")});
  // False means the prompt has closed: only a name refused by the form's own checks keeps it open,
  // not a refusal by the store.
  EXPECT_FALSE(Create("x"));
  // The exception adds its parameter name to the text, and the message shows that text unchanged.
  EXPECT_EQ(LastMessage(), (std::vector<std::string>{"Unable to create project",
                                                     "Not a valid name (Parameter 'project')"}));
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, "Not a valid name"));
  EXPECT_EQ(Shown(), Names{"m"});
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_P(ProjectsDialogTest, DeletingSelectsTheNextElseThePreviousElseNothing) {
  Open({Project("a"), Project("b"), Project("c")});
  Logic().DeleteProject();  // "a" is selected
  ASSERT_EQ(windows.asked.size(), 1u);
  EXPECT_EQ(windows.asked.back(), (std::vector<std::string>{"Delete Project", "Delete a project?", "Delete", "Cancel"}));
  // Press takes the button's place: 0 is "Delete" and 1 is "Cancel", in the order of the recorded
  // question.
  windows.Press(1);
  EXPECT_TRUE(project.deleteRequests.empty()) << "Cancel deletes nothing";
  Logic().DeleteProject();
  windows.Press(0);
  EXPECT_EQ(Shown(), (Names{"b", "c"}));
  EXPECT_EQ(Selected()->Name, "b") << "the one now at the deleted one's place";
  // Now b and c are left with b selected. The test moves the selection to c through the form's own
  // control, so that the last entry is the one deleted.
  const InfoPtr last = Logic().Projects().back();
  if (viewModel) {
    viewModel->SetSelectedItem(last);
  } else {
    window->m_treeView->SetSelectedItem(Reflection::Value(last));
  }
  Logic().DeleteProject();
  windows.Press(0);
  // c stood at place 1 and only b at place 0 is left, so the selection falls back to the one
  // before.
  EXPECT_EQ(Selected()->Name, "b") << "the last deleted: the one before";
  Logic().DeleteProject();
  windows.Press(0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_TRUE(windows.messages.empty());
  // In the order of the confirmed deletions; the cancelled one left no entry.
  EXPECT_EQ(project.deleteRequests, (Names{"a", "c", "b"}));
}

TEST_P(ProjectsDialogTest, CreateAndDeleteDoNothingWhileACreationRuns) {
  Open({Project("a")});
  // From here the store's answer waits for the test, which keeps the creation running.
  created.emplace();
  // The prompt closes as soon as the name is accepted, without waiting for the store.
  EXPECT_FALSE(Create("b"));
  EXPECT_TRUE(Editor()->IsBusy());
  Logic().DeleteProject();
  EXPECT_TRUE(windows.asked.empty()) << "no delete while the creation waits";
  Logic().CreateProject();
  // The one prompt counted is that of the first Create; the command called during the creation
  // must not add another.
  EXPECT_EQ(windows.contentDialogs.size(), 1u) << "no second prompt";
  created->TrySetResult(Project("b"));
  Tick();
  EXPECT_EQ(Shown(), (Names{"a", "b"}));
  EXPECT_FALSE(Editor()->IsBusy());
  // Once the creation has ended the same command asks again, so the block was only for that time.
  Logic().DeleteProject();
  EXPECT_EQ(windows.asked.size(), 1u);
}

TEST_P(ProjectsDialogTest, AFailingOpenIsReportedAfterTheDialogHasClosed) {
  project.openProject = [](const std::string&, QvSL::OpenProjectFlags flags) {
    EXPECT_EQ(flags, QvSL::OpenProjectFlags::Default);
    return Task<InfoPtr>::FromException(std::make_exception_ptr(VornEngine::InvalidOperationException("locked")));
  };
  Open({Project("a")});
  // Play mode is switched on first, so that the test can see OK leave it before the project opens.
  Editor()->SetIsPlaying(true);
  // OK returns true, which closes the dialog, although the store has already failed the request;
  // the failure is told a tick later.
  EXPECT_TRUE(Logic().Ok());
  EXPECT_FALSE(Editor()->IsPlaying());
  EXPECT_EQ(project.openRequests, Names{"a"});
  EXPECT_TRUE(windows.messages.empty()) << "not inside the closing dialog";
  Tick();
  EXPECT_EQ(LastMessage(), (std::vector<std::string>{"Unable to open project", "locked"}));
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Exception, "locked"));
  EXPECT_FALSE(Editor()->IsBusy());
}

TEST_P(ProjectsDialogTest, TheFrameReadsOpenAndTheListIsAFlatSelectOnlyList) {
  Open({Project("a")});
  if (viewModel) {
    const auto& settings = *viewModel->ParentDialog()->DialogSettings();
    EXPECT_EQ(settings.OkText, "Open");
    EXPECT_EQ(settings.CancelText, "Cancel");
    // Each flag set is compared as one whole number, so a flag added or dropped anywhere in it
    // fails the test.
    EXPECT_EQ(static_cast<int>(viewModel->GetFlags()), -247);
    EXPECT_EQ(static_cast<int>(viewModel->GetItemFlags(Logic().Projects().front())), 8);
    EXPECT_FALSE(viewModel->HasChildren(Logic().Projects().front()));
    // A double click on an item must give the same result as the OK button.
    viewModel->OnItemDoubleClick();
    EXPECT_EQ(viewModel->ParentDialog()->Result(), std::optional<bool>(true)) << "the OK path";
  } else {
    const UIControls::VirtualizingTreeView& tree = *window->m_treeView;
    EXPECT_FALSE(tree.CanDrag || tree.CanEdit || tree.CanRemove || tree.CanUnselectAll);
    EXPECT_EQ(window->WindowType(), QvCommon::RuntimeWindowType::OpenProject);
  }
}

class ProjectsDialogPartsTest : public DaRevadi::Testing::ShellTest {};

TEST_F(ProjectsDialogPartsTest, AWindowWithoutAListSaysSoAndTheViewsButtonsRaiseTheirCommands) {
  Start();
  // The window is added with no tree view assigned. It has to report that in the log when it
  // starts, not fail later on a null list.
  VornEngine::SceneObject::Create("NoList")->AddComponent<ProjectsDialog>();
  Tick();
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "m_builtInTreeView == null"));

  VornEngine::SceneObject* root = VornEngine::SceneObject::Create("ManageProjects");
  auto* rect = root->AddComponent<VornEngine::UI::RectTransform>();
  root->AddComponent<DaRevadi::Testing::CountingWindow>()->SetWindowType(QvCommon::RuntimeWindowType::OpenProject);
  VornEngine::UI::Button* create = VornEngine::UI::UIFactory::CreateButton(rect, "Create");
  VornEngine::UI::Button* destroy = VornEngine::UI::UIFactory::CreateButton(rect, "Delete");
  // Set before the view's creation step, as the scene data does.
  root->SetActive(false);
  // The object is inactive at this point, so the view's creation step waits until SetActive(true),
  // when both buttons are already assigned. Added to an active object, the view would run that
  // step with null buttons.
  auto* view = root->AddComponent<Views::ManageProjectsView>();
  view->m_createProjectButton = create;
  view->m_destroyProjectButton = destroy;
  root->SetActive(true);
  std::vector<std::string> raised;
  view->CreateProject.Subscribe([&] { raised.push_back("create"); });
  view->DestroyProject.Subscribe([&] { raised.push_back("destroy"); });
  create->OnClick().Invoke();
  destroy->OnClick().Invoke();
  // Each click raises its own command once; crossed or doubled subscriptions would show up in this
  // list.
  EXPECT_EQ(raised, (std::vector<std::string>{"create", "destroy"}));
}

class ProjectInfoAdapterTest : public Tavrin::Testing::EngineTest {};

TEST_F(ProjectInfoAdapterTest, TakesSequencesOfProjectsOnly) {
  Binding::Adapters::IEnumerableToIEnumerableOfProjectInfoAdapter adapter;
  // An empty value passes through as an empty value and is no error.
  EXPECT_TRUE(adapter.Convert(Reflection::Value(), nullptr).IsEmpty());
  const std::vector<InfoPtr> projects{Project("a"), Project("b")};
  const Reflection::Value converted = adapter.Convert(Reflection::Value(::Binding::Sequence::Of(projects)), nullptr);
  const std::shared_ptr<const ::Binding::Sequence> sequence = ::Binding::Sequence::FromValue(converted);
  ASSERT_NE(sequence, nullptr);
  ASSERT_EQ(sequence->Count(), 2);
  // The element is the very same shared project, not a copy with an equal name.
  EXPECT_EQ(sequence->At(1).SharedAs<QvSL::ProjectInfo>(), projects[1]);
  // Two kinds of wrong input are refused: a value that is no sequence at all and, below, a
  // sequence whose elements are not projects.
  EXPECT_THROW(adapter.Convert(Reflection::Value(3), nullptr), VornEngine::InvalidCastException);
  const std::vector<int> numbers{1};
  EXPECT_THROW(adapter.Convert(Reflection::Value(::Binding::Sequence::Of(numbers)), nullptr),
               VornEngine::InvalidCastException);
}

// Each TEST_P above runs once for each form, and the form's name ends the test's name, as in
// "BothForms/ProjectsDialogTest.ANewProjectIsPlacedInOrderAndSelected/Window".
INSTANTIATE_TEST_SUITE_P(BothForms, ProjectsDialogTest, ::testing::Values(FormKind::ViewModel, FormKind::Window),
                         [](const ::testing::TestParamInfo<FormKind>& info) {
                           return info.param == FormKind::ViewModel ? "ViewModel" : "Window";
                         });

}  // namespace
}  // namespace Arbelt::DaRevadi
