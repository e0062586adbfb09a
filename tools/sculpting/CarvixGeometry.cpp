/*
 * Builds plane, cube, sphere, torus and cone meshes. Each GetPrimitive clamps its counts, fills an
 * Arrays with vertices, one UV per vertex in the same order, and triangle indexes, then hands it
 * to Build, which creates the mesh and derives its normals and bounds. Positions are repeated
 * where a UV or a normal has to break, as along texture seams and cube edges. The index arithmetic
 * relies on the exact order in which the vertices were pushed, so the two must change together.
 */
#include "tools/sculpting/CarvixGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Mesh.h"

namespace Carvix::Geometry {

using VornEngine::Mesh;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr int kMaxCount = 200;
constexpr float kTwoPi = 6.2831855f;
constexpr float kDegToRad = 0.017453292f;
// The highest index of the small format, so 65,536 vertices still fit: a cube with 104 points a
// side has 64,896 and stays small, one with 105 has 66,150 and does not.
constexpr int kLargestUInt16Index = 65535;

// Counts points per side, not cells. Two is the least that makes a cell, and Centred divides by r
// - 1, so 1 must not get through: 0 gives 2, 3 stays 3 and 500 gives 200.
int ClampGrid(int resolution) { return resolution < 3 ? 2 : std::min(resolution, kMaxCount); }
// Three steps are the fewest that go round an area.
int ClampRound(int divisions) { return divisions < 4 ? 3 : std::min(divisions, kMaxCount); }

struct Arrays {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Vector2> uvs;
  void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
};

Mesh* Build(const std::string& name, Arrays arrays) {
  Mesh* mesh = Mesh::Create();
  mesh->SetName(name);
  // A 200 × 200 cube has six times 40,000 vertices, beyond the small index format.
  if (static_cast<int>(arrays.vertices.size()) > kLargestUInt16Index + 1) {
    mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  }
  mesh->SetVertices(std::move(arrays.vertices));
  mesh->SetTriangles(std::move(arrays.triangles));
  mesh->SetUv(arrays.uvs);
  mesh->RecalculateNormals();
  // Only collapsed triangles (a size of 0, a cone's pointed top, the poles) leave a vertex without a direction.
  std::vector<Vector3> normals = mesh->Normals();
  bool collapsed = false;
  for (Vector3& normal : normals) {
    // A usable normal has a squared length near 1 and a missing one near 0, so a threshold halfway
    // needs no exact comparison.
    if (normal.SqrMagnitude() < 0.5f) {
      normal = Vector3::up;
      collapsed = true;
    }
  }
  if (collapsed) mesh->SetNormals(std::move(normals));
  mesh->RecalculateBounds();
  return mesh;
}

// -0.5 to 0.5 across r grid steps.
float Centred(int i, int r) { return static_cast<float>(i) / static_cast<float>(r - 1) - 0.5f; }
float Fraction(int i, int n) { return static_cast<float>(i) / static_cast<float>(n); }

// An r × r grid whose cell c (its first corner) takes the two triangles `cell` names; `at` places row i, column j.
template <class Place, class Cell>
void Grid(Arrays& arrays, int r, Place at, Cell cell) {
  // Lets several grids share one Arrays, as the cube's six faces do.
  const int offset = static_cast<int>(arrays.vertices.size());
  for (int i = 0; i < r; ++i) {
    for (int j = 0; j < r; ++j) {
      arrays.vertices.push_back(at(Centred(i, r), Centred(j, r)));
      arrays.uvs.push_back({Fraction(j, r - 1), Fraction(i, r - 1)});
    }
  }
  // The extra k / (r - 1) steps over the last point of each row, which starts no cell: with r = 3
  // the cells 0, 1, 2, 3 begin at points 0, 1, 3, 4.
  for (int k = 0; k < (r - 1) * (r - 1); ++k) cell(offset + k + k / (r - 1));
}

}  // namespace

