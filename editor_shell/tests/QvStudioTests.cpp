/*
 * Tests the QvStudio component as the shell's runtime: its registration in IOC, the models it
 * makes on demand, window and menu commands, UI cameras, the project opened at start-up, scene
 * events and the scene-changed state. A test first provides its doubles, then calls MakeEditor,
 * then runs a frame, because start-up work such as opening the project happens in that frame.
 * After that it raises store events or calls commands and checks what the component did. TearDown
 * destroys the editor before it removes the services.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/Record.h"
#include "core/QvEBase.h"
#include "core/RuntimeObjects.h"
#include "core/RuntimeWindow.h"
#include "core/ExposeToEditor.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/GameViewCamera.h"
#include "editor_shell/IEditCmd.h"
#include "editor_shell/ILayersLoader.h"
#include "editor_shell/IQvStudyoExt.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "editor_shell/QvStudioInput.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "project_store/base/QvSLIgnore.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"
#include "view_models/base/IGroupingModel.h"
#include "view_models/base/IPlacementModel.h"
#include "view_models/base/InspectorModel.h"

namespace Arbelt::QvCommon {
namespace {

using DaRevadi::EditorShellTemplates;
using DaRevadi::Models::IGroupingModel;
using DaRevadi::Models::IPlacementModel;
using VornEngine::SceneObject;
using VornEngine::Transform;

// Stands in for the placement model of view_models/ where a test provides the model itself.
class FakePlacementModel : public VornEngine::ScriptBehaviour, public IPlacementModel {
 public:
  // The drag plane and hit queries give neutral answers, as the tests look at placement alone.
  VornEngine::Plane GetDragPlane(VornEngine::Transform*) override { return {}; }
  VornEngine::Plane GetDragPlane(const VornEngine::Vector3& normal, const VornEngine::Vector3& point) override {
    return VornEngine::Plane(normal, point);
  }
  bool GetPointOnDragPlane(const VornEngine::Plane&, const VornEngine::Ray&, VornEngine::Vector3&) override {
    return false;
  }
  bool GetHitPoint(const VornEngine::Ray&, VornEngine::Vector3&) override { return false; }
  IRuntimeSelectionComponent* GetSelectionComponent() override { return nullptr; }
  void AddGameObjectToScene(VornEngine::SceneObject* object, bool select) override {
    // The last flag tells which overload was called: false for the one without a position. No
    // scene is changed; the call is just noted.
    placed.push_back({object, select, false});
  }
  void AddGameObjectToScene(VornEngine::SceneObject* object, const VornEngine::Vector3&, bool select) override {
    // The position itself is dropped. What counts is that the shortcut chose the overload that
    // takes one.
    placed.push_back({object, select, true});
  }
  struct Placed {
    VornEngine::SceneObject* object;
    bool select;
    bool withPivot;
  };
  std::vector<Placed> placed;
};

// Creates no objects, but raises the two events a new scene goes through, creating before created,
// both within CreateNewScene. What a listener does in response is therefore done when the call
// returns.
class SceneManagerDouble : public QvSL::IRuntimeSceneManager {
 public:
  VornEngine::Event<>& NewSceneCreating() override { return m_creating; }
  VornEngine::Event<>& NewSceneCreated() override { return m_created; }
  void CreateNewScene() override {
    m_creating.Raise();
    m_created.Raise();
  }
  void ClearScene() override {}

 private:
  VornEngine::Event<> m_creating, m_created;
};

// Counts the requests and hands out a task that stays open until the test completes done. That
// leaves time to look at the editor while the layers are loading.
class LayersLoaderDouble : public DaRevadi::ILayersLoader {
 public:
  VornEngine::Task<> LoadLayersAsync() override {
    ++loads;
    return done.GetTask();
  }
  int loads = 0;
  VornEngine::TaskCompletionSource<> done;
};

// Fixture that makes no editor by itself, so a test can decide first which services exist. The
// window manager and store members are unknown to the editor until a test passes them to Provide.
class QvStudioTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The fake is a script component, and AddComponent needs its type registered under a name
    // first.
    VornEngine::RegisterComponentType<FakePlacementModel, VornEngine::ScriptBehaviour>(
        {.fullName = "Tests.FakePlacementModel"});
    // The remembered project name lives in the settings and not in the fixture. A name left there
    // would change which project the next editor opens.
    VornEngine::SettingsStore::DeleteKey(QvStudio::DefaultProjectKey);
  }
  void TearDown() override {
    // Destroyed first, while the services it started with are still registered. Tests that destroy
    // the editor themselves set the pointer to null.
    if (editor) SceneObject::DestroyImmediate(editor);
    for (auto& unregister : m_unregister) unregister();
    // This flag is static, so a test that switches it on would otherwise pass it on to the tests
    // after it.
    RenderPipelineInfo::ForceUseRenderTextures = false;
    EngineTest::TearDown();
  }

  // Registers the service for this test only.
  template <class I>
  void Provide(I* service) {
    // Pairs the registration with its removal in TearDown. The lambda fixes the interface type, so
    // services of different types fit into one list. The object isn't owned.
    IOC::Register<I>(service);
    m_unregister.push_back([service] { IOC::Unregister<I>(service); });
  }

  // Services have to be provided before this call. The returned component belongs to the editor
  // object and is gone once that is destroyed.
  QvStudio* MakeEditor(EditorShellTemplates::Options options = {}) {
    editor = EditorShellTemplates::CreateEditor(options);
    return editor->GetComponent<QvStudio>();
  }

  // The window is a root object of its own, not a child of the editor. The type is set after the
  // component was added, and callers run a frame before they rely on the window.
  RuntimeWindow* MakeWindow(RuntimeWindowType type) {
    auto* window = SceneObject::Create("Window")->AddComponent<RuntimeWindow>();
    window->SetWindowType(type);
    return window;
  }

  SceneObject* editor = nullptr;
  Testing::RecordingWindowManager windows;
  Tavrin::Testing::ProjectAsyncDouble project;

 private:
  std::vector<std::function<void()>> m_unregister;
};

// ---- Registration and models ----

TEST_F(QvStudioTest, UnnamedResolvesAndTheInstanceAreTheShellRuntime) {
  QvStudio* studio = MakeEditor();
  // Each cast turns the component into the interface being compared, since with several base
  // classes the addresses of the parts may differ. Both interfaces and the static instance must
  // lead to the same component.
  EXPECT_EQ(IOC::Resolve<IQvE>(), static_cast<IQvE*>(studio));
  EXPECT_EQ(IOC::Resolve<IQvStudio>(), static_cast<IQvStudio*>(studio));
  EXPECT_EQ(QvEBase::Instance(), static_cast<IQvE*>(studio));
  EXPECT_NE(studio->GetComponent<RuntimeObjects>(), nullptr) << "the runtime comes with its object registry";
}

TEST_F(QvStudioTest, TheBaseRuntimesOwnBusyResetGoesThroughTheOverride) {
  QvStudio* studio = MakeEditor({.progressIndicator = true});
  SceneObject* indicator = studio->m_progressIndicator.Get();
  Tick();
  studio->SetIsBusy(true);
  // Busy marks add up: two set and one taken off leave one, so the indicator has to stay. The
  // logged exception below then clears the mark that is left, with no matching call to
  // SetIsBusy(false).
  studio->SetIsBusy(true);
  studio->SetIsBusy(false);
  EXPECT_TRUE(indicator->ActiveSelf()) << "two marks, one taken off";
  // The base ends the busy state on a logged exception; the shell's override hides its indicator then too.
  VornEngine::Debug::LogException(VornEngine::InvalidOperationException("failed"));
  ExpectLog(VornEngine::LogType::Exception, "failed");
  EXPECT_FALSE(studio->IsBusy());
  EXPECT_FALSE(indicator->ActiveSelf());
}

TEST_F(QvStudioTest, ModelsAreMadeUnderTheModelsRootOnFirstUseKeptAndForgottenWithTheRuntime) {
  MakeEditor();
  // The models root is looked up by name below the editor; the models must be components of
  // exactly this object.
  SceneObject* models = editor->Transform()->Find("Models")->SceneObject();
  auto* inspector = IOC::Resolve<DaRevadi::Models::IInspectorModel>();
  auto* placement = IOC::Resolve<IPlacementModel>();
  ASSERT_NE(inspector, nullptr);
  ASSERT_NE(placement, nullptr) << "found by its registered name";
  EXPECT_EQ(IOC::Resolve<DaRevadi::Models::IInspectorModel>(), inspector) << "later calls get the kept model";
  EXPECT_EQ(IOC::Resolve<IPlacementModel>(), placement);
  EXPECT_EQ(dynamic_cast<DaRevadi::Models::InspectorModel*>(inspector)->SceneObject(), models);
  // The models of view_models/ are known here only by the names they are registered under.
  auto* placementComponent = dynamic_cast<VornEngine::Component*>(placement);
  ASSERT_NE(placementComponent, nullptr);
  EXPECT_EQ(placementComponent->SceneObject(), models);
  EXPECT_EQ(placementComponent->TypeInfo().fullName, "Arbelt.DaRevadi.Models.PlacementModel");
  auto* grouping = dynamic_cast<VornEngine::Component*>(IOC::Resolve<IGroupingModel>());
  ASSERT_NE(grouping, nullptr);
  EXPECT_EQ(grouping->SceneObject(), models);
  EXPECT_EQ(IOC::Resolve<IGroupingModel>(), dynamic_cast<IGroupingModel*>(grouping));

  SceneObject::DestroyImmediate(editor);
  editor = nullptr;
  // The models are registered as fallbacks, and these registrations must end with the editor. A
  // factory left behind would try to add a model to a destroyed object.
  EXPECT_FALSE(IOC::IsFallbackRegistered<DaRevadi::Models::IInspectorModel>());
  EXPECT_FALSE(IOC::IsFallbackRegistered<IPlacementModel>());
  EXPECT_FALSE(IOC::IsFallbackRegistered<IGroupingModel>());
}

TEST_F(QvStudioTest, WithoutAModelsChildModelsGoOnTheEditorAndANormalRegistrationWins) {
  FakePlacementModel* own = SceneObject::Create("Own")->AddComponent<FakePlacementModel>();
  // Provided before the editor exists, so the editor's own fallback for the same interface comes
  // second and must not replace it.
  Provide<IPlacementModel>(own);
  editor = SceneObject::Create("Editor");
  // The editor is put together by hand to leave out the "Models" child. It stays inactive while
  // the components are added, so both are in place when it wakes up.
  editor->SetActive(false);
  editor->AddComponent<QvEDeps>();
  editor->AddComponent<QvStudio>();
  editor->SetActive(true);
  EXPECT_EQ(IOC::Resolve<IPlacementModel>(), static_cast<IPlacementModel*>(own));
  EXPECT_TRUE(editor->GetComponents<FakePlacementModel>().empty()) << "the fallback factory never ran";
  auto* inspector = dynamic_cast<DaRevadi::Models::InspectorModel*>(IOC::Resolve<DaRevadi::Models::IInspectorModel>());
  ASSERT_NE(inspector, nullptr);
  // With no child to hold the models, the editor object itself takes them.
  EXPECT_EQ(inspector->SceneObject(), editor);
}

TEST_F(QvStudioTest, PlacementShortcutsGoToThePlacementModelResolvedAtEachCall) {
  QvStudio* studio = MakeEditor();
  FakePlacementModel* fake = SceneObject::Create("Own")->AddComponent<FakePlacementModel>();
  // Registered after the editor was made, and still used: the shortcuts ask IOC at the time of the
  // call and don't keep a model from start-up.
  IOC::Register<IPlacementModel>(fake);
  SceneObject* cube = SceneObject::Create("Cube");
  DaRevadi::IQvStudyoExt::AddGameObjectToScene(*studio, cube, true);
  // The second call gives a position and declines selection, so the two recorded entries differ in
  // both flags.
  DaRevadi::IQvStudyoExt::AddGameObjectToScene(*studio, cube, {1, 2, 3}, false);
  auto* model = dynamic_cast<FakePlacementModel*>(IOC::Resolve<IPlacementModel>());
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(model->placed.size(), 2u);
  EXPECT_TRUE(model->placed[0].select && !model->placed[0].withPivot);
  EXPECT_TRUE(!model->placed[1].select && model->placed[1].withPivot);
  // The fake has no selection component, and without one there is no pivot to return.
  EXPECT_EQ(DaRevadi::IQvStudyoExt::GetScenePivot(*studio), nullptr);
  // Without a placement model the shortcuts do nothing.
  IOC::Unregister<IPlacementModel>(fake);
  // Removing the fake would let the editor's fallback make a real model at the next Resolve. With
  // the fallback gone too, Resolve gives null, which is the case to be tested.
  studio->UnregisterModels();
  ASSERT_EQ(IOC::Resolve<IPlacementModel>(), nullptr);
  DaRevadi::IQvStudyoExt::AddGameObjectToScene(*studio, cube, true);
  EXPECT_EQ(DaRevadi::IQvStudyoExt::GetScenePivot(*studio), nullptr);
}

// ---- Windows ----

TEST_F(QvStudioTest, WindowCommandsCreateElseActivateTheExistingWindow) {
  Provide<IWindowManager>(&windows);
  QvStudio* studio = MakeEditor();
  RuntimeWindow* inspector = MakeWindow(RuntimeWindowType::Inspector);
  Transform* content = SceneObject::Create("Content")->Transform();
  inspector->Transform()->SetParent(content, false);
  // The manager double is told that the parent, not the window object, is the content of the
  // "Inspector" window. The command has to get from this content down to the RuntimeWindow inside
  // it.
  windows.otherWindows["Inspector"] = {content};
  Tick();

  // Start-up may have activated windows by now. Clearing the list limits the later checks to calls
  // made by the commands.
  windows.activatedWindows.clear();
  studio->CreateWindow("Hierarchy");
  EXPECT_EQ(windows.createRequests, std::vector<std::string>{"Hierarchy"});
  // The manager created nothing (the type is at its limit): the existing window becomes the active one.
  studio->CreateOrActivateWindow("Inspector");
  EXPECT_EQ(windows.activatedTypes, std::vector<std::string>{"Inspector"});
  EXPECT_EQ(studio->ActiveWindow(), inspector);
  EXPECT_TRUE(windows.activatedWindows.empty()) << "no second call to the manager";
  // An unknown type, and a type whose window is active already, activate nothing.
  windows.activeType = "Inspector";
  studio->CreateOrActivateWindow("Inspector");
  studio->CreateOrActivateWindow("Unknown");
  EXPECT_EQ(windows.activatedTypes.size(), 1u);
}

TEST_F(QvStudioTest, ActivatingAWindowBringsItForwardActivatingNoneLetsEveryWindowTakeRays) {
  Provide<IWindowManager>(&windows);
  QvStudio* studio = MakeEditor();
  RuntimeWindow* scene = MakeWindow(RuntimeWindowType::Scene);
  RuntimeWindow* game = MakeWindow(RuntimeWindowType::Game);
  Tick();
  windows.activatedWindows.clear();
  studio->ActivateWindow(scene);
  EXPECT_EQ(windows.activatedWindows, std::vector<Transform*>{scene->Transform()});
  EXPECT_TRUE(scene->CanvasGroup()->BlocksRaycasts());
  // Turned off by hand to see who turns it on again. Activating the scene window must not touch
  // this one, while activating null must.
  game->DisableRaycasts();
  ASSERT_FALSE(game->CanvasGroup()->BlocksRaycasts());
  studio->ActivateWindow(scene);
  EXPECT_FALSE(game->CanvasGroup()->BlocksRaycasts()) << "only the given window";
  // The cast picks the overload for windows, as a bare null pointer would fit more than one.
  studio->ActivateWindow(static_cast<RuntimeWindow*>(nullptr));
  EXPECT_TRUE(game->CanvasGroup()->BlocksRaycasts());
  // Two entries for three activations since the clear: the scene window twice, and nothing for the
  // null, which has no transform to hand on.
  EXPECT_EQ(windows.activatedWindows.size(), 2u);
}

TEST_F(QvStudioTest, PlayModeActivatesTheGameWindowAndBringsTheSceneWindowBack) {
  QvStudio* studio = MakeEditor();
  RuntimeWindow* scene = MakeWindow(RuntimeWindowType::Scene);
  RuntimeWindow* game = MakeWindow(RuntimeWindowType::Game);
  RuntimeWindow* inspector = MakeWindow(RuntimeWindowType::Inspector);
  Tick();
  int changes = 0;
  auto connection = studio->BeforePlaymodeStateChange().Subscribe([&] { ++changes; });
  studio->SetIsPlaying(false);
  EXPECT_EQ(changes, 0) << "the same value does nothing";
  // Another window is made active first, so that the game window becoming active can be put down
  // to play mode.
  studio->ActivateWindow(inspector);
  studio->SetIsPlaying(true);
  EXPECT_TRUE(studio->IsPlaying()) << "the getter reads the base flag at once";
  EXPECT_EQ(studio->ActiveWindow(), game);
  // The scene window comes back, not the inspector that was active before play mode began.
  studio->SetIsPlaying(false);
  EXPECT_EQ(studio->ActiveWindow(), scene);
  // One notice for entering and one for leaving. The call with an unchanged value at the start
  // added none.
  EXPECT_EQ(changes, 2);
  connection.Disconnect();
}

TEST_F(QvStudioTest, ResetAndTheCommandRelaysWithoutServices) {
  Provide<IWindowManager>(&windows);
  QvStudio* studio = MakeEditor();
  studio->ResetToDefaultLayout();
  EXPECT_EQ(windows.defaultLayouts, 1);
  // With no service to ask, validation answers false and the command itself does nothing; neither
  // may fail.
  EXPECT_FALSE(studio->CmdGameObjectValidate("Duplicate"));
  EXPECT_FALSE(studio->CmdEditValidate("Undo"));
  studio->CmdEdit("Undo");
  UIControls::MenuItemValidationArgs importFile("ImportFile", false);
  studio->CmdCreateWindowValidate(importFile);
  // A window entry is hidden or shown through IsVisible: "ImportFile" is hidden in this editor,
  // while "Scene" is offered.
  EXPECT_FALSE(importFile.IsVisible);
  UIControls::MenuItemValidationArgs scene("Scene", false);
  studio->CmdCreateWindowValidate(scene);
  EXPECT_TRUE(scene.IsVisible);

  struct EditCmd : DaRevadi::IEditCmd {
    bool CanExec(const std::string& cmd) override { return cmd == "Undo"; }
    void Exec(const std::string& cmd) override { done.push_back(cmd); }
    std::vector<std::string> done;
  } edit;
  Provide<DaRevadi::IEditCmd>(&edit);
  UIControls::MenuItemValidationArgs undo("Undo", false);
  // Set to false by hand so that the true below must come from the service's CanExec.
  undo.IsValid = false;
  studio->CmdEditValidate(undo);
  EXPECT_TRUE(undo.IsValid);
  // CanExec says no to "Redo", and yet the command arrives: running a command passes it on without
  // validating it again. The "Undo" sent before the service existed isn't made up for, so the list
  // holds one entry.
  studio->CmdEdit("Redo");
  EXPECT_EQ(edit.done, std::vector<std::string>{"Redo"});
}

TEST_F(QvStudioTest, TheFirstFrameAddsTheInputAndKeepsARootEventSystemOutOfTheScene) {
  QvStudio* studio = MakeEditor();
  Tick();
  EXPECT_NE(editor->GetComponent<DaRevadi::QvStudioInput>(), nullptr);
  ASSERT_NE(studio->EventSystem(), nullptr);
  // Which case applies depends on where the editor's event system sits. A root object would be
  // saved along with the scene, hence the ignore marker; below a parent it carries no marker of
  // its own.
  if (studio->EventSystem()->Transform()->Parent() == nullptr)
    EXPECT_NE(studio->EventSystem()->GetComponent<QvSL::QvSLIgnore>(), nullptr);
  else
    EXPECT_EQ(studio->EventSystem()->GetComponent<QvSL::QvSLIgnore>(), nullptr);
}

// ---- UI cameras ----

TEST_F(QvStudioTest, TheUICamerasAreSetUpOnlyWhenAllThreePartsExist) {
  MakeEditor({.uiCameras = true});
  auto* backgroundCamera = editor->Transform()->Find("UIBackgroundCamera")->SceneObject();
  auto* uiCamera = editor->Transform()->Find("UICamera")->SceneObject()->GetComponent<VornEngine::Camera>();
  auto* background = editor->Transform()->Find("UIBackground")->SceneObject()->GetComponent<VornEngine::UI::Canvas>();
  EXPECT_TRUE(backgroundCamera->ActiveSelf());
  EXPECT_TRUE(backgroundCamera->GetComponent<VornEngine::Camera>()->Enabled());
  EXPECT_EQ(background->WorldCamera(), backgroundCamera->GetComponent<VornEngine::Camera>());
  EXPECT_EQ(uiCamera->ClearFlags(), VornEngine::CameraClearFlags::Depth);
  // The mask has one bit set, at the index of the "UI" layer. For index 5 that would be 1 << 5 =
  // 32. The camera draws this layer alone and clears depth only, so the picture beneath it stays.
  EXPECT_EQ(uiCamera->CullingMask(), 1 << VornEngine::LayerMask::NameToLayer("UI"));
}

TEST_F(QvStudioTest, TheUICamerasAreSkippedWithAPartMissingAndTheBackgroundCameraGoesWithRenderTextures) {
  editor = SceneObject::Create("Editor");
  editor->SetActive(false);
  SceneObject* backgroundCamera = SceneObject::Create("UIBackgroundCamera");
  backgroundCamera->Transform()->SetParent(editor->Transform(), false);
  // Starts disabled, so that it being enabled later would prove that the set-up ran. The parts
  // made here are the two cameras; the canvas is the missing one.
  backgroundCamera->AddComponent<VornEngine::Camera>()->SetEnabled(false);
  SceneObject* uiCamera = SceneObject::Create("UICamera");
  uiCamera->Transform()->SetParent(editor->Transform(), false);
  uiCamera->AddComponent<VornEngine::Camera>();
  editor->AddComponent<QvEDeps>();
  editor->AddComponent<QvStudio>();
  editor->SetActive(true);
  EXPECT_FALSE(backgroundCamera->GetComponent<VornEngine::Camera>()->Enabled()) << "no background canvas";
  EXPECT_NE(uiCamera->GetComponent<VornEngine::Camera>()->ClearFlags(), VornEngine::CameraClearFlags::Depth);
  // MakeEditor below overwrites the pointer, and TearDown would then no longer reach this first
  // editor.
  SceneObject::DestroyImmediate(editor);

  // Set before the second editor is made, because the cameras are dealt with during its start-up.
  // The frame after it lets the destroyed background camera drop out of the hierarchy.
  RenderPipelineInfo::ForceUseRenderTextures = true;
  MakeEditor({.uiCameras = true});
  Tick();
  EXPECT_EQ(editor->Transform()->Find("UIBackgroundCamera"), nullptr);
}

// ---- Project store ----

TEST_F(QvStudioTest, TheStartUpOpenHoldsTheStoreLockAndShowsBusyUntilTheOpenEnds) {
  // The store must count as not yet opened, or the editor has no reason to open anything. The open
  // then hangs on the completion source until the test ends it.
  project.opened = false;
  VornEngine::TaskCompletionSource<std::shared_ptr<QvSL::ProjectInfo>> open;
  project.openProject = [&](const std::string&, QvSL::OpenProjectFlags flags) {
    EXPECT_EQ(flags, QvSL::OpenProjectFlags::Default);
    return open.GetTask();
  };
  Provide<QvSL::IProjectAsync>(&project);
  QvStudio* studio = MakeEditor();
  Tick();
  EXPECT_EQ(project.openRequests, std::vector<std::string>{"DefaultProject"});
  EXPECT_TRUE(studio->IsBusy());
  // Stands for some other store call made in the meantime. It must queue behind the open, and its
  // completion below shows that the lock was given back.
  VornEngine::Task<LockReleaser> other = project.LockAsync({});
  Tick();
  EXPECT_FALSE(other.IsCompleted()) << "no other store call interleaves with the open";
  // A null result is enough to end the open; both the lock and the busy mark must go regardless of
  // what the store returns.
  open.TrySetResult(nullptr);
  ASSERT_TRUE(TickUntil([&] { return other.IsCompleted(); }));
  EXPECT_FALSE(studio->IsBusy());
}

TEST_F(QvStudioTest, AFailingStartUpOpenLeavesNeitherBusyNorTheLockBehind) {
  project.opened = false;
  project.openProject = [](const std::string&, QvSL::OpenProjectFlags) {
    // The open fails through its task and not by throwing. The exception is logged, and the
    // cleanup has to run on this path just as on success.
    return VornEngine::Task<std::shared_ptr<QvSL::ProjectInfo>>::FromException(
        std::make_exception_ptr(VornEngine::InvalidOperationException("disk gone")));
  };
  Provide<QvSL::IProjectAsync>(&project);
  QvStudio* studio = MakeEditor();
  Tick();
  ExpectLog(VornEngine::LogType::Exception, "disk gone");
  EXPECT_FALSE(studio->IsBusy());
  EXPECT_FALSE(project.lock.IsLocked());
}

TEST_F(QvStudioTest, TheStartUpOpenUsesAValidRememberedNameOnlyAndNeverOpensTwice) {
  struct Case {
    std::string stored;
    bool storedKey;
    std::string opened;
    bool warns;
  };
  // The flag separates a missing key from a stored empty name. A missing key takes the default
  // quietly; an empty name or one with path parts such as "../../home" also ends at
  // "DefaultProject", but with a warning that names the key.
  for (const Case& c : std::vector<Case>{{"", false, "DefaultProject", false},
                                         {"Castle", true, "Castle", false},
                                         {"../../home", true, "DefaultProject", true},
                                         {"", true, "DefaultProject", true}}) {
    SCOPED_TRACE(c.stored);
    if (c.storedKey) VornEngine::SettingsStore::SetString(QvStudio::DefaultProjectKey, c.stored);
    project.opened = false;
    project.openRequests.clear();
    project.openProject = [](const std::string&, QvSL::OpenProjectFlags) {
      return VornEngine::Task<std::shared_ptr<QvSL::ProjectInfo>>::FromResult(nullptr);
    };
    // Registered by hand, as Provide would keep the registration until TearDown while each pass
    // needs its own. The editor, the registration and the key are removed at the end of a pass, so
    // the next case starts afresh.
    IOC::Register<QvSL::IProjectAsync>(&project);
    MakeEditor();
    Tick();
    EXPECT_EQ(project.openRequests, std::vector<std::string>{c.opened});
    if (c.warns) ExpectLog(VornEngine::LogType::Warning, QvStudio::DefaultProjectKey);
    SceneObject::DestroyImmediate(editor);
    editor = nullptr;
    IOC::Unregister<QvSL::IProjectAsync>(&project);
    VornEngine::SettingsStore::DeleteKey(QvStudio::DefaultProjectKey);
  }
  // With a project open nothing is opened and busy stays untouched.
  project.opened = true;
  project.openRequests.clear();
  Provide<QvSL::IProjectAsync>(&project);
  QvStudio* studio = MakeEditor();
  Tick();
  EXPECT_TRUE(project.openRequests.empty());
  EXPECT_FALSE(studio->IsBusy());
}

TEST_F(QvStudioTest, SceneEventsFollowTheStoreOnlyForScenes) {
  Provide<QvSL::IProjectAsync>(&project);
  QvStudio* studio = MakeEditor();
  Tick();
  std::vector<std::string> raised;
  // The connections are kept to be cut at the end, since the handlers write into a local list.
  std::vector<VornEngine::Connection> connections;
  for (auto [name, event] : {std::pair{"saving", &studio->SceneSaving()}, std::pair{"saved", &studio->SceneSaved()},
                             std::pair{"loading", &studio->SceneLoading()}, std::pair{"loaded", &studio->SceneLoaded()}})
    connections.push_back(event->Subscribe([&raised, name = std::string(name)] { raised.push_back(name); }));
  auto scene = std::make_shared<QvSL::ProjectItem>();
  auto other = std::make_shared<QvSL::ProjectItem>();
  project.scenes.insert(scene);

  using Items = QvSL::ProjectItems;
  // Raises the store's events directly, without a load or save behind them, so the item lists can
  // be chosen freely.
  auto& events = project.Events();
  events.BeginLoad().Raise(&project, QvSL::ProjectEventArgs<Items>(Items{other, scene}));
  // A null first item and an empty list must be survived and count as no scene, even if a scene
  // follows in second place.
  events.BeginLoad().Raise(&project, QvSL::ProjectEventArgs<Items>(Items{nullptr, scene}));
  events.BeginLoad().Raise(&project, QvSL::ProjectEventArgs<Items>(Items{}));
  EXPECT_TRUE(raised.empty()) << "the first item decides";
  events.BeginLoad().Raise(&project, QvSL::ProjectEventArgs<Items>(Items{scene}));
  events.LoadCompleted().Raise(&project, QvSL::ProjectEventArgs<std::pair<Items, QvSL::VornObjects>>({Items{scene}, {}}));
  SceneObject* object = SceneObject::Create("Saved");
  // The object being saved is a plain SceneObject and not a scene, so "saving" is absent from the
  // expected list. The next event likewise yields nothing, because its first item isn't in
  // project.scenes.
  events.BeginSave().Raise(&project, QvSL::BeginSaveArgs({QvSL::SavedObject(VornEngine::Ref<VornEngine::Object>(object))}));
  events.SaveCompleted().Raise(&project, QvSL::ProjectEventArgs<std::pair<Items, bool>>({Items{other}, false}));
  events.SaveCompleted().Raise(&project, QvSL::ProjectEventArgs<std::pair<Items, bool>>({Items{scene}, false}));
  EXPECT_EQ(raised, (std::vector<std::string>{"loading", "loaded", "saved"}));
  // The store's loaded scene must point at the item of the events once they have run.
  EXPECT_EQ(project.LoadedScene(), scene);
  for (auto& connection : connections) connection.Disconnect();
}

// ---- The scene-changed state ----

struct SceneChangeCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // Applied in this order to a fresh editor. A word outside this list matches no branch and would
  // do nothing.
  std::vector<std::string> steps;  // record, undo, redo, save, failed save, load, new
  // The state expected after the last step; the states in between are checked through the number
  // of flips.
  bool changed;
};

class SceneChangedTest : public QvStudioTest, public ::testing::WithParamInterface<SceneChangeCase> {};

TEST_P(SceneChangedTest, FollowsTheHistoryFromTheLastSaveLoadOrNewScene) {
  SceneManagerDouble scenes;
  Provide<QvSL::IRuntimeSceneManager>(&scenes);
  Provide<QvSL::IProjectAsync>(&project);
  auto scene = std::make_shared<QvSL::ProjectItem>();
  project.scenes.insert(scene);
  bool failSave = false;
  // The variable is captured by reference, so each step decides just before its save whether the
  // store succeeds.
  project.save = [&](const QvSL::ProjectItems&) {
    return failSave ? VornEngine::Task<>::FromException(std::make_exception_ptr(std::runtime_error("disk full")))
                    : VornEngine::Task<>::CompletedTask();
  };
  QvStudio* studio = MakeEditor();
  Tick();
  int flips = 0;
  auto flipped = studio->IsSceneChangedChanged().Subscribe([&] { ++flips; });
  bool last = studio->IsSceneChanged();
  int expectedFlips = 0;
  IRuntimeUndo* undo = studio->Undo();
  for (const std::string& step : GetParam().steps) {
    if (step == "record") {
      // Both callbacks return true, so the record counts as a real change when it is undone and
      // redone.
      undo->CreateRecord([](Record&) { return true; }, [](Record&) { return true; });
    } else if (step == "undo") {
      undo->Undo();
    } else if (step == "redo") {
      undo->Redo();
    } else if (step == "save" || step == "failed save") {
      failSave = step == "failed save";
      VornEngine::Task<> saving = studio->OverwriteSceneAsync(scene);
      Tick();
      ASSERT_TRUE(saving.IsCompleted());
      EXPECT_EQ(saving.IsFaulted(), failSave);
      (void)saving.Exception();
    } else if (step == "load") {
      // Announcing the load is enough; no completion is raised. The state must already be reset
      // when a load begins.
      project.Events().BeginLoad().Raise(&project, QvSL::ProjectEventArgs<QvSL::ProjectItems>({scene}));
    } else if (step == "new") {
      scenes.CreateNewScene();
    }
    // Compares the state before and after the step. For record, undo it goes false, true, false,
    // which is two flips. An event raised without a change, or two changes within one step, would
    // make the counts differ.
    if (studio->IsSceneChanged() != last) ++expectedFlips;
    last = studio->IsSceneChanged();
  }
  EXPECT_EQ(studio->IsSceneChanged(), GetParam().changed);
  EXPECT_EQ(flips, expectedFlips) << "raised on every flip and only then";
  flipped.Disconnect();
}

// The cases turn on the point in the history that was last saved. In "record, save, record, undo"
// the undo leads back to the saved point, so the scene counts as unchanged even though a record is
// in the history. A failed save doesn't move that point.
INSTANTIATE_TEST_SUITE_P(
    Steps, SceneChangedTest,
    ::testing::Values(SceneChangeCase{"Fresh", {}, false}, SceneChangeCase{"Record", {"record"}, true},
                      SceneChangeCase{"UndoneToTheSavedPoint", {"record", "undo"}, false},
                      SceneChangeCase{"Redone", {"record", "undo", "redo"}, true},
                      SceneChangeCase{"Saved", {"record", "save"}, false},
                      SceneChangeCase{"SavedThenRecorded", {"record", "save", "record"}, true},
                      SceneChangeCase{"SavedThenRecordedAndUndone", {"record", "save", "record", "undo"}, false},
                      SceneChangeCase{"FailedSave", {"record", "failed save"}, true},
                      SceneChangeCase{"Loaded", {"record", "load"}, false},
                      SceneChangeCase{"NewScene", {"record", "new"}, false}),
    [](const ::testing::TestParamInfo<SceneChangeCase>& info) { return std::string(info.param.name); });

TEST_F(QvStudioTest, ANewSceneGetsALightAndACameraAndIsAnnouncedTwoFramesLater) {
  SceneManagerDouble scenes;
  Provide<QvSL::IRuntimeSceneManager>(&scenes);
  Provide<QvSL::IProjectAsync>(&project);
  // The store double is told that it knows lights and cameras, the two types the new scene's
  // default objects are built from.
  project.knownTypes = {Reflection::FindTypeOf(typeid(VornEngine::Light)),
                        Reflection::FindTypeOf(typeid(VornEngine::Camera))};
  QvStudio* studio = MakeEditor();
  Tick();
  int loading = 0, loaded = 0;
  auto a = studio->SceneLoading().Subscribe([&] { ++loading; });
  auto b = studio->SceneLoaded().Subscribe([&] { ++loaded; });
  // The manager double raises both events inside this call, so the loading notice, the light and
  // the camera can be checked before the next frame.
  scenes.CreateNewScene();
  EXPECT_EQ(loading, 1);
  SceneObject* light = VornEngine::FindFirst<VornEngine::Light>()->SceneObject();
  EXPECT_EQ(light->Name(), "Directional Light");
  EXPECT_EQ(light->GetComponent<VornEngine::Light>()->Type(), VornEngine::LightType::Directional);
  EXPECT_EQ(light->GetComponent<VornEngine::Light>()->Shadows(), VornEngine::LightShadows::Soft);
  EXPECT_NE(light->GetComponent<ExposeToEditor>(), nullptr);
  // The camera is found by its marker component and not by type, because the editor may have
  // cameras of its own.
  auto* marker = VornEngine::FindFirst<DaRevadi::GameViewCamera>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->SceneObject()->Name(), "Camera");
  EXPECT_NE(marker->GetComponent<VornEngine::Camera>(), nullptr);
  EXPECT_TRUE(marker->SceneObject()->ActiveSelf());
  // After one frame the scene still isn't announced, and after the second it is. A listener to
  // SceneLoaded can thus count on the new objects having been through a frame.
  Tick();
  EXPECT_EQ(loaded, 0);
  Tick();
  EXPECT_EQ(loaded, 1);
  a.Disconnect();
  b.Disconnect();
}

TEST_F(QvStudioTest, TheOpenedProjectIsRememberedAndItsLayersLoadedWhileBusy) {
  LayersLoaderDouble layers;
  Provide<DaRevadi::ILayersLoader>(&layers);
  Provide<QvSL::IProjectAsync>(&project);
  QvStudio* studio = MakeEditor();
  Tick();
  auto info = std::make_shared<QvSL::ProjectInfo>();
  info->Name = "Castle";
  // Raised by the test in place of a real open. Within this call the name is written to the
  // settings, the layers are asked for and the busy mark is set.
  project.Events().OpenProjectCompleted().Raise(&project, QvSL::ProjectEventArgs<std::shared_ptr<QvSL::ProjectInfo>>(info));
  EXPECT_EQ(VornEngine::SettingsStore::GetString(QvStudio::DefaultProjectKey), "Castle");
  EXPECT_EQ(layers.loads, 1);
  EXPECT_TRUE(studio->IsBusy());
  // Ends the loading; the busy mark may take some frames to go, hence the wait.
  layers.done.TrySetResult();
  ASSERT_TRUE(TickUntil([&] { return !studio->IsBusy(); }));

  // Deleting a project forgets the remembered name if it is the deleted one. "Other" leaves
  // "Castle" in place, and deleting "Castle" removes the key itself, so the next start takes the
  // default without a warning.
  project.Events().DeleteProjectCompleted().Raise(&project, QvSL::ProjectEventArgs<std::string>("Other"));
  EXPECT_EQ(VornEngine::SettingsStore::GetString(QvStudio::DefaultProjectKey), "Castle");
  project.Events().DeleteProjectCompleted().Raise(&project, QvSL::ProjectEventArgs<std::string>("Castle"));
  EXPECT_FALSE(VornEngine::SettingsStore::HasKey(QvStudio::DefaultProjectKey));
}

}  // namespace
}  // namespace Arbelt::QvCommon
