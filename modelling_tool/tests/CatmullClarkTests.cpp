// Catmull-Clark subdivision: a cube by hand values, boundary rules, corner slots, UV seams, loading from polygon
// meshes, the key fields, the pacing and stops of the stepped forms, and the refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/FrameWorkBudget.h"
#include "core/Toast.h"
#include "modelling_tool/CatmullClark.h"
#include "modelling_tool/EngineMeshConversion.h"
#include "modelling_tool/MeshX.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/EngineTest.h"

namespace {

using Arbelt::DeDudaziv::Wenvik::CatmullClark;
using Arbelt::DeDudaziv::Wenvik::Edge;
using Arbelt::DeDudaziv::Wenvik::EdgeType;
using Arbelt::DeDudaziv::Wenvik::EngineMeshConversion;
using Arbelt::DeDudaziv::Wenvik::MeshX;
using Arbelt::DeDudaziv::Wenvik::Vertex;
using Arbelt::DeDudaziv::Wenvik::VertexContent;
using Arbelt::QvCommon::Toast;
using VornEngine::Vector2;
using VornEngine::Vector3;
using Rule = CatmullClark::BoundaryInterpolation;

// A mesh of shared positions: vertex i at position i, with optional UVs.
MeshX Build(const std::vector<Vector3>& points, std::vector<std::vector<std::vector<int>>> submeshFaces,
            const std::vector<Vector2>& uvs = {}, const std::vector<int>& posIndices = {}) {
  MeshX mesh;
  mesh.name = "M";
  mesh.content = uvs.empty() ? VertexContent::pos : VertexContent::pos | VertexContent::uv0;
  mesh.StartBuilding();
  for (const Vector3& p : points) mesh.AddPosition(Vertex{0, p});
  const std::size_t vertices = posIndices.empty() ? points.size() : posIndices.size();
  for (std::size_t v = 0; v < vertices; ++v) {
    Vertex vertex;
    vertex.posIndex = posIndices.empty() ? static_cast<int>(v) : posIndices[v];
    if (!uvs.empty()) vertex.uv0 = uvs[v];
    mesh.AddVertex(vertex, false);
  }
  for (const auto& faces : submeshFaces) mesh.submeshes.push_back({MeshX::Faces(faces.begin(), faces.end())});
  mesh.FinishBuilding();
  return mesh;
}

// An open grid of w x h unit quads in the xz plane, vertices shared.
MeshX Grid(int w, int h) {
  std::vector<Vector3> points;
  for (int z = 0; z <= h; ++z)
    for (int x = 0; x <= w; ++x) points.push_back({static_cast<float>(x), 0, static_cast<float>(z)});
  std::vector<std::vector<int>> faces;
  for (int z = 0; z < h; ++z)
    for (int x = 0; x < w; ++x) {
      const int a = z * (w + 1) + x;
      faces.push_back({a, a + w + 1, a + w + 2, a + 1});
    }
  return Build(points, {faces});
}

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

int CountEdges(MeshX& mesh, EdgeType type) {
  if (!mesh.helpersInited()) mesh.InitHelpers();
  int count = 0;
  for (const Edge& edge : mesh.IterAllEdges()) count += mesh.GetEdgeType(edge) == type;
  return count;
}

class CatmullClarkTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    toast = VornEngine::SceneObject::Create("Toast")->AddComponent<Toast>();
    Tick();
  }

  // The stepped MeshX form, started with the panel open; answers the frames ticked until its callback.
  int RunStepped(std::shared_ptr<MeshX> mesh, int iterations, std::optional<int> closeAfter = std::nullopt) {
    Toast::StartLongRunningTask();
    called = false;
    result = nullptr;
    toast->StartRoutine(CatmullClark::SubdivideCoroutine(mesh, iterations, {}, [this](std::shared_ptr<MeshX> m) {
      called = true;
      result = std::move(m);
    }));
    int frames = 0;
    while (!called && frames < 1000) {
      if (closeAfter && frames == *closeAfter) Toast::EndLongRunningTask();
      Tick();
      ++frames;
    }
    Toast::EndLongRunningTask();
    return frames;
  }

  Toast* toast = nullptr;
  bool called = false;
  std::shared_ptr<MeshX> result;
};

// ---- A cube by hand values ----

