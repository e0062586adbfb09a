/*
 * Turns menu clicks into asynchronous commands on the project service and arranges the example's
 * windows. A click goes through the name prompt, or straight on when closing, to
 * RunProjectCommand, which runs the service call under RunLocked and shows the failures a user can
 * correct. The log lines come by a separate path, the service's completion events, connected in
 * OnInit and dropped in OnCleanup. RegisterProjectExamples declares the components to reflection,
 * and the two build functions put them into scenes over a sample store.
 */
#include "samples/editor_examples/ProjectExamples.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/IOC.h"
#include "core/KnownAssemblies.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/Registry.h"
#include "project_store/Error.h"
#include "project_store/OpenProjectFlags.h"
#include "project_store/StorageException.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExamplePrompt.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/LockedCommand.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "ui_controls/LayoutInfo.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::BuiltInWindowNames;
using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;
using Arbelt::QvSL::IProjectAsync;
using Arbelt::QvSL::ProjectEventArgs;
using VornEngine::Task;

namespace {

// Resolved when needed: the menu that started the command may be gone by the time it ends.
void ShowMessage(const std::string& header, const std::string& text) {
  // Without a window manager the message is dropped.
  if (IWindowManager* wm = IOC::Resolve<IWindowManager>()) wm->MessageBox(header, text, nullptr);
}

// A refused name and an existing project are the user's to correct, so they are shown; any other failure reaches
// the log. Both after the lock and the busy mark were given back. A refusal can come at once, while the prompt that
// started the command is still closing, so the box opens on the next frame.
Task<> RunProjectCommand(IProjectAsync& project, std::string verb, std::function<Task<>()> body) {
  // C++ forbids co_await inside a catch handler, so the handlers only store the text, and the wait
  // and the box follow the try block. No value means success.
  std::optional<std::string> refusal;
  try {
    // Awaited by name (LockedCommand.cpp says why).
    VornEngine::Task<> running = RunLocked(project, std::move(body));
    co_await running;
  } catch (const Arbelt::QvSL::StorageException& e) {
    // A storage error other than a duplicate name is rethrown and leaves through the returned
    // task, past the message box below.
    if (e.ErrorCode() != Arbelt::QvSL::Error::E_AlreadyExist) throw;
    refusal = "A project with the same name already exists";
  } catch (const VornEngine::ArgumentException& e) {
    // The text is copied into the string, because e ends with its handler.
    refusal = e.what();
  }
  if (!refusal) co_return;
  co_await VornEngine::Dispatcher::Yield();
  // With the verb "create" the header reads "Unable to create project".
  ShowMessage("Unable to " + verb + " project", *refusal);
}

// Create is not a coroutine itself: it returns the task and its parameters end, so the lambda
// keeps its own copy of the name. The lambda is a coroutine whose captures live in the closure,
// not in its frame, so the std::function holding it has to stay alive until the body is done. The
// service is held by reference and must outlive the command.
Task<> Create(IProjectAsync& project, std::string name) {
  return RunProjectCommand(project, "create", [&project, name]() -> Task<> {
    VornEngine::Task<Arbelt::QvSL::IProjectAsync::InfoPtr> creating = project.CreateProjectAsync(name, {});
    co_await creating;
  });
}

Task<> Open(IProjectAsync& project, std::string name) {
  return RunProjectCommand(project, "open", [&project, name]() -> Task<> {
    VornEngine::Task<Arbelt::QvSL::IProjectAsync::InfoPtr> opening =
        project.OpenProjectAsync(name, Arbelt::QvSL::OpenProjectFlags::Default, {});
    co_await opening;
  });
}

// Nothing here asks for confirmation: OK in the name prompt leads straight to the deletion.
Task<> Delete(IProjectAsync& project, std::string name) {
  return RunProjectCommand(project, "delete", [&project, name]() -> Task<> {
    VornEngine::Task<> deleting = project.DeleteProjectAsync(name, {});
    co_await deleting;
  });
}

// LogEvent("Demo", "Created") logs "On Demo Created".
void LogEvent(const std::string& name, const char* what) { VornEngine::Debug::Log("On " + name + " " + what); }

// A project without a name logs as the empty name, as a close with no project open does.
std::string NameOf(const std::shared_ptr<Arbelt::QvSL::ProjectInfo>& info) {
  // The name is nullable as well as the pointer, so both are tested, the pointer first.
  return info && info->Name ? *info->Name : std::string();
}

}  // namespace

void ProjectExampleMenu::OnInit() {
  EditorExtension::OnInit();
  m_wm = Arbelt::QvCommon::InterfaceRef<IWindowManager>(IOC::Resolve<IWindowManager>());
  // A plain pointer that owns nothing. While it is null, the name prompts and CloseProject do
  // nothing, but ManageProjects still works, as it needs only the window manager.
  m_project = IOC::Resolve<IProjectAsync>();
  if (!m_project) return;
  using Info = std::shared_ptr<Arbelt::QvSL::ProjectInfo>;
  Arbelt::QvSL::IProjectEvents& events = m_project->Events();
  // One connection for each of the array's four places. Create and open report a project info,
  // which NameOf reduces to a name; close and delete report the name itself. The handlers capture
  // nothing, so they do not depend on this component.
  m_events = {
      events.CreateProjectCompleted().Subscribe([](IProjectAsync*, const ProjectEventArgs<Info>& args) {
        LogEvent(NameOf(args.Payload), "Created");
      }),
      events.OpenProjectCompleted().Subscribe([](IProjectAsync*, const ProjectEventArgs<Info>& args) {
        LogEvent(NameOf(args.Payload), "Opened");
      }),
      events.CloseProjectCompleted().Subscribe(
          [](IProjectAsync*, const ProjectEventArgs<std::string>& args) { LogEvent(args.Payload, "Closed"); }),
      events.DeleteProjectCompleted().Subscribe(
          [](IProjectAsync*, const ProjectEventArgs<std::string>& args) { LogEvent(args.Payload, "Deleted"); }),
  };
}

