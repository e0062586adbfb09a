#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "generators/tests/CsgTestMeshes.h"
#include "mesh/BevelEdgesCustom.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::Edge;
using VornEngine::Vector3;
using BevelTest = Testing::MeshTest;

Plykit::PolyMesh ClosedShape(unsigned kind) {
  using Plykit::PivotLocation;
  using Plykit::ShapeGenerator;
  switch (kind) {
    case 0: return ShapeGenerator::Cube();
    case 1: return ShapeGenerator::Cylinder(PivotLocation::Center, 6, 1, 2, 1);
    case 2: return ShapeGenerator::Prism(PivotLocation::Center, {1, 1, 1}, 5);
    case 3: return ShapeGenerator::Sphere(PivotLocation::Center, 0.5f, 1);
    case 4: return ShapeGenerator::Torus(PivotLocation::Center, 6, 8);
    default: return ShapeGenerator::Stair(PivotLocation::Center, {2, 2.5f, 4}, 3);
  }
}

int ZeroAreaTriangles(const VornEngine::Mesh& mesh) {
  const std::vector<Vector3> at = mesh.Vertices();
  const std::vector<int> triangles = mesh.Triangles();
  int flat = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vector3 a = at[triangles[i]], b = at[triangles[i + 1]], c = at[triangles[i + 2]];
    flat += Vector3::Cross(b - a, c - a).Magnitude() < 1e-7f;
  }
  return flat;
}

TEST_F(BevelTest, AnAmountPastTheSidesIsCutToTheShortestTouchingEdge) {
  PKMesh* pair = MakeEditable(TwoQuads(), "Pair");
  Plykit::PolyMesh& mesh = pair->PlykitMesh()->Mesh();
  // Both copies of the shared edge: bevelled once.
  const std::vector<Edge> edges = {EdgeBetween(mesh, 0, {1, 0, 0}, {1, 1, 0}),
                                   EdgeBetween(mesh, 1, {1, 0, 0}, {1, 1, 0})};
  const auto bridges = BevelEdgesCustomFace(pair->PlykitMesh(), edges, 5);
  ASSERT_TRUE(bridges);
  ASSERT_EQ(bridges->size(), 1u);
  float lowest = 10, highest = -10;
  for (int v : bridges->front()->DistinctIndexes()) {
    lowest = std::min(lowest, mesh.Positions()[v].x);
    highest = std::max(highest, mesh.Positions()[v].x);
  }
  EXPECT_NEAR(lowest, 0.001f, 1e-4);
  EXPECT_NEAR(highest, 1.999f, 1e-4);
  ExpectValidIndexes(mesh);
}

// A bevelled cube face is chamfered: the two bridges at each corner meet on one edge, the face's corner slid along
// both its edges, so no hole is left there; the volume is that of the mitred chamfer. Bevelling every edge leaves a
// hole at each corner, where three bridges meet, and each gets its cap.
TEST_F(BevelTest, ACubeBevelledAlongAFaceOrEveryEdgeStaysClosed) {
  const float a = 0.1f;
  PKMesh* cube = MakeCube();
  Plykit::PolyMesh& mesh = cube->PlykitMesh()->Mesh();
  const auto bridges = BevelEdgesCustomFace(cube->PlykitMesh(), mesh.Faces()[0]->Edges(), a);
  ASSERT_TRUE(bridges);
  EXPECT_EQ(bridges->size(), 4u);
  EXPECT_EQ(mesh.FaceCount(), 10);  // the six sides and four bridges
  ExpectValidIndexes(mesh);
  EXPECT_TRUE(Tavrin::Testing::IsClosed(*cube->PlykitMesh()->EngineMesh()));
  EXPECT_NEAR(Tavrin::Testing::SignedVolume(*cube->PlykitMesh()->EngineMesh()), 1 - 2 * a * a + 4 * a * a * a / 3,
              1e-5);

  PKMesh* whole = MakeCube("Whole");
  std::vector<Edge> every;
  for (const auto& face : whole->PlykitMesh()->Mesh().Faces())
    for (const Edge& edge : face->Edges()) every.push_back(edge);
  const auto wings = BevelEdgesCustom(whole->PlykitMesh(), every, a);
  ASSERT_TRUE(wings);
  EXPECT_EQ(wings->size(), 12u * 4 + 8 * 3);  // every edge of every bridge and cap
  EXPECT_EQ(whole->PlykitMesh()->Mesh().FaceCount(), 6 + 12 + 8);
  EXPECT_TRUE(Tavrin::Testing::IsClosed(*whole->PlykitMesh()->EngineMesh()));
  EXPECT_NEAR(Tavrin::Testing::SignedVolume(*whole->PlykitMesh()->EngineMesh()),
              1 - 6 * a * a * (1 - 2 * a) - 20 * a * a * a / 3, 1e-5);
}

