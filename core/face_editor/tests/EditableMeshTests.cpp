// An editable mesh's set-up, picking, highlight, separation of shared corners and UV writing.

#include <gtest/gtest.h>

#include <vector>

#include "core/face_editor/EditableMesh.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "testing/EngineTest.h"

namespace MeshTools {
namespace {

using VornEngine::Mesh;
using VornEngine::Ray;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;

// Fixture holding the most recently built square. Calling MakeSquare again replaces both pointers,
// so the highlight helpers then read the new object and no longer the earlier one.
class EditableMeshTest : public Tavrin::Testing::EngineTest {
 protected:
  // A square from (-1, -1) to (1, 1) in z = 0 facing -z: triangle 0 is (0, 1, 2) above the diagonal, triangle 3 is
  // (0, 2, 3) below it; vertices 0 and 2 are shared.
  EditableMesh* MakeSquare(bool withUVs = false) {
    shared = Mesh::Create();
    shared->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    shared->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    if (withUVs) shared->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    shared->SetTriangles({0, 1, 2, 0, 2, 3});
    object = SceneObject::Create("Square");
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(shared);
    object->AddComponent<VornEngine::MeshRenderer>();
    // Added last, because the tests use the component's mesh and highlight right after this call,
    // and its set-up takes its mesh from the filter.
    return object->AddComponent<EditableMesh>();
  }
  // Starts at z = -5 and looks along +z, so it meets the front of a square that faces -z.
  static Ray From(float x, float y) { return Ray({x, y, -5}, {0, 0, 1}); }
  SceneObject* Highlight() const { return object->Transform()->Find("FaceSelection")->SceneObject(); }
  Mesh* HighlightMesh() const { return Highlight()->GetComponent<VornEngine::MeshFilter>()->SharedMesh(); }

  Mesh* shared = nullptr;
  SceneObject* object = nullptr;
};

TEST_F(EditableMeshTest, SetUpGivesTheObjectItsOwnMeshWithUVsAndAHiddenHighlight) {
  EditableMesh* editable = MakeSquare();
  ASSERT_NE(editable->Mesh(), nullptr);
  EXPECT_NE(editable->Mesh(), shared);
  EXPECT_TRUE(shared->Uv().empty()) << "the shared mesh is left alone";
  const std::vector<Vector2> uvs = editable->Mesh()->Uv();
  ASSERT_EQ(uvs.size(), 4u);
  // Vertex 1 lies at (-1, 1, 0) and the square faces -z, so the projection takes (x, y) unscaled.
  EXPECT_EQ(uvs[1], (Vector2{-1, 1})) << "projected on the plane the square faces";

  SceneObject* highlight = Highlight();
  EXPECT_EQ(highlight->HideFlags(), VornEngine::HideFlags::HiddenAndNotSaved);
  EXPECT_EQ(HighlightMesh()->Name(), "FaceSelection");
  EXPECT_EQ(highlight->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial(),
            VornEngine::Resources::Load<VornEngine::Material>("MeshEditor.FaceHighlight"));
  EXPECT_TRUE(editable->IsSelectionVisible());
  editable->SetIsSelectionVisible(false);
  EXPECT_FALSE(editable->IsSelectionVisible());

  // Vertices 0 and 2 lie on the diagonal and belong to both triangles. The last two entries, -1
  // and 4, lie just outside the four vertices and must answer false.
  const std::vector<std::pair<int, bool>> shares{{0, true}, {1, false}, {2, true}, {3, false}, {-1, false}, {4, false}};
  for (const auto& [vertex, isShared] : shares) EXPECT_EQ(editable->IsSharedVertex(vertex), isShared) << vertex;

  // The kept UV (0, 1) differs from the projected (-1, 1), so this would fail if existing UVs were
  // recalculated.
  EXPECT_EQ(MakeSquare(true)->Mesh()->Uv()[1], (Vector2{0, 1})) << "UVs it has are kept";
}

TEST_F(EditableMeshTest, PickingAddsEachFrontFaceOnceAndHighlightsIt) {
  EditableMesh* editable = MakeSquare(true);
  std::shared_ptr<Face> face;
  // The point (0.5, -0.5) is below the diagonal and picks triangle 3, whose corners are vertices
  // 0, 2 and 3. V1 is therefore vertex 2, and UV2 belongs to vertex 3.
  ASSERT_TRUE(editable->SelectFace(From(0.5f, -0.5f), face));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Index, 3);
  EXPECT_EQ(face->V1, (Vector3{1, 1, 0}));
  EXPECT_EQ(face->UV2, (Vector2{1, 0}));
  EXPECT_EQ(HighlightMesh()->VertexCount(), 3);
  EXPECT_TRUE(HighlightMesh()->Normals().empty());

