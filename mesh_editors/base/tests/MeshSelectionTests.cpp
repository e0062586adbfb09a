/*
 * Exercises the selection record and selecting by material on small quad grids. The quads own
 * their vertices, so corners that meet are different indexes at one position, which is what
 * separates matching by index from matching by position. The tests build a grid object, fill a
 * record through its setters or maps, convert it and look the object up in the result. Expected
 * counts and indexes follow from the grid's row-by-row numbering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "mesh_editors/base/IMeshEditorExt.h"
#include "mesh_editors/base/MeshSelection.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/EngineTest.h"
#include "testing/MeshModifierDouble.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::Edge;
using VornEngine::Vector3;

class MeshSelectionTest : public Tavrin::Testing::EngineTest {
 protected:
  // Adds the PKMesh component that the record's setters and getters take; the object it sits on is
  // the key in the maps.
  static PKMesh* Grid(int columns, int rows) {
    return Plykit::CreateMeshObject(Fixtures::Grid(columns, rows), "Grid")->SceneObject()->AddComponent<PKMesh>();
  }

  // The vertex of face f at the position.
  static int VertexAt(PKMesh* mesh, int f, Vector3 position) {
    // Exact comparison works because grid coordinates are small whole numbers, which floats hold
    // exactly. A position that is not a corner of the face gives -1.
    const Plykit::PolyMesh& poly = mesh->PlykitMesh()->Mesh();
    for (int v : poly.Faces()[f]->DistinctIndexes())
      if (poly.Positions()[v] == position) return v;
    return -1;
  }

  // Works on its own copy, so a test can ignore the order of a result without changing the
  // record's list.
  static std::vector<int> Sorted(std::vector<int> list) {
    std::sort(list.begin(), list.end());
    return list;
  }
};

TEST_F(MeshSelectionTest, AnEmptyRecordHasNothingAndConvertsToNothing) {
  MeshSelection empty;
  EXPECT_FALSE(empty.HasFaces() || empty.HasEdges() || empty.HasVertices());
  EXPECT_TRUE(empty.GetSelectedMeshes().empty());
  // Without any entry there is no source kind, so the flags make no difference.
  for (const auto& converted : {empty.ToFaces(false, false), empty.ToEdges(true, true), empty.ToVertices(false)})
    EXPECT_FALSE(converted->HasFaces() || converted->HasEdges() || converted->HasVertices());
}

TEST_F(MeshSelectionTest, AnEmptyFaceEntryStillCountsAndConverts) {
  PKMesh* mesh = Grid(1, 1);
  MeshSelection selection;
  selection.SetFaces(*mesh, std::vector<int>{});
  EXPECT_TRUE(selection.HasFaces());
  auto edges = selection.ToEdges(false, false);
  // The rule from faces to edges answers an empty list rather than no value, so the object keeps
  // its entry.
  ASSERT_NE(edges->SelectedEdges.Find(mesh->SceneObject()), nullptr);
  EXPECT_TRUE((*edges->SelectedEdges.Find(mesh->SceneObject()))->empty());
  EXPECT_FALSE(edges->HasFaces());
  // Faces are the sole kind present, so nothing is converted and invert is ignored. The last check
  // compares pointers: the result shares the very list of the original.
  auto faces = selection.ToFaces(true, false);
  ASSERT_NE(faces->SelectedFaces.Find(mesh->SceneObject()), nullptr);
  EXPECT_EQ(*faces->SelectedFaces.Find(mesh->SceneObject()), *selection.SelectedFaces.Find(mesh->SceneObject()));
}

TEST_F(MeshSelectionTest, TwoSharedCornersReachFacesAndEdgesThroughTheirPositions) {
  PKMesh* grid = Grid(3, 3);
  // Cells count row by row, so the centre is column 1 + row 1 × 3 = 4. The two vertices picked
  // below are the ends of its left edge.
  const int centre = 4;
  MeshSelection selection;
  selection.SetIndices(*grid, std::vector<int>{VertexAt(grid, centre, {1, 1, 0}), VertexAt(grid, centre, {1, 2, 0})});

  // No quad has all four corners at the two positions. Corner (1, 1) touches faces 0, 1, 3 and 4,
  // and corner (1, 2) touches 3, 4, 6 and 7, which together make the partial result.
  EXPECT_FALSE(selection.ToFaces(false, false)->HasFaces());
  EXPECT_EQ(Sorted(**selection.ToFaces(false, true)->SelectedFaces.Find(grid->SceneObject())),
            (std::vector<int>{0, 1, 3, 4, 6, 7}));

  // The record is kept in a variable because the reference on the next line leads into its list
  // and would dangle once a temporary record was destroyed.
  const auto betweenRecord = selection.ToEdges(false, false);
  const auto& between = **betweenRecord->SelectedEdges.Find(grid->SceneObject());
  ASSERT_EQ(between.size(), 2u);  // the shared edge, once on each face that owns it
  const Plykit::PolyMesh& poly = grid->PlykitMesh()->Mesh();
  for (const Edge& edge : between) {
    EXPECT_EQ(poly.Positions()[edge.a].x, 1);
    EXPECT_EQ(poly.Positions()[edge.b].x, 1);
  }
  // Every edge touching either corner: 4 around (1, 1) and 4 around (1, 2), one geometric edge shared, each on two
  // faces, plus the outer ones touching a corner.
  const auto touchingRecord = selection.ToEdges(false, true);
  const auto& touching = **touchingRecord->SelectedEdges.Find(grid->SceneObject());
  for (const Edge& edge : touching) {
    const Vector3 a = poly.Positions()[edge.a], b = poly.Positions()[edge.b];
    auto isCorner = [](Vector3 p) { return p == Vector3(1, 1, 0) || p == Vector3(1, 2, 0); };
    EXPECT_TRUE(isCorner(a) || isCorner(b));
  }
  // 4 + 4 - 1 = 7 geometric edges touch the corners. All lie inside the grid, so each is listed by
  // two faces under different indexes: 7 × 2 = 14.
  EXPECT_EQ(touching.size(), 14u);
}

TEST_F(MeshSelectionTest, AnEdgeReachesOnlyTheFaceThatOwnsItsIndexes) {
  PKMesh* pair = Grid(2, 1);
  MeshSelection selection;
  // Built from face 0's own vertices. Face 1 has an edge at the same place but with other indexes,
  // so it is not reached; one edge of four is enough for face 0 only when partial.
  const Edge shared{VertexAt(pair, 0, {1, 0, 0}), VertexAt(pair, 0, {1, 1, 0})};
  selection.SelectedEdges.Set(pair->SceneObject(), std::make_shared<std::vector<Edge>>(std::vector<Edge>{shared}));
  EXPECT_FALSE(selection.ToFaces(false, false)->HasFaces());
  EXPECT_EQ(**selection.ToFaces(false, true)->SelectedFaces.Find(pair->SceneObject()), std::vector<int>{0});

  // Edges win over faces in ToFaces.
  selection.SetFaces(*pair, std::vector<int>{1});
  // Face 1 is gone because Convert clears the copied face entries before filling them from the
  // edges.
  EXPECT_EQ(**selection.ToFaces(false, true)->SelectedFaces.Find(pair->SceneObject()), std::vector<int>{0});
}

TEST_F(MeshSelectionTest, InvertSwapsTheHalvesAndConversionsCarryItAcross) {
  PKMesh* mesh = Grid(2, 1);
  MeshSelection selection;
  selection.SetFaces(*mesh, std::vector<int>{0});
  MeshSelection copy(selection);
  // The copy has maps of its own, so inverting it leaves the original's halves in place.
  copy.Invert();
  EXPECT_TRUE(selection.SelectedFaces.Contains(mesh->SceneObject()));
  EXPECT_TRUE(copy.UnselectedFaces.Contains(mesh->SceneObject()));
  EXPECT_FALSE(copy.SelectedFaces.Contains(mesh->SceneObject()));
  copy.Invert();
  EXPECT_EQ(*copy.SelectedFaces.Find(mesh->SceneObject()), *selection.SelectedFaces.Find(mesh->SceneObject()));

  auto inverted = selection.ToEdges(true, false);
  // Inversion fills the selected edges from the unselected faces, of which there are none; the
  // four edges of face 0 land in the other half.
  EXPECT_TRUE(inverted->SelectedEdges.empty());
  EXPECT_EQ((*inverted->UnselectedEdges.Find(mesh->SceneObject()))->size(), 4u);
  auto vertices = selection.ToVertices(false);
  // The face's own corners and the neighbour's copies of the two shared ones.
  EXPECT_EQ((*vertices->SelectedIndices.Find(mesh->SceneObject()))->size(), 6u);
}

TEST_F(MeshSelectionTest, GettersFailOrFallBackAsTheyShould) {
  PKMesh* mesh = Grid(2, 1);
  MeshSelection selection;
  EXPECT_THROW(selection.GetFaces(*mesh), VornEngine::KeyNotFoundException);
  EXPECT_TRUE(selection.GetFacesDynamic(*mesh).empty());

  selection.SetFaces(*mesh, std::vector<int>{1});
  EXPECT_EQ(selection.GetEdgesDynamic(*mesh).size(), 4u);
  // Face 1 owns vertices 4 to 7. Face 0's copies at the common corners are not added, unlike in
  // ToVertices.
  EXPECT_EQ(Sorted(selection.GetIndicesDynamic(*mesh)), (std::vector<int>{4, 5, 6, 7}));
  // An edge entry outranks the faces even when empty, so no vertices are derived from face 1.
  selection.SelectedEdges.Set(mesh->SceneObject(), std::make_shared<std::vector<Edge>>());
  EXPECT_TRUE(selection.GetIndicesDynamic(*mesh).empty());

  const std::vector<PKEdge> records = mesh->Edges();
  selection.SetEdges(*mesh, std::vector<PKEdge>{records[5], PKEdge(records[2].B, records[2].A, 0)});
  // Record 5 is found at its own position. Record 2 was entered with its ends swapped, and
  // GetEdges compares ordered pairs, so it gives -1.
  EXPECT_EQ(selection.GetEdges(*mesh), (std::vector<int>{5, -1}));
  EXPECT_EQ(selection.GetSelectedMeshes(), std::vector<PKMesh*>{mesh});
}

TEST_F(MeshSelectionTest, SelectingByMaterialSkipsHiddenObjectsAndFindsTheSlot) {
  VornEngine::Material* paint = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  PKMesh* shown = Grid(2, 1);
  PKMesh* hidden = Grid(2, 1);
  for (PKMesh* mesh : {shown, hidden}) {
    auto* renderer = mesh->SceneObject()->GetComponent<VornEngine::MeshRenderer>();
    // Paint goes into slot 1 and face 1 into submesh 1, so face 1 is the expected match on both
    // objects.
    renderer->SetSharedMaterials({renderer->SharedMaterial(), paint});
    mesh->PlykitMesh()->Mesh().Faces()[1]->SetSubmeshIndex(1);
  }
  // Both objects carry the same slots and submeshes, so visibility alone accounts for the missing
  // entry.
  hidden->SceneObject()->AddComponent<Tavrin::Testing::MeshModifierDouble>()->visible = false;
  auto selection = IMeshEditorExt::Select(paint);
  EXPECT_FALSE(selection->SelectedFaces.Contains(hidden->SceneObject()));
  ASSERT_TRUE(selection->SelectedFaces.Contains(shown->SceneObject()));
  EXPECT_EQ(**selection->SelectedFaces.Find(shown->SceneObject()), std::vector<int>{1});
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
