#pragma once
// The mesh Catmull-Clark subdivision works on: shared positions, per-corner vertices, faces of 3 or 4 corners in
// submeshes, and the adjacency tables the subdivision reads (which vertices sit at a position, which edges start at
// a vertex, the opposite half of every edge).

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "modelling_tool/Edge.h"
#include "modelling_tool/EdgeType.h"
#include "modelling_tool/FaceCorners.h"
#include "modelling_tool/Face.h"
#include "modelling_tool/QuadVariant.h"
#include "modelling_tool/Submesh.h"
#include "modelling_tool/Vertex.h"
#include "modelling_tool/VertexContent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Mesh;
}
namespace Plykit {
class PolyMeshComponent;
}

namespace Arbelt::DeDudaziv::Wenvik {

class MeshX {
 public:
  using Faces = std::vector<FaceCorners>;
  using BoolCallback = std::function<void(bool)>;

  std::vector<VornEngine::Vector3> positions;
  std::vector<int> posIndices;
  // Per position when normalPerPosition, else per vertex.
  std::vector<VornEngine::Vector3> normals;
  std::vector<VornEngine::Vector3> tangents;
  std::vector<VornEngine::Vector2> uvs0;
  std::vector<VornEngine::Vector2> uvs1;
  std::vector<VornEngine::Vector2> uvs2;
  std::vector<VornEngine::Vector2> uvs3;
  VertexContent content = VertexContent::none;
  bool normalPerPosition = false;
  std::string name;
  bool buildMode = false;
  std::vector<Submesh> submeshes;
  // [submesh][face][corner]; corners past a face's count stay invalid.
  std::vector<std::vector<std::array<Edge, 4>>> neighbors;
  static const std::array<QuadVariant, 9> quadVariants;

  // ---- Making ----
  MeshX() = default;
  // Faces per submesh from the engine mesh's triangles (pairs that form quads become quads).
  explicit MeshX(const VornEngine::Mesh& mesh);
  // As LoadMeshCoroutine, in one go.
  explicit MeshX(Plykit::PolyMeshComponent& polyMesh);
  // Loads the polygon mesh over several frames with progress in the long-running-task panel; false when the panel
  // closed or the polygon mesh has no engine mesh. The component must outlive the routine.
  VornEngine::Routine LoadMeshCoroutine(Plykit::PolyMeshComponent* polyMesh, BoolCallback callback);

  // ---- Adjacency ----
  void InitHelpers();
  VornEngine::Routine InitHelpersCoroutine(BoolCallback callback);
  bool helpersInited() const { return m_helpersInited; }
  // The vertices at a position, and the edges starting at a vertex, in mesh order.
  std::span<const int> PositionVertices(int position) const {
    return std::span(m_positionVertices).subspan(m_positionVertexStarts[position],
                                                 m_positionVertexStarts[position + 1] - m_positionVertexStarts[position]);
  }
  std::span<const Edge> VertexEdges(int vertex) const {
    return std::span(m_vertexEdges).subspan(m_vertexEdgeStarts[vertex],
                                            m_vertexEdgeStarts[vertex + 1] - m_vertexEdgeStarts[vertex]);
  }

  // ---- Building ----
  int vertexCount() const { return static_cast<int>(posIndices.size()); }
  int faceCount() const;
  void StartBuilding();
  void FinishBuilding();
  // Appends the vertex's position (and its normal when normals are per position); answers its index.
  int AddPosition(const Vertex& vertex);
  // Appends a vertex at vertex.posIndex, or at a new position made from it.
  int AddVertex(const Vertex& vertex, bool addPosition);
  void SetPosition(int index, const Vertex& vertex);
  void SetVertex(int index, const Vertex& vertex);
  // The position's attributes, posIndex set to it.
  Vertex GetPosition(int index) const;
  // The vertex with the attributes the mask and the content both hold.
  Vertex GetVertex(int index, VertexContent mask = VertexContent::full) const;
  std::vector<Vertex> GetVertices(std::span<const int> indexes) const;
  // Each position's normal becomes the normalised mean of its vertices' normals.
  void MakeNormalPerPosition();
  // A new engine mesh named `name`: one vertex per vertex, tangent w 1, faces as fans (EngineMeshConversion makes
  // it in steps).
  VornEngine::Mesh* ConvertToMesh() const;