Mesh* CarvixGeometry_Plane::GetPrimitive(int resolution, float length, float width, const std::string& meshName) {
  const int r = ClampGrid(resolution);
  Arrays arrays;
  Grid(
      arrays, r, [&](float a, float b) { return Vector3{b * width, 0.0f, a * length}; },
      [&](int c) {
        // Columns run along x and rows along z, so in this corner order the cross product of a
        // triangle's edges points up; swapping two corners would turn the plane over.
        arrays.Triangle(c + r, c + 1, c);
        arrays.Triangle(c + r, c + r + 1, c + 1);
      });
  return Build(meshName, std::move(arrays));
}

Mesh* CarvixGeometry_Cube::GetPrimitive(int resolution, float length, float width, float height,
                                        const std::string& meshName) {
  const int r = ClampGrid(resolution);
  const float hl = length / 2, hw = width / 2, hh = height / 2;
  Arrays arrays;
  // Faces 0, 1 and 4 wind one way, 2, 3 and 5 the other, so that every face looks outwards.
  auto forward = [&](int c) {
    arrays.Triangle(c + 1, c, c + r);
    arrays.Triangle(c + r, c + r + 1, c + 1);
  };
  auto backward = [&](int c) {
    arrays.Triangle(c + r, c, c + 1);
    arrays.Triangle(c + 1, c + r + 1, c + r);
  };
  // Each face adds its own r * r points, even along shared edges, so normals are not averaged
  // round the corners. The smallest cube has 24 vertices and 12 triangles.
  Grid(arrays, r, [&](float a, float b) { return Vector3{b * width, a * height, -hl}; }, forward);
  Grid(arrays, r, [&](float a, float b) { return Vector3{hw, a * height, b * length}; }, forward);
  Grid(arrays, r, [&](float a, float b) { return Vector3{b * width, a * height, hl}; }, backward);
  Grid(arrays, r, [&](float a, float b) { return Vector3{-hw, a * height, b * length}; }, backward);
  Grid(arrays, r, [&](float a, float b) { return Vector3{b * width, hh, a * length}; }, forward);
  Grid(arrays, r, [&](float a, float b) { return Vector3{b * width, -hh, a * length}; }, backward);
  return Build(meshName, std::move(arrays));
}

Mesh* CarvixGeometry_Sphere::GetPrimitive(int segments, int stack, float radius, float slicesMax, float verticalMax,
                                          const std::string& meshName) {
  const int s = ClampRound(segments), t = ClampRound(stack);
  // The spans are in degrees: 360 over 12 segments makes steps of 30 degrees, and a smaller span
  // leaves the surface open.
  const float dh = slicesMax * kDegToRad / static_cast<float>(s);
  const float dv = verticalMax * kDegToRad / static_cast<float>(t);
  Arrays arrays;
  for (int i = 0; i <= t; ++i) {
    const float theta = dv * static_cast<float>(i);
    // Runs to s inclusive: on a full turn the last column lies on the first but carries u = 1
    // instead of 0, so the texture does not run backwards across the final segment.
    for (int j = 0; j <= s; ++j) {
      const float phi = dh * static_cast<float>(j);
      arrays.vertices.push_back({std::sin(theta) * radius * std::cos(phi), std::cos(theta) * radius,
                                 std::sin(theta) * radius * std::sin(phi)});
      // The step's own fraction: a span of 0 would divide by zero.
      arrays.uvs.push_back({Fraction(j, s), 1.0f - Fraction(i, t)});
    }
  }
  for (int i = 0; i < t; ++i) {
    // First vertices of this ring and the next, each ring being s + 1 long: with s = 4 the rings
    // start at 0, 5, 10.
    const int a = i * (s + 1), b = a + s + 1;
    for (int j = 0; j < s; ++j) {
      // On the first ring a + j and a + j + 1 are both the pole, so this triangle has no area
      // there. Vertex 0 is in no other triangle and depends on Build for its normal.
      arrays.Triangle(a + j, a + j + 1, b + j);
      arrays.Triangle(b + j, a + j + 1, b + j + 1);
    }
  }
  return Build(meshName, std::move(arrays));
}

