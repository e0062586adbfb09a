/*
 * Turns menu commands into scene operations on the project store and logs the events that follow.
 * A command that needs a name goes through PromptScene, whose callback hands the typed name to
 * RunScene, which starts the matching coroutine under RunLocked without waiting for it. The
 * coroutines do not log success themselves: the subscriptions made in OnInit do that when the
 * store raises its events. The window manager, scene manager and project are resolved in OnInit
 * and dropped in OnCleanup, and a command called outside that span does nothing.
 */
#include "samples/editor_examples/SceneExamples.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "core/KnownAssemblies.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/reflection/Registry.h"
#include "project_store/IProjectAsyncExtensions.h"
#include "project_store/base/BoxedScene.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/ExamplePrompt.h"
#include "samples/editor_examples/LockedCommand.h"
#include "samples/editor_examples/SampleProjectService.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;
using Arbelt::QvSL::IProjectAsync;
using Arbelt::QvSL::IProjectAsyncExtensions;
using Arbelt::QvSL::ProjectEventArgs;
using Arbelt::QvSL::ProjectItems;
using VornEngine::Task;

namespace {

// The first item's name followed by the text, when the first item is a scene; nothing for no items.
void LogFirstScene(IProjectAsync& project, const ProjectItems& items, const char* what) {
  // Only the first item decides: a list that starts with a null or with something other than a
  // scene logs nothing, even if a scene comes later. An item named "My Scene" with the text "
  // saved" gives "My Scene saved".
  if (items.empty() || !items[0] || !project.Utils().IsScene(items[0])) return;
  VornEngine::Debug::Log(items[0]->Name().value_or("") + what);
}

// Started and not waited for, as a menu command is; a failure reaches the log.
void RunScene(IProjectAsync& project, std::function<Task<>()> body) { RunLocked(project, std::move(body)).Forget(); }

// The name is taken by value, here and in Load and Delete, so that the coroutine frame owns it; a
// reference could dangle once the caller has returned at the first suspension.
Task<> Save(IProjectAsync& project, std::string name) {
  VornEngine::Ref<Arbelt::QvSL::BoxedScene> box(
      Arbelt::QvSL::BoxedScene::Create(VornEngine::SceneManager::GetActiveScene()));
  // The guard lives in the coroutine frame, so the box outlasts the awaited save, which works on
  // the plain pointer, and is destroyed on success and on an exception alike.
  const VornEngine::ScopeGuard dropBox([box] { VornEngine::Object::Destroy(box.Get()); });
  Task<> saving = IProjectAsyncExtensions::SaveAsync(project, std::move(name), box.Get());
  co_await saving;
}

Task<> Load(IProjectAsync& project, std::string name) {
  // Existence is checked first so that a mistyped name ends in a message box rather than in a
  // failed load. The check is for the Scene type, so an item of another type under that name does
  // not count.
  if (IProjectAsyncExtensions::Exist<VornEngine::Scene>(project.Utils(), name)) {
    Task<IProjectAsyncExtensions::ObjectRef> loading = IProjectAsyncExtensions::LoadAsync<VornEngine::Scene>(project, name);
    co_await loading;
    co_return;
  }
  // Control goes back to the dispatcher once before the box opens, so the box is not opened from
  // within the call that started the command.
  co_await VornEngine::Dispatcher::Yield();
  if (IWindowManager* wm = IOC::Resolve<IWindowManager>())
    wm->MessageBox("Unable to load scene", name + " was not found", nullptr);
}

Task<> Delete(IProjectAsync& project, std::string name) {
  Task<> deleting = IProjectAsyncExtensions::DeleteAsync<VornEngine::Scene>(project, std::move(name));
  co_await deleting;
}

}  // namespace

