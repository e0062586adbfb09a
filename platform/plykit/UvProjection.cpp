#include "platform/plykit/UvProjection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/SpatialClusters.h"
#include "platform/plykit/Validation.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

struct Box {
  Vector2 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Vector2 max{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  void Grow(const Vector2& p) {
    min = Vector2::Min(min, p);
    max = Vector2::Max(max, p);
  }
  Vector2 Center() const { return (min + max) * 0.5f; }
  Vector2 Size() const { return max - min; }
};

Box BoxOf(const std::vector<Vector2>& points) {
  Box box;
  for (const Vector2& p : points) box.Grow(p);
  return box;
}

bool FiniteScale(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Where the anchor sits on a box, as fractions of its size from the minimum corner.
Vector2 AnchorFraction(Anchor anchor) {
  int index = static_cast<int>(anchor);
  float column = static_cast<float>(index % 3) * 0.5f;
  float row = 1.0f - static_cast<float>(index / 3) * 0.5f;
  return {column, row};
}

}  // namespace

std::vector<Vector2> PlanarProject(const std::vector<Vector3>& positions, const std::vector<int>& indexes,
                                   const Vector3& normal) {
  std::vector<Vector2> points;
  PlanarProject(positions, indexes, normal, points);
  return points;
}

void PlanarProject(const std::vector<Vector3>& positions, const std::vector<int>& indexes, const Vector3& normal,
                   std::vector<Vector2>& points) {
  Vector3 n = normal.Normalized();
  if (n == Vector3::zero) n = {0, 0, -1};
  Vector3 axis = std::fabs(n.y) > 0.999f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
  Vector3 u = Vector3::Cross(n, axis).Normalized();
  Vector3 v = Vector3::Cross(u, n);
  points.clear();
  points.reserve(indexes.size());
  for (int index : indexes) {
    const Vector3& p = positions[index];
    points.push_back({Vector3::Dot(p, u), Vector3::Dot(p, v)});
  }
}

void PlaceProjection(std::vector<Vector2>& points, const AutoUnwrapRecord& record) {
  if (points.empty()) return;
  // Each step in turn over every point, each box over the points the step before left, in their order; a step's
  // loop also grows the box the next one needs, so a face's few corners are not walked again for every box.
  const bool fills = record.fill != Fill::Tile;
  Box box;
  if (fills)
    for (const Vector2& p : points) box.Grow(p);
  const Vector2 size = box.Size();
  const float larger = std::max(size.x, size.y);
  Vector2 scale = FiniteScale(record.scale) ? record.scale : Vector2{1, 1};
  float degrees = std::isfinite(record.rotation) ? record.rotation : 0.0f;
  Vector2 offset = FiniteScale(record.offset) ? record.offset : Vector2{0, 0};
  // The identity placement is skipped so that the Tile() record returns the projection bit for bit.
  bool turnsOrScales = !(scale.x == 1.0f && scale.y == 1.0f && degrees == 0.0f);
  const bool anchored = record.anchor != Anchor::None;
  Box placed;  // of the points as the fill and flips leave them, then as the turn leaves them
  for (Vector2& p : points) {
    if (fills) {
      p -= box.min;
      if (record.fill == Fill::Fit) {
        if (larger > 0) p /= larger;
      } else {
        if (size.x > 0) p.x /= size.x;
        if (size.y > 0) p.y /= size.y;
      }
    }
    if (record.swapUV) std::swap(p.x, p.y);
    if (record.flipU) p.x = -p.x;
    if (record.flipV) p.y = -p.y;
    placed.Grow(p);
  }
  if (turnsOrScales) {
    Vector2 center = placed.Center();
    float radians = degrees * (3.14159265358979f / 180.0f);
    // No turn (a scale alone, as the Zero() record's) skips the sine and cosine; at +-0 they are 1 and +-0.
    float c = radians == 0 ? 1.0f : std::cos(radians);
    float s = radians == 0 ? radians : std::sin(radians);
    Box turned;
    for (Vector2& p : points) {
      Vector2 d = Vector2::Scale(scale, p - center);
      p = {d.x * c + d.y * s, -d.x * s + d.y * c};
      turned.Grow(p);
    }
    Vector2 shift = center - turned.Center();
    placed = Box();
    for (Vector2& p : points) {
      p += shift;
      placed.Grow(p);
    }
  }
  Vector2 move;  // onto the anchor
  if (anchored) {
    Vector2 fraction = AnchorFraction(record.anchor);
    Vector2 from = placed.min + Vector2::Scale(placed.Size(), fraction);
    move = fraction - from;
  }
  for (Vector2& p : points) {
    if (anchored) p += move;
    p -= offset;
  }
}

namespace {

// Hands each projected (vertex, uv) to `emit`, face after face.
template <typename Emit>
void ProjectEach(const PolyMesh& mesh, const std::vector<const Face*>& faces, const std::vector<Vector3>* faceNormals,
                 Emit&& emit) {
  bool worldSpaceUsed = false;
  for (const Face* face : faces) worldSpaceUsed |= face->Uv().useWorldSpace;
  std::vector<Vector3> world;
  if (worldSpaceUsed) {
    world.reserve(mesh.Positions().size());
    for (const Vector3& p : mesh.Positions()) world.push_back(mesh.LocalToWorld().MultiplyPoint3x4(p));
  }

  std::unordered_map<int, std::vector<const Face*>> groups;
  bool grouped = false;
  for (const Face* face : faces) grouped |= !face->ManualUV() && face->TextureGroup() > 0;
  if (grouped)
    for (const auto& face : mesh.Faces())
      if (!face->ManualUV() && face->TextureGroup() > 0) groups[face->TextureGroup()].push_back(face.get());

  // One list of vertices and one of points serve every piece: a face at a time, allocating them cost more than
  // the projection.
  std::vector<int> vertices;
  std::vector<Vector2> points;
  // `known` is the normal of a lone face over the mesh's own positions, when the caller has it. A face projected
  // alone reads its own corner list.
  auto project = [&](std::span<const Face* const> piece, const Vector3* known) {
    const AutoUnwrapRecord& record = piece.front()->Uv();
    const std::vector<Vector3>& positions = record.useWorldSpace ? world : mesh.Positions();
    Vector3 normal;
    const std::vector<int>* listed = &piece.front()->DistinctIndexes();
    if (piece.size() == 1) {
      normal += known && !record.useWorldSpace ? *known : FaceNormal(positions, *piece.front());
    } else {
      vertices.clear();
      std::unordered_set<int> seen;
      for (const Face* face : piece) {
        normal += FaceNormal(positions, *face);
        for (int index : face->DistinctIndexes())
          if (seen.insert(index).second) vertices.push_back(index);
      }
      listed = &vertices;
    }
    PlanarProject(positions, *listed, normal.Normalized(), points);
    PlaceProjection(points, record);
    for (size_t k = 0; k < listed->size(); ++k) emit((*listed)[k], points[k]);
  };

  std::unordered_set<int> doneGroups;
  for (size_t k = 0; k < faces.size(); ++k) {
    const Face* const& face = faces[k];
    if (face->ManualUV()) continue;
    if (face->TextureGroup() <= 0) {
      project(std::span<const Face* const>(&face, 1), faceNormals ? &(*faceNormals)[k] : nullptr);
    } else if (doneGroups.insert(face->TextureGroup()).second) {
      project(groups[face->TextureGroup()], nullptr);
    }
  }
}

}  // namespace

std::vector<std::pair<int, Vector2>> ProjectAutomaticFaces(const PolyMesh& mesh, const std::vector<const Face*>& faces,
                                                            const std::vector<Vector3>* faceNormals) {
  std::vector<std::pair<int, Vector2>> result;
  size_t corners = 0;
  for (const Face* face : faces) corners += face->ManualUV() ? 0 : face->DistinctIndexes().size();
  result.reserve(corners);  // the faces' own corners; a texture group reaching past them only grows it
  ProjectEach(mesh, faces, faceNormals, [&](int vertex, const Vector2& uv) { result.emplace_back(vertex, uv); });
  return result;
}

void ProjectAutomaticFacesInto(const PolyMesh& mesh, const std::vector<const Face*>& faces,
                               const std::vector<Vector3>* faceNormals, std::vector<Vector2>& uvs) {
  ProjectEach(mesh, faces, faceNormals, [&](int vertex, const Vector2& uv) { uvs[vertex] = uv; });
}


void FitUVs(std::vector<Vector2>& points) {
  if (points.empty()) return;
  Box box = BoxOf(points);
  Vector2 size = box.Size();
  float larger = std::max(size.x > 0 ? size.x : 0.0001f, size.y > 0 ? size.y : 0.0001f);
  for (Vector2& p : points) {
    p -= box.min;
    if (larger > 1) p /= larger;
  }
}

void SplitUVs(PolyMesh& mesh, const std::vector<int>& vertices) {
  CheckVertices(mesh, vertices, "vertices");
  std::vector<int> lookup = mesh.SharedTextureLookup();
  for (int v : vertices) lookup[v] = -1;
  mesh.SetSharedTextures(std::move(lookup));
}

void SewUVs(PolyMesh& mesh, const std::vector<int>& vertices, float distance) {
  CheckVertices(mesh, vertices, "vertices");
  std::vector<int> distinct;
  std::unordered_set<int> seen;
  for (int v : vertices)
    if (seen.insert(v).second) distinct.push_back(v);
  std::vector<Vector3> points;
  points.reserve(distinct.size());
  for (int v : distinct) points.emplace_back(mesh.Textures()[v].x, mesh.Textures()[v].y, 0.0f);
  std::vector<int> lookup = mesh.SharedTextureLookup();
  int next = 0;
  for (int number : lookup) next = std::max(next, number + 1);
  std::vector<Vector2> uvs = mesh.Textures();
  for (const auto& cluster : ClusterPoints(points, distance)) {
    Vector2 mean;
    for (size_t k : cluster) mean += uvs[distinct[k]];
    mean /= static_cast<float>(cluster.size());
    for (size_t k : cluster) {
      uvs[distinct[k]] = mean;
      lookup[distinct[k]] = next;
    }
    ++next;
  }
  mesh.SetTextures(std::move(uvs));
  mesh.SetSharedTextures(std::move(lookup));
}

}  // namespace Plykit