TEST_F(CatmullClarkTest, CubeLevelsMatchHandValues) {
  Plykit::PolyMeshComponent* cube = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube");
  MeshX loaded(*cube);
  ASSERT_EQ(loaded.positions.size(), 8u);
  ASSERT_EQ(loaded.faceCount(), 6);

  const MeshX one = CatmullClark::Subdivide(loaded, 1, {});
  EXPECT_EQ(one.faceCount(), 24);
  EXPECT_EQ(one.positions.size(), 26u);
  // The cube's faces have their own vertices: every edge is a UV seam with a vertex on each side.
  EXPECT_EQ(one.vertexCount(), 24 + 6 + 24);
  EXPECT_EQ(one.name, cube->EngineMesh()->Name() + "/s1");
  // Corners: (F + 2R) / 3 with F = 1/6 and R = 1/3 per axis; edge points (2M + F1 + F2) / 4.
  for (int p = 0; p < 8; ++p) {
    const Vector3 was = loaded.positions[p];
    ExpectNear(one.positions[p], Vector3{std::copysign(5.0f / 18, was.x), std::copysign(5.0f / 18, was.y),
                                         std::copysign(5.0f / 18, was.z)});
  }
  int edgePoints = 0;
  for (const Vector3& p : one.positions) {
    std::array<float, 3> a{std::abs(p.x), std::abs(p.y), std::abs(p.z)};
    std::sort(a.begin(), a.end());
    if (std::abs(a[0]) < 1e-6f && std::abs(a[1] - 0.375f) < 1e-6f && std::abs(a[2] - 0.375f) < 1e-6f) ++edgePoints;
  }
  EXPECT_EQ(edgePoints, 12);

  const MeshX two = CatmullClark::Subdivide(loaded, 2, {});
  EXPECT_EQ(two.faceCount(), 96);
  EXPECT_EQ(two.positions.size(), 98u);
  EXPECT_EQ(two.name, cube->EngineMesh()->Name() + "/s2");
  const Vector3 was = loaded.positions[0];
  ExpectNear(two.positions[0], Vector3{std::copysign(55.0f / 216, was.x), std::copysign(55.0f / 216, was.y),
                                       std::copysign(55.0f / 216, was.z)});
  MeshX closed = two;
  EXPECT_EQ(CountEdges(closed, EdgeType::boundary), 0);
}

