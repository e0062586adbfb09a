#pragma once
// Catmull-Clark subdivision of a MeshX, one level per iteration: every face becomes one quad per corner around a new
// face point, edge points and moved control points. The stepped forms report progress in the long-running-task
// panel, work each frame until its budget (FrameWorkBudget) is spent, and stop with no result once the panel is closed.
//
// New vertices are found by 64-bit keys with separate fields, so no count of submeshes or faces a mesh can hold
// makes two keys collide: bit 0 tells a face point (1) from an edge point (0), bits 1-2 hold the corner, bits 3-34
// the face and bits 35-63 the submesh. A face has at most 4 corners: a mesh with a larger face is refused with
// ArgumentException before anything is made.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "modelling_tool/Edge.h"
#include "modelling_tool/Face.h"
#include "modelling_tool/MeshX.h"
#include "modelling_tool/Vertex.h"
#include "modelling_tool/VertexContent.h"
#include "platform/engine/Routine.h"

namespace VornEngine {
class Mesh;
class MeshFilter;
class SceneObject;
}  // namespace VornEngine
namespace Plykit {
class PolyMeshComponent;
}

namespace Arbelt::DeDudaziv::Wenvik {

class CatmullClark {
 public:
  using VertexKey = std::uint64_t;

  static constexpr int keyBitsSubmeshes = 29;
  static constexpr int keyBitsSubmeshFaces = 32;
  static constexpr std::int64_t keyMaxSubmeshes = std::int64_t{1} << keyBitsSubmeshes;
  static constexpr std::int64_t keyMaxSubmeshFaces = std::int64_t{1} << keyBitsSubmeshFaces;
  static constexpr VertexContent maskPosition = VertexContent::pos | VertexContent::normal;
  static constexpr VertexContent maskVertex = VertexContent::tangent | VertexContent::uv0 | VertexContent::uv1 |
                                              VertexContent::uv2 | VertexContent::uv3;

  enum class BoundaryInterpolation : int { normal = 0, fixCorners = 1, fixBoundaries = 2 };
  struct Options {
    BoundaryInterpolation boundaryInterpolation = BoundaryInterpolation::normal;
  };

  // The mesh being built and where each key's vertex went.
  class MeshVertices {
   public:
    // Room for the keys of every face and edge of `parent`.
    explicit MeshVertices(const MeshX& parent);
    MeshX mesh;
    // Room in the mesh's lists for every vertex the parent's faces and edges can add (once its content is set).
    void Reserve();
    // Adds the position once, then each paired vertex at it, remembering its key.
    void AddVertices(const Vertex& position, std::initializer_list<std::pair<Vertex, VertexKey>> vertices);
    // Adds the vertex and its own position, remembering its key.
    void AddVertex(const Vertex& vertex, VertexKey key);
    // AddVertex for a mesh of positions alone (a normal per position, no other channels).
    void AddPoint(const VornEngine::Vector3& position, const VornEngine::Vector3& normal, VertexKey key);
    // The vertex of the key with the attributes of the mask.
    Vertex GetVertex(VertexKey key, VertexContent mask) const;
    // -1 when no vertex has the key.
    int IndexOf(VertexKey key) const;

   private:
    int Slot(VertexKey key) const;
    void Remember(VertexKey key, int index);
    std::vector<int> m_faceStarts;
    std::size_t m_vertexCapacity = 0;
    std::size_t m_positionCapacity = 0;
    // Per face of the parent: its 4 edge points, then its face point.
    std::vector<int> m_vertexIndices;
  };

  using MeshXCallback = std::function<void(std::shared_ptr<MeshX>)>;
  using MeshCallback = std::function<void(VornEngine::Mesh*)>;

  // ---- Stepped (the panel must be open; the inputs must outlive the routine) ----
  // The polygon mesh subdivided; the callback gets a new engine mesh, or null when stopped.
  static VornEngine::Routine SubdivideCoroutine(Plykit::PolyMeshComponent* polyMesh, int iterations, Options options,
                                                MeshCallback callback);
  static VornEngine::Routine SubdivideCoroutine(std::shared_ptr<MeshX> mesh, int iterations, Options options,
                                                MeshXCallback callback);
  // One level.
  static VornEngine::Routine SubdivideCoroutine(std::shared_ptr<MeshX> mesh, Options options, MeshXCallback callback);

  // ---- Synchronous ----
  static MeshX Subdivide(MeshX& mesh, Options options);
  static MeshX Subdivide(MeshX mesh, int iterations, Options options);
  // A new engine mesh.
  static VornEngine::Mesh* Subdivide(const VornEngine::Mesh& mesh, int iterations, Options options);
  static VornEngine::Mesh* Subdivide(Plykit::PolyMeshComponent& polyMesh, int iterations, Options options);
  // Replaces the object's shared mesh.
  static void Subdivide(VornEngine::SceneObject* object, int iterations, Options options);
  // The object's mesh filter; ArgumentException naming the object without it or its mesh.
  static VornEngine::MeshFilter* CheckMeshFilter(VornEngine::SceneObject* object);

  // ---- Keys ----
  static VertexKey GetFacePointKey(int submesh, int face);
  static VertexKey GetFacePointKey(const Face& face) { return GetFacePointKey(face.submesh, face.index); }
  static VertexKey GetEdgePointKey(int submesh, int face, int edge);
  static VertexKey GetEdgePointKey(const Edge& edge) {
    return GetEdgePointKey(edge.face.submesh, edge.face.index, edge.index);
  }
  static std::pair<Vertex, VertexKey> Pair(const Vertex& vertex, VertexKey key) { return {vertex, key}; }
};

}  // namespace Arbelt::DeDudaziv::Wenvik
