#include <cmath>
#include <numbers>

#include "platform/engine/LogType.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Texture2D.h"
#include "tools/sculpting/AlternativeNormals.h"
#include "tools/sculpting/GeometryModification.h"
#include "tools/sculpting/SculptStatus.h"
#include "tools/sculpting/VertexKey.h"
#include "tools/sculpting/VertexSubdivision.h"
#include "tools/sculpting/tests/SculptFixture.h"

namespace Carvix {
namespace {

using VornEngine::LogType;
using VornEngine::Mesh;
using VornEngine::Vector3;

class GeometryTest : public Testing::SculptFixture {
 protected:
  // `count` separate triangles, plus `loose` vertices no triangle uses.
  static Mesh* SeparateTriangles(int count, int loose = 0, VornEngine::IndexFormat format = VornEngine::IndexFormat::UInt16) {
    Mesh* mesh = Mesh::Create();
    mesh->SetIndexFormat(format);
    std::vector<Vector3> v;
    std::vector<int> t;
    for (int i = 0; i < count; ++i) {
      const float x = static_cast<float>(i);
      v.insert(v.end(), {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}});
      t.insert(t.end(), {3 * i, 3 * i + 1, 3 * i + 2});
    }
    for (int i = 0; i < loose; ++i) v.push_back({0, 0, -static_cast<float>(i)});
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    return mesh;
  }
};

// ---- Subdivision ----

TEST_F(GeometryTest, SubdivisionSplitsEveryTriangleInFourAndSharesEdgeMidpoints) {
  Mesh* one = SeparateTriangles(1);
  VertexSubdivision::Subdivide(*one);
  EXPECT_EQ(one->VertexCount(), 6);
  // Midpoints a = 3 (0-1), b = 4 (1-2), c = 5 (2-0).
  EXPECT_EQ(one->Triangles(), (std::vector<int>{0, 3, 5, 1, 4, 3, 2, 5, 4, 3, 4, 5}));
  EXPECT_EQ(one->Vertices()[3], Vector3(0.5f, 0, 0));

  //  2---3
  //  | / |
  //  0---1   two triangles over the diagonal 1-2
  Mesh* two = Mesh::Create();
  two->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  two->SetTriangles({0, 1, 2, 2, 1, 3});
  VertexSubdivision::Subdivide(*two);
  EXPECT_EQ(two->VertexCount(), 9);
  EXPECT_EQ(two->Triangles().size(), 24u);
}

TEST_F(GeometryTest, SubdivisionAcceptsUpTo90000Vertices) {
  Mesh* fits = SeparateTriangles(15000);  // 45,000 + 45,000 midpoints
  VertexSubdivision::Subdivide(*fits);
  EXPECT_EQ(fits->VertexCount(), 90000);
  Mesh* over = SeparateTriangles(15000, 1);
  VertexSubdivision::Subdivide(*over);
  EXPECT_EQ(over->VertexCount(), 45001);
  EXPECT_TRUE(TakeLog(LogType::Log, "The Subdivision couldn't be proceeded due to Vorn mesh limitations. The mesh "
                                    "[90001] would have more than 90k vertices"));
  TakeAllLogs(LogType::Warning);
}

TEST_F(GeometryTest, SubdivisionKeepsEdgesApartAbove65536Vertices) {
  // Indexes that a 16-bit key would mix up: 0 with 65536 and 1 with 65537.
  Mesh* mesh = SeparateTriangles(0, 65540, VornEngine::IndexFormat::UInt32);
  mesh->SetTriangles({0, 65536, 1, 1, 65537, 0});
  const std::vector<Vector3> before = mesh->Vertices();
  VertexSubdivision::Subdivide(*mesh);
  ASSERT_EQ(mesh->VertexCount(), 65540 + 5);  // five distinct edges
  const std::vector<Vector3> after = mesh->Vertices();
  const std::vector<int> t = mesh->Triangles();
  // Every first corner of a corner triangle is followed by the midpoint of its edge to the next corner.
  EXPECT_EQ(after[t[1]], (before[0] + before[65536]) * 0.5f);
  EXPECT_EQ(after[t[13]], (before[1] + before[65537]) * 0.5f);
  TakeAllLogs(LogType::Warning);
}

// ---- Keys and angle normals ----

TEST_F(GeometryTest, VertexKeysRoundHalvesToEvenOnTheGrid) {
  struct Case {
    float coordinate;
    std::int64_t key;
  };
  for (const Case& c : {Case{0.0000049f, 0}, Case{0.0000051f, 1}, Case{0.000015f, 2}, Case{0.000025f, 2},
                        Case{-0.0000051f, -1}}) {
    EXPECT_EQ(VertexKey({c.coordinate, 0, 0})._x, c.key) << c.coordinate;
  }
  VertexKey key({0, 0, 0});
  key._x = 1;
  key._y = -2;
  key._z = 3;
  // FNV-1a over 1, -2, 3 in wrapping 64-bit: 0x09e7f3a5a730c52f, folded.
  EXPECT_EQ(key.HashCode(), 0x09e7f3a5u ^ 0xa730c52fu);
}

TEST_F(GeometryTest, AngleNormalsSmoothOnlyUpToTheAngle) {
  // Two triangles hinged on the z axis edge, each with its own copy of the hinge vertices, `opening` degrees
  // apart.
  auto normalsAt = [](float opening, float angle) {
    const float radians = opening * std::numbers::pi_v<float> / 180.0f;
    AlternativeNormals::NormalData nd;
    nd.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {std::cos(radians), std::sin(radians), 0}};
    nd.triangles = {0, 1, 2, 3, 5, 4};
    return AlternativeNormals::RecalculateNormals(nd, angle);
  };
  // 91 degrees apart stays split at 90 (the triangles' normals differ by the opening's supplement: 89 and 91).
  const std::vector<Vector3> sharp = normalsAt(89.0f, 90.0f);
  EXPECT_NE(sharp[0], sharp[3]);
  const std::vector<Vector3> smooth = normalsAt(91.0f, 90.0f);
  EXPECT_EQ(smooth[0], smooth[3]);
  EXPECT_NEAR(smooth[0].Magnitude(), 1.0f, 1e-5f);
  AlternativeNormals::NormalData unused{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}}, {0, 1, 2}, {}};
  EXPECT_EQ(AlternativeNormals::RecalculateNormals(unused, 90.0f)[3], Vector3::zero);
}

