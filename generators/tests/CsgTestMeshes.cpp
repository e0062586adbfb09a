/*
 * Builds closed test solids and boils meshes down to single figures a test can compare. Both
 * makers fill plain vertex and index lists first and hand them to a new Mesh at the end, wound so
 * that SignedVolume comes out positive. The measures leave the mesh unchanged and share no state.
 * IsClosed passes an inside-out surface, so a test needs SignedVolume beside it.
 */
#include "generators/tests/CsgTestMeshes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "platform/engine/Vector2.h"

namespace Tavrin::Testing {

using VornEngine::Mesh;
using VornEngine::Vector2;
using VornEngine::Vector3;

Mesh* MakeCubeMesh(float side, const Vector3& centre) {
  // Each side's normal with two axes whose cross product is that normal.
  const Vector3 axes[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                              {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                              {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  const float h = side / 2.0f;
  for (const auto& a : axes) {
    const Vector3 c = centre + a[0] * h;
    const int base = static_cast<int>(vertices.size());
    // The corners run counter-clockwise seen from outside. Each coordinate gets h added or
    // subtracted just once, so the three sides meeting at a corner compute equal floats and
    // IsClosed can weld them.
    vertices.push_back(c - a[1] * h - a[2] * h);
    vertices.push_back(c + a[1] * h - a[2] * h);
    vertices.push_back(c + a[1] * h + a[2] * h);
    vertices.push_back(c - a[1] * h + a[2] * h);
    uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  Mesh* mesh = Mesh::Create();
  mesh->SetName("Cube");
  mesh->SetVertices(vertices);
  mesh->SetUv(uvs);
  mesh->SetTriangles(triangles, 0);
  return mesh;
}

Mesh* MakeSphereMesh(int segments, float radius) {
  const int bands = segments;
  const float pi = 3.14159265358979f;
  std::vector<Vector3> vertices{{0, radius, 0}};
  for (int b = 1; b < bands; ++b) {
    const float theta = pi * static_cast<float>(b) / static_cast<float>(bands);
    for (int s = 0; s < segments; ++s) {
      const float phi = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
      vertices.push_back({radius * std::sin(theta) * std::cos(phi), radius * std::cos(theta),
                          radius * std::sin(theta) * std::sin(phi)});
    }
  }
  vertices.push_back({0, -radius, 0});
  const int bottom = static_cast<int>(vertices.size()) - 1;
  // Maps band b, counted from 1 below the top pole, and step s to a vertex. The modulo reuses the
  // ring's first vertex at the seam: with 4 segments, ring(2, 4) is 1 + 4 + 0 = 5. A closed sphere
  // needs at least 3 segments.
  auto ring = [&](int b, int s) { return 1 + (b - 1) * segments + (s % segments); };
  std::vector<int> triangles;
  for (int s = 0; s < segments; ++s) triangles.insert(triangles.end(), {0, ring(1, s + 1), ring(1, s)});
  for (int b = 1; b < bands - 1; ++b) {
    for (int s = 0; s < segments; ++s) {
      triangles.insert(triangles.end(), {ring(b, s), ring(b, s + 1), ring(b + 1, s + 1)});
      triangles.insert(triangles.end(), {ring(b, s), ring(b + 1, s + 1), ring(b + 1, s)});
    }
  }
  for (int s = 0; s < segments; ++s) triangles.insert(triangles.end(), {bottom, ring(bands - 1, s), ring(bands - 1, s + 1)});
  Mesh* mesh = Mesh::Create();
  mesh->SetName("Sphere");
  // 65535 vertices need indexes up to 65534, which still fit 16 bits. The count is n(n - 1) + 2,
  // so 257 segments are the first to need 32.
  if (vertices.size() > 65535) mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles, 0);
  return mesh;
}

float SignedVolume(const Mesh& mesh) {
  const std::vector<Vector3> v = mesh.Vertices();
  const std::vector<int> t = mesh.Triangles();
  double volume = 0.0;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    // Each term is the signed tetrahedron from the origin to the triangle. On a closed mesh the
    // parts outside cancel wherever the origin lies; a unit cube about it sums 12 terms of 1/12.
    volume += Vector3::Dot(v[t[i]], Vector3::Cross(v[t[i + 1]], v[t[i + 2]])) / 6.0;
  }
  return static_cast<float>(volume);
}

bool IsClosed(const Mesh& mesh) {
  const std::vector<Vector3> v = mesh.Vertices();
  const std::vector<int> t = mesh.Triangles();
  std::map<std::tuple<float, float, float>, int> weld;
  std::vector<int> id(v.size());
  // The map's size is read before the insertion, so new positions are numbered 0, 1, 2 and so on,
  // and a repeated one gets its first number back.
  for (std::size_t i = 0; i < v.size(); ++i) id[i] = weld.try_emplace({v[i].x, v[i].y, v[i].z}, static_cast<int>(weld.size())).first->second;
  std::map<std::pair<int, int>, int> edges;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    for (int e = 0; e < 3; ++e) ++edges[{id[t[i + e]], id[t[i + (e + 1) % 3]]}];
  }
  for (const auto& [edge, count] : edges) {
    const auto reverse = edges.find({edge.second, edge.first});
    // A count of 2 means flipped neighbours or more than two triangles on one edge. A mesh without
    // triangles has no edges and passes.
    if (count != 1 || reverse == edges.end() || reverse->second != 1) return false;
  }
  return true;
}

int ThinTriangleCount(const Mesh& mesh, float snap) {
  const std::vector<Vector3> v = mesh.Vertices();
  const std::vector<int> t = mesh.Triangles();
  int thin = 0;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
    const float longest = std::max({(b - a).Magnitude(), (c - b).Magnitude(), (a - c).Magnitude()});
    // Written so that a triangle of one point (0 / 0) counts as thin too.
    if (!(Vector3::Cross(b - a, c - a).Magnitude() / longest >= snap)) ++thin;
  }
  return thin;
}

int TriangleCount(const Mesh& mesh) { return static_cast<int>(mesh.Triangles().size() / 3); }

std::uint64_t ResultHash(const Mesh& mesh, std::uint64_t hash) {
  const auto add = [&hash](const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Works on raw bytes in list order, so even a 0 turned into -0 changes the result. An empty
    // mesh returns the hash it was given.
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  };
  const std::vector<Vector3> vertices = mesh.Vertices();
  const std::vector<int> triangles = mesh.Triangles();
  add(vertices.data(), vertices.size() * sizeof(Vector3));
  add(triangles.data(), triangles.size() * sizeof(int));
  return hash;
}

// A double holds integers up to 2^53 exactly, so the masked value converts without rounding.
// Hashes that differ only in their top 12 bits look the same here.
double CounterBits(std::uint64_t hash) { return static_cast<double>(hash & ((std::uint64_t{1} << 52) - 1)); }

}  // namespace Tavrin::Testing