  std::shared_ptr<Face> again;
  ASSERT_TRUE(editable->SelectFace(From(0.6f, -0.2f), again));
  EXPECT_NE(again, face) << "a fresh record of the mesh as it is";
  ASSERT_EQ(editable->SelectedFaces().size(), 1u);
  EXPECT_EQ(editable->SelectedFaces()[0], face) << "the face picked first stays selected";

  ASSERT_TRUE(editable->SelectFace(From(-0.5f, 0.5f), again));
  // The highlight holds three vertices of its own per selected face, without sharing: two faces
  // give 6 vertices, indexed 0 to 5, although the square itself has only 4.
  EXPECT_EQ(HighlightMesh()->VertexCount(), 6);
  EXPECT_EQ(HighlightMesh()->Triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));

  // A miss must also clear the output pointer, which still holds the face from the previous pick.
  EXPECT_FALSE(editable->SelectFace(From(3, 3), again));
  EXPECT_EQ(again, nullptr);
  EXPECT_FALSE(editable->SelectFace(Ray({0.5f, -0.5f, 5}, {0, 0, -1}), again)) << "seen from behind";

  // Clearing the selection must empty the highlight mesh too, not only the list of faces.
  editable->UnselectFaces();
  EXPECT_TRUE(editable->SelectedFaces().empty());
  EXPECT_EQ(HighlightMesh()->VertexCount(), 0);

  // A repeated index keeps its first face.
  editable->SetSelectedFaces({face, again = std::make_shared<Face>(*face)});
  ASSERT_EQ(editable->SelectedFaces().size(), 1u);
  EXPECT_EQ(editable->SelectedFaces()[0], face);
  EXPECT_EQ(HighlightMesh()->VertexCount(), 3);
}

// Follows one face through the order an edit needs: pick it, separate its corners, change its UVs,
// then write them back to the mesh.
TEST_F(EditableMeshTest, SeparatedFacesTakeTheirUVsWithoutMovingTheNeighbours) {
  EditableMesh* editable = MakeSquare(true);
  std::shared_ptr<Face> face;
  ASSERT_TRUE(editable->SelectFace(From(0.5f, -0.5f), face));
  editable->Separate({face});
  Mesh* mesh = editable->Mesh();
  ASSERT_EQ(mesh->VertexCount(), 6) << "copies of the shared corners 0 and 2";
  // The face used vertices 0, 2 and 3. The shared 0 and 2 are replaced by copies 4 and 5, while 3
  // belonged to this face alone and stays, giving (4, 5, 3).
  EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2, 4, 5, 3}));
  EXPECT_EQ(mesh->Vertices()[4], (Vector3{-1, -1, 0}));
  EXPECT_EQ(mesh->Normals().size(), 6u);
  // Copy 5 comes from vertex 2 and carries its UV (1, 1), so separating alone does not change how
  // the texture looks.
  EXPECT_EQ(mesh->Uv()[5], (Vector2{1, 1}));

  // Each corner of the face now has a vertex no other triangle uses, so a second call finds
  // nothing to copy.
  editable->Separate({face});
  EXPECT_EQ(mesh->VertexCount(), 6) << "corners on copies are not cut again";

  face->UV0 = {5, 5};
  face->UV1 = {6, 6};
  face->UV2 = {7, 7};
  // Changing the face record leaves the mesh as it was until this call, which writes UV0, UV1 and
  // UV2 to the face's current corners 4, 5 and 3.
  editable->RefreshUVs({face});
  const std::vector<Vector2> uvs = mesh->Uv();
  EXPECT_EQ(uvs[4], (Vector2{5, 5}));
  EXPECT_EQ(uvs[5], (Vector2{6, 6}));
  EXPECT_EQ(uvs[3], (Vector2{7, 7}));
  // Vertices 0 and 2 are now used by the upper triangle only, so their old values show that the
  // write did not reach the neighbour.
  EXPECT_EQ(uvs[0], (Vector2{0, 0})) << "the other triangle keeps its UVs";
  EXPECT_EQ(uvs[2], (Vector2{1, 1}));
}

}  // namespace
}  // namespace MeshTools