// ---- Whole-mesh edits ----

TEST_F(GeometryTest, FlipReversesTheList) {
  EXPECT_EQ(GeometryModification::FlipMesh({0, 1, 2, 3, 4, 5}), (std::vector<int>{5, 4, 3, 2, 1, 0}));
}

TEST_F(GeometryTest, TryCloseSeamsTakesTheLastNearVertexUpTo7500Vertices) {
  const std::vector<Vector3> v{{0, 0, 0}, {0.01f, 0, 0}, {0.02f, 0, 0}, {1, 0, 0}};
  const std::vector<Vector3> r = GeometryModification::TryCloseSeams(v, 0.015f, false);
  // Vertex 0 moves to 1, and from there on to 2: it is compared as moved so far, and the last near one wins.
  EXPECT_EQ(r[0], v[2]);
  EXPECT_EQ(r[1], v[2]);
  EXPECT_EQ(r[3], v[3]);

  std::vector<Vector3> limit(7500, Vector3::zero);
  limit[0] = {0.001f, 0, 0};
  EXPECT_EQ(GeometryModification::TryCloseSeams(limit, 0.01f, false)[0], Vector3::zero);
  limit.push_back(Vector3::zero);
  EXPECT_EQ(GeometryModification::TryCloseSeams(limit, 0.01f, false), limit);
  EXPECT_TRUE(TakeLog(LogType::Log, "The input vertice count is higher than maximum recommended (7k). The "
                                    "'TryCloseSeams' method will be terminated"));
}

// ---- Heightmaps ----

class HeightmapTest : public GeometryTest {
 protected:
  // A size × size texture whose pixel (x, y) has the grey value of the function.
  static VornEngine::Texture2D* Texture(int width, int height, float (*grey)(int, int)) {
    auto* texture = VornEngine::Texture2D::Create(width, height);
    texture->SetName("Bumps");
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) texture->SetPixel(x, y, {grey(x, y), grey(x, y), grey(x, y), 1});
    return texture;
  }
};