// A mesh without UVs takes the level's positions-only path; one with a UV channel but no seam (one vertex per
// position) takes the general one. Both must give the same level to the bit.
TEST_F(CatmullClarkTest, PositionsOnlyLevelIsTheGeneralLevelToTheBit) {
  const std::vector<Vector3> cube = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                     {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  const std::vector<std::vector<int>> cubeFaces = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                                   {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
  std::vector<Vector3> bumpy;
  for (int z = 0; z <= 4; ++z)
    for (int x = 0; x <= 5; ++x) bumpy.push_back({x * 0.37f, std::sin(x * 1.3f + z) * 0.2f, z * 0.41f});
  std::vector<std::vector<int>> bumpyFaces;
  for (int z = 0; z < 4; ++z)
    for (int x = 0; x < 5; ++x) {
      const int a = z * 6 + x;
      if ((x + z) % 3 == 0) {  // a quad split in two triangles here and there
        bumpyFaces.push_back({a, a + 6, a + 7});
        bumpyFaces.push_back({a, a + 7, a + 1});
      } else {
        bumpyFaces.push_back({a, a + 6, a + 7, a + 1});
      }
    }
  struct Case {
    const char* name;
    std::vector<Vector3> points;
    std::vector<std::vector<std::vector<int>>> faces;
  };
  const std::vector<Case> cases = {
      {"one quad", {{0, 0, 0}, {0, 0, 1}, {1, 0.2f, 1}, {1, 0, 0}}, {{{0, 1, 2, 3}}}},
      {"one triangle", {{0, 0, 0}, {0, 0.3f, 1}, {1, 0, 0}}, {{{0, 1, 2}}}},
      {"a quad of a repeated corner", {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {{{0, 1, 2, 2}}}},
      {"a closed cube in two submeshes", cube,
       {{cubeFaces.begin(), cubeFaces.begin() + 3}, {cubeFaces.begin() + 3, cubeFaces.end()}}},
      {"an open uneven grid of quads and triangles", bumpy, {bumpyFaces}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshX plain = Build(c.points, c.faces);
    MeshX withUVs = Build(c.points, c.faces, std::vector<Vector2>(c.points.size(), {0.25f, 0.5f}));
    for (const Rule rule : {Rule::normal, Rule::fixCorners, Rule::fixBoundaries}) {
      const MeshX a = CatmullClark::Subdivide(plain, {rule});
      const MeshX b = CatmullClark::Subdivide(withUVs, {rule});
      ASSERT_EQ(a.positions.size(), b.positions.size());
      EXPECT_EQ(std::memcmp(a.positions.data(), b.positions.data(), a.positions.size() * sizeof(Vector3)), 0);
      EXPECT_EQ(a.posIndices, b.posIndices);
      ASSERT_EQ(a.submeshes.size(), b.submeshes.size());
      for (std::size_t s = 0; s < a.submeshes.size(); ++s) EXPECT_EQ(a.submeshes[s].faces, b.submeshes[s].faces);
    }
  }
}

TEST_F(CatmullClarkTest, SteppedPolygonFormHandsBackTheEngineMesh) {
  Plykit::PolyMeshComponent* cube = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube");
  VornEngine::Mesh* handed = nullptr;
  bool done = false;
  Toast::StartLongRunningTask();
  toast->StartRoutine(CatmullClark::SubdivideCoroutine(cube, 1, {}, [&](VornEngine::Mesh* m) {
    handed = m;
    done = true;
  }));
  ASSERT_TRUE(TickUntil([&] { return done; }));
  Toast::EndLongRunningTask();
  ASSERT_NE(handed, nullptr);
  EXPECT_EQ(handed->Name(), cube->EngineMesh()->Name() + "/s1");
  EXPECT_EQ(handed->VertexCount(), 54);
  EXPECT_EQ(handed->IndexData(0).size(), 24u * 6);
  EXPECT_EQ(handed->TangentData().size(), handed->NormalData().size());
  for (const auto& t : handed->TangentData()) EXPECT_EQ(t.w, 1.0f);
}

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Filled in steps of any size, the engine mesh is the one ConvertToMesh makes, byte for byte: normals per vertex or
// per position, tangents, two UV channels, quads, a triangle, a pentagon's fan and an empty submesh.
TEST_F(CatmullClarkTest, AConversionInStepsMakesTheWholeConversionsMesh) {
  std::vector<Vector3> points;
  for (int i = 0; i < 9; ++i) points.push_back({static_cast<float>(i % 3), 0.25f * i, static_cast<float>(i / 3)});
  std::vector<Vector2> uvs;
  for (int v = 0; v < 11; ++v) uvs.push_back({0.1f * v, 1 - 0.07f * v});
  MeshX source = Build(points, {{{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7}}, {}, {{4, 5, 8, 7, 10}, {9, 0, 3, 6}}}, uvs,
                       {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1});
  source.content = source.content | VertexContent::normal | VertexContent::tangent | VertexContent::uv2;
  for (int v = 0; v < source.vertexCount(); ++v) {
    source.normals.push_back(Vector3{0.3f, 1, 0.01f * v}.Normalized());
    source.tangents.push_back({1, 0.02f * v, 0});
    source.uvs2.push_back({0.5f * v, 0.25f});
  }
  MeshX perPosition = source;
  perPosition.MakeNormalPerPosition();
  for (const MeshX* mesh : {&source, &perPosition}) {
    VornEngine::Mesh* whole = mesh->ConvertToMesh();
    for (const std::size_t batch : {1u, 5u, 6u, 7u}) {
      SCOPED_TRACE(std::to_string(batch) + (mesh->normalPerPosition ? " per position" : " per vertex"));
      EngineMeshConversion conversion(*mesh);
      int steps = 0;
      while (!conversion.Step(batch)) ++steps;
      EXPECT_GT(steps, 1);
      VornEngine::Mesh* staged = conversion.Finish();
      EXPECT_EQ(staged->Name(), whole->Name());
      EXPECT_TRUE(SameBytes(staged->VertexData(), whole->VertexData()));
      EXPECT_TRUE(SameBytes(staged->NormalData(), whole->NormalData()));
      EXPECT_TRUE(SameBytes(staged->TangentData(), whole->TangentData()));
      for (int channel : {0, 1, 2}) {
        std::vector<Vector2> a, b;
        staged->GetUVs(channel, a);
        whole->GetUVs(channel, b);
        EXPECT_TRUE(SameBytes(a, b)) << channel;
      }
      ASSERT_EQ(staged->SubMeshCount(), 3);
      for (int s = 0; s < 3; ++s) EXPECT_EQ(staged->IndexData(s), whole->IndexData(s)) << s;
      EXPECT_EQ(staged->IndexData(2).size(), 3u * 5);
      VornEngine::Object::DestroyImmediate(staged);
    }
    VornEngine::Object::DestroyImmediate(whole);
  }
}

// ---- Boundaries ----

TEST_F(CatmullClarkTest, BoundaryRules) {
  // A strip of two quads whose middle border vertex at x = 1 has neighbours at 0 and 3.
  const std::vector<Vector3> strip = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {0, 0, 1}, {1, 0, 1}, {3, 0, 1}};
  struct Case {
    Rule rule;
    Vector3 corner;  // of position 0
    float middleX;   // of position 1
  } cases[] = {
      {Rule::normal, {1.0f / 6, 0, 1.0f / 6}, (1 + 0.5f + 2) / 3},
      {Rule::fixCorners, {0, 0, 0}, (1 + 0.5f + 2) / 3},
      {Rule::fixBoundaries, {0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rule));
    MeshX mesh = Build(strip, {{{0, 3, 4, 1}, {1, 4, 5, 2}}});
    const MeshX out = CatmullClark::Subdivide(mesh, {c.rule});
    ExpectNear(out.positions[0], c.corner);
    EXPECT_NEAR(out.positions[1].x, c.middleX, 1e-5f);
    // Border edge points are midpoints.
    MeshX single = Build({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}}, {{{0, 1, 2, 3}}});
    const MeshX quad = CatmullClark::Subdivide(single, {c.rule});
    ExpectNear(quad.positions[quad.posIndices[quad.submeshes[0].faces[0][1]]], Vector3{0, 0, 1});
  }
}

// ---- Slots, seams and loading ----

TEST_F(CatmullClarkTest, QuadsKeepTheirCornerAtItsSlotAndTrianglesStartAtSlotZero) {
  MeshX mesh = Build({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {5, 0, 0}, {5, 0, 1}, {6, 0, 0}},
                     {{{0, 1, 2, 3}, {4, 5, 6}}});
  const MeshX out = CatmullClark::Subdivide(mesh, {});
  const auto& faces = out.submeshes[0].faces;
  ASSERT_EQ(faces.size(), 7u);
  const int quadPoint = faces[0][(0 + 2) % 4];
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(faces[i][i], i) << i;
    EXPECT_EQ(faces[i][(i + 2) % 4], quadPoint);
    EXPECT_EQ(faces[i][(i + 1) % 4], faces[(i + 1) % 4][i]) << "shared edge point " << i;
  }
  const int trianglePoint = faces[4][2];
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(faces[4 + i][0], 4 + i);
    EXPECT_EQ(faces[4 + i][2], trianglePoint);
    EXPECT_EQ(faces[4 + i][1], faces[4 + (i + 1) % 3][3]);
  }
  ExpectNear(out.positions[out.posIndices[trianglePoint]], Vector3{16.0f / 3, 0, 1.0f / 3});
}

