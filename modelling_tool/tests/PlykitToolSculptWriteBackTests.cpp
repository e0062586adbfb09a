#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "tools/sculpting/Carvix_Model.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using VornEngine::Vector4;

class SculptWriteBackTest : public PlykitToolTest {
 protected:
  static std::vector<Vector3> Positions(const PKMesh& mesh) { return mesh.PlykitMesh()->Mesh().Positions(); }
  static std::vector<Vector4> UVs(const PKMesh& mesh) {
    std::vector<Vector4> uvs;
    mesh.PlykitMesh()->Mesh().GetUVs(0, uvs);
    return uvs;
  }
};

// The sculpted positions replace the mesh's as one step that keeps the texture coordinates, and undo and redo bring
// each side back with their own toasts.
TEST_F(SculptWriteBackTest, SculptedPositionsAreOneStepThatKeepsTheUVs) {
  PKMesh* cube = Cube();
  const std::vector<Vector3> before = Positions(*cube);
  const std::vector<Vector4> uvs = UVs(*cube);
  std::vector<Vector3> sculpted = before;
  for (Vector3& p : sculpted) p = p * 1.5f;
  toasts.clear();

  tool->UpdatePlykitMesh(cube->SceneObject(), sculpted);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Sculpt"});
  EXPECT_EQ(Positions(*cube), sculpted);
  EXPECT_EQ(UVs(*cube), uvs);
  EXPECT_FALSE(Undo()->IsRecording());

  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), "Undo Sculpt");
  EXPECT_EQ(Positions(*cube), before);
  EXPECT_EQ(UVs(*cube), uvs);
  EXPECT_EQ(editor->Selection()->ActiveObject(), cube->SceneObject());

  Undo()->Redo();
  EXPECT_EQ(TakeToasts().back(), "Redo Sculpt");
  EXPECT_EQ(Positions(*cube), sculpted);
}

TEST_F(SculptWriteBackTest, APositionCountThatDiffersFromTheMeshIsRefusedWithoutAStep) {
  PKMesh* cube = Cube();
  const std::vector<Vector3> before = Positions(*cube);
  tool->UpdatePlykitMesh(cube->SceneObject(), std::vector<Vector3>(before.size() - 1));
  ExpectLog(VornEngine::LogType::Error, "nothing was written back");
  EXPECT_EQ(Positions(*cube), before);
  EXPECT_FALSE(Undo()->CanUndo());
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests

namespace Arbelt::DeDudaziv::Tests {
namespace {

// The sculpting workspace makes only the document's meshes sculptable, none of the modelling tool's own hierarchy
// (whose face highlight is a plain engine mesh, no editable one).
TEST_F(SculptWriteBackTest, OnlyTheDocumentsMeshesAreSculptable) {
  PKMesh* cube = Cube();
  const std::vector<PKMesh*> all = VornEngine::FindAll<PKMesh>();
  EXPECT_EQ(all, std::vector<PKMesh*>{cube});
  EXPECT_EQ(Carvix::Carvix_Model::DocumentMeshes(), std::vector<PKMesh*>{cube});
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
