/*
 * Lays one face's UVs against a neighbour's along a shared edge by turning, scaling and moving its
 * planar projection. AutoStitch writes the result into the channel; for channel 0 beside an
 * automatic face, AlignRecordToUVs then measures those UVs and stores them as an unwrap record for
 * the refresh to work from. The availability is shared by the whole process and, unless Available,
 * makes AutoStitch return false before it checks its arguments.
 */
#include "platform/plykit/UvStitching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Vector4.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/UvProjection.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {

AutoStitchAvailability g_availability = AutoStitchAvailability::Available;

struct Box2 {
  Vector2 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Vector2 max{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  void Add(const Vector2& p) {
    min = Vector2::Min(min, p);
    max = Vector2::Max(max, p);
  }
  Vector2 Center() const { return (min + max) * 0.5f; }
  Vector2 Size() const { return max - min; }
};

// The clockwise turn in degrees, in [0, 360), that brings direction b onto direction a.
float ClockwiseAngle(const Vector2& a, const Vector2& b) {
  float lengths = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
  if (lengths < 1e-15f) return 0;
  float angle = std::acos(std::clamp(Vector2::Dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
  // For a = (1, 0) the dot product gives 90 degrees for both b = (0, 1) and b = (0, -1); the cross
  // product's sign tells them apart, as 90 and 270.
  return a.x * b.y - a.y * b.x < 0 ? 360 - angle : angle;
}

// The corners of f2 on an edge it shares with f1, as (f1 end a, f1 end b, matching f2 corner of a, of b).
std::optional<std::array<int, 4>> SharedEdge(const PolyMesh& mesh, const Face& f1, const Face& f2) {
  // Shared groups are compared, not vertex indexes, so faces with separate vertices at a common
  // corner still match. The first matching pair wins, whichever way each face runs along the edge.
  const std::vector<int>& group = mesh.SharedLookup();
  for (const Edge& e1 : f1.Edges())
    for (const Edge& e2 : f2.Edges()) {
      if (group[e1.a] == group[e2.b] && group[e1.b] == group[e2.a]) return std::array{e1.a, e1.b, e2.b, e2.a};
      if (group[e1.a] == group[e2.a] && group[e1.b] == group[e2.b]) return std::array{e1.a, e1.b, e2.a, e2.b};
    }
  return std::nullopt;
}

std::shared_ptr<Face> Owned(const PolyMesh& mesh, const Face& face, const char* argument) {
  int index = mesh.IndexOf(face);
  if (index < 0) throw VornEngine::ArgumentException("The face is not in this mesh", argument);
  return mesh.Faces()[index];
}

}  // namespace

// ---- Availability ----

AutoStitchAvailability GetAutoStitchAvailability() { return g_availability; }
void SetAutoStitchAvailability(AutoStitchAvailability availability) { g_availability = availability; }

// ---- Stitching ----

bool AutoStitch(PolyMesh& mesh, Face& f1, Face& f2, int channel) {
  if (g_availability != AutoStitchAvailability::Available) return false;
  std::vector<Vector4> uvs;
  mesh.GetUVs(channel, uvs);  // checks the channel
  Owned(mesh, f1, "f1");
  std::shared_ptr<Face> second = Owned(mesh, f2, "f2");
  std::optional<std::array<int, 4>> edge = SharedEdge(mesh, f1, f2);
  if (!edge) return false;
  uvs.resize(mesh.VertexCount());
  Vector2 a = static_cast<Vector2>(uvs[(*edge)[0]]), b = static_cast<Vector2>(uvs[(*edge)[1]]);
  const std::vector<int>& corners = f2.DistinctIndexes();
  std::vector<Vector2> flat = PlanarProject(mesh.Positions(), corners, FaceNormal(mesh, f2));
  std::unordered_map<int, Vector2> projected;
  for (size_t k = 0; k < corners.size(); ++k) projected[corners[k]] = flat[k];
  Vector2 pa = projected[(*edge)[2]], pb = projected[(*edge)[3]];
  Vector2 from = pb - pa, to = b - a;
  // A zero edge has no direction, and a zero `from` would divide by zero below; nothing has been
  // written yet.
  if (to == Vector2::zero || from == Vector2::zero) return false;
  // As complex numbers the turn and uniform scale is one factor s = to / from, so no mirror can arise.
  float length = from.SqrMagnitude();
  // from = (2, 0) and to = (0, 1) give s = (0, 0.5), a quarter turn at half size; pa then lands on
  // a and pb on b.
  Vector2 s{(to.x * from.x + to.y * from.y) / length, (to.y * from.x - to.x * from.y) / length};
  for (size_t k = 0; k < corners.size(); ++k) {
    Vector2 d = flat[k] - pa;
    uvs[corners[k]] = {a.x + s.x * d.x - s.y * d.y, a.y + s.x * d.y + s.y * d.x, 0, 0};
  }
  mesh.SetUVs(channel, uvs);
  f1.SetTextureGroup(-1);
  f2.SetTextureGroup(-1);
  // On another channel beside an automatic face, f2 keeps its manual flag and record as they are.
  if (f1.ManualUV())
    f2.SetManualUV(true);
  else if (channel == 0)
    AlignRecordToUVs(mesh, {second});
  return true;
}

void AlignRecordToUVs(PolyMesh& mesh, const FaceList& faces) {
  const std::vector<Vector2> old = mesh.Textures();
  for (const auto& face : faces) {
    const std::vector<int>& indexes = face->Indexes();
    if (indexes.size() < 2) continue;
    // ProjectAutomaticFaces skips manual faces and projects a texture group as one piece, so all
    // three are reset to get this face's bare projection.
    face->SetUv(AutoUnwrapRecord::Tile());
    face->SetTextureGroup(-1);
    face->SetManualUV(false);
    std::unordered_map<int, Vector2> projected;
    for (const auto& [vertex, uv] : ProjectAutomaticFaces(mesh, {face.get()})) projected[vertex] = uv;
    float angle = ClockwiseAngle(old[indexes[1]] - old[indexes[0]], projected[indexes[1]] - projected[indexes[0]]);
    Box2 target, source;
    for (int v : face->DistinctIndexes()) {
      target.Add(old[v]);
      source.Add(projected[v]);
    }
    // The old UVs turned back (counter-clockwise by the angle) give the extent the projection must be scaled to.
    Vector2 c = target.Center();
    float radians = -angle * (3.14159265358979f / 180.0f);
    float cs = std::cos(radians), sn = std::sin(radians);
    Box2 turned;
    for (int v : face->DistinctIndexes()) {
      Vector2 d = old[v] - c;
      turned.Add({d.x * cs + d.y * sn, d.y * cs - d.x * sn});
    }
    AutoUnwrapRecord record = AutoUnwrapRecord::Tile();
    // PlaceProjection subtracts the offset, hence the sign: from source centre (1, 1) to target
    // centre (3, 1) it is (-2, 0).
    record.offset = -(c - source.Center());
    record.rotation = angle;
    Vector2 size = source.Size();
    // The scale applies before the turn, along the projection's own axes: 4 by 1 turned back over
    // 2 by 1 gives (2, 1). A zero extent gives a non-finite scale, which PlaceProjection takes as
    // (1, 1).
    record.scale = {turned.Size().x / size.x, turned.Size().y / size.y};
    face->SetUv(record);
  }
  mesh.RefreshUV(faces);
}

}  // namespace Plykit