void SceneExampleMenu::OnInit() {
  EditorExtension::OnInit();
  m_wm = Arbelt::QvCommon::InterfaceRef<IWindowManager>(IOC::Resolve<IWindowManager>());
  m_sceneManager = IOC::Resolve<Arbelt::QvSL::IRuntimeSceneManager>();
  // Slots 0 and 1 belong to the scene manager and 2 to 6 to the project. Either service may be
  // absent; its slots then stay empty and the other's events are still logged.
  if (m_sceneManager) {
    m_events[0] = m_sceneManager->NewSceneCreating().Subscribe([] { VornEngine::Debug::Log("New Scene Creating"); });
    m_events[1] = m_sceneManager->NewSceneCreated().Subscribe([] { VornEngine::Debug::Log("New Scene Created"); });
  }
  m_project = IOC::Resolve<IProjectAsync>();
  if (!m_project) return;
  IProjectAsync& project = *m_project;
  Arbelt::QvSL::IProjectEvents& events = project.Events();
  using Saved = std::vector<Arbelt::QvSL::SavedObject>;
  // This payload holds the objects being saved, not project items, so the scene is recognised by
  // the variant's alternative and the line carries no name.
  m_events[2] = events.BeginSave().Subscribe([](IProjectAsync*, const ProjectEventArgs<Saved>& args) {
    if (!args.Payload.empty() && std::holds_alternative<VornEngine::Scene>(args.Payload[0]))
      VornEngine::Debug::Log("Scene saving");
  });
  m_events[3] = events.SaveCompleted().Subscribe(
      [&project](IProjectAsync*, const ProjectEventArgs<std::pair<ProjectItems, bool>>& args) {
        LogFirstScene(project, args.Payload.first, " saved");
      });
  m_events[4] = events.BeginLoad().Subscribe([&project](IProjectAsync*, const ProjectEventArgs<ProjectItems>& args) {
    LogFirstScene(project, args.Payload, " loading");
  });
  m_events[5] = events.LoadCompleted().Subscribe(
      [&project](IProjectAsync*, const ProjectEventArgs<std::pair<ProjectItems, Arbelt::QvSL::VornObjects>>& args) {
        LogFirstScene(project, args.Payload.first, " loaded");
      });
  m_events[6] = events.DeleteCompleted().Subscribe([&project](IProjectAsync*, const ProjectEventArgs<ProjectItems>& args) {
    LogFirstScene(project, args.Payload, " deleted");
  });
}

void SceneExampleMenu::OnCleanup() {
  EditorExtension::OnCleanup();
  // Assigning an empty array disconnects all seven handlers. It comes before the project pointer
  // is cleared, since five of them belong to the project and most of those use it.
  m_events = {};
  m_project = nullptr;
  m_sceneManager = nullptr;
  m_wm = {};
}

void SceneExampleMenu::CreateNewScene() {
  if (m_sceneManager) m_sceneManager->CreateNewScene();
}

namespace {

// Shared front of the three commands that need a name. The command is a plain function pointer, so
// the callbacks capture only pointers and the name, and nothing of the menu object.
void PromptScene(IWindowManager* wm, IProjectAsync* project, Task<> (*command)(IProjectAsync&, std::string)) {
  if (!wm || !project) return;
  PromptName(*wm, "Enter Scene Name", "My Scene", [project, command](const std::string& name) {
    RunScene(*project, [project, command, name] { return command(*project, name); });
  });
}

}  // namespace

void SceneExampleMenu::SaveScene() { PromptScene(m_wm.Get(), m_project, &Save); }
void SceneExampleMenu::LoadScene() { PromptScene(m_wm.Get(), m_project, &Load); }
// The qualification is needed: inside this member, a bare Delete would name the member itself and
// not the coroutine above.
void SceneExampleMenu::Delete() { PromptScene(m_wm.Get(), m_project, &Samples::Delete); }

void RegisterSceneExamples() {
  constexpr const char* kModule = "Samples.SceneExamples";
  Arbelt::QvCommon::KnownAssemblies::Add(kModule);
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kModule);
  module.Component<SceneExampleMenu, Arbelt::QvCommon::EditorExtension>("Arbelt.DaRevadi.Examples.Scene32",
                                                                       "SceneExampleMenu")
      .Attribute(ExampleMenuDefinition())
      .Method("CreateNewScene", &SceneExampleMenu::CreateNewScene, ExampleMenuCommand("Example/New Scene"))
      .Method("SaveScene", &SceneExampleMenu::SaveScene, ExampleMenuCommand("Example/Save Scene"))
      .Method("LoadScene", &SceneExampleMenu::LoadScene, ExampleMenuCommand("Example/Load Scene"))
      .Method("Delete", &SceneExampleMenu::Delete, ExampleMenuCommand("Example/Delete Scene"));
}

void BuildSceneExampleScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  // The menu is added through the callback and is not given the store; it looks up IProjectAsync
  // itself in OnInit.
  options.beforeEditor = [](VornEngine::SceneObject& examples) { examples.AddComponent<SceneExampleMenu>(); };
  BuildEditorExampleScene(options);
}

}  // namespace Tavrin::Samples