// The rebuilt answer names every face the bevel made, each with one record per edge: the bridges, the faces around
// the edges' ends rebuilt with their corners split, and the caps, and none of the faces the edges were slid into
// (they stay in the mesh). On a cube face the bridges meet at every corner, so they are the whole answer; on an open
// grid the cells at the ends are rebuilt and the corners capped. The face answer is the bridges alone.
TEST_F(BevelTest, TheAnswersNameEveryFaceMadeOrTheBridges) {
  std::vector<std::vector<Vector3>> cells;
  for (float x = 0; x < 3; ++x)
    for (float y = 0; y < 3; ++y) cells.push_back({{x, y, 0}, {x, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y, 0}});
  struct Case {
    const char* name;
    std::function<Plykit::PolyMesh()> make;
    std::function<std::vector<Edge>(const Plykit::PolyMesh&)> edges;
    size_t bridges, made;
  };
  const auto outline = [](int face) {
    return [face](const Plykit::PolyMesh& mesh) { return mesh.Faces()[face]->Edges(); };
  };
  const std::vector<Case> cases = {
      {"cube face", [] { return Plykit::ShapeGenerator::Cube(); }, outline(0), 4, 4},
      // One bridge, the two cells at each end rebuilt, a cap at each end.
      {"grid inner edge", [&] { return Quads(cells); },
       [](const Plykit::PolyMesh& mesh) {
         return std::vector<Edge>{EdgeBetween(mesh, 4, {1, 1, 0}, {2, 1, 0}), EdgeBetween(mesh, 0, {0, 0, 0}, {0, 1, 0})};
       },
       1, 7},
      // Four bridges, the four diagonal cells rebuilt, a cap at each corner.
      {"grid middle cell", [&] { return Quads(cells); }, outline(4), 4, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PKMesh* shape = MakeEditable(c.make(), "Shape");
    Plykit::PolyMesh& mesh = shape->PlykitMesh()->Mesh();
    const Plykit::FaceList before = mesh.Faces();
    const auto wings = BevelEdgesCustom(shape->PlykitMesh(), c.edges(mesh), 0.1f);
    ASSERT_TRUE(wings);
    std::set<const Plykit::Face*> named;
    size_t edges = 0;
    for (const Plykit::WingedEdge* wing : *wings)
      if (named.insert(wing->face).second) edges += wing->face->Edges().size();
    std::set<const Plykit::Face*> made;
    for (const auto& face : mesh.Faces())
      if (std::find(before.begin(), before.end(), face) == before.end()) made.insert(face.get());
    EXPECT_EQ(named, made);
    EXPECT_EQ(made.size(), c.made);
    EXPECT_EQ(wings->size(), edges);

    PKMesh* other = MakeEditable(c.make(), "Other");
    const auto bridges =
        BevelEdgesCustomFace(other->PlykitMesh(), c.edges(other->PlykitMesh()->Mesh()), 0.1f);
    ASSERT_TRUE(bridges);
    EXPECT_EQ(bridges->size(), c.bridges);
    for (const auto& bridge : *bridges) {
      EXPECT_GE(other->PlykitMesh()->Mesh().IndexOf(*bridge), 0);
      EXPECT_EQ(bridge->DistinctIndexes().size(), 4u);
    }
    VornEngine::Object::DestroyImmediate(shape->SceneObject());
    VornEngine::Object::DestroyImmediate(other->SceneObject());
  }
}

// Random bevels of closed shapes (a few faces apart, or a face with every face beside it) leave them closed,
// without a triangle of no area.
TEST_F(BevelTest, RandomBevelsOfClosedShapesStayClosed) {
  for (unsigned seed = 0; seed < 24; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    PKMesh* shape = MakeEditable(ClosedShape(seed % 6), "Shape");
    const Plykit::PolyMesh& mesh = shape->PlykitMesh()->Mesh();
    ASSERT_TRUE(Tavrin::Testing::IsClosed(*shape->PlykitMesh()->EngineMesh()));
    const int faces = mesh.FaceCount();
    std::vector<int> picked = {static_cast<int>(random() % faces)};
    if (seed % 2) {
      const std::vector<Edge> own = Plykit::CommonEdges(mesh, {mesh.Faces()[picked[0]]});
      for (int f = 0; f < faces; ++f)
        for (const Edge& edge : Plykit::CommonEdges(mesh, {mesh.Faces()[f]}))
          if (f != picked[0] && std::find(own.begin(), own.end(), edge) != own.end()) {
            picked.push_back(f);
            break;
          }
    } else {
      for (unsigned more = random() % 3; more > 0; --more) picked.push_back(static_cast<int>(random() % faces));
    }
    std::vector<Edge> edges;
    for (int f : picked)
      for (const Edge& edge : mesh.Faces()[f]->Edges()) edges.push_back(edge);
    // Well inside the faces, so that no face is slid past its own middle.
    float shortest = 1e9f;
    for (const auto& face : mesh.Faces())
      for (const Edge& edge : face->Edges())
        shortest = std::min(shortest, Vector3::Distance(mesh.Positions()[edge.a], mesh.Positions()[edge.b]));
    const float amount = shortest * (0.05f + 0.25f * static_cast<float>(random() % 100) / 100);
    ASSERT_TRUE(BevelEdgesCustom(shape->PlykitMesh(), edges, amount));
    const VornEngine::Mesh& drawn = *shape->PlykitMesh()->EngineMesh();
    EXPECT_TRUE(Tavrin::Testing::IsClosed(drawn));
    EXPECT_EQ(ZeroAreaTriangles(drawn), 0);
    VornEngine::Object::DestroyImmediate(shape->SceneObject());
  }
}

// A face at a slid corner whose corners cannot be split (two separate outlines) stays rather than being deleted
// without a replacement; with one outline the same face is rebuilt.
TEST_F(BevelTest, AFaceWhoseCornerCannotBeSplitIsKept) {
  for (bool twoOutlines : {false, true}) {
    std::vector<Vector3> positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0},   {1, 0, 0},
                                      {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {1, 1, 0}, {0.5f, 2, 0}, {1.5f, 2, 0}};
    std::vector<int> touching = {8, 9, 10};
    if (twoOutlines) {
      positions.insert(positions.end(), {{5, 5, 0}, {5, 6, 0}, {6, 5, 0}});
      touching.insert(touching.end(), {11, 12, 13});
    }
    Plykit::FaceList faces = {Plykit::Face::CreateDefault(Plykit::QuadIndexes(0, 1, 2, 3)),
                              Plykit::Face::CreateDefault(Plykit::QuadIndexes(4, 5, 6, 7)),
                              Plykit::Face::CreateDefault(touching)};
    Plykit::PolyMesh poly;
    auto groups = Plykit::GroupByPosition(positions);
    poly.Rebuild(std::move(positions), std::move(faces), std::nullopt, std::move(groups));
    PKMesh* mesh = MakeEditable(std::move(poly), "Corner");
    Plykit::PolyMesh& live = mesh->PlykitMesh()->Mesh();
    const std::shared_ptr<Plykit::Face> corner = live.Faces()[2];
    const auto bridges =
        BevelEdgesCustomFace(mesh->PlykitMesh(), {EdgeBetween(live, 0, {1, 0, 0}, {1, 1, 0})}, 0.1f);
    ASSERT_TRUE(bridges);
    EXPECT_EQ(live.IndexOf(*corner) >= 0, twoOutlines);
    ExpectValidIndexes(live);
  }
}

TEST_F(BevelTest, OpenEdgesAndNoRoomBevelNothing) {
  PKMesh* quad = MakeEditable(Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}), "Quad");
  const int vertices = quad->PlykitMesh()->Mesh().VertexCount();
  const std::vector<Edge> border = {quad->PlykitMesh()->Mesh().Faces()[0]->Edges()[0]};
  EXPECT_FALSE(BevelEdgesCustom(quad->PlykitMesh(), border, 0.1f));
  ExpectLog(VornEngine::LogType::Log, "Cannot Bevel Open Edges");
  EXPECT_FALSE(BevelEdgesCustomFace(quad->PlykitMesh(), border, 0));
  ExpectLog(VornEngine::LogType::Log, "Bevel Distance > Available Surface");
  EXPECT_EQ(quad->PlykitMesh()->Mesh().VertexCount(), vertices);
  EXPECT_THROW(BevelEdgesCustom(nullptr, border, 0.1f), VornEngine::ArgumentNullException);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