TEST_F(CatmullClarkTest, SeamEdgePointHasOnePositionAndEachSidesUVMidpoint) {
  // Two quads meeting along x = 1; the right one has its own vertices there with other UVs.
  const std::vector<Vector3> points = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {2, 0, 1}, {2, 0, 0}};
  const std::vector<int> posIndices = {0, 1, 2, 3, 3, 2, 4, 5};
  const std::vector<Vector2> uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {5, 0}, {5, 1}, {6, 1}, {6, 0}};
  MeshX mesh = Build(points, {{{0, 1, 2, 3}, {4, 5, 6, 7}}}, uvs, posIndices);
  const MeshX out = CatmullClark::Subdivide(mesh, {});
  const int left = out.submeshes[0].faces[2][3];   // the left face's edge 2 (2 -> 3)
  const int right = out.submeshes[0].faces[4][1];  // the right face's edge 0 (4 -> 5)
  EXPECT_EQ(out.posIndices[left], out.posIndices[right]);
  EXPECT_NE(left, right);
  ExpectNear(out.positions[out.posIndices[left]], Vector3{1, 0, 0.5f});
  EXPECT_NEAR(out.uvs0[left].x, 1, 1e-6f);
  EXPECT_NEAR(out.uvs0[left].y, 0.5f, 1e-6f);
  EXPECT_NEAR(out.uvs0[right].x, 5, 1e-6f);
  EXPECT_NEAR(out.uvs0[right].y, 0.5f, 1e-6f);
  // 6 old positions, 2 face points, 7 edge points; the seam's point has a vertex on each side.
  EXPECT_EQ(out.positions.size(), 6u + 2 + 7);
  EXPECT_EQ(out.vertexCount(), 8 + 2 + 7 + 1);
}

