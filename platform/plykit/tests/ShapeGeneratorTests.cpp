/*
 * Builds meshes through ShapeGenerator and measures the result: face and corner counts, edge
 * balance, signed volume, bounding box, normals and UVs. Several tests walk a table of cases, and
 * SCOPED_TRACE names the case that failed. The helpers at the top do the measuring; volume tells
 * the winding only on a closed surface, so it is read together with the edge balance. InfoLog
 * takes over the package's one log sink, so only one may be alive at a time. Expected counts and
 * orders are worked out from the parameters, so a change to a generator's defaults or face order
 * has to be carried into these tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/Log.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeType.h"
#include "platform/plykit/VertexOperations.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;
using P = PivotLocation;

// Collects the package's Info messages for the test's lifetime.
class InfoLog {
 public:
  // The sink captures this, so the object must stay where it was built for as long as messages can
  // arrive. A second InfoLog replaces the first one's sink, and whichever ends first clears it for
  // both.
  InfoLog() {
    Log::SetSink([this](Log::Level level, std::string_view message) {
      if (level == Log::Level::Info) m_messages.emplace_back(message);
    });
  }
  ~InfoLog() { Log::SetSink({}); }
  // Matches a substring, so a test can ask for a parameter's name without fixing the wording of
  // the whole message.
  bool Has(std::string_view text) const {
    for (const std::string& m : m_messages)
      if (m.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  std::vector<std::string> m_messages;
};

// Starts from the first position rather than from zero, which would stretch the box of a mesh
// lying wholly to one side of the origin. The mesh must have at least one vertex, as front() of an
// empty vector is undefined.
Vector3 Min(const PolyMesh& mesh) {
  Vector3 m = mesh.Positions().front();
  for (const Vector3& p : mesh.Positions()) m = Vector3::Min(m, p);
  return m;
}

Vector3 Max(const PolyMesh& mesh) {
  Vector3 m = mesh.Positions().front();
  for (const Vector3& p : mesh.Positions()) m = Vector3::Max(m, p);
  return m;
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The geometric edges (shared groups) not run exactly once each way; none for a closed, consistently wound
// surface in which every edge joins two faces.
int UnbalancedEdges(const PolyMesh& mesh) {
  // Keys are directed: {a, b} and {b, a} are separate entries. Two faces with consistent winding
  // run their common edge in opposite directions and so fill one entry each.
  std::map<std::pair<int, int>, int> runs;
  for (const auto& face : mesh.Faces())
    for (const Edge& e : face->Edges()) {
      int a = mesh.SharedLookup()[e.a], b = mesh.SharedLookup()[e.b];
      // An edge whose ends fall in one shared group has no length and no neighbour to balance it,
      // so it is left out.
      if (a != b) ++runs[{a, b}];
    }
  int unbalanced = 0;
  for (const auto& [edge, count] : runs) {
    const auto back = runs.find({edge.second, edge.first});
    // Adds one for an entry run more than once, without a reverse, or with a reverse not run
    // exactly once. An open border edge adds 1; an edge run once one way and twice the other adds
    // 2, one for each entry.
    unbalanced += count != 1 || back == runs.end() || back->second != 1;
  }
  return unbalanced;
}

// Sums the signed tetrahedra between the origin and each triangle, positive where the triangle's
// normal points away from the origin. For a centred unit cube each triangle gives 0.5 * 1 / 6, and
// its twelve triangles make 1. On an open surface the sum depends on where the origin lies, so it
// means something only for closed ones.
float SignedVolume(const PolyMesh& mesh) {
  float volume = 0;
  const auto& p = mesh.Positions();
  for (const auto& face : mesh.Faces())
    for (size_t t = 0; t + 2 < face->Indexes().size(); t += 3) {
      const Vector3& a = p[face->Indexes()[t]];
      volume += Vector3::Dot(a, Vector3::Cross(p[face->Indexes()[t + 1]] - a, p[face->Indexes()[t + 2]] - a)) / 6;
    }
  return volume;
}

// One row of the shape table. The make function takes the pivot so that the same shape can be
// built twice, once centred and once from its first corner.
struct ShapeCase {
  std::string name;
  std::function<PolyMesh(PivotLocation)> make;
  int faces;
  std::function<int(int)> corners;    // distinct vertices of face f
  std::function<int(int)> smoothing;  // smoothing group of face f
  // False only skips the edge and volume checks; it does not assert that the surface is open.
  bool closed;
  // Empty where the table states no bounding box; the size check is then skipped, while the pivot
  // checks still run.
  std::optional<Vector3> size;
  bool manualUVs = false;
};

std::function<int(int)> Always(int value) {
  return [value](int) { return value; };
}
// Fits shapes that list their walls before their caps: Below(24, 4, 8) gives 4 for faces 0 to 23
// and 8 from face 24 on.
std::function<int(int)> Below(int count, int inside, int outside) {
  return [=](int f) { return f < count ? inside : outside; };
}

// The counts follow from the default parameters. A stair of 6 steps has 12 step faces, 2 sides, a
// back and a bottom, 16 in all, and each side has 2 * 6 + 2 = 14 corners. A cylinder of 8
// divisions and 2 height cuts has 3 rows of 8 walls and 2 caps, 26. A curved stair has 5 faces per
// step and one more, 41 for 8 steps. Two subdivisions turn the sphere's 20 triangles into 20 * 4 *
// 4 = 320.
std::vector<ShapeCase> DefaultShapes() {
  // Nine segments over 180 degrees are 20 degrees each, so no vertex sits at the top: the highest
  // are at 80 and 100 degrees, at 2 * sin(80°), about 1.97 rather than the radius 2.
  float archHeight = 2 * std::sin(80 * 3.14159265f / 180);
  return {
      {"Cube", [](P p) { return ShapeGenerator::Cube(p); }, 6, Always(4), Always(0), true, Vector3{1, 1, 1}},
      {"Stair", [](P p) { return ShapeGenerator::Stair(p); }, 16,
       [](int f) { return f >= 12 && f < 14 ? 14 : 4; }, Always(0), true,
       Vector3{2, 2.5f, 4}},
      {"Stair without sides", [](P p) { return ShapeGenerator::Stair(p, {2, 2.5f, 4}, 6, false); }, 12, Always(4),
       Always(0), false, Vector3{2, 2.5f, 4}},
      // Steps meet their neighbours' walls at T-junctions, so the curved stair is not checked as closed.
      {"CurvedStair", [](P p) { return ShapeGenerator::CurvedStair(p); }, 41, Always(4), Always(0), false,
       std::nullopt},
      {"Prism", [](P p) { return ShapeGenerator::Prism(p); }, 5, Below(3, 4, 3), Always(0), true,
       Vector3{0.75f, 1, 0.8660254f}},
      {"Cylinder", [](P p) { return ShapeGenerator::Cylinder(p); }, 26, Below(24, 4, 8), Below(24, 1, 0), true,
       Vector3{2, 2, 2}},
      {"Plane", [](P p) { return ShapeGenerator::Plane(p); }, 1, Always(4), Always(0), false, Vector3{1, 0, 1}},
      {"Door", [](P p) { return ShapeGenerator::Door(p); }, 22, Always(4), Always(0), true, Vector3{3, 2.5f, 1}},
      // No thickness: the cylinder.
      {"Pipe", [](P p) { return ShapeGenerator::Pipe(p); }, 26, Below(24, 4, 8), Below(24, 1, 0), true,
       Vector3{2, 2, 2}},
      {"Pipe with thickness", [](P p) { return ShapeGenerator::Pipe(p, 1, 2, 0.25f); }, 64, Always(4),
       [](int f) { return f < 24 ? 1 : f < 48 ? 2 : 0; }, true, Vector3{2, 2, 2}},
      {"Cone", [](P p) { return ShapeGenerator::Cone(p); }, 9, Below(8, 3, 8), Below(8, 1, 0), true,
       Vector3{1, 1, 1}},
      {"Arch", [](P p) { return ShapeGenerator::Arch(p); }, 38, Always(4), Always(0), true,
       Vector3{4, archHeight, 1}},
      {"Arch without front", [](P p) { return ShapeGenerator::Arch(p, 90, 2, 1, 1, 4, true, true, false); }, 14,
       Always(4), Always(0), false, std::nullopt},
      {"Sphere", [](P p) { return ShapeGenerator::Sphere(p); }, 320, Always(3), Always(1), true, Vector3{1, 1, 1}},
      {"Sphere unwelded", [](P p) { return ShapeGenerator::Sphere(p, 0.5f, 1, false, true); }, 80, Always(3),
       Always(1), false, Vector3{1, 1, 1}, true},
      {"Torus", [](P p) { return ShapeGenerator::Torus(p); }, 192, Always(4), Always(1), true,
       Vector3{2.6f, 0.6f, 2.6f}, true},
      {"Torus partial", [](P p) { return ShapeGenerator::Torus(p, 6, 4, 1, 0.3f, false, 90, 180, false); }, 24,
       Always(4), Always(0), false, std::nullopt},
  };
}

TEST(ShapeGeneratorTests, EveryShapeKeepsTheRulesOfAGeneratedMesh) {
  for (const ShapeCase& shape : DefaultShapes()) {
    SCOPED_TRACE(shape.name);
    PolyMesh mesh = shape.make(PivotLocation::Center);
    Testing::ExpectValid(mesh);
    // Stops the whole test, later shapes included, because the per-face expectations below are
    // written for exactly this many faces.
    ASSERT_EQ(mesh.FaceCount(), shape.faces);
    for (int f = 0; f < mesh.FaceCount(); ++f) {
      const Face& face = *mesh.Faces()[f];
      EXPECT_EQ(static_cast<int>(face.DistinctIndexes().size()), shape.corners(f)) << "face " << f;
      // A vertex left inside a face, off its outline, would make the outline shorter than the list
      // of distinct vertices.
      EXPECT_EQ(face.OutlineCorners().size(), face.DistinctIndexes().size()) << "face " << f;
      EXPECT_EQ(face.SmoothingGroup(), shape.smoothing(f)) << "face " << f;
      EXPECT_EQ(face.SubmeshIndex(), 0);
      EXPECT_EQ(face.ElementGroup(), 0);
      EXPECT_EQ(face.TextureGroup(), -1);
      EXPECT_EQ(face.Uv(), AutoUnwrapRecord::Tile());
      EXPECT_EQ(face.ManualUV(), shape.manualUVs) << "face " << f;
      // Catches faces collapsed to a line or a point, which the counts above would let through.
      EXPECT_GT(PolygonArea(mesh, face), 0) << "face " << f;
    }
    if (shape.closed) {
      EXPECT_EQ(UnbalancedEdges(mesh), 0);
      EXPECT_GE(SignedVolume(mesh), -1e-5f) << "windings face inward";
    }
    Vector3 lo = Min(mesh), hi = Max(mesh);
    // The centre is that of the bounding box, not the average of the vertices: the prism, 0.75
    // wide, must run from -0.375 to 0.375 although its triangle is not symmetric along x.
    ExpectNear((lo + hi) * 0.5f, Vector3::zero, 1e-5f, "centre pivot");
    if (shape.size) ExpectNear(hi - lo, *shape.size, 1e-4f, "bounding box");
    PolyMesh corner = shape.make(PivotLocation::FirstCorner);
    // With the lowest corner at the origin, the highest corner equals the size, so the next check
    // compares the two pivots without needing an expected size from the table.
    ExpectNear(Min(corner), Vector3::zero, 1e-5f, "first-corner pivot");
    ExpectNear(Max(corner), hi - lo, 1e-4f, "first-corner size");

    // The shape path welds every corner at 0.0001; that keeps the faces.
    std::vector<int> all(mesh.VertexCount());
    for (int v = 0; v < mesh.VertexCount(); ++v) all[v] = v;
    // Changes the mesh in place, so it comes after every measurement. A lower face count
    // afterwards would mean that the tolerance had merged corners of one face.
    WeldVertices(mesh, all, 0.0001f);
    EXPECT_EQ(mesh.FaceCount(), shape.faces);
  }
}

TEST(ShapeGeneratorTests, ThickWallsAndSolidsFaceOutward) {
  // A positive volume with balanced edges means outward windings; volumes near the shapes' own confirm it.
  EXPECT_NEAR(SignedVolume(ShapeGenerator::Cube(P::Center, {1, 2, 3})), 6, 1e-4f);
  // Two steps in a unit box: the front half is 0.5 high and the back half 1 high, so 0.5 * 0.5 +
  // 0.5 * 1 = 0.75.
  EXPECT_NEAR(SignedVolume(ShapeGenerator::Stair(P::Center, {1, 1, 1}, 2)), 0.75f, 1e-5f);
  // The full 3 x 2.5 front less the opening, at depth 1. Legs of 0.75 leave 3 - 2 * 0.75 = 1.5 of
  // width, and a ledge of 0.5 leaves 2 of height, so the volume is 7.5 - 3 = 4.5.
  EXPECT_NEAR(SignedVolume(ShapeGenerator::Door()), 3 * 2.5f - 1.5f * 2, 1e-4f);
  // With 64 sides the polygon's area falls short of the circle's by about 0.16 percent, some 0.004
  // here, which the tolerance of 0.01 covers.
  float pipe = SignedVolume(ShapeGenerator::Pipe(P::Center, 1, 1, 0.5f, 64, 0));
  EXPECT_NEAR(pipe, 3.14159f * (1 - 0.25f), 0.01f);
  // The torus formula 2 * pi² * R * r² with R = 1 and r = 0.3. The default 12 by 16 grid would
  // fall short by about 0.13, so a finer one is needed for this tolerance.
  EXPECT_NEAR(SignedVolume(ShapeGenerator::Torus(P::Center, 48, 64)), 2 * 3.14159f * 3.14159f * 0.09f, 0.01f);
}

// Each face's normal against the direction it must face, per generator; directions in face order.
TEST(ShapeGeneratorTests, FacesComeInTheContractOrder) {
  Vector3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
  struct OrderCase {
    const char* name;
    PolyMesh mesh;
    std::vector<Vector3> normals;
  };
  // The stair lists each step's riser and tread in turn, then both sides, the back and the bottom.
  // Two steps put the sides at faces 4 and 5; six steps put them at 12 and 13, which is where
  // DefaultShapes expects the many-cornered faces.
  std::vector<OrderCase> cases = {
      {"cube", ShapeGenerator::Cube(), {-Z, Z, Y, -Y, -X, X}},
      {"stair", ShapeGenerator::Stair(P::Center, {2, 2, 2}, 2), {-Z, Y, -Z, Y, -X, X, Z, -Y}},
      {"door", ShapeGenerator::Door(),
       {-Z, -Z, -Z, -Z, -Z, Z, Z, Z, Z, Z, Y, Y, Y, -X, -X, X, X, X, -X, -Y, -Y, -Y}},
      {"arch", ShapeGenerator::Arch(P::Center, 90, 2, 1, 1, 1), {{-1, -1, 0}, {1, 1, 0}, -Z, Z, -Y, -X}},
      {"curved stair", ShapeGenerator::CurvedStair(P::Center, 1, 1, 1, 90, 1),
       {-X, Y, {-0.7071f, 0, -0.7071f}, {0.7071f, 0, 0.7071f}, -Y, -Z}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.normals.size(), static_cast<size_t>(c.mesh.FaceCount()));
    // For a unit direction 0.7 allows about 45 degrees of slant; a face at right angles gives 0
    // and one turned inside out -1. The arch's diagonal directions are not normalised, so its
    // slanted faces score about 1.41.
    for (size_t f = 0; f < c.normals.size(); ++f)
      EXPECT_GT(Vector3::Dot(FaceNormal(c.mesh, *c.mesh.Faces()[f]), c.normals[f]), 0.7f) << "face " << f;
  }
}

TEST(ShapeGeneratorTests, CubeCornersRunLowerLeftUpperLeftUpperRightLowerRight) {
  // Corners at exactly 0 and 2 can be represented in floating point, so the positions below are
  // compared without a tolerance.
  PolyMesh cube = ShapeGenerator::Cube(P::FirstCorner, {2, 2, 2});
  // Each face owns four consecutive vertices and is split along the diagonal from lower left to
  // upper right: face 1 is 4, 5, 6 and 4, 6, 7.
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(cube.Faces()[k]->Indexes(), (std::vector<int>{4 * k, 4 * k + 1, 4 * k + 2, 4 * k, 4 * k + 2, 4 * k + 3}));
  // The -Z face seen from outside (from -Z, +X to the right).
  std::vector<Vector3> front(cube.Positions().begin(), cube.Positions().begin() + 4);
  EXPECT_EQ(front, (std::vector<Vector3>{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}));
}

TEST(ShapeGeneratorTests, RowsAndRingsRunBottomFirstAndColumnByColumn) {
  PolyMesh cylinder = ShapeGenerator::Cylinder(P::Center, 4, 1, 3, 2);
  // Two height cuts divide the height of 3 into rows centred at -1, 0 and 1. The integer division
  // f / 4 gives the row: face 3 is in row 0, face 5 in row 1 and face 11 in row 2.
  for (int f = 0; f < 12; ++f) {
    float y = FaceCenter(cylinder, *cylinder.Faces()[f]).y;
    EXPECT_NEAR(y, -1 + (f / 4), 1e-5f) << "face " << f;
  }
  EXPECT_GT(FaceNormal(cylinder, *cylinder.Faces()[12]).y, 0.99f);
  EXPECT_LT(FaceNormal(cylinder, *cylinder.Faces()[13]).y, -0.99f);

  PolyMesh pipe = ShapeGenerator::Pipe(P::Center, 1, 2, 0.5f, 4, 0);
  for (int f = 0; f < 8; ++f) {
    Vector3 center = FaceCenter(pipe, *pipe.Faces()[f]);
    // The pipe is centred on the y axis, so a wall's centre without its height points straight out
    // from the axis. The outer ring's normals agree with it and the inner ring's oppose it.
    Vector3 radial{center.x, 0, center.z};
    EXPECT_EQ(Vector3::Dot(FaceNormal(pipe, *pipe.Faces()[f]), radial) > 0, f < 4) << "face " << f;
  }

  // Column by column with grid UVs: face c * rows + r starts at (c / columns, r / rows).
  PolyMesh torus = ShapeGenerator::Torus(P::Center, 4, 8);
  // Column 2, row 3 of a grid with 4 rows and 8 columns, which is face 11. It is the last row, so
  // its upper v has to be 1 and not wrap round to 0.
  const Face& face = *torus.Faces()[2 * 4 + 3];
  std::vector<Vector2> uvs;
  for (int v : face.DistinctIndexes()) uvs.push_back(torus.Textures()[v]);
  EXPECT_EQ(uvs[0], (Vector2{2.0f / 8, 3.0f / 4}));
  Vector2 max = uvs[0];
  for (const Vector2& uv : uvs) max = Vector2::Max(max, uv);
  EXPECT_EQ(max, (Vector2{3.0f / 8, 1}));
}

TEST(ShapeGeneratorTests, PlanesFaceTheirAxisRowByRow) {
  struct AxisCase {
    Axis axis;
    Vector3 normal, size;
  };
  for (const AxisCase& c : std::vector<AxisCase>{{Axis::Up, {0, 1, 0}, {2, 0, 3}},
                                                 {Axis::Down, {0, -1, 0}, {2, 0, 3}},
                                                 {Axis::Forward, {0, 0, 1}, {2, 3, 0}},
                                                 {Axis::Backward, {0, 0, -1}, {2, 3, 0}},
                                                 {Axis::Right, {1, 0, 0}, {0, 3, 2}},
                                                 {Axis::Left, {-1, 0, 0}, {0, 3, 2}}}) {
    SCOPED_TRACE(static_cast<int>(c.axis));
    // Width 2 with one cut and height 3 with two cuts give 2 columns and 3 rows of unit squares,
    // which is why neighbouring centres lie exactly 1 apart.
    PolyMesh plane = ShapeGenerator::Plane(P::FirstCorner, 2, 3, 1, 2, c.axis);
    ASSERT_EQ(plane.FaceCount(), 6);
    for (const auto& face : plane.Faces()) ExpectNear(FaceNormal(plane, *face), c.normal, 1e-6f, "normal");
    ExpectNear(Max(plane), c.size, 1e-6f, "size");
    // Faces 0 and 1 sit side by side along the width, face 2 one row up the height.
    Vector3 first = FaceCenter(plane, *plane.Faces()[0]);
    Vector3 along = FaceCenter(plane, *plane.Faces()[1]) - first;
    Vector3 up = FaceCenter(plane, *plane.Faces()[2]) - first;
    EXPECT_NEAR(along.Magnitude(), 1, 1e-6f);
    EXPECT_NEAR(up.Magnitude(), 1, 1e-6f);
    // The size holds 2 on the width's axis and 3 on the height's. A unit step along the width
    // gives 2, one along the height would give 3, and one running backwards -2.
    EXPECT_NEAR(Vector3::Dot(along, c.size), 2, 1e-6f) << "the width runs along its axis";
  }
}

TEST(ShapeGeneratorTests, SphereSplitsAndUnwrapsAsAsked) {
  // Each subdivision turns a triangle into four, so three make 20 * 64 = 1280. A closed triangle
  // surface has F / 2 + 2 distinct points, here 640 + 2, which is the group count expected below.
  PolyMesh sphere = ShapeGenerator::Sphere(P::Center, 2, 3);
  EXPECT_EQ(sphere.FaceCount(), 20 * 64);
  for (const Vector3& p : sphere.Positions()) EXPECT_NEAR(p.Magnitude(), 2, 1e-5f);
  // Welded: every corner shares its group with the corners of the neighbouring triangles.
  EXPECT_EQ(static_cast<int>(sphere.SharedVertices().size()), 10 * 64 + 2);

  PolyMesh unwelded = ShapeGenerator::Sphere(P::Center, 1, 1, false, true);
  // Unwelded means one shared group per vertex, even where corners of neighbouring triangles
  // coincide.
  EXPECT_EQ(static_cast<int>(unwelded.SharedVertices().size()), unwelded.VertexCount());
  for (const auto& face : unwelded.Faces()) {
    float lo = 2, hi = -1;
    for (int v : face->DistinctIndexes()) {
      const Vector3& p = unwelded.Positions()[v];
      Vector2 uv = unwelded.Textures()[v];
      lo = std::min(lo, uv.x), hi = std::max(hi, uv.x);
      // On a sphere of radius 1, y is the sine of the latitude, so v runs from 0 at the bottom
      // pole through 0.5 at the equator to 1 at the top. Another radius would need p.y divided by
      // it first.
      EXPECT_NEAR(uv.y, 0.5f + std::asin(p.y) / 3.14159265f, 1e-5f);
    }
    // Corners at u 0.95 and 0.05 are neighbours across the seam but 0.9 apart as numbers. Moved on
    // by a whole turn to 1.05, the second is only 0.1 away.
    EXPECT_LT(hi - lo, 0.5f) << "a face across the seam keeps its u values together";
  }
}

TEST(ShapeGeneratorTests, CountsTooSmallForASolidAreRaisedAndLogged) {
  struct RaiseCase {
    const char* name;
    std::function<PolyMesh()> make;
    int faces;
    const char* parameter;
  };
  // The face counts show the value each number is raised to. Three sides give the prism and the
  // cylinder 3 walls and 2 caps, 5; the pipe 3 outer, 3 inner and 6 ring faces, 12; the torus 3 x
  // 3 = 9. One step gives either stair 6 faces.
  std::vector<RaiseCase> cases = {
      {"stair", [] { return ShapeGenerator::Stair(P::Center, {1, 1, 1}, 0); }, 6, "steps"},
      {"curved stair", [] { return ShapeGenerator::CurvedStair(P::Center, 1, 1, 1, 90, -3); }, 6, "steps"},
      {"prism", [] { return ShapeGenerator::Prism(P::Center, {1, 1, 1}, 2); }, 5, "sides"},
      // The pipe routing hands the cylinder one division.
      {"cylinder", [] { return ShapeGenerator::Cylinder(P::Center, 1, 1, 2, 0); }, 5, "axisDivisions"},
      {"cylinder cuts", [] { return ShapeGenerator::Cylinder(P::Center, 4, 1, 2, -1); }, 6, "heightCuts"},
      {"plane", [] { return ShapeGenerator::Plane(P::Center, 1, 1, -1, 0); }, 1, "widthCuts"},
      {"pipe", [] { return ShapeGenerator::Pipe(P::Center, 1, 2, 0.1f, 2, 0); }, 12, "subdivAxis"},
      {"cone", [] { return ShapeGenerator::Cone(P::Center, 1, 1, 1); }, 4, "subdivAxis"},
      {"arch cuts", [] { return ShapeGenerator::Arch(P::Center, 90, 2, 1, 1, 0); }, 6, "radialCuts"},
      {"sphere", [] { return ShapeGenerator::Sphere(P::Center, 1, -1); }, 20, "subdivisions"},
      {"torus", [] { return ShapeGenerator::Torus(P::Center, 1, 2); }, 9, "rows"},
  };
  for (const RaiseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh log for each case, in place before the mesh is made, so that a message from an
    // earlier case cannot satisfy this one.
    InfoLog log;
    PolyMesh mesh = c.make();
    EXPECT_EQ(mesh.FaceCount(), c.faces);
    EXPECT_TRUE(log.Has(c.parameter));
    Testing::ExpectValid(mesh);
  }

  // Created only after the loop, because each log in the loop clears the shared sink when it ends
  // and would have cut this one off.
  InfoLog log;
  // Partial circles keep a single segment; nothing is raised.
  EXPECT_EQ(ShapeGenerator::Torus(P::Center, 1, 1, 1, 0.3f, true, 90, 90).FaceCount(), 1);
  // Asked before the arch and the pipe are built, as this log keeps collecting and their messages
  // would count too.
  EXPECT_FALSE(log.Has("raised"));
  // A zero arch angle would make faces without area.
  PolyMesh arch = ShapeGenerator::Arch(P::Center, 0, 2, 1, 1, 1);
  EXPECT_TRUE(log.Has("angle"));
  for (const auto& face : arch.Faces()) EXPECT_GT(PolygonArea(arch, *face), 0);
  // A pipe thicker than its radius is clamped to a solid cylinder, closed and without an inner wall on the axis.
  PolyMesh pipe = ShapeGenerator::Pipe(P::Center, 1, 2, 5, 8, 0);
  EXPECT_TRUE(log.Has("thickness"));
  // The two generators take their arguments in different orders: the pipe has radius, height,
  // thickness, divisions and cuts, the cylinder divisions, radius, height and cuts. Both calls
  // describe 8 sides, radius 1 and height 2.
  EXPECT_NEAR(SignedVolume(pipe), SignedVolume(ShapeGenerator::Cylinder(P::Center, 8, 1, 2, 0)), 1e-4f);
  EXPECT_EQ(UnbalancedEdges(pipe), 0);
  for (const auto& face : pipe.Faces()) EXPECT_GT(PolygonArea(pipe, *face), 0);
}

TEST(ShapeGeneratorTests, BadSizesThrowNamingTheParameter) {
  // NaN compares false with every number, so a check written as size <= 0 would let it through,
  // and infinity passes such a check as well. Both need a test of their own in the generators.
  float nan = std::nanf("");
  float inf = std::numeric_limits<float>::infinity();
  struct ErrorCase {
    std::function<void()> make;
    const char* parameter;
  };
  // Some values are refused at the limit itself: two legs of 1.5 use up the door's whole width of
  // 3, and a ledge of 2.5 its whole height, leaving no opening.
  std::vector<ErrorCase> cases = {
      {[] { ShapeGenerator::Cube(P::Center, {1, 0, 1}); }, "size.y"},
      {[&] { ShapeGenerator::Stair(P::Center, {nan, 1, 1}); }, "size.x"},
      {[] { ShapeGenerator::CurvedStair(P::Center, 2, 2, -1); }, "innerRadius"},
      {[] { ShapeGenerator::CurvedStair(P::Center, 2, 2, 2, 0); }, "circumference"},
      {[&] { ShapeGenerator::Prism(P::Center, {1, 1, inf}); }, "size.z"},
      {[] { ShapeGenerator::Cylinder(P::Center, 8, 0); }, "radius"},
      {[] { ShapeGenerator::Plane(P::Center, 1, -2); }, "height"},
      {[] { ShapeGenerator::Door(P::Center, 3, 2.5f, 0.5f, 1.5f); }, "legWidth"},
      {[] { ShapeGenerator::Door(P::Center, 3, 2.5f, 2.5f); }, "ledgeHeight"},
      {[] { ShapeGenerator::Door(P::Center, 3, 2.5f, 0.5f, 0.75f, 0); }, "depth"},
      {[&] { ShapeGenerator::Pipe(P::Center, 1, 2, nan); }, "thickness"},
      {[] { ShapeGenerator::Cone(P::Center, 1, 0); }, "height"},
      {[&] { ShapeGenerator::Arch(P::Center, inf); }, "angle"},
      {[] { ShapeGenerator::Arch(P::Center, 180, 2, 0); }, "width"},
      {[] { ShapeGenerator::Sphere(P::Center, 0); }, "radius"},
      {[] { ShapeGenerator::Torus(P::Center, 12, 16, 1, -0.3f); }, "outerRadius"},
      {[] { ShapeGenerator::Torus(P::Center, 12, 16, 1, 0.3f, true, 360, 0); }, "verticalCircumference"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.parameter);
    try {
      c.make();
      // Reached only when nothing was thrown. It does not end the test, so the remaining cases
      // still run.
      ADD_FAILURE() << "no exception";
    } catch (const VornEngine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), c.parameter);
    }
  }
}

// The options routine passes its defaults in this order; they must give the generators' own defaults.
TEST(ShapeGeneratorTests, OptionDefaultsInTheirOrderReproduceTheDefaultShapes) {
  // Compares positions exactly, which holds because equal arguments go through the same
  // arithmetic. Smoothing groups and UVs are not compared, so a default that affects only those
  // needs its own expectation.
  auto same = [](const PolyMesh& a, const PolyMesh& b) {
    return a.Positions() == b.Positions() && a.FaceCount() == b.FaceCount();
  };
  EXPECT_TRUE(same(ShapeGenerator::Cube(P::Center, {1, 1, 1}), ShapeGenerator::Cube()));
  EXPECT_TRUE(same(ShapeGenerator::Stair(P::Center, {2, 2.5f, 4}, 6, true), ShapeGenerator::Stair()));
  EXPECT_TRUE(same(ShapeGenerator::CurvedStair(P::Center, 2, 2.5f, 2, 180, 8, true), ShapeGenerator::CurvedStair()));
  EXPECT_TRUE(same(ShapeGenerator::Prism(P::Center, {1, 1, 1}, 3), ShapeGenerator::Prism()));
  EXPECT_TRUE(same(ShapeGenerator::Cylinder(P::Center, 8, 1, 2, 2, -1), ShapeGenerator::Cylinder()));
  EXPECT_TRUE(same(ShapeGenerator::Plane(P::Center, 1, 1, 0, 0, Axis::Up), ShapeGenerator::Plane()));
  EXPECT_TRUE(same(ShapeGenerator::Door(P::Center, 3, 2.5f, 0.5f, 0.75f, 1), ShapeGenerator::Door()));
  EXPECT_TRUE(same(ShapeGenerator::Pipe(P::Center, 1, 2, 0, 8, 2), ShapeGenerator::Pipe()));
  EXPECT_TRUE(same(ShapeGenerator::Cone(P::Center, 0.5f, 1, 8), ShapeGenerator::Cone()));
  EXPECT_TRUE(same(ShapeGenerator::Arch(P::Center, 180, 2, 1, 1, 9, true, true, true, true, true),
                   ShapeGenerator::Arch()));
  EXPECT_TRUE(same(ShapeGenerator::Sphere(P::Center, 0.5f, 2, true, false), ShapeGenerator::Sphere()));
  EXPECT_TRUE(same(ShapeGenerator::Torus(P::Center, 12, 16, 1, 0.3f, true, 360, 360, true), ShapeGenerator::Torus()));
  // A cylinder's own smoothing value goes to its sides.
  EXPECT_EQ(ShapeGenerator::Cylinder(P::Center, 8, 1, 2, 2, 5).Faces()[0]->SmoothingGroup(), 5);
}

TEST(ShapeTypeTests, NamesFollowTheEnumerationAndNumbersOtherwise) {
  // An entry's place is its enumeration value, so Sprite holds 9 and Torus 12. Inserting a name in
  // the middle would shift the number of each shape after it.
  const char* names[] = {"Cube", "Stair", "CurvedStair", "Prism", "Cylinder", "Plane", "Door",
                         "Pipe", "Cone",  "Sprite",      "Arch",  "Sphere",   "Torus"};
  for (int k = 0; k <= 12; ++k) EXPECT_EQ(ShapeTypeName(k), names[k]);
  EXPECT_EQ(ShapeTypeName(static_cast<int>(ShapeType::Torus)), "Torus");
  // The first number past the end and the first below zero come back as their decimal text.
  EXPECT_EQ(ShapeTypeName(13), "13");
  EXPECT_EQ(ShapeTypeName(-1), "-1");
}

}  // namespace
}  // namespace Plykit