TEST_F(HeightmapTest, PixelDataRunsColumnByColumnAndInverts) {
  auto* texture = Texture(2, 2, [](int x, int y) { return x == 1 && y == 0 ? 1.0f : 0.0f; });
  auto samples = GeometryModification::CalculateHeightmapPixelData(texture, false);
  ASSERT_TRUE(samples);
  ASSERT_EQ(samples->size(), 4u);
  EXPECT_EQ((*samples)[1].pos, Vector3(-0.25f, 0, 0.25f));  // x 0, y 1
  EXPECT_EQ((*samples)[2].pos, Vector3(0.25f, 0, -0.25f));  // x 1, y 0
  EXPECT_NEAR((*samples)[2].lightness, 1.0f, 1e-6f);
  auto inverse = GeometryModification::CalculateHeightmapPixelData(texture, true);
  EXPECT_NEAR((*inverse)[2].lightness, 0.0f, 1e-6f);
  EXPECT_NEAR((*inverse)[0].lightness, 1.0f, 1e-6f);
}

TEST_F(HeightmapTest, PixelDataRefusals) {
  EXPECT_FALSE(GeometryModification::CalculateHeightmapPixelData(nullptr, false));
  EXPECT_TRUE(TakeLog(LogType::Error, "Carvix heightmap pixel data - the 2D heightmap texture is null"));
  EXPECT_FALSE(GeometryModification::CalculateHeightmapPixelData(Texture(2, 3, [](int, int) { return 0.0f; }), false));
  EXPECT_TRUE(TakeLog(LogType::Error, "Carvix heightmap pixel data - the 2D heightmap texture 'Bumps' is not in the "
                                      "1:1 ratio. Please provide a heightmap texture with equal dimensions (128x128 "
                                      "recommended)"));
  auto* locked = Texture(2, 2, [](int, int) { return 0.0f; });
  locked->Apply(false, true);
  EXPECT_FALSE(GeometryModification::CalculateHeightmapPixelData(locked, false));
  EXPECT_TRUE(TakeLog(LogType::Error, "Carvix heightmap pixel data - the 2D heightmap texture 'Bumps' is not set to "
                                      "read/write. Select the texture and enable the read/write field"));
}

TEST_F(HeightmapTest, StampMovesVerticesInsideByTheNearestSample) {
  HeightmapAttributes ha;
  // Vertices on the XZ plane; the brush looks down with its preview's x at 90 degrees, so samples lie flat.
  ha.vertices = {{0, 0, 0}, {0.3f, 0, 0}, {2, 0, 0}};
  ha.transRot = VornEngine::Quaternion::identity;
  ha.transSca = Vector3::one;
  ha.brushDir = Vector3::up;
  ha.brushWorldEulerAngles = {90, 0, 0};
  ha.brushSize = 1.0f;
  ha.brushIntens = -0.5f;
  // Samples at x -0.25 (lightness 1) and x 0.25 (lightness 0.5); vertex 0 is equally near both: the earlier wins.
  const std::vector<HeightmapPixelData> samples{{1.0f, {-0.25f, 0, 0}}, {0.5f, {0.25f, 0, 0}}};
  SculptStatus::threadProgress = 0.7f;
  auto result = GeometryModification::StampHeightmap(&ha, &samples);
  ASSERT_TRUE(result);
  EXPECT_NEAR((*result)[0].y, 0.5f, 1e-6f);
  EXPECT_NEAR((*result)[1].y, 0.25f, 1e-6f);
  EXPECT_EQ((*result)[2], ha.vertices[2]);  // outside brushSize / 2
  EXPECT_EQ(SculptStatus::threadProgress, 0.0f);
}

TEST_F(HeightmapTest, StampRefusals) {
  EXPECT_FALSE(GeometryModification::StampHeightmap(nullptr, nullptr));
  EXPECT_TRUE(TakeLog(LogType::Error, "Carvix stamp heightmap - the heightmap attributes are null"));
  HeightmapAttributes ha;
  ha.vertices = {{1, 2, 3}};
  EXPECT_EQ(GeometryModification::StampHeightmap(&ha, nullptr), ha.vertices);
  EXPECT_TRUE(TakeLog(LogType::Error, "Carvix stamp heightmap - the heightmap pixel data list is null"));
  const std::vector<HeightmapPixelData> none;
  EXPECT_EQ(GeometryModification::StampHeightmap(&ha, &none), ha.vertices);
  EXPECT_TRUE(TakeLog(LogType::Error, "Carvix stamp heightmap - the heightmap pixel data list is empty"));
}

}  // namespace
}  // namespace Carvix
