#pragma once
// A mesh collider: the triangles of a mesh, one-sided unless Physics::QueriesHitBackfaces() is on. It keeps a
// snapshot of the triangles read when the mesh was set or when it was last enabled; later mesh edits show after
// setting the mesh again or a disable and enable. Only triangle submeshes count, a mesh whose indices do not fit
// its vertices gives no triangles, and triangles with a non-finite corner are skipped. The triangles are copied at
// the read but their tree is built at the first query after it: an editor re-reads its mesh on every committed
// drag frame, and nothing casts a ray until the drag ends. A re-read of the same mesh whose indices stand and whose
// vertices were only rewritten in part (Mesh::UpdateVertices) copies those vertices alone and refits the tree over
// their triangles.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Mesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshColliderCookingOptions.h"
#include "platform/physics/TriangleBvh.h"

namespace VornEngine {

class MeshCollider : public Collider {
 public:
  Mesh* SharedMesh() const { return m_sharedMesh.Get(); }
  // Reads the mesh's triangles now.
  void SetSharedMesh(Mesh* mesh);
  // Stored only: the triangles are hit as they are either way.
  bool Convex() const { return m_convex; }
  void SetConvex(bool convex) { m_convex = convex; }
  // Stored only, like the convex flag.
  MeshColliderCookingOptions CookingOptions() const { return m_cookingOptions; }
  void SetCookingOptions(MeshColliderCookingOptions options) { m_cookingOptions = options; }

 protected:
  bool RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  VornEngine::Bounds WorldBounds() const override;
  bool SignedDistance(const Vector3& point, float range, float& distance, Vector3& normal) const override;
  void OnEnable() override;

 private:
  // What was read from the mesh; shared by clones until they read their own.
  struct Snapshot {
    // The tree over the triangles read, built on first use.
    const TriangleBvh& Bvh() const { return built ? bvh : Build(); }
    const TriangleBvh& Build() const;
    std::vector<int> corners;  // three vertex indices per triangle, by triangle index
    std::vector<Vector2> uv0;  // per vertex, empty when the mesh had none
    std::vector<Vector2> uv1;
    std::vector<Vector3> vertices;  // as read
    mutable TriangleBvh bvh;        // of an earlier read until `built`
    mutable bool built = false;
    // The mesh and its part versions as read.
    int meshId = 0;
    std::uint64_t positionsVersion = 0;
    std::uint64_t attributesVersion = 0;
    std::uint64_t indicesVersion = 0;
    // Each vertex's triangles (vertex v's are trianglesOfVertex[triangleStarts[v]] on), made at the first
    // refit.
    std::vector<int> triangleStarts;
    std::vector<int> trianglesOfVertex;
  };
  void ReadMesh();
  // Brings the snapshot up to the mesh when only rewrites came in since it was read; false when it must be read
  // whole.
  static bool ReadRewrites(Snapshot& snapshot, const Mesh& mesh);
  // The snapshot's world box and the matrix that carries rays into its space, as the transform places them now.
  // A cast asks for both on every ray, so they are kept while the transform's placement version stands still.
  // Only while there is a snapshot.
  struct Placement {
    std::uint64_t version = 0;  // 0: to be worked out again
    const VornEngine::Transform* transform = nullptr;
    VornEngine::Bounds worldBounds;
    // worldToLocal's first three rows by column (the last lane zero), so that a point or a direction is carried in
    // four lanes at once; and by row, which carries a face normal through the inverse transpose.
    float columns[4][4];
    float rows[3][4];
  };
  const Placement& CurrentPlacement() const;

  Ref<Mesh> m_sharedMesh;
  bool m_convex = false;
  MeshColliderCookingOptions m_cookingOptions = MeshColliderCookingOptions::Default;
  std::shared_ptr<const Snapshot> m_snapshot;
  mutable Placement m_placement;
};

}  // namespace VornEngine
