/*
 * Builds the benchmark torus as indexed quads and turns it into an engine mesh. Positions wrap
 * round both ways while UVs do not, so the mesh conversion splits vertices along the seams.
 */
#include "modelling_tool/bench/BenchTorus.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/graphics/Mesh.h"

namespace Tavrin::Bench {

using VornEngine::Vector2;
using VornEngine::Vector3;

Torus MakeTorus() {
  Torus torus;
  for (int j = 0; j < kTorusAcross; ++j)
    for (int i = 0; i < kTorusAround; ++i) {
      const float u = 6.2831853f * i / kTorusAround, v = 6.2831853f * j / kTorusAcross;
      // The tube has radius 1 around a ring of radius 3, so r runs from 2 to 4.
      const float r = 3 + std::cos(v);
      torus.positions.push_back({r * std::cos(u), std::sin(v), r * std::sin(u)});
    }
  // One extra row and column close the UV range at 1: 501 x 201 = 100,701 values for 100,000
  // positions.
  for (int j = 0; j <= kTorusAcross; ++j)
    for (int i = 0; i <= kTorusAround; ++i) torus.uvs.push_back({float(i) / kTorusAround, float(j) / kTorusAcross});
  for (int j = 0; j < kTorusAcross; ++j)
    for (int i = 0; i < kTorusAround; ++i) {
      const std::array<std::array<int, 2>, 4> quad = {{{i, j}, {i, j + 1}, {i + 1, j + 1}, {i + 1, j}}};
      for (const auto& [a, b] : quad) {
        // At i = 499 the far corner has a = 500: its position wraps to column 0, while its UV
        // index stays in column 500.
        torus.corners.push_back((b % kTorusAcross) * kTorusAround + a % kTorusAround);
        torus.uvCorners.push_back(b * (kTorusAround + 1) + a);
      }
    }
  return torus;
}

VornEngine::Mesh* MakeEngineMesh(const Torus& torus, bool withUVs) {
  std::vector<Vector3> vertices(torus.uvs.size());
  // Corners sharing a UV index also share a position, so repeated writes agree.
  for (std::size_t c = 0; c < torus.corners.size(); ++c) vertices[torus.uvCorners[c]] = torus.positions[torus.corners[c]];
  std::vector<int> triangles;
  for (std::size_t q = 0; q < torus.uvCorners.size(); q += 4) {
    const int* c = &torus.uvCorners[q];
    triangles.insert(triangles.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
  }
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  // 100,701 vertices are more than 16-bit indexes can address.
  mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  mesh->SetVertices(vertices);
  if (withUVs) mesh->SetUVs(0, torus.uvs);
  mesh->SetTriangles(triangles);
  return mesh;
}

}  // namespace Tavrin::Bench