TEST_F(CatmullClarkTest, PentagonFanKeepsItsOddTriangle) {
  // A pentagon face has more than 4 corners, so its submesh loads from its three triangles.
  Plykit::PolyMesh pentagon;
  std::vector<Vector3> points;
  for (int i = 0; i < 5; ++i)
    points.push_back({std::cos(i * 1.2566371f), 0, std::sin(i * 1.2566371f)});
  pentagon.SetPositions(points);
  pentagon.SetFaces({std::make_shared<Plykit::Face>(std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4})});
  Plykit::PolyMeshComponent* object = Plykit::CreateMeshObject(std::move(pentagon), "Pentagon");
  MeshX loaded(*object);
  ASSERT_EQ(loaded.faceCount(), 2);
  MeshX out = CatmullClark::Subdivide(loaded, 1, {});
  EXPECT_EQ(out.faceCount(), 4 + 3);
  EXPECT_EQ(CountEdges(out, EdgeType::boundary), 10);

  const auto faces = MeshX::MakeQuadFaces(std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4}, true);
  ASSERT_TRUE(faces);
  EXPECT_EQ(*faces, (MeshX::Faces{{0, 1, 2, 3}, {0, 3, 4}}));
}

TEST_F(CatmullClarkTest, WeldingIsByExactPosition) {
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  const float nan = std::nanf("");
  mesh->SetVertices({{0, 0, 0}, {-0.0f, 0, -0.0f}, {1e-7f, 0, 0}, {nan, 0, 0}, {nan, 0, 0}, {0, 0, 0}});
  mesh->SetTriangles({0, 1, 2, 3, 4, 5});
  const MeshX loaded(*mesh);
  EXPECT_EQ(loaded.posIndices, (std::vector<int>{0, 0, 1, 2, 3, 0}));
}

// ---- Keys ----

TEST_F(CatmullClarkTest, KeysKeepSubmeshesAndFacesApartPastTheOld32BitLimits) {
  // Submesh 64 holds the same low bits as face 1 of submesh 0 in a 6-bit submesh field.
  std::vector<std::vector<std::vector<int>>> submeshes(65);
  submeshes[0] = {{0, 1, 2, 3}, {4, 5, 6, 7}};
  submeshes[64] = {{8, 9, 10, 11}};
  std::vector<Vector3> points;
  for (int q = 0; q < 3; ++q)
    for (Vector3 c : {Vector3{0, 0, 0}, Vector3{0, 0, 1}, Vector3{1, 0, 1}, Vector3{1, 0, 0}})
      points.push_back(c + Vector3{10.0f * q, 0, 0});
  MeshX mesh = Build(points, submeshes);
  const MeshX out = CatmullClark::Subdivide(mesh, {});
  const auto facePointOf = [&out](int submesh) { return out.positions[out.posIndices[out.submeshes[submesh].faces[0][2]]]; };
  ExpectNear(facePointOf(0), {0.5f, 0, 0.5f});
  ExpectNear(out.positions[out.posIndices[out.submeshes[0].faces[4][2]]], {10.5f, 0, 0.5f});
  ExpectNear(facePointOf(64), {20.5f, 0, 0.5f});
  EXPECT_NE(CatmullClark::GetFacePointKey(0, 8388608), CatmullClark::GetFacePointKey(0, 0));
  EXPECT_NE(CatmullClark::GetEdgePointKey(64, 0, 0), CatmullClark::GetEdgePointKey(0, 1, 0));
}

