/*
 * Computes new UVs for the given faces or vertices from positions alone, gathers them as (vertex,
 * uv) pairs and writes the channel once at the end. The channel and the face or vertex list are
 * checked before anything changes. Marking faces manual comes last and is one flag per face,
 * whatever the channel. The planar and box projections share ProjectFaces and differ just in the
 * direction they hand it.
 */
#include "platform/plykit/UvProjections.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Vector4.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/UvProjection.h"
#include "platform/plykit/Validation.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {

void CheckChannel(int channel) {
  if (channel < 0 || channel > 3)
    throw VornEngine::ArgumentOutOfRangeException("UV channel must be 0 to 3, was " + std::to_string(channel),
                                                  "channel");
}

// Writes (vertex, uv) pairs into the channel, leaving the other vertices' coordinates as they are.
void WriteChannel(PolyMesh& mesh, int channel, const std::vector<std::pair<int, Vector2>>& uvs) {
  std::vector<Vector4> values;
  mesh.GetUVs(channel, values);
  // An empty or short channel grows to one value per vertex, so that it can be indexed by vertex.
  values.resize(mesh.VertexCount());
  // A vertex listed twice, as when two projected faces share it, keeps the last pair.
  for (const auto& [vertex, uv] : uvs) values[vertex] = {uv.x, uv.y, 0, 0};
  mesh.SetUVs(channel, values);
}

// (-0.2, -0.9, 0.4) gives (0, -1, 0). A zero normal passes the first test and gives +X.
Vector3 NearestAxis(const Vector3& n) {
  float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  if (ax >= ay && ax >= az) return {n.x < 0 ? -1.0f : 1.0f, 0, 0};
  if (ay >= az) return {0, n.y < 0 ? -1.0f : 1.0f, 0};
  return {0, 0, n.z < 0 ? -1.0f : 1.0f};
}

template <typename Direction>
void ProjectFaces(PolyMesh& mesh, const FaceList& faces, int channel, Direction direction) {
  CheckChannel(channel);
  CheckFaces(mesh, faces, "faces");
  std::vector<std::pair<int, Vector2>> uvs;
  for (const auto& face : faces) {
    const std::vector<int>& indexes = face->DistinctIndexes();
    std::vector<Vector2> points = PlanarProject(mesh.Positions(), indexes, direction(FaceNormal(mesh, *face)));
    for (size_t k = 0; k < indexes.size(); ++k) uvs.emplace_back(indexes[k], points[k]);
  }
  WriteChannel(mesh, channel, uvs);
  for (const auto& face : faces) face->SetManualUV(true);
}

}  // namespace

// A face with a zero normal is projected along (0, 0, -1), PlanarProject's fallback.
void ProjectPlanarPerFace(PolyMesh& mesh, const FaceList& faces, int channel) {
  ProjectFaces(mesh, faces, channel, [](const Vector3& normal) { return normal; });
}

void ProjectBox(PolyMesh& mesh, const FaceList& faces, int channel) {
  ProjectFaces(mesh, faces, channel, NearestAxis);
}

void ProjectSphere(PolyMesh& mesh, const std::vector<int>& vertices, int channel) {
  CheckChannel(channel);
  CheckVertices(mesh, vertices, "vertices");
  // An empty list has no first vertex to start the box from.
  if (vertices.empty()) return;
  Vector3 min = mesh.Positions()[vertices.front()], max = min;
  for (int v : vertices) {
    min = Vector3::Min(min, mesh.Positions()[v]);
    max = Vector3::Max(max, mesh.Positions()[v]);
  }
  Vector3 center = (min + max) * 0.5f;
  constexpr float kPi = 3.14159265358979f;
  std::vector<std::pair<int, Vector2>> uvs;
  uvs.reserve(vertices.size());
  for (int v : vertices) {
    Vector3 d = mesh.Positions()[v] - center;
    float length = d.Magnitude();
    if (length == 0) {
      uvs.emplace_back(v, Vector2{0.5f, 0.5f});
      continue;
    }
    // d = (1, 0, 0) gives atan2(1, 0) = pi / 2, so (0.75, 0.5). The clamp keeps a ratio rounded
    // past 1 from making asin return NaN.
    uvs.emplace_back(v, Vector2{0.5f + std::atan2(d.x, d.z) / (2 * kPi),
                                0.5f + std::asin(std::clamp(d.y / length, -1.0f, 1.0f)) / kPi});
  }
  WriteChannel(mesh, channel, uvs);
  std::unordered_set<int> listed(vertices.begin(), vertices.end());
  for (const auto& face : mesh.Faces())
    if (std::any_of(face->DistinctIndexes().begin(), face->DistinctIndexes().end(),
                    [&](int v) { return listed.contains(v); }))
      face->SetManualUV(true);
}

}  // namespace Plykit
