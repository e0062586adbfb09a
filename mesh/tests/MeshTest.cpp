/*
 * Builds package meshes and wraps them in objects for the mesh tests, and answers small questions
 * about their edges, indexes and winding. Hand-placed outlines become faces over their own
 * vertices, and grouping by position then ties together the corners that coincide.
 */
#include "mesh/tests/MeshTest.h"

#include "platform/plykit/Face.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"

namespace Arbelt::PlykitIntegration::Testing {

using VornEngine::Vector3;

PKMesh* MeshTest::MakeEditable(Plykit::PolyMesh mesh, const char* name) {
  Plykit::PolyMeshComponent* package = Plykit::CreateMeshObject(std::move(mesh), name);
  return package->SceneObject()->AddComponent<PKMesh>();
}

PKMesh* MeshTest::MakeCube(const char* name) { return MakeEditable(Plykit::ShapeGenerator::Cube(), name); }

Plykit::PolyMesh MeshTest::Quads(const std::vector<std::vector<Vector3>>& outlines) {
  std::vector<Vector3> positions;
  Plykit::FaceList faces;
  for (const auto& outline : outlines) {
    // Vertices are not shared between outlines: the second quad starts at index 4 and uses 4 to 7.
    const int first = static_cast<int>(positions.size());
    positions.insert(positions.end(), outline.begin(), outline.end());
    faces.push_back(Plykit::Face::CreateDefault(Plykit::QuadIndexes(first, first + 1, first + 2, first + 3)));
  }
  Plykit::PolyMesh mesh;
  // Grouping reads the positions, so it must come before they are moved into the mesh.
  auto groups = Plykit::GroupByPosition(positions);
  mesh.Rebuild(std::move(positions), std::move(faces), std::nullopt, std::move(groups));
  mesh.Refresh();
  return mesh;
}

Plykit::PolyMesh MeshTest::TwoQuads() {
  return Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}}});
}

// Compares positions exactly and in either direction, because neighbouring faces can run along a
// shared edge in opposite orders.
Plykit::Edge MeshTest::EdgeBetween(const Plykit::PolyMesh& mesh, int face, Vector3 p, Vector3 q) {
  for (const Plykit::Edge& edge : mesh.Faces()[face]->Edges()) {
    const Vector3 a = mesh.Positions()[edge.a], b = mesh.Positions()[edge.b];
    if ((a == p && b == q) || (a == q && b == p)) return edge;
  }
  return {};
}

void MeshTest::ExpectValidIndexes(const Plykit::PolyMesh& mesh) {
  for (const auto& face : mesh.Faces())
    for (int index : face->Indexes()) {
      EXPECT_GE(index, 0);
      EXPECT_LT(index, mesh.VertexCount());
    }
}

bool MeshTest::FacesPointOutward(const Plykit::PolyMesh& mesh) {
  for (const auto& face : mesh.Faces())
    if (Vector3::Dot(Plykit::FaceNormal(mesh, *face), Plykit::FaceCenter(mesh, *face)) <= 0) return false;
  return true;
}

}  // namespace Arbelt::PlykitIntegration::Testing
