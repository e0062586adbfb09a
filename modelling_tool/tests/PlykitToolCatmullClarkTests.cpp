#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/engine/Find.h"
#include "platform/graphics/Mesh.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::Toast;

class SubdivideSmoothTest : public PlykitToolTest {
 protected:
  void SelectAll(const std::vector<SceneObject*>& objects) {
    QvCommon::ObjectArray array(objects.begin(), objects.end());
    editor->Selection()->Select(objects.front(), array);
  }
  static std::vector<Vector3> Positions(const PKMesh& mesh) { return mesh.PlykitMesh()->Mesh().Positions(); }
};

// Every selected cube becomes 24 quads in one step; an object without an editable mesh is passed over; undo and redo
// bring back each cube's mesh with their toasts and the selection.
TEST_F(SubdivideSmoothTest, EverySelectedEditableMeshIsSmoothedAsOneStep) {
  PKMesh* first = Cube({}, "First");
  PKMesh* second = Cube({3, 0, 0}, "Second");
  SceneObject* plain = SceneObject::Create("Plain");
  const std::vector<Vector3> before = Positions(*first);
  SelectAll({first->SceneObject(), plain, second->SceneObject()});
  toasts.clear();
  const std::size_t meshes = VornEngine::FindAllIncludingTemplates<VornEngine::Mesh>().size();

  tool->CatmullClark(1);
  ASSERT_TRUE(TickUntil([] { return !Toast::LongRunningTaskRunning(); }));
  EXPECT_FALSE(Undo()->IsRecording());
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Subdivide Smooth", "Subdivide Smooth"}));
  EXPECT_EQ(FaceCount(*first), 24);
  EXPECT_EQ(FaceCount(*second), 24);
  // The cubes draw their subdivided shape in the engine meshes they had: no mesh is left behind.
  EXPECT_EQ(VornEngine::FindAllIncludingTemplates<VornEngine::Mesh>().size(), meshes);
  EXPECT_EQ(first->Mesh()->Triangles().size(), 48u * 3);
  const std::vector<Vector3> smoothed = Positions(*first);

  editor->Selection()->Select(nullptr, {});
  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), "Undo Subdivide Smooth");
  EXPECT_EQ(FaceCount(*first), 6);
  EXPECT_EQ(FaceCount(*second), 6);
  EXPECT_EQ(Positions(*first), before);
  EXPECT_TRUE(editor->Selection()->IsSelected(first->SceneObject()));
  Undo()->Redo();
  EXPECT_EQ(TakeToasts().back(), "Redo Subdivide Smooth");
  EXPECT_EQ(FaceCount(*first), 24);
  EXPECT_EQ(Positions(*first), smoothed);
}

// A panel closed while the levels are computed leaves every object as it was and the history without a step.
TEST_F(SubdivideSmoothTest, AClosedPanelAppliesNothing) {
  for (int framesBeforeClosing : {0, 1, 2}) {
    SCOPED_TRACE(framesBeforeClosing);
    PKMesh* cube = Cube();
    SelectAll({cube->SceneObject()});
    Undo()->Purge();
    tool->CatmullClark(1);
    Tick(framesBeforeClosing, 1.0f / 30.0f);
    Toast::EndLongRunningTask();
    Tick(10, 1.0f / 30.0f);
    EXPECT_EQ(FaceCount(*cube), 6);
    EXPECT_FALSE(Undo()->IsRecording());
    EXPECT_FALSE(Undo()->CanUndo());
    VornEngine::Object::DestroyImmediate(cube->SceneObject());
  }
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
