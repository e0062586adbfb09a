/*
 * Checks when editor extensions get their hooks and how the automatic layout component restores
 * and saves, against an editor built by the shell fixture. The recording extensions append a word
 * per hook to one shared list, so a single comparison covers both which hooks ran and in what
 * order. Doubles for the editor state and the layout storage are registered by the tests that need
 * them, after Start. They are fixture members, so teardown unregisters them before the shell is
 * taken down.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IOCContainer.h"
#include "core/IQvE.h"
#include "core/IQvEState.h"
#include "editor_shell/AutoSaveLayout.h"
#include "editor_shell/RuntimeWindowExtension.h"
#include "editor_shell/SceneComponentExtension.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/ComponentRegistration.h"
#include "view_models/base/ILayoutStorageModel.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvCommon::IOC;
using VornEngine::SceneObject;

// Global because AddComponent creates the extensions without arguments, so they cannot be handed a
// list of their own. SetUp empties it for each test.
std::vector<std::string> g_hooks;

class RecordingExtension : public QvCommon::EditorExtension {
 protected:
  void OnEditorExist() override {
    g_hooks.push_back("exist");
    // The base is called after the entry is added, so whatever hook it triggers is listed behind
    // "exist".
    EditorExtension::OnEditorExist();
  }
  void OnEditorOpened() override { g_hooks.push_back("opened"); }
  void OnEditorClosed() override { g_hooks.push_back("closed"); }
  void OnInit() override { g_hooks.push_back("init"); }
  void OnCleanup() override { g_hooks.push_back("cleanup"); }
};

class TypedExtension : public RuntimeWindowExtension {
 public:
  // The mixed case is deliberate: the window type in the test is registered as "panel".
  std::string WindowTypeName() const override { return "PaNeL"; }

 protected:
  void Extend(QvCommon::RuntimeWindow&) override { g_hooks.push_back("extend"); }
  // Two separate hooks whose names differ in one letter's case. Each records its own spelling so
  // that the test can tell them apart and check their order.
  void Cleanup(QvCommon::RuntimeWindow&) override { g_hooks.push_back("Cleanup"); }
  void CleanUp(QvCommon::RuntimeWindow&) override { g_hooks.push_back("CleanUp"); }
};

class FollowingExtension : public QvCommon::SceneComponentExtension {
 protected:
  void OnSceneActivated(QvHandles::IRuntimeSceneComponent*) override { g_hooks.push_back("activated"); }
  void OnSceneDeactivated(QvHandles::IRuntimeSceneComponent*) override { g_hooks.push_back("deactivated"); }
};

// Setting the flag raises nothing, so a test that announces the editor must do both: first the
// flag, then the event, so that a listener which asks IsCreated already gets true.
class StateDouble : public QvCommon::IQvEState {
 public:
  bool IsCreated() const override { return created; }
  VornEngine::Event<QvCommon::IQvE*>& Created() override { return createdEvent; }
  VornEngine::Event<QvCommon::IQvE*>& Destroyed() override { return destroyedEvent; }
  bool created = false;
  VornEngine::Event<QvCommon::IQvE*> createdEvent;
  VornEngine::Event<QvCommon::IQvE*> destroyedEvent;
};

// Layouts by name; a layout marked unreadable throws as a damaged settings file would.
class StorageDouble : public Models::ILayoutStorageModel {
 public:
  std::string DefaultLayoutName() const override { return "DefaultLayout"; }
  // An unreadable layout still counts as existing, otherwise a caller that checks first would
  // never reach the throw in LoadLayout.
  bool LayoutExists(const std::string& path) override { return stored.contains(path) || unreadable; }
  std::shared_ptr<UIControls::LayoutInfo> LoadLayout(const std::string& path) override {
    if (unreadable) throw std::runtime_error("unreadable layout");
    // A load function takes precedence over the stored entry. Without one, a name that is not
    // stored yields null and gains a null entry in the map.
    return load ? load() : stored[path];
  }
  void SaveLayout(const std::string& path, const std::shared_ptr<UIControls::LayoutInfo>& layout) override {
    stored[path] = layout;
    ++saves;
  }
  std::vector<std::string> GetLayouts() override { return {}; }
  void DeleteLayout(const std::string& path) override { stored.erase(path); }

  std::map<std::string, std::shared_ptr<UIControls::LayoutInfo>> stored;
  std::function<std::shared_ptr<UIControls::LayoutInfo>()> load;
  bool unreadable = false;
  int saves = 0;
};

class EditorExtensionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    VornEngine::RegisterComponentType<RecordingExtension, QvCommon::EditorExtension>({.fullName = "Tests.Recording"});
    VornEngine::RegisterComponentType<TypedExtension, RuntimeWindowExtension>({.fullName = "Tests.Typed"});
    VornEngine::RegisterComponentType<FollowingExtension, QvCommon::SceneComponentExtension>(
        {.fullName = "Tests.Following"});
    g_hooks.clear();
  }
  void TearDown() override {
    // This runs after every test, including those that never registered the doubles.
    IOC::Unregister<QvCommon::IQvEState>(&state);
    IOC::Unregister<Models::ILayoutStorageModel>(&storage);
    ShellTest::TearDown();
  }
  QvCommon::IQvE* Editor() { return IOC::Resolve<QvCommon::IQvE>(); }

  StateDouble state;
  StorageDouble storage;
};

TEST_F(EditorExtensionTest, HooksRunOnceTheEditorExistsAndCleanUpOncePerInit) {
  Start();
  IOC::Register<QvCommon::IQvEState>(&state);
  SceneObject* early = SceneObject::Create("Early");
  early->AddComponent<RecordingExtension>();
  EXPECT_TRUE(g_hooks.empty()) << "made before the editor: nothing yet";
  // The double reported no editor when the extension was added, so the extension was left waiting
  // for this event.
  state.created = true;
  state.createdEvent.Raise(Editor());
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"init", "exist", "opened"}));

  g_hooks.clear();
  // Closing ends the extension's use of the editor, and reopening brings no new init. That is why
  // destroying the object further down adds no second "cleanup".
  Editor()->SetIsOpened(false);
  Editor()->SetIsOpened(true);
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"closed", "cleanup"})) << "a closed editor is left alone";
  g_hooks.clear();
  SceneObject::DestroyImmediate(early);
  EXPECT_TRUE(g_hooks.empty()) << "no second clean-up";

  SceneObject* late = SceneObject::Create("Late");
  // The editor is open again and the double still reports it as created, so all three hooks arrive
  // within AddComponent, with no event raised and no frame run.
  late->AddComponent<RecordingExtension>();
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"init", "exist", "opened"})) << "made after: in its creation step";
  g_hooks.clear();
  SceneObject::DestroyImmediate(late);
  // The editor is still open, so there is a clean-up without a "closed" before it.
  EXPECT_EQ(g_hooks, std::vector<std::string>{"cleanup"});
}

TEST_F(EditorExtensionTest, AutoSaveLayoutRestoresAValidLayoutAndSavesItBack) {
  Start();
  IOC::Register<Models::ILayoutStorageModel>(&storage);
  storage.load = [this] { return manager->CreateLayoutInfo("console"); };
  // Only the key matters: it makes LayoutExists true, while the layout itself comes from the load
  // function. The null also lets the last check see that a real layout was written back.
  storage.stored["DefaultLayout"] = nullptr;
  SceneObject* object = SceneObject::Create("Layout");
  object->AddComponent<AutoSaveLayout>();
  Tick();
  ASSERT_EQ(manager->GetWindows().size(), 1u) << "the stored layout, not the built-in one";
  EXPECT_EQ(manager->GetWindowTypeName(manager->GetWindows()[0]), "console");
  SceneObject::DestroyImmediate(object);
  EXPECT_EQ(storage.saves, 1);
  EXPECT_NE(storage.stored["DefaultLayout"], nullptr);
}

TEST_F(EditorExtensionTest, ARejectedOrUnreadableLayoutGivesTheBuiltInDefaultWithoutStrayWindows) {
  Start();
  // Counted before the storage is registered, so this is the number of windows the built-in layout
  // gives by itself.
  const std::size_t builtIn = manager->GetWindows().size();
  IOC::Register<Models::ILayoutStorageModel>(&storage);
  // The first pass returns a layout that has to be rejected, the second throws before the load
  // function is called. Both must end in the same warning and the same window count.
  for (const bool unreadable : {false, true}) {
    storage.unreadable = unreadable;
    storage.load = [this] {
      // This makes a window for a layout that is then dropped. If it were left behind, the count
      // below would be one too high.
      manager->CreateLayoutInfo("console");
      auto rejected = std::make_shared<UIControls::LayoutInfo>();
      rejected->TabGroup = {nullptr};
      return rejected;
    };
    storage.stored["DefaultLayout"] = nullptr;
    SceneObject* object = SceneObject::Create("Layout");
    object->AddComponent<AutoSaveLayout>();
    Tick();
    ExpectLog(VornEngine::LogType::Warning, "Saved layout is corrupted. Restoring default layout");
    EXPECT_EQ(manager->GetWindows().size(), builtIn) << unreadable;
    SceneObject::DestroyImmediate(object);
  }
}

TEST_F(EditorExtensionTest, AWindowExtensionMatchesItsTypeInAnyCaseAndExtendsEachContentOnce) {
  Start({.windows = {.customWindows = {Type("panel", Template("Panel"), 0)}}});
  SceneObject* object = SceneObject::Create("Typed");
  object->AddComponent<TypedExtension>();
  VornEngine::Transform* console =
      manager->CreateWindow("panel", true, UIControls::RegionSplitType::None, 0.3f, nullptr);
  ASSERT_NE(console, nullptr);
  // Raised by hand to give the extension another chance at content it has already extended; the
  // list must still hold a single "extend".
  manager->AfterLayout().Raise(manager);
  EXPECT_EQ(g_hooks, std::vector<std::string>{"extend"});
  manager->DestroyWindow(console);
  Tick();
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"extend", "Cleanup", "CleanUp"}));
}

TEST_F(EditorExtensionTest, ASceneComponentExtensionFollowsTheActiveWindow) {
  auto slot = std::make_shared<QvCommon::WindowDescriptor>();
  slot->ContentPrefab = SceneWindowTemplate();
  Start({.windows = {.builtIn = {{"scene", slot}}, .customWindows = {Type("panel", Template("Panel"), 0)}}});
  // The scene window is active before the extension exists, so the extension has to pick up the
  // current window when it is added, not just later changes.
  ASSERT_TRUE(manager->ActivateWindow("scene"));
  SceneObject* object = SceneObject::Create("Following");
  object->AddComponent<FollowingExtension>();
  EXPECT_EQ(g_hooks, std::vector<std::string>{"activated"});
  ASSERT_NE(manager->CreateWindow("panel", true, UIControls::RegionSplitType::None, 0.3f, nullptr), nullptr);
  ASSERT_TRUE(manager->ActivateWindow("panel"));
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"activated", "deactivated"})) << "no scene component there";
  // The scene component was already released when the panel became active, so destroying the
  // extension must not report it a second time.
  SceneObject::DestroyImmediate(object);
  EXPECT_EQ(g_hooks.size(), 2u) << "nothing held at clean-up";
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
