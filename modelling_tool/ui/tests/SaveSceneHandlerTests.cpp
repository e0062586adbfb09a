/*
 * Checks that saving a scene marks the render meshes of its editable objects as not saved, while
 * saving individual objects leaves them alone. A stub project raises the begin-save event with a
 * chosen list of objects, and the handler, living on a scene object, reacts to it. The tests then
 * read the flags from the shared meshes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/IOC.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "modelling_tool/ui/SaveSceneHandler.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneManager.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "project_store/IProjectAsync.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using VornEngine::HideFlags;

// The store's events with nothing behind them but the one the handler listens to.
class StubProject : public Tavrin::Testing::ProjectAsyncDouble {
 public:
  void Save(std::vector<QvSL::SavedObject> objects) { BeginSave().Raise(this, QvSL::BeginSaveArgs(std::move(objects))); }
};

class SaveSceneHandlerTest : public PlykitToolTest {
 protected:
  void SetUp() override {
    PlykitToolTest::SetUp();
    // Registered before the handler is created, so the handler can find the project from its first
    // moment.
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    SceneObject::Create("SaveSceneHandler")->AddComponent<SaveSceneHandler>();
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    PlykitToolTest::TearDown();
  }
  // The flags are read from the shared mesh itself, not from the scene object that shows it.
  static HideFlags Flags(const PKMesh& mesh) {
    return mesh.SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh()->HideFlags();
  }

  StubProject project;
};

TEST_F(SaveSceneHandlerTest, OnlyASceneSaveMarksTheRenderMeshesOfSceneObjects) {
  PKMesh* active = Cube({0, 0, 0}, "Active");
  PKMesh* inactive = Cube({2, 0, 0}, "Inactive");
  inactive->SceneObject()->SetActive(false);
  // A template holding an editable mesh below its root keeps its mesh's flags.
  SceneObject* prefab = SceneObject::CreateTemplate("Prefab");
  PKMesh* inTemplate = Cube({4, 0, 0}, "InTemplate");
  inTemplate->SceneObject()->Transform()->SetParent(prefab->Transform(), false);

  project.Save({});
  project.Save({VornEngine::Ref<VornEngine::Object>(active->SceneObject())});
  EXPECT_EQ(Flags(*active), HideFlags::None) << "a save of objects is no scene save";
  EXPECT_EQ(Flags(*inactive), HideFlags::None);

  // The list now holds a scene, which is what sets off the marking; the inactive cube must be
  // reached too.
  project.Save({VornEngine::SceneManager::GetActiveScene()});
  EXPECT_EQ(Flags(*active), HideFlags::NotSaved);
  EXPECT_EQ(static_cast<int>(Flags(*inactive)), 52);
  EXPECT_EQ(Flags(*inTemplate), HideFlags::None);
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
