/*
 * Checks how the editor's dependency holder supplies services through IOC. It takes a service from
 * the scene where one exists, adds the needed ones to its own object otherwise, and leaves
 * optional ones unresolved. The tests build small scenes, resolve the interfaces and compare which
 * object answers, also after a holder is destroyed. The last test follows the save key from the
 * input to the runtime.
 */
#include <gtest/gtest.h>

#include "core/IOC.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/IRuntimeConsole.h"
#include "editor_shell/QvEAppearance.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "editor_shell/QvStudioInput.h"
#include "editor_shell/RuntimeConsole.h"
#include "handles/HandrelComponent.h"
#include "handles/IHandrelComponent.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/IResourcePreviewUtility.h"
#include "scene_view/ResourcePreviewUtility.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using DaRevadi::EditorShellTemplates;
using VornEngine::SceneObject;

// Counts the saves the hot key asks for.
class SavingStudio : public QvStudio {
 public:
  // Replaces the real save altogether, so pressing the key leaves nothing behind but the count.
  void SaveScene() override { ++saves; }
  int saves = 0;
};

class QvEDepsTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registered with QvStudio as its base, so a search for a QvStudio also finds this type and
    // the holder adds no second runtime.
    VornEngine::RegisterComponentType<SavingStudio, QvStudio>({.fullName = "Arbelt.QvCommon.Tests.SavingStudio"});
  }
};

TEST_F(QvEDepsTest, ServicesAreFoundInTheSceneElseAddedToTheHolderAndOptionalOnesAreNone) {
  SceneObject* elsewhere = SceneObject::Create("Elsewhere");
  // Created before the holder and on another object, so the holder has to find it and not add its
  // own.
  auto* console = elsewhere->AddComponent<DaRevadi::RuntimeConsole>();
  SceneObject* editor = SceneObject::Create("Editor");
  auto* holder = editor->AddComponent<QvEDeps>();
  auto* studio = editor->GetComponent<QvStudio>();
  ASSERT_NE(studio, nullptr) << "the runtime is added when the scene has none";
  // The cast matters because a component's interface pointer can differ in address from the
  // component; both sides are compared as the interface.
  EXPECT_EQ(IOC::Resolve<IQvStudio>(), static_cast<IQvStudio*>(studio));
  EXPECT_EQ(IOC::Resolve<DaRevadi::IRuntimeConsole>(), static_cast<DaRevadi::IRuntimeConsole*>(console));
  // These were nowhere in the scene, so the holder must have created them; the object they sit on
  // shows that it used its own.
  EXPECT_EQ(dynamic_cast<DaRevadi::QvEAppearance*>(IOC::Resolve<IQvEAppearance>())->SceneObject(), editor);
  EXPECT_EQ(dynamic_cast<ResourcePreviewUtility*>(IOC::Resolve<IResourcePreviewUtility>())->SceneObject(), editor);
  EXPECT_EQ(dynamic_cast<QvHandles::HandrelComponent*>(IOC::Resolve<QvHandles::IHandrelComponent>())->SceneObject(),
            editor);
  EXPECT_EQ(IOC::Resolve<IContextMenu>(), nullptr);
  EXPECT_EQ(IOC::Resolve<ISettingsComponent>(), nullptr);
  EXPECT_EQ(IOC::Resolve<IWindowManager>(), nullptr) << "no window manager in the scene";
  EXPECT_EQ(holder->GameObjectCmd(), nullptr);
  EXPECT_EQ(holder->EditCmd(), nullptr);
}