TEST_F(CatmullClarkTest, FacesOfMoreThanFourCornersAreRefusedBeforeAnyChange) {
  MeshX mesh = Build({{0, 0, 0}, {0, 0, 1}, {1, 0, 2}, {2, 0, 1}, {2, 0, 0}}, {{{0, 1, 2, 3, 4}}});
  EXPECT_THROW(CatmullClark::Subdivide(mesh, {}), VornEngine::ArgumentException);
  EXPECT_FALSE(mesh.helpersInited());
  EXPECT_EQ(mesh.submeshes[0].faces[0].size(), 5u);
}

// ---- Stepped runs ----

// Each frame's work as long as a test wants it: none (a wait after every 32 items) or hours (only the waits between
// steps).
using WorkPerFrame = Arbelt::QvCommon::FrameWorkBudget::ScopedWork;

TEST_F(CatmullClarkTest, SteppedLevelWaitsAFrameOnlyWhenAFramesWorkIsSpent) {
  int unspent = 0;
  {
    const WorkPerFrame hours(std::chrono::hours{1});
    unspent = RunStepped(std::make_shared<MeshX>(Grid(20, 20)), 1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->faceCount(), 1600);
  }
  // 441 positions and vertices, 400 faces, 1600 edges: 441 + 1600 adjacency items, then 400 + 1600 + 441 + 400
  // level items, a wait after every 32nd in each routine.
  const WorkPerFrame none(std::chrono::microseconds{0});
  EXPECT_EQ(RunStepped(std::make_shared<MeshX>(Grid(20, 20)), 1), unspent + 2041 / 32 + 2841 / 32);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->faceCount(), 1600);
  EXPECT_EQ(result->name, "M/s1");
}

// Loaded over frames, a wait after every few faces or none, a polygon mesh gives the faces loading it in one go
// gives: quads matched to their triangle pairs (a cylinder's caps are larger faces, so its submesh loads from its
// triangles), the same order; an object gone between frames loads nothing.
TEST_F(CatmullClarkTest, PacedLoadingGivesTheFacesOfTheWholeLoad) {
  const std::pair<const char*, Plykit::PolyMesh> shapes[] = {
      {"Torus", Plykit::ShapeGenerator::Torus(Plykit::PivotLocation::Center, 24, 32)},
      {"Cylinder", Plykit::ShapeGenerator::Cylinder()},
  };
  for (const auto& [name, shape] : shapes) {
    Plykit::PolyMeshComponent* object = Plykit::CreateMeshObject(shape.Copy(), name);
    const MeshX whole(*object);
    for (const auto work : {std::chrono::microseconds{0}, std::chrono::microseconds{std::chrono::hours{1}}}) {
      SCOPED_TRACE(std::string(name) + (work.count() == 0 ? ", a wait every few faces" : ", no wait"));
      const WorkPerFrame perFrame(work);
      MeshX paced;
      std::optional<bool> loaded;
      Toast::StartLongRunningTask();
      toast->StartRoutine(paced.LoadMeshCoroutine(object, [&](bool ok) { loaded = ok; }));
      ASSERT_TRUE(TickUntil([&] { return loaded.has_value(); }));
      Toast::EndLongRunningTask();
      ASSERT_TRUE(*loaded);
      ASSERT_EQ(paced.submeshes.size(), whole.submeshes.size());
      for (std::size_t s = 0; s < whole.submeshes.size(); ++s) EXPECT_EQ(paced.submeshes[s].faces, whole.submeshes[s].faces);
      EXPECT_EQ(paced.posIndices, whole.posIndices);
      EXPECT_EQ(paced.name, whole.name);
    }
  }
  const WorkPerFrame none(std::chrono::microseconds{0});
  Plykit::PolyMeshComponent* object =
      Plykit::CreateMeshObject(Plykit::ShapeGenerator::Torus(Plykit::PivotLocation::Center, 24, 32), "Gone");
  MeshX paced;
  std::optional<bool> loaded;
  Toast::StartLongRunningTask();
  toast->StartRoutine(paced.LoadMeshCoroutine(object, [&](bool ok) { loaded = ok; }));
  // The four stages before the faces take a frame each; the faces then take several.
  for (int frame = 0; frame < 5; ++frame) Tick();
  ASSERT_FALSE(loaded.has_value());
  VornEngine::Object::DestroyImmediate(object->SceneObject());
  ASSERT_TRUE(TickUntil([&] { return loaded.has_value(); }));
  Toast::EndLongRunningTask();
  EXPECT_FALSE(*loaded);
}