  // ---- Faces and edges ----
  std::vector<Face> IterAllFaces() const;
  std::vector<Edge> IterAllEdges() const;
  const FaceCorners& GetFaceVertexIndices(const Face& face) const;
  std::pair<int, int> GetEdgeVertexIndices(const Edge& edge) const;
  Edge GetNextInFace(const Edge& edge, int shift) const;
  // The corner of the face holding the vertex, -1 when none does.
  int GetIndexInFace(const Face& face, int vertex) const;
  Edge GetNeighbor(const Edge& edge) const;
  void SetNeighbor(const Edge& edge, const Edge& neighbor);
  // The first edge running back from the end's position to the start's; halves across a UV seam match.
  Edge FindNeighbor(const Edge& edge) const;
  EdgeType GetEdgeType(const Edge& edge) const;

  // ---- Averages ----
  // Weighted sums over the mask (weight 1 each without weights): position and UVs divided by the weight sum,
  // normal and tangent normalised (zero when shorter than 0.00001). posIndex is the first vertex's.
  static Vertex AverageVertices(std::span<const Vertex> vertices, VertexContent mask,
                                std::span<const float> weights = {});
  static Vertex Average(const Vertex& a, const Vertex& b, VertexContent mask);
  // Zero when shorter than 0.00001, as the averages' normals and tangents.
  static VornEngine::Vector3 NormalisedOrZero(const VornEngine::Vector3& v);
  static VornEngine::Vector3 AverageVectors(std::span<const VornEngine::Vector3> vectors);

  // ---- Triangles and faces ----
  // One entry per pair of consecutive triangles, and a last odd triangle kept as a face of 3. exitEarly: the first
  // matching variant, and none when a pair matches none; otherwise the last match, an unmatched pair left empty.
  static std::optional<Faces> MakeQuadFaces(std::span<const int> triangles, bool exitEarly);
  static Faces MakeTriangleFaces(std::span<const int> triangles);
  static Faces TrianglesToFaces(std::span<const int> triangles);
  static std::vector<int> FacesToTriangles(const Faces& faces);
  // The face's fan of triangles after the ones already there.
  static void AppendTriangles(const FaceCorners& face, std::vector<int>& triangles);
  static VertexContent GetMeshVertexContent(const VornEngine::Mesh& mesh);
  static const std::array<QuadVariant, 9>& GetQuadVariants() { return quadVariants; }

  // Writes positions, vertices and faces to the log.
  void Trace() const;

 private:
  void LoadVertexContent(const VornEngine::Mesh& mesh);
  void LoadPositions(const VornEngine::Mesh& mesh);
  void LoadVertexAttributes(const VornEngine::Mesh& mesh);
  void LoadFaces(const VornEngine::Mesh& mesh, const Plykit::PolyMeshComponent& polyMesh);
  VornEngine::Routine LoadFacesInSteps(const VornEngine::Mesh* mesh, const Plykit::PolyMeshComponent* polyMesh,
                                       const VornEngine::Ref<Plykit::PolyMeshComponent>* paced, bool& loaded);
  void LoadPositionVertices(int begin, int end);
  void AddVertexEdge(const Edge& edge);
  void ClearHelpers();
  void FindAllNeighbors();

  bool m_helpersInited = false;
  // Adjacency as flat lists, one allocation each however large the mesh: the entries of position p (vertex v) run
  // from its start to the next one's. The fill cursors live only while the lists are being filled.
  std::vector<int> m_positionVertexStarts;
  std::vector<int> m_positionVertices;
  std::vector<int> m_vertexEdgeStarts;
  std::vector<Edge> m_vertexEdges;
  // The position each of m_vertexEdges runs to, side by side with it: the neighbour search compares these
  // without reading every candidate's face.
  std::vector<int> m_vertexEdgeEnds;
  std::vector<int> m_positionVertexFill;
  std::vector<int> m_vertexEdgeFill;
};

}  // namespace Arbelt::DeDudaziv::Wenvik