void ProjectExampleMenu::OnCleanup() {
  EditorExtension::OnCleanup();
  // Overwriting the array drops the connections made in OnInit.
  m_events = {};
  m_wm = {};
}

void ProjectExampleMenu::ManageProjects() {
  if (IWindowManager* wm = m_wm.Get())
    wm->CreateWindow(BuiltInWindowNames::OpenProject, true, Arbelt::UIControls::RegionSplitType::None, 0.3f, nullptr);
}

// The menu methods take no arguments, so each of these only chooses the command that the prompt
// will start.
void ProjectExampleMenu::CreateProject() { PromptName(&Create); }
void ProjectExampleMenu::OpenProject() { PromptName(&Open); }
void ProjectExampleMenu::DeleteProject() { PromptName(&Delete); }

void ProjectExampleMenu::CloseProject() {
  if (!m_project) return;
  IProjectAsync& project = *m_project;
  // Capturing the reference refers to the service itself, not to the local name, so it stays
  // usable after this method returns. Forget() is called because nothing here awaits the task.
  RunProjectCommand(project, "close", [&project]() -> Task<> {
    VornEngine::Task<> closing = project.CloseProjectAsync({});
    co_await closing;
  }).Forget();
}

void ProjectExampleMenu::PromptName(Command command) {
  IWindowManager* wm = m_wm.Get();
  // Checked before the prompt opens, so no name is asked for when no command could run.
  if (!wm || !m_project) return;
  // The qualifier is needed: inside this class the plain name finds the member, which hides the
  // free function. The callback owns the command and a copy of the pointer and does not use this
  // component, but the service must still exist when OK is pressed.
  Samples::PromptName(*wm, "Enter Project Name", "My Project",
                      [project = m_project, command = std::move(command)](const std::string& name) {
                        command(*project, name).Forget();
                      });
}

void ProjectExampleLayout::OnBeforeBuildLayout(IWindowManager& wm) {
  LayoutExtension::OnBeforeBuildLayout(wm);
  // With m_hideTools false no override is made.
  if (m_hideTools) wm.OverrideTools(nullptr);
}

ProjectExampleLayout::Layout ProjectExampleLayout::GetLayoutInfo(IWindowManager& wm) {
  using Arbelt::UIControls::LayoutInfo;
  // Built from the inside out, since a split takes finished parts: this pair becomes the second
  // part of the top row, and the top row the first part of the whole. Each part is moved on and
  // must not be used afterwards.
  auto right = LayoutInfo::Horizontal(wm.CreateLayoutInfo(BuiltInWindowNames::Scene),
                                      wm.CreateLayoutInfo(BuiltInWindowNames::Hierarchy), 0.5f);
  auto top = LayoutInfo::Horizontal(wm.CreateLayoutInfo(BuiltInWindowNames::Inspector), std::move(right), 0.33333334f);
  auto bottom = LayoutInfo::Group(
      {wm.CreateLayoutInfo(BuiltInWindowNames::Console), wm.CreateLayoutInfo(BuiltInWindowNames::Project)});
  return LayoutInfo::Vertical(std::move(top), std::move(bottom), 1.0f);
}

void RegisterProjectExamples() {
  // Used for both calls below, because the module made known to the editor has to be the one that
  // holds the declarations.
  constexpr const char* kModule = "Samples.ProjectExamples";
  // The menus are built from the declarations of the modules the editor knows.
  Arbelt::QvCommon::KnownAssemblies::Add(kModule);
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kModule);
  // The registered namespace and name are plain strings, so renaming the C++ class does not change
  // them.
  module.Component<ProjectExampleMenu, Arbelt::QvCommon::EditorExtension>("Arbelt.DaRevadi.Examples.Scene31",
                                                                         "ProjectExampleMenu")
      .Attribute(ExampleMenuDefinition())
      .Method("ManageProjects", &ProjectExampleMenu::ManageProjects, ExampleMenuCommand("Example/Manage Projects"))
      .Method("CreateProject", &ProjectExampleMenu::CreateProject, ExampleMenuCommand("Example/Create Project"))
      .Method("OpenProject", &ProjectExampleMenu::OpenProject, ExampleMenuCommand("Example/Open Project"))
      .Method("DeleteProject", &ProjectExampleMenu::DeleteProject, ExampleMenuCommand("Example/Delete Project"))
      .Method("CloseProject", &ProjectExampleMenu::CloseProject, ExampleMenuCommand("Example/Close Project"));
  module.Component<ProjectExampleLayout, Arbelt::DaRevadi::LayoutExtension>("Arbelt.DaRevadi.Examples.Scene31",
                                                                           "ProjectExampleLayout")
      .Field("m_hideTools", &ProjectExampleLayout::m_hideTools);
  module.Component<ExportImportExampleMenu, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Examples.Scene34",
                                                                        "ExportImportExampleMenu")
      .Attribute(ExampleMenuDefinition());
}

void BuildProjectExampleScene() {
  EditorExampleOptions options;
  // Each build gets a store of its own. The call first waits for file work in earlier stores, so
  // it can block.
  options.project = CreateSampleProjectService();
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    examples.AddComponent<ProjectExampleLayout>();
    examples.AddComponent<ProjectExampleMenu>();
  };
  BuildEditorExampleScene(options);
}

void BuildExportImportExampleScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  options.beforeEditor = [](VornEngine::SceneObject& examples) { examples.AddComponent<ExportImportExampleMenu>(); };
  BuildEditorExampleScene(options);
}

}  // namespace Tavrin::Samples