Mesh* CarvixGeometry_Torus::GetPrimitive(int segments, int stack, float radius, float thickness,
                                         const std::string& meshName) {
  const int s = ClampRound(segments), t = ClampRound(stack);
  Arrays arrays;
  for (int i = 0; i <= s; ++i) {
    // The last ring and step close exactly onto the first.
    const float alpha = i == s ? 0.0f : Fraction(i, s) * kTwoPi;
    for (int j = 0; j <= t; ++j) {
      const float beta = j == t ? 0.0f : Fraction(j, t) * kTwoPi;
      // The radius reaches to the middle of the tube and thickness is the tube's own radius: 1 and
      // 0.25 give an outer edge at 1.25 and an inner one at 0.75.
      const float ring = radius + thickness * std::sin(beta);
      arrays.vertices.push_back({ring * std::cos(alpha), thickness * std::cos(beta), ring * std::sin(alpha)});
      arrays.uvs.push_back({Fraction(i, s), Fraction(j, t)});
    }
  }
  for (int i = 0; i < s; ++i) {
    const int a = i * (t + 1);
    for (int j = 0; j < t; ++j) {
      // The same step on the next ring. With t = 3 each ring holds 4 vertices, so step 2 of ring 0
      // is vertex 2 and its partner is vertex 6.
      const int d = (i + 1) * (t + 1) + j;
      arrays.Triangle(a + j, d, d + 1);
      arrays.Triangle(a + j, d + 1, a + j + 1);
    }
  }
  return Build(meshName, std::move(arrays));
}

Mesh* CarvixGeometry_Cone::GetPrimitive(int resolution, float height, float topRadius, float botRadius,
                                        const std::string& meshName) {
  const int r = ClampRound(resolution);
  const float top = height / 2, bottom = -height / 2;
  auto ring = [&](int k, float radius, float y) {
    const float theta = Fraction(k, r) * kTwoPi;
    return Vector3{std::cos(theta) * radius, y, std::sin(theta) * radius};
  };
  auto capUV = [&](int k) {
    const float theta = Fraction(k, r) * kTwoPi;
    return Vector2{0.5f + 0.5f * std::cos(theta), 0.5f + 0.5f * std::sin(theta)};
  };
  Arrays arrays;
  auto add = [&](Vector3 position, Vector2 uv) {
    arrays.vertices.push_back(position);
    arrays.uvs.push_back(uv);
  };
  // The triangles below count on this layout: bottom centre 0, bottom rim 1 to r, top centre r +
  // 1, top rim r + 2 to 2r + 1, then top and bottom pairs for the side. With r = 3 the side starts
  // at 8 and there are 16 vertices.
  add({0, bottom, 0}, {0.5f, 0.5f});
  for (int k = 1; k <= r; ++k) add(ring(k, botRadius, bottom), capUV(k));
  add({0, top, 0}, {0.5f, 0.5f});
  for (int k = 1; k <= r; ++k) add(ring(k, topRadius, top), capUV(k));
  for (int k = 0; k < r; ++k) {
    add(ring(k, topRadius, top), {Fraction(k, r), 1});
    add(ring(k, botRadius, bottom), {Fraction(k, r), 0});
  }
  // A closing pair at the position of step 0 but with u = 1, so the last side panel has its own
  // texture edge.
  add(ring(0, topRadius, top), {1, 1});
  add(ring(0, botRadius, bottom), {1, 0});

  for (int k = 1; k < r; ++k) arrays.Triangle(0, k, k + 1);
  // The rims do not repeat their first vertex, so each cap needs one more triangle from its last
  // rim vertex to its first.
  arrays.Triangle(0, r, 1);
  // Winds opposite to the bottom cap so that it faces up: with r = 3 the top cap is (6, 5, 4), (7,
  // 6, 4) and (5, 7, 4).
  for (int g = r + 3; g <= 2 * r + 1; ++g) arrays.Triangle(g, g - 1, r + 1);
  arrays.Triangle(r + 2, 2 * r + 1, r + 1);
  for (int k = 0; k < r; ++k) {
    // No wrap-round is needed: for k = r - 1, nt is 4r + 2, the top of the closing pair.
    const int t = 2 * r + 2 + 2 * k, b = t + 1, nt = t + 2, nb = t + 3;
    // With a top radius of 0, nt and t coincide and this triangle has no area; the other one alone
    // fills the panel.
    arrays.Triangle(nt, b, t);
    arrays.Triangle(nt, nb, b);
  }
  return Build(meshName, std::move(arrays));
}

}  // namespace Carvix::Geometry