TEST_F(QvEDepsTest, FactoriesAnswerNoneWithoutAHolderAndANormalRegistrationWins) {
  EXPECT_EQ(IOC::Resolve<IQvEAppearance>(), nullptr);
  EXPECT_EQ(IOC::Resolve<QvHandles::IHandrelComponent>(), nullptr);
  DaRevadi::RuntimeConsole* own = SceneObject::Create("Own")->AddComponent<DaRevadi::RuntimeConsole>();
  // Registered before the editor exists. The holder's console factory must give way to it, while
  // the other services still come from the holder.
  IOC::Register<DaRevadi::IRuntimeConsole>(own);
  SceneObject* editor = EditorShellTemplates::CreateEditor();
  EXPECT_NE(IOC::Resolve<IQvEAppearance>(), nullptr);
  EXPECT_EQ(IOC::Resolve<DaRevadi::IRuntimeConsole>(), static_cast<DaRevadi::IRuntimeConsole*>(own));
  // Destroyed at once, not at the end of the frame, because the next lines expect the factories to
  // be gone already.
  SceneObject::DestroyImmediate(editor);
  EXPECT_EQ(IOC::Resolve<IQvEAppearance>(), nullptr);
  EXPECT_EQ(IOC::Resolve<IQvStudio>(), nullptr);
  // The registration was made by the test and does not go with the editor, so the test takes it
  // back.
  IOC::Unregister<DaRevadi::IRuntimeConsole>(own);
}

TEST_F(QvEDepsTest, DestroyingOneOfTwoHoldersKeepsTheRuntimeRegisteredWhileTheOtherLives) {
  SceneObject* editor = EditorShellTemplates::CreateEditor();
  auto* studio = editor->GetComponent<QvStudio>();
  SceneObject* second = SceneObject::Create("Second");
  // The newer holder becomes the instance and a warning is logged. It finds the runtime on the
  // first editor and adds none.
  second->AddComponent<QvEDeps>();
  ExpectLog(VornEngine::LogType::Warning, "AnotherInstance of QvEDeps exists");
  EXPECT_EQ(QvEDeps::Instance(), second->GetComponent<QvEDeps>());
  EXPECT_EQ(second->GetComponent<QvStudio>(), nullptr) << "the scene's runtime is found";
  // Only the holder component goes; the runtime beside it stays, and so must its registration.
  SceneObject::DestroyImmediate(editor->GetComponent<QvEDeps>());
  EXPECT_EQ(IOC::Resolve<IQvStudio>(), static_cast<IQvStudio*>(studio));
  EXPECT_EQ(QvEDeps::Instance(), second->GetComponent<QvEDeps>());
  // With the last holder gone the runtime is no longer registered, although its component still
  // exists on the first editor.
  SceneObject::DestroyImmediate(second);
  EXPECT_EQ(IOC::Resolve<IQvStudio>(), nullptr);
  SceneObject::DestroyImmediate(editor);
}

TEST_F(QvEDepsTest, TheSaveKeyNeedsTheRuntimeModifierAndAnOpenEditor) {
  SceneObject* editor = SceneObject::Create("Editor");
  // The object is built inactive and switched on when both components are in place, so the holder
  // starts with SavingStudio already there.
  editor->SetActive(false);
  auto* studio = editor->AddComponent<SavingStudio>();
  editor->AddComponent<QvEDeps>();
  editor->SetActive(true);
  Tick();
  ASSERT_NE(editor->GetComponent<DaRevadi::QvStudioInput>(), nullptr);
  Input().TapKey(VornEngine::KeyCode::S);
  Tick();
  EXPECT_EQ(studio->saves, 0);
  // Control stays down until the end of the test. The last tap therefore differs from the one that
  // saved only in the editor being closed, and the count stays at 1.
  Input().PressKey(VornEngine::KeyCode::LeftControl);
  Input().TapKey(VornEngine::KeyCode::S);
  Tick();
  EXPECT_EQ(studio->saves, 1);
  studio->SetIsOpened(false);
  Input().TapKey(VornEngine::KeyCode::S);
  Tick();
  EXPECT_EQ(studio->saves, 1);
  Input().ReleaseKey(VornEngine::KeyCode::LeftControl);
  Tick();
  SceneObject::DestroyImmediate(editor);
}

}  // namespace
}  // namespace Arbelt::QvCommon