TEST_F(CatmullClarkTest, ClosingThePanelAtAnyFrameHandsBackNothing) {
  const WorkPerFrame none(std::chrono::microseconds{0});
  for (int closeAfter : {0, 1, 5, 12, 13, 40, 80, 140}) {
    SCOPED_TRACE(closeAfter);
    auto mesh = std::make_shared<MeshX>(Grid(20, 20));
    RunStepped(mesh, 1, closeAfter);
    EXPECT_TRUE(called);
    EXPECT_EQ(result, nullptr);
  }
  bool done = false;
  VornEngine::Mesh* handed = nullptr;
  Plykit::PolyMeshComponent* cube = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube");
  toast->StartRoutine(CatmullClark::SubdivideCoroutine(cube, 1, {}, [&](VornEngine::Mesh* m) {
    handed = m;
    done = true;
  }));
  EXPECT_TRUE(done);
  EXPECT_EQ(handed, nullptr);
}

// Closed while the engine mesh is being made, or just before or after, the polygon form hands back either nothing
// or the whole mesh, and leaves no other engine mesh behind: none exists until its arrays are all filled.
TEST_F(CatmullClarkTest, ClosingThePanelWhileTheEngineMeshIsMadeLeavesNoMeshBehind) {
  const WorkPerFrame none(std::chrono::microseconds{0});
  // Enough vertices and faces for the arrays to be filled over several frames.
  Plykit::PolyMeshComponent* plane = Plykit::CreateMeshObject(
      Plykit::ShapeGenerator::Plane(Plykit::PivotLocation::Center, 1, 1, 47, 47), "Plane");
  const std::vector<VornEngine::Mesh*> before = VornEngine::FindAllIncludingTemplates<VornEngine::Mesh>();
  const auto run = [&](std::optional<int> closeAfter) {
    bool done = false;
    VornEngine::Mesh* handed = nullptr;
    Toast::StartLongRunningTask();
    toast->StartRoutine(CatmullClark::SubdivideCoroutine(plane, 1, {}, [&](VornEngine::Mesh* m) {
      handed = m;
      done = true;
    }));
    int frames = 0;
    for (; !done && frames < 100000; ++frames) {
      if (closeAfter && frames == *closeAfter) Toast::EndLongRunningTask();
      Tick();
    }
    Toast::EndLongRunningTask();
    EXPECT_TRUE(done);
    for (VornEngine::Mesh* mesh : VornEngine::FindAllIncludingTemplates<VornEngine::Mesh>())
      EXPECT_TRUE(std::ranges::count(before, mesh) > 0 || mesh == handed) << mesh->Name();
    if (handed) VornEngine::Object::DestroyImmediate(handed);
    return std::pair(frames, handed != nullptr);
  };
  const auto [frames, made] = run(std::nullopt);
  ASSERT_TRUE(made);
  // The last frame makes the mesh from the filled arrays without asking the panel again; each frame before it asks.
  for (int closeAfter = frames - 6; closeAfter < frames; ++closeAfter) {
    SCOPED_TRACE(closeAfter);
    EXPECT_EQ(run(closeAfter).second, closeAfter == frames - 1);
  }
}

TEST_F(CatmullClarkTest, CheckMeshFilterNamesTheObject) {
  VornEngine::SceneObject* bare = VornEngine::SceneObject::Create("Bare");
  try {
    CatmullClark::CheckMeshFilter(bare);
    ADD_FAILURE() << "no refusal";
  } catch (const VornEngine::ArgumentException& e) {
    EXPECT_NE(std::string(e.what()).find("Bare"), std::string::npos);
  }
  Plykit::PolyMeshComponent* cube = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube");
  CatmullClark::Subdivide(cube->SceneObject(), 1, {});
  EXPECT_EQ(CatmullClark::CheckMeshFilter(cube->SceneObject())->SharedMesh()->VertexCount(), 54);
}

}  // namespace
