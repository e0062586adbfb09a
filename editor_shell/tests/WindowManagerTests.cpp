/*
 * Checks a window manager that has no dock panel to place windows in, so what is exercised is its
 * table of window types. Registrations are made by call or through scene entries, then read back
 * by name as descriptor pointers, and pointer identity tells which registration won. The manager's
 * object is kept inactive until its fields are filled, because activation and the first frame
 * after it act on them. The last test turns to calls that would need a dock panel and expects
 * null, false or empty answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/BuiltInWindows.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/IWindowManagerExt.h"
#include "editor_shell/WindowManager.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::CustomWindowDescriptor;
using QvCommon::WindowDescriptor;
using VornEngine::SceneObject;

// Each call makes a fresh, otherwise empty descriptor, so two registrations under one name can
// still be told apart by comparing pointers.
CustomWindowDescriptor Registration(const std::string& name, bool isDialog = false) {
  return {name, isDialog, std::make_shared<WindowDescriptor>()};
}

class WindowManagerTest : public Tavrin::Testing::EngineTest {
 protected:
  // A manager without a dock panel: it reports the missing workspace at creation.
  WindowManager* MakeManager(bool legacy = false) {
    SceneObject* object = SceneObject::Create("WindowManager");
    // The object stays inactive while the component is added, so the legacy flag is already set
    // when activation starts the manager.
    object->SetActive(false);
    auto* manager = object->AddComponent<WindowManager>();
    manager->m_useLegacyBuiltInWindows = legacy;
    object->SetActive(true);
    ExpectLog(VornEngine::LogType::Error, "m_activeWorkspace is null");
    return manager;
  }
};

TEST_F(WindowManagerTest, LookupsGoByLowerCaseNameAndRegistrationsShadowBuiltInsUnlessLegacy) {
  struct Case {
    bool legacy;
    std::string name;
    const char* expected;  // "registered", "builtin" or "none"
    bool isDialog;
  };
  // The first two rows are the pair to compare: "Console" is registered as a dialog in both, yet
  // with the legacy flag the built-in answers and isDialog comes back false. The "mytool" row
  // shows that the flag does not hide a registration whose name no built-in has.
  for (const Case& c : std::vector<Case>{{false, "CONSOLE", "registered", true},
                                         {true, "Console", "builtin", false},
                                         {false, "Scene", "builtin", false},
                                         {false, "SaveScene", "builtin", true},
                                         {false, "EmptyDialog", "builtin", true},
                                         {false, "empty", "builtin", false},
                                         {false, "MyTool", "registered", false},
                                         {true, "mytool", "registered", false},
                                         {false, "ProjectTree", "none", false},
                                         {false, "", "none", false}}) {
    SCOPED_TRACE(c.name + (c.legacy ? " legacy" : ""));
    WindowManager* manager = MakeManager(c.legacy);
    CustomWindowDescriptor console = Registration("Console", true);
    ASSERT_TRUE(manager->RegisterWindow(console));
    CustomWindowDescriptor tool = Registration("mytool");
    ASSERT_TRUE(manager->RegisterWindow(tool));
    // Starts as the opposite of the expected value, so the lookup has to write it. For
    // "ProjectTree" it goes in true and must come back false, even though nothing is found.
    bool isDialog = !c.isDialog;
    std::shared_ptr<WindowDescriptor> found = manager->GetWindowDescriptor(c.name, isDialog);
    const std::string expected = c.expected;
    if (expected == "none") {
      EXPECT_EQ(found, nullptr);
      EXPECT_FALSE(manager->IsWindowRegistered(c.name));
    } else if (expected == "registered") {
      // Which of the two was found shows in the isDialog check below: the console was registered
      // as a dialog, the tool was not.
      EXPECT_TRUE(found == console.Descriptor || found == tool.Descriptor);
    } else {
      EXPECT_NE(found, nullptr);
      EXPECT_NE(found, console.Descriptor);
    }
    EXPECT_EQ(isDialog, c.isDialog);
    // Destroyed at once so that the next row registers "Console" and "mytool" in a new, empty
    // manager.
    SceneObject::DestroyImmediate(manager->SceneObject());
  }
}

TEST_F(WindowManagerTest, ATakenNameInAnyCaseIsRefusedAndMissingPartsAreCallerErrors) {
  WindowManager* manager = MakeManager();
  CustomWindowDescriptor first = Registration("Paint");
  EXPECT_TRUE(manager->RegisterWindow(first));
  EXPECT_FALSE(manager->RegisterWindow(Registration("PAINT")));
  bool isDialog = false;
  // The refused "PAINT" carried its own descriptor, so getting the first one back shows that
  // refusal replaced nothing.
  EXPECT_EQ(manager->GetWindowDescriptor("pAiNt", isDialog), first.Descriptor);
  // A null descriptor or an empty name throws, whereas a taken name just returns false. Callers
  // have to handle the two differently.
  EXPECT_THROW(manager->RegisterWindow({"Paint2", false, nullptr}), VornEngine::ArgumentNullException);
  EXPECT_THROW(manager->RegisterWindow(Registration("")), VornEngine::ArgumentNullException);
}

TEST_F(WindowManagerTest, OverridesReplaceKnownTypesOnlyAndTheToolStripFollowsItsRegistration) {
  WindowManager* manager = MakeManager();
  SceneObject* content = SceneObject::CreateTemplate("Content");
  manager->OverrideWindow("Hierarchy", content);
  bool isDialog = false;
  std::shared_ptr<WindowDescriptor> hierarchy = manager->GetWindowDescriptor("hierarchy", isDialog);
  EXPECT_EQ(hierarchy->ContentPrefab.Get(), content);
  EXPECT_EQ(hierarchy->MaxWindows, 1);
  // An override changes the content of a known type and never adds one, so the unknown name stays
  // unregistered.
  manager->OverrideWindow("Nowhere", content);
  EXPECT_FALSE(manager->IsWindowRegistered("Nowhere"));

  CustomWindowDescriptor tools = Registration("ToolsPanel");
  manager->RegisterWindow(tools);
  SceneObject* strip = SceneObject::CreateTemplate("Strip");
  manager->OverrideTools(strip->Transform());
  EXPECT_EQ(tools.Descriptor->ContentPrefab.Get(), strip);
  // The strip went to the registered "ToolsPanel" alone. The manager's own tools descriptor still
  // has no content.
  EXPECT_EQ(manager->m_toolsWindow->ContentPrefab.Get(), nullptr);
}

TEST_F(WindowManagerTest, TheFirstFrameRegistersSceneEntriesFirstWinsAndLimitsSceneWindowsToTheGraphicsLayers) {
  SceneObject* object = SceneObject::Create("WindowManager");
  object->SetActive(false);
  auto* manager = object->AddComponent<WindowManager>();
  CustomWindowDescriptor first = Registration("Paint");
  // Filled before activation: a usable entry, the same name in another case, and an entry without
  // a descriptor, which is to be skipped rather than throw.
  manager->m_customWindows = {first, Registration("paint"), {"Broken", false, nullptr}};
  auto* builtIns = object->AddComponent<BuiltInWindows>();
  auto shell = std::make_shared<CustomWindowDescriptor>(Registration("Paint"));
  shell->Descriptor->ContentPrefab = SceneObject::CreateTemplate("PaintContent");
  // The null at index 1 gives the first warning. The repeated entry after it gives the second,
  // since "Paint" is taken by then.
  builtIns->m_windows = {shell, nullptr, shell};
  object->SetActive(true);
  ExpectLog(VornEngine::LogType::Error, "m_activeWorkspace is null");
  ExpectLog(VornEngine::LogType::Warning, "CustomWindowDescriptor is null. Index: 1");
  ExpectLog(VornEngine::LogType::Warning, "Window of type Paint already registered");
  Tick();
  bool isDialog = false;
  EXPECT_EQ(manager->GetWindowDescriptor("paint", isDialog), shell->Descriptor) << "the shell's registration wins";
  EXPECT_FALSE(manager->IsWindowRegistered("Broken"));
  // The expected limit is read from default camera layer settings, so the check follows that
  // number if it changes.
  EXPECT_EQ(manager->m_sceneWindow->MaxWindows, QvCommon::CameraLayerSettings().MaxGraphicsLayers);
}

TEST_F(WindowManagerTest, WithoutADockPanelForwardedCallsAnswerNothing) {
  WindowManager* manager = MakeManager();
  // Registered first, so the empty answers below come from the absent workspace and not from an
  // unknown type name.
  IWindowManagerExt::RegisterWindow(*manager, "Paint", "Paint", nullptr, nullptr, false, 2);
  EXPECT_EQ(manager->CreateWindow("Paint", true, UIControls::RegionSplitType::None, 0.3f, nullptr), nullptr);
  EXPECT_FALSE(manager->Exists("Paint"));
  EXPECT_FALSE(manager->ActivateWindow("Paint"));
  EXPECT_TRUE(manager->GetWindows("Paint").empty());
  EXPECT_FALSE(manager->IsDialogOpened());
  // With no workspace to supply a root, the manager offers its own transform.
  EXPECT_EQ(manager->ComponentsRoot(), manager->Transform());
  // Nothing is checked afterwards: the call only has to return without a workspace.
  manager->SetDefaultLayout();
}

}  // namespace
}  // namespace Arbelt::DaRevadi
