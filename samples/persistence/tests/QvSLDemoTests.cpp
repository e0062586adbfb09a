/*
 * Drives the save, load and destroy buttons of one sample scene and checks button states, the
 * fading overlay, the scene's root objects and what reached the store. SetUp hands over an open,
 * idle project with nothing saved yet. The tests raise OnClick directly and then run frames until
 * a button is interactable again, which they take as the end of the save or load. They share demo
 * and project, which the fixture looks up and never deletes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "project_store/IProject.h"
#include "project_store/IProjectExtensions.h"
#include "samples/persistence/QvSLDemo.h"
#include "samples/testing/SampleSceneTest.h"

namespace Arbelt::QvSL::Demo {
namespace {

using VornEngine::LogType;
using VornEngine::SceneObject;

class QvSLDemoSceneTest : public Tavrin::Samples::Testing::SampleSceneTest {
 protected:
  // A failed ASSERT in SetUp makes gtest skip the test body, so the tests use demo and project
  // without checking them for null.
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample("Arbelt.QvSL.Demo");
    demo = VornEngine::FindFirst<QvSLDemo>();
    ASSERT_NE(demo, nullptr);
    project = QvCommon::IOC::Resolve<IProject>();
    ASSERT_NE(project, nullptr);
    // Started once the project is open and the scene's folder made.
    ASSERT_TRUE(TickUntil([&] { return project->IsOpened() && !project->IsBusy() && FolderMade(); }));
    Advance(2);
  }

  bool FolderMade() { return IProjectExtensions::FolderExist(*project, "Scenes/Demo"); }
  bool Saved() { return IProjectExtensions::Exist<VornEngine::Scene>(*project, demo->m_scenePath); }
  // The order is save, load, destroy, and the expected vectors follow it: {true, false, false}
  // means that only save is offered.
  std::vector<bool> Interactable() const {
    return {demo->m_btnSave->Interactable(), demo->m_btnLoad->Interactable(), demo->m_btnDestroy->Interactable()};
  }
  static std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects())
      names.push_back(root->Name());
    return names;
  }
  static bool HasRoot(const std::string& name) {
    const std::vector<std::string> names = RootNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  bool OverlayShown() const { return demo->m_progress->SceneObject()->ActiveSelf(); }
  // Clicks save and runs until the save routine gave the buttons back.
  void SaveAndWait() {
    demo->m_btnSave->OnClick().Invoke();
    // The wait has meaning because the button is not interactable while a save runs. A failed
    // ASSERT leaves only this helper; the calling test carries on with the failure recorded.
    ASSERT_TRUE(TickUntil([&] { return demo->m_btnSave->Interactable(); }, 600));
  }

  QvSLDemo* demo = nullptr;
  IProject* project = nullptr;
};

TEST_F(QvSLDemoSceneTest, ASaveFadesTheOverlayHoldsTheButtonsAndEnablesLoadAndDestroy) {
  EXPECT_EQ(Interactable(), (std::vector<bool>{true, false, false})) << "nothing saved yet";
  int saves = 0;
  // Declared after saves and so destroyed before it, which keeps the handler's reference to the
  // counter valid for as long as the connection lives.
  VornEngine::ScopedConnection counting(project->SaveCompleted().Subscribe(
      [&saves](const Error&, const ProjectItems&, bool) { ++saves; }));

  demo->m_btnSave->OnClick().Invoke();
  // Ten frames in, the fade must be visibly under way but less than half done, so both a missing
  // fade and an instant one fail the bounds below.
  Advance(10);
  EXPECT_TRUE(OverlayShown());
  const float alpha = demo->m_progress->Alpha();
  EXPECT_GT(alpha, 0.2f);
  EXPECT_LT(alpha, 0.5f) << "the fade lasts about a second";
  EXPECT_EQ(Interactable(), (std::vector<bool>{false, false, false})) << "no second save or load meanwhile";
  // Raised while the button is not interactable; the count of completed saves at the end must
  // still be 1.
  demo->m_btnSave->OnClick().Invoke();

  ASSERT_TRUE(TickUntil([&] { return demo->m_btnSave->Interactable(); }, 600));
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(Saved());
  EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, true}));
  // The extra frames give a second save, had one started, a chance to complete and be counted.
  Advance(60);
  EXPECT_EQ(saves, 1) << "the click during the save started nothing";
}

TEST_F(QvSLDemoSceneTest, DestroyKeepsTheIgnoredObjectsAndLoadBringsTheSceneBack) {
  // Destroy is disabled until something is saved, so the test enables it by hand to reach the
  // handler's own check.
  demo->m_btnDestroy->SetInteractable(true);
  demo->m_btnDestroy->OnClick().Invoke();
  Advance(2);
  EXPECT_TRUE(HasRoot("Cube")) << "nothing saved: destroy does nothing";

  SaveAndWait();
  demo->m_btnDestroy->OnClick().Invoke();
  Advance(2);
  EXPECT_FALSE(HasRoot("Cube"));
  EXPECT_FALSE(HasRoot("Light"));
  EXPECT_TRUE(HasRoot("QvSL Demo"));
  EXPECT_TRUE(HasRoot("Canvas"));
  // Counted rather than asked of HasRoot, since a name alone cannot tell one camera from two, or
  // from an object without the component.
  int cameras = 0;
  for (SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects())
    if (root->Name() == "Camera") cameras += root->GetComponent<VornEngine::Camera>() ? 1 : 0;
  EXPECT_EQ(cameras, 1);

  demo->m_btnLoad->OnClick().Invoke();
  // Cube was shown to be gone above, so its return can only come from the load.
  ASSERT_TRUE(TickUntil([&] { return HasRoot("Cube") && demo->m_btnLoad->Interactable(); }, 600));
  Advance(2);
  for (const char* name : {"Cube", "Sphere", "Capsule", "Light", "QvSL Demo"}) EXPECT_TRUE(HasRoot(name)) << name;
  // Each root with a mesh must have it back by name, Cube with the mesh "Cube" for example, and a
  // material too; roots without a MeshFilter are passed over.
  for (SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects()) {
    auto* filter = root->GetComponent<VornEngine::MeshFilter>();
    auto* renderer = root->GetComponent<VornEngine::MeshRenderer>();
    if (!filter) continue;
    EXPECT_TRUE(filter->SharedMesh() && filter->SharedMesh()->Name() == root->Name()) << root->Name();
    EXPECT_TRUE(renderer && renderer->SharedMaterial()) << root->Name();
  }
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(TakeAllLogs(LogType::Error), 0);
  EXPECT_EQ(TakeAllLogs(LogType::Warning), 0) << "the save and the load leave nothing unresolved";
}

TEST_F(QvSLDemoSceneTest, WithoutAnOverlayNothingFades) {
  // Kept before the demo's reference is cleared, because OverlayShown goes through m_progress and
  // cannot be used once that is null.
  VornEngine::UI::CanvasGroup* overlay = demo->m_progress.Get();
  demo->m_progress = nullptr;
  demo->m_btnSave->OnClick().Invoke();
  bool shown = false;
  ASSERT_TRUE(TickUntil([&] {
    // Accumulated over the frames, so an overlay that appears briefly and is hidden again by the
    // end still counts as shown.
    shown = shown || overlay->SceneObject()->ActiveSelf() || overlay->Alpha() > 0.0f;
    return demo->m_btnSave->Interactable();
  }, 600));
  EXPECT_FALSE(shown);
  EXPECT_TRUE(Saved());
}

TEST_F(QvSLDemoSceneTest, AFailedSaveIsLoggedAfterTheFadeAndLeavesTheButtons) {
  // The scene's folder on disk becomes a file: the store cannot write the scene into it.
  std::filesystem::path folder;
  // The search goes by the last two path parts, so the test need not know where the project lies
  // below the data folder. The removal waits until the loop is over, so the iterator never walks a
  // tree that is changing.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
    if (entry.is_directory() && entry.path().filename() == "Demo" && entry.path().parent_path().filename() == "Scenes")
      folder = entry.path();
  ASSERT_FALSE(folder.empty());
  // The file then takes the same path. Its stream is a temporary, closed at the end of its
  // statement, so the text is written before the save starts.
  std::filesystem::remove_all(folder);
  { std::ofstream(folder) << "not a folder"; }

  demo->m_btnSave->OnClick().Invoke();
  bool loggedDuringFade = false;
  ASSERT_TRUE(TickUntil([&] {
    for (const auto& log : Logs())
      loggedDuringFade = loggedDuringFade || (log.type == LogType::Error && OverlayShown());
    return demo->m_btnSave->Interactable();
  }, 600));
  EXPECT_FALSE(loggedDuringFade);
  EXPECT_EQ(TakeAllLogs(LogType::Error), 1);
  // The same state as before a first save: load and destroy stay off because nothing was stored.
  EXPECT_EQ(Interactable(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(OverlayShown());
}

}  // namespace
}  // namespace Arbelt::QvSL::Demo
