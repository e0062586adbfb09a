/*
 * Runs the commands that act on a whole mesh (mirror, freeze, bake, duplicate, delete, smooth,
 * project UVs) and checks what each leaves behind. Geometry is compared with values worked out in
 * the test, and winding is judged by whether normals point away from the centre, which first has
 * to be moved to the origin. Commands that take the editor are also followed through its undo
 * stack, where a begin and end of record make several changes one step.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "mesh/model/PKMesh.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/ShapeGenerator.h"
#include "testing/MeshModifierDouble.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Vector3;

class OperationTest : public Testing::MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    // A fatal failure in set-up keeps the test body from running, so tests can use the pointer
    // without checking it.
    ASSERT_NE(editor, nullptr);
  }

  // A cube shifted off the origin so that mirroring through the pivot moves its vertices.
  PKMesh* OffsetCube() {
    // The cube's centre ends up at (2, 3, 4), with a different offset on each axis, so a flip on
    // the wrong axis shows in the positions.
    PKMesh* mesh = MakeCube();
    Plykit::PolyMesh& poly = mesh->PlykitMesh()->Mesh();
    std::vector<Vector3> positions = poly.Positions();
    for (Vector3& p : positions) p = p + Vector3(2, 3, 4);
    poly.SetPositions(positions);
    return mesh;
  }

  // The package mesh moved so that `centre` sits at the origin.
  static Plykit::PolyMesh Centred(PKMesh* mesh, Vector3 centre) {
    // Works on a copy, so the mesh under test keeps its positions. The outward check measures from
    // the origin and would give wrong answers for a cube centred at (2, 3, 4).
    Plykit::PolyMesh copy = mesh->PlykitMesh()->Mesh().Copy();
    std::vector<Vector3> positions = copy.Positions();
    for (Vector3& p : positions) p = p - centre;
    copy.SetPositions(positions);
    return copy;
  }

  QvCommon::IQvE* editor = nullptr;
};

// Winding stays outward for any mirror: only an odd number of flags needs the faces reversed.
TEST_F(OperationTest, MirrorMovesThroughThePivotAndKeepsFacesOutward) {
  // No flag, one, two and three: two even counts, where the winding survives the mirror, and two
  // odd ones, where it turns inside out unless the faces are reversed.
  const struct {
    bool x, y, z;
  } cases[] = {{false, false, false}, {true, false, false}, {false, true, true}, {true, true, true}};
  for (const auto& c : cases) {
    PKMesh* mesh = OffsetCube();
    // A scale other than one shows that the mirror is written into the vertices and not into the
    // transform, which must still read (2, 2, 2) afterwards.
    mesh->Transform()->SetLocalScale({2, 2, 2});
    const std::vector<Vector3> before = mesh->Positions();
    mesh->Mirror(editor, c.x, c.y, c.z);
    const Vector3 mirror(c.x ? -1.0f : 1.0f, c.y ? -1.0f : 1.0f, c.z ? -1.0f : 1.0f);
    const std::vector<Vector3> after = mesh->Positions();
    ASSERT_EQ(after.size(), before.size());
    // Exact comparison is fine here, since multiplying by 1 or -1 does not round. The vertex order
    // must also stay the same.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], Vector3::Scale(before[i], mirror));
    // The centre is mirrored with the vertices: a flip on x alone takes it to (-2, 3, 4).
    EXPECT_TRUE(FacesPointOutward(Centred(mesh, Vector3::Scale({2, 3, 4}, mirror)))) << c.x << c.y << c.z;
    EXPECT_EQ(mesh->Transform()->LocalScale(), Vector3(2, 2, 2));
  }
}

// Freezing moves the transform into the vertices and resets it. The cube's centre therefore lands
// at (1, 0, 0), and the one negative scale axis mirrors the faces, which have to be reversed to
// point outward again.
TEST_F(OperationTest, FreezeWithANegativeScaleGivesOutwardFacesAndKeepsTheUVs) {
  PKMesh* mesh = MakeCube();
  mesh->Transform()->SetPosition({1, 0, 0});
  mesh->Transform()->SetLocalScale({-1, 1, 1});
  const auto uvs = mesh->Textures();
  mesh->FreezeTransform();
  EXPECT_EQ(mesh->Transform()->Position(), Vector3::zero);
  EXPECT_EQ(mesh->Transform()->LocalScale(), Vector3::one);
  EXPECT_TRUE(FacesPointOutward(Centred(mesh, {1, 0, 0})));
  EXPECT_EQ(mesh->Textures(), uvs);
  // Faces turn manual, which keeps a later refresh from unwrapping them afresh and losing the UVs
  // just compared.
  for (const PKFace& face : mesh->Faces()) EXPECT_TRUE(face.IsManualUV);
  // The number of negative axes decides, and zero is not negative: (-1, 0, 1) has one and flips,
  // (-1, -1, 0) has two and does not. The sign of the product could not tell these apart, as both
  // products are zero.
  EXPECT_TRUE(PKMesh::ShouldFlipFaces({-1, 0, 1}));
  EXPECT_FALSE(PKMesh::ShouldFlipFaces({-1, -1, 0}));
}

// Each mirrored axis doubles the mesh built so far: 6 faces become 12 for x and 24 for y. The
// flags go off with the bake, or the modifier would mirror the baked result again.
TEST_F(OperationTest, BakingTwoMirrorAxesDoublesTwiceAndUndoRestoresTheFlags) {
  PKMesh* mesh = OffsetCube();
  auto* modifier = mesh->SceneObject()->AddComponent<Tavrin::Testing::MeshModifierDouble>();
  modifier->MirrorX = true;
  modifier->MirrorY = true;
  // The flag is static and stays set once raised, so it is cleared before each action that should
  // raise it.
  Tavrin::Testing::MeshModifierDouble::StateChanged = false;
  // Counted before the bake, so temporary objects left in the scene would show as a higher number.
  const size_t objects = VornEngine::FindAll<VornEngine::SceneObject>().size();

  editor->Undo()->BeginRecord();
  mesh->ApplyMirrorModifier(editor);
  editor->Undo()->EndRecord();
  EXPECT_EQ(mesh->PlykitMesh()->Mesh().FaceCount(), 24);
  EXPECT_FALSE(modifier->MirrorX || modifier->MirrorY);
  EXPECT_TRUE(Tavrin::Testing::MeshModifierDouble::StateChanged);
  EXPECT_EQ(VornEngine::FindAll<VornEngine::SceneObject>().size(), objects);  // the copies are gone

  Tavrin::Testing::MeshModifierDouble::StateChanged = false;
  // A single undo reverts the whole record. It brings back the flags as they were, so z, which was
  // never on, stays off.
  editor->Undo()->Undo();
  EXPECT_TRUE(modifier->MirrorX && modifier->MirrorY);
  EXPECT_FALSE(modifier->MirrorZ);
  EXPECT_TRUE(Tavrin::Testing::MeshModifierDouble::StateChanged);
  editor->Undo()->Redo();
  EXPECT_FALSE(modifier->MirrorX || modifier->MirrorY);
  Tick(2, 1.0f / 30);
}

// Without a modifier the command must return before it records anything; an empty record would
// give the user an undo step that does nothing.
TEST_F(OperationTest, NoModifierMeansNoBakeAndNoRecord) {
  PKMesh* mesh = MakeCube();
  mesh->ApplyMirrorModifier(editor);
  EXPECT_EQ(mesh->PlykitMesh()->Mesh().FaceCount(), 6);
  EXPECT_FALSE(editor->Undo()->CanUndo());
}

TEST_F(OperationTest, DuplicateAndDeleteGoThroughTheEditorsUndo) {
  PKMesh* mesh = MakeCube("Cube");
  mesh->SceneObject()->AddComponent<QvCommon::ExposeToEditor>();
  mesh->Duplicate(editor);
  // A checked reference, because the undo below may destroy the copy or only deactivate it, and
  // the test accepts both.
  VornEngine::Ref<VornEngine::SceneObject> copy = VornEngine::SceneObject::Find("Cube Duplicate");
  ASSERT_TRUE(copy);
  // The copy must own its engine mesh, or edits to one object would show on the other.
  EXPECT_NE(copy->GetComponent<VornEngine::MeshFilter>()->SharedMesh(), mesh->Mesh());
  editor->Undo()->Undo();
  EXPECT_FALSE(copy && copy->ActiveSelf());

  editor->Selection()->Select(mesh->SceneObject(), {mesh->SceneObject()});
  editor->Undo()->BeginRecord();  // as the tool runs every command
  mesh->Delete(editor);
  editor->Undo()->EndRecord();
  EXPECT_EQ(editor->Selection()->Length(), 0);
  // Deleting only deactivates the object, which is what lets undo bring it back with its
  // components. It also has to leave the selection, so nothing hidden stays selected.
  EXPECT_FALSE(mesh->SceneObject()->ActiveSelf());
  editor->Undo()->Undo();
  EXPECT_TRUE(mesh->SceneObject()->ActiveSelf());
}

TEST_F(OperationTest, ShadingAnglesDecideTheSmoothingGroups) {
  const float largest = std::numeric_limits<float>::max();
  PKMesh* cylinder = MakeEditable(Plykit::ShapeGenerator::Cylinder(), "Cylinder");
  // The angle is a limit on how sharply faces may meet and still be smoothed together. The lowest
  // float admits no pair, leaving every face in group 0, which means unsmoothed; the highest
  // admits them all.
  cylinder->SmoothOperation(true, -largest);
  for (const PKFace& face : cylinder->Faces()) EXPECT_EQ(face.SmoothingGroup, 0);
  cylinder->SmoothOperation(true, largest);
  for (const PKFace& face : cylinder->Faces()) EXPECT_GT(face.SmoothingGroup, 0);
  // 30 lies between the two bends checked below: 0 degrees within a column and 90 at a cap.
  cylinder->SmoothOperation(true, 30);
  const std::vector<PKFace> faces = cylinder->Faces();
  EXPECT_GT(faces[0].SmoothingGroup, 0);  // the rows of one column meet flat
  EXPECT_NE(faces[0].SmoothingGroup, faces.back().SmoothingGroup);  // a cap meets the sides at 90 degrees
}

TEST_F(OperationTest, UVQueriesAndProjections) {
  PKMesh* mesh = MakeCube();
  EXPECT_TRUE(mesh->ObjectHasAutoUvLayout());
  mesh->UVProjectSphere();
  EXPECT_FALSE(mesh->ObjectHasAutoUvLayout());
  // Back to the automatic layout, so that the box projection is seen to end it by itself.
  mesh->UVReset();
  EXPECT_TRUE(mesh->ObjectHasAutoUvLayout());
  mesh->UVProjectBox();
  EXPECT_FALSE(mesh->ObjectHasAutoUvLayout());
  mesh->Clear();
  // A mesh without faces does not count as having an automatic layout, although it has no manual
  // face either.
  EXPECT_FALSE(mesh->ObjectHasAutoUvLayout());

  auto* renderer = mesh->SceneObject()->GetComponent<VornEngine::MeshRenderer>();
  VornEngine::Material* first = renderer->SharedMaterial();
  EXPECT_TRUE(mesh->ObjectHasMaterial(first));
  EXPECT_FALSE(mesh->ObjectHasMoreThanOneMaterial());
  // Slots are counted, not distinct materials: the same material twice is more than one.
  renderer->SetSharedMaterials({first, first});
  EXPECT_TRUE(mesh->ObjectHasMoreThanOneMaterial());
}

TEST_F(OperationTest, WholeMeshCommandsRaiseChangedAsTheirRowsSay) {
  PKMesh* mesh = MakeCube();
  int changes = 0;
  // A forced change adds 1 and an unforced one 100, so the total of 4 below proves four forced
  // changes and no unforced one.
  auto connection = mesh->Changed.Subscribe([&](bool, bool force) { changes += force ? 1 : 100; });
  mesh->Subdivide();
  EXPECT_EQ(mesh->PlykitMesh()->Mesh().FaceCount(), 24);
  mesh->FlipNormals();
  mesh->ConformNormals();
  mesh->CenterPivot();
  EXPECT_EQ(changes, 4);
  // Triangulating and projecting UVs raise no change of their own, so the count stays at 4. The
  // triangulation does take effect: 24 quads become 48 triangles.
  mesh->Triangulate();
  mesh->UVProjectNormal();
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(mesh->PlykitMesh()->Mesh().FaceCount(), 48);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
