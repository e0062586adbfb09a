/*
 * Answers ray and distance queries against a mesh's triangles. The mesh is copied into a snapshot
 * that clones of the collider may share, and a tree over its triangles narrows each query to a few
 * of them. Rays are carried into the mesh's local space through a cached placement and the hit is
 * carried back, while distance queries carry the candidate triangles out to world space. A re-read
 * patches an unshared snapshot where it can and otherwise fills one afresh, leaving the tree to be
 * built later.
 */
#include "platform/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/engine/Transform.h"
#include "platform/physics/Lanes.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RayGeometry.h"

namespace VornEngine {
namespace {

using namespace Lanes;

// Empty unless there is one entry per vertex, so that interpolation never reads past the channel.
std::vector<Vector2> TwoComponents(const std::vector<Vector4>& values, std::size_t vertexCount) {
  std::vector<Vector2> out;
  if (values.size() != vertexCount) return out;
  out.reserve(values.size());
  for (const Vector4& v : values) out.push_back({v.x, v.y});
  return out;
}

inline Vector2 Interpolate(const std::vector<Vector2>& values, const int* corners, float u, float v) {
  if (values.empty()) return Vector2::zero;
  const Vector2& a = values[corners[0]];
  const Vector2& b = values[corners[1]];
  const Vector2& c = values[corners[2]];
  float w = 1.0f - u - v;
  return {a.x * w + b.x * u + c.x * v, a.y * w + b.y * u + c.y * v};
}

}  // namespace

// Each triangle's id is its place in corners divided by three, so entries 6 to 8 make triangle 2,
// and a hit's id leads back to its corners at 3 * id. Refitting and both queries depend on that
// numbering.
const TriangleBvh& MeshCollider::Snapshot::Build() const {
  {
    std::vector<TriangleBvh::Triangle> triangles;
    triangles.reserve(corners.size() / 3);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
      triangles.push_back({vertices[corners[i]], vertices[corners[i + 1]], vertices[corners[i + 2]],
                           static_cast<int>(i / 3)});
    bvh.Build(triangles);
    built = true;
  }
  return bvh;
}

void MeshCollider::SetSharedMesh(Mesh* mesh) {
  // The pointer is stored first because ReadMesh reads through it.
  m_sharedMesh = mesh;
  ReadMesh();
}

// The mesh is read again before the base class registers the collider, so it joins the query set
// with a current snapshot.
void MeshCollider::OnEnable() {
  ReadMesh();
  Collider::OnEnable();
}

void MeshCollider::ReadMesh() {
  // The cached world bounds derive from the mesh as well as the transform, so the entry is marked
  // stale even if nothing has moved.
  m_placement.version = 0;
  const Mesh* mesh = m_sharedMesh.Get();
  if (!mesh || !mesh->CanDraw()) {
    // Without a snapshot the queries miss and the world bounds are empty.
    m_snapshot.reset();
    return;
  }
  // A snapshot no clone shares is filled again in place: its storage is reused, its tree built again in the old
  // tree's memory, so that re-reading a large mesh every frame does not hand the memory back and fault it in again.
  std::shared_ptr<Snapshot> snapshot = m_snapshot.use_count() == 1 ? std::const_pointer_cast<Snapshot>(m_snapshot)
                                                                    : std::make_shared<Snapshot>();
  // Patching is tried only on a snapshot this collider alone holds; a newly made one has nothing
  // to patch.
  if (snapshot == m_snapshot && ReadRewrites(*snapshot, *mesh)) return;
  // The old tree no longer matches what is about to be filled in, so it must not be used before
  // the next build.
  snapshot->built = false;
  snapshot->meshId = mesh->InstanceId();
  snapshot->positionsVersion = mesh->PositionsVersion();
  snapshot->attributesVersion = mesh->AttributesVersion();
  snapshot->indicesVersion = mesh->IndicesVersion();
  // This table is derived from corners, so it is emptied with them; ReadRewrites makes it again
  // when it first needs it.
  snapshot->triangleStarts.clear();
  snapshot->trianglesOfVertex.clear();
  snapshot->corners.clear();
  const std::vector<Vector3>& vertices = mesh->VertexData();
  std::size_t indexCount = 0;
  // Counts the indices of every submesh, skipped topologies included, so the reservation is an
  // upper bound.
  for (int submesh = 0; submesh < mesh->SubMeshCount(); ++submesh) indexCount += mesh->IndexData(submesh).size();
  snapshot->corners.reserve(indexCount);
  for (int submesh = 0; submesh < mesh->SubMeshCount(); ++submesh) {
    if (mesh->GetTopology(submesh) != MeshTopology::Triangles) continue;
    const std::vector<int>& indices = mesh->IndexData(submesh);
    // Rounds down to whole triangles, 8 indices giving 6, so that a leftover in one submesh cannot
    // shift the corners of the next.
    snapshot->corners.insert(snapshot->corners.end(), indices.begin(), indices.begin() + indices.size() / 3 * 3);
  }
  snapshot->vertices = vertices;
  snapshot->uv0 = TwoComponents(mesh->UVData(0), vertices.size());
  snapshot->uv1 = TwoComponents(mesh->UVData(1), vertices.size());
  m_snapshot = std::move(snapshot);
}

// Brings the snapshot up to date by copying only the rewritten vertex ranges. False means a full
// read is needed, and is returned before anything in the snapshot has changed. The caller must
// hold the snapshot alone, since it is altered in place.
bool MeshCollider::ReadRewrites(Snapshot& snapshot, const Mesh& mesh) {
  std::vector<std::pair<int, int>> moved, restyled;
  if (snapshot.meshId != mesh.InstanceId() || snapshot.indicesVersion != mesh.IndicesVersion() ||
      snapshot.vertices.size() != mesh.VertexData().size() ||
      !mesh.RewrittenSince(Mesh::Part::Positions, snapshot.positionsVersion, moved) ||
      !mesh.RewrittenSince(Mesh::Part::Attributes, snapshot.attributesVersion, restyled))
    return false;
  const std::vector<Vector3>& vertices = mesh.VertexData();
  for (const auto& [first, end] : moved)
    std::copy(vertices.begin() + first, vertices.begin() + end, snapshot.vertices.begin() + first);
  // The texture channels were read only when whole: a channel set or dropped since is a whole change.
  for (auto [channel, read] : {std::pair{0, &snapshot.uv0}, std::pair{1, &snapshot.uv1}}) {
    const std::vector<Vector4>& values = mesh.UVData(channel);
    // A channel that was not kept stays empty; there are no entries to patch.
    if (read->empty()) continue;
    for (const auto& [first, end] : restyled)
      for (int v = first; v < end; ++v) (*read)[static_cast<std::size_t>(v)] = {values[v].x, values[v].y};
  }
  snapshot.positionsVersion = mesh.PositionsVersion();
  snapshot.attributesVersion = mesh.AttributesVersion();
  // An unbuilt tree will take the new positions when it is built, and a tree whose vertices did
  // not move still holds.
  if (!snapshot.built || moved.empty()) return true;
  const std::vector<int>& corners = snapshot.corners;
  if (snapshot.triangleStarts.empty()) {
    // Counted, summed and filled, as a flat table: a vertex's triangles ascending.
    std::vector<int>& starts = snapshot.triangleStarts;
    // The two extra slots let the fill advance the starts in place. Corners 0 1 2, 2 1 3 over four
    // vertices sum to 0 0 1 3 5 6. Filling moves slot v + 1 from the start of vertex v to its end,
    // leaving 0 1 3 5 6 6, and dropping the last entry gives 0 1 3 5 6. Vertex 1 then owns entries
    // 1 and 2, which name triangles 0 and 1.
    starts.assign(vertices.size() + 2, 0);
    for (int corner : corners) ++starts[static_cast<std::size_t>(corner) + 2];
    for (std::size_t i = 2; i < starts.size(); ++i) starts[i] += starts[i - 1];
    snapshot.trianglesOfVertex.resize(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
      snapshot.trianglesOfVertex[static_cast<std::size_t>(starts[static_cast<std::size_t>(corners[i]) + 1]++)] =
          static_cast<int>(i / 3);
    starts.pop_back();
  }
  std::vector<int> triangles;
  for (const auto& [first, end] : moved)
    for (int v = first; v < end; ++v)
      for (int k = snapshot.triangleStarts[static_cast<std::size_t>(v)]; k < snapshot.triangleStarts[static_cast<std::size_t>(v) + 1]; ++k)
        triangles.push_back(snapshot.trianglesOfVertex[static_cast<std::size_t>(k)]);
  // A triangle is gathered once for each of its moved corners, so duplicates are removed before
  // the refit.
  std::sort(triangles.begin(), triangles.end());
  triangles.erase(std::unique(triangles.begin(), triangles.end()), triangles.end());
  const std::vector<Vector3>& at = snapshot.vertices;
  auto corner = [&](int id) {
    const int* c = &corners[3 * static_cast<std::size_t>(id)];
    return TriangleBvh::Triangle{at[static_cast<std::size_t>(c[0])], at[static_cast<std::size_t>(c[1])],
                                 at[static_cast<std::size_t>(c[2])], id};
  };
  // If the refit does not succeed, the tree is built anew from the vertices already patched. The
  // snapshot's data is current either way, hence true.
  if (!snapshot.bvh.Refit(triangles, corner)) snapshot.built = false;
  return true;
}

bool MeshCollider::RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  if (!m_snapshot) return false;
  const TriangleBvh& bvh = m_snapshot->Bvh();
  if (bvh.Empty()) return false;
  const Placement& placement = CurrentPlacement();
  // The direction keeps its length in local space, so local distances are world distances. Each lane sums its
  // products in the order Matrix4x4's own products do, so the result is theirs bit for bit.
  const Float4 c0 = Load(placement.columns[0]), c1 = Load(placement.columns[1]), c2 = Load(placement.columns[2]);
  const Vector3& o = ray.Origin();
  const Vector3& d = ray.Direction();
  // The origin takes the translation column and the direction does not.
  const Float4 origin = c0 * Splat(o.x) + c1 * Splat(o.y) + c2 * Splat(o.z) + Load(placement.columns[3]);
  const Float4 direction = c0 * Splat(d.x) + c1 * Splat(d.y) + c2 * Splat(d.z);
  // Infinite or NaN lanes times zero are NaN, which fails the comparison.
  if (Bits((origin * Splat(0.0f) == Splat(0.0f)) & (direction * Splat(0.0f) == Splat(0.0f))) != 0xF) return false;
  const Vector3 localDirection{direction[0], direction[1], direction[2]};
  // A transform can flatten the direction to nothing, which leaves no line to follow through the
  // tree.
  if (localDirection.SqrMagnitude() == 0.0f) return false;
  TriangleBvh::Hit found;
  if (!bvh.Raycast({origin[0], origin[1], origin[2]}, localDirection, maxDistance, Physics::QueriesHitBackfaces(),
                   found))
    return false;

  // Through the inverse transpose the face normal points out of the front also under a mirroring transform.
  const Float4 normal = Load(placement.rows[0]) * Splat(found.faceNormal.x) +
                        Load(placement.rows[1]) * Splat(found.faceNormal.y) +
                        Load(placement.rows[2]) * Splat(found.faceNormal.z);
  const Vector3 direct{normal[0], normal[1], normal[2]};
  // Under a scale of 2 a unit world direction has local length 0.5, so a triangle 3 local units
  // away is met at 6, which is the world distance. No conversion is needed.
  hit.SetDistance(found.distance);
  hit.SetPoint(ray.GetPoint(found.distance));
  // A back face's normal is reversed so that it points to the side the ray came from. It is passed
  // unscaled, as SetNormalDirection allows.
  SetNormalDirection(hit, found.backFace ? -direct : direct);
  hit.SetBarycentricCoordinate({1.0f - found.u - found.v, found.u, found.v});
  const int* corners = &m_snapshot->corners[3 * static_cast<std::size_t>(found.id)];
  SetMeshDetails(hit, found.id, Interpolate(m_snapshot->uv0, corners, found.u, found.v),
                 Interpolate(m_snapshot->uv1, corners, found.u, found.v));
  return true;
}

VornEngine::Bounds MeshCollider::WorldBounds() const {
  if (!m_snapshot || m_snapshot->Bvh().Empty()) return {};
  return CurrentPlacement().worldBounds;
}

// Keyed by the transform too: a clone copies the entry, and a replaced transform is another one.
const MeshCollider::Placement& MeshCollider::CurrentPlacement() const {
  const VornEngine::Transform* transform = Transform();
  // The version is asked of the class, not of this transform, so a change in it does not tell
  // which transform moved.
  const std::uint64_t version = VornEngine::Transform::PlacementVersion();
  if (m_placement.version != version || m_placement.transform != transform) {
    m_placement.version = version;
    m_placement.transform = transform;
    m_placement.worldBounds =
        RayGeometry::TransformBounds(transform->LocalToWorldMatrix(), m_snapshot->Bvh().LocalBounds());
    const Matrix4x4 w = transform->WorldToLocalMatrix();
    const float columns[4][4] = {{w.m00, w.m10, w.m20, 0}, {w.m01, w.m11, w.m21, 0}, {w.m02, w.m12, w.m22, 0},
                                 {w.m03, w.m13, w.m23, 0}};
    // Rows of the world-to-local matrix, used as the columns of its transpose to carry normals to
    // world space. The zero fourth entries here and above keep the unused lane at zero for finite
    // input.
    const float rows[3][4] = {{w.m00, w.m01, w.m02, 0}, {w.m10, w.m11, w.m12, 0}, {w.m20, w.m21, w.m22, 0}};
    std::memcpy(m_placement.columns, columns, sizeof columns);
    std::memcpy(m_placement.rows, rows, sizeof rows);
  }
  return m_placement;
}

// The distance is never negative here, and the normal points from the surface toward the point,
// whichever face that is. Triangles are measured in world space because an uneven scale would
// distort local distances.
bool MeshCollider::SignedDistance(const Vector3& point, float range, float& distance, Vector3& normal) const {
  if (!m_snapshot) return false;
  const TriangleBvh& bvh = m_snapshot->Bvh();
  // The negated comparison turns away a NaN range as well as a negative one.
  if (bvh.Empty() || !(range >= 0.0f) || !std::isfinite(range)) return false;
  const VornEngine::Transform& transform = *Transform();
  // The box reaches range to each side of the point, so a range of 1.5 makes sides of 3. Its local
  // counterpart only gathers candidates; the exact test follows below.
  const VornEngine::Bounds localBox = RayGeometry::TransformBounds(
      transform.WorldToLocalMatrix(), VornEngine::Bounds{point, Vector3::one * (2.0f * range)});
  std::vector<int> ids;
  bvh.Overlapping(localBox, ids);
  const Matrix4x4 localToWorld = transform.LocalToWorldMatrix();
  const std::vector<Vector3>& vertices = m_snapshot->vertices;
  bool found = false;
  // Starting at the squared range makes one comparison serve both as the range limit and as the
  // search for the nearest. A triangle exactly at the range still counts, and of equally near ones
  // the last tested wins.
  float nearest2 = range * range;
  for (int id : ids) {
    const int* corners = &m_snapshot->corners[3 * static_cast<std::size_t>(id)];
    const Vector3 a = localToWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(corners[0])]);
    const Vector3 b = localToWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(corners[1])]);
    const Vector3 c = localToWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(corners[2])]);
    const Vector3 closest = RayGeometry::ClosestOnTriangle(point, a, b, c);
    const float distance2 = (point - closest).SqrMagnitude();
    if (distance2 > nearest2) continue;
    // A point on the surface itself takes the face's front normal.
    const Vector3 away = distance2 > 0.0f ? point - closest : Vector3::Cross(b - a, c - a);
    const Vector3 unit = RayGeometry::Unit(away);
    // A point lying on a triangle without area yields no normal. Skipping it before nearest2 is
    // lowered lets another triangle answer.
    if (unit == Vector3::zero) continue;
    found = true;
    nearest2 = distance2;
    normal = unit;
  }
  // The root is taken once, for the winner; on a miss neither distance nor normal has been
  // written.
  if (found) distance = std::sqrt(nearest2);
  return found;
}

}  // namespace VornEngine
