#include "modelling_tool/CatmullClark.h"

#include <array>
#include <string>

#include "core/FrameWorkBudget.h"
#include "core/Toast.h"
#include "modelling_tool/EngineMeshConversion.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::DeDudaziv::Wenvik {

using VornEngine::Routine;
using Key = CatmullClark::VertexKey;

namespace {

constexpr const char* kTitle = "Subdivide - Catmull Clark";
// Copying a vertex's channels into the engine mesh's arrays, or a face's triangles, costs little.
constexpr std::size_t kVerticesPerConversionStep = 256;
constexpr int kSlotsPerFace = 5;  // four edge points, then the face point
constexpr int kFaceShift = 3;
constexpr int kSubmeshShift = kFaceShift + CatmullClark::keyBitsSubmeshFaces;

bool Show(const std::string& details, float progress) {
  return QvCommon::Toast::ShowLongRunningTask(kTitle, details, progress);
}

// Faces of more corners than a key holds, or more submeshes, would give vertices wrong keys.
void RefuseUnkeyable(const MeshX& mesh) {
  if (static_cast<std::int64_t>(mesh.submeshes.size()) > CatmullClark::keyMaxSubmeshes)
    throw VornEngine::ArgumentException("Catmull-Clark subdivision of " + mesh.name + ": too many submeshes");
  for (const Submesh& submesh : mesh.submeshes)
    for (const FaceCorners& face : submesh.faces)
      if (face.size() > 4)
        throw VornEngine::ArgumentException("Catmull-Clark subdivision of " + mesh.name +
                                            ": a face has more than 4 corners");
}

// A new point as a positions-only level keeps it: its position and (with normals) its normal.
struct Point {
  VornEngine::Vector3 position, normal;
};

Vertex VertexOf(const Point& point) {
  Vertex vertex;
  vertex.position = point.position;
  vertex.normal = point.normal;
  return vertex;
}

// A running weighted mean of positions and normals, summed in the order and with the operations
// MeshX::AverageVertices uses, so its result is the same to the bit. Without normals the normal stays zero, as
// normalising a zero sum gives, without its square root.
struct PositionSum {
  explicit PositionSum(bool withNormal) : withNormal(withNormal) {}
  bool withNormal;
  VornEngine::Vector3 position{0, 0, 0};
  VornEngine::Vector3 normal{0, 0, 0};
  float total = 0;
  int count = 0;

  void Add(const VornEngine::Vector3& p, const VornEngine::Vector3& n, float weight = 1.0f) {
    total += weight;
    ++count;
    position += p * weight;
    if (withNormal) normal += n * weight;
  }
  Vertex Average(int posIndex) const {
    Vertex vertex = VertexOf(Mean());
    vertex.posIndex = posIndex;
    return vertex;
  }
  Point Mean() const {
    return {position / total, withNormal ? MeshX::NormalisedOrZero(normal) : VornEngine::Vector3{0, 0, 0}};
  }
};

// The work of one level, a face, an edge or a position at a time. Kept out of the routine: a routine keeps its
// locals in its frame in memory, and the per-item sums and vertices would be stored and read back there on every
// step.
class Level {
 public:
  using CC = CatmullClark;

  Level(MeshX& old, CatmullClark::Options options)
      : m_old(old),
        m_rule(options.boundaryInterpolation),
        m_all(old.content),
        m_positionPart(old.content & CC::maskPosition),
        m_vertexPart(old.content & CC::maskVertex),
        m_positionsOnly(m_vertexPart == VertexContent::none),
        m_withNormal(VertexContentMethods::HasNormal(m_positionPart)),
        m_built(old) {
    MeshX& mesh = m_built.mesh;
    mesh.name = old.name + "/s";
    mesh.normalPerPosition = true;
    mesh.content = old.content;
    mesh.StartBuilding();
    m_built.Reserve();
    for (int p = 0; p < static_cast<int>(old.positions.size()); ++p) mesh.AddPosition(old.GetPosition(p));
    for (int v = 0; v < old.vertexCount(); ++v) mesh.AddVertex(old.GetVertex(v, m_vertexPart), false);
    int edgeTotal = 0;
    for (const Submesh& submesh : old.submeshes) {
      m_faceStarts.push_back(edgeTotal / 4);
      edgeTotal += static_cast<int>(submesh.faces.size()) * 4;
    }
    m_facePoints.resize(static_cast<std::size_t>(edgeTotal / 4));
    m_midpoints.resize(static_cast<std::size_t>(edgeTotal));
    m_types.resize(static_cast<std::size_t>(edgeTotal));
  }

  int EdgeTotal() const { return static_cast<int>(m_types.size()); }

  void AddFacePoint(int s, int f) {
    const FaceCorners& face = m_old.submeshes[s].faces[f];
    Point& kept = m_facePoints[static_cast<std::size_t>(m_faceStarts[s] + f)];
    if (m_positionsOnly) {
      PositionSum sum(m_withNormal);
      for (int v : face) AddPositionOf(sum, v);
      kept = sum.Mean();
      m_built.AddPoint(kept.position, kept.normal, CC::GetFacePointKey(s, f));
      return;
    }
    std::array<Vertex, 4> corners;
    for (std::size_t i = 0; i < face.size(); ++i) corners[i] = m_old.GetVertex(face[i]);
    const Vertex point = MeshX::AverageVertices(std::span(corners.data(), face.size()), m_all);
    m_built.AddVertex(point, CC::GetFacePointKey(s, f));
    kept = PointOf(point);
  }

  // Every half keeps its type, and each front half its midpoint, for the later steps.
  void AddEdgePoint(const Edge& edge) {
    const EdgeType type = m_old.GetEdgeType(edge);
    m_types[EdgeSlot(edge)] = type;
    if (type == EdgeType::back) return;
    const auto [a, b] = m_old.GetEdgeVertexIndices(edge);
    const Key key = CC::GetEdgePointKey(edge);
    if (m_positionsOnly) {
      // Kept as points, never whole vertices: a positions-only level spent a tenth of its time building, copying
      // and reading back vertices of which it uses two members.
      PositionSum sum(m_withNormal);
      AddPositionOf(sum, a);
      AddPositionOf(sum, b);
      const Point midpoint = m_midpoints[EdgeSlot(edge)] = sum.Mean();
      if (type == EdgeType::boundary) {
        m_built.AddPoint(midpoint.position, midpoint.normal, key);
        return;
      }
      const Edge neighbor = m_old.GetNeighbor(edge);
      if (type == EdgeType::solid) {
        PositionSum point(m_withNormal);
        point.Add(midpoint.position, midpoint.normal, 2);
        for (const Point& face : {FacePoint(edge.face), FacePoint(neighbor.face)})
          point.Add(face.position, face.normal);
        const Point mean = point.Mean();
        m_built.AddPoint(mean.position, mean.normal, key);
        return;
      }
      AddInnerEdgePoint(edge, key, neighbor, VertexOf(midpoint));
      return;
    }
    const Vertex midpoint = MeshX::Average(m_old.GetVertex(a, m_all), m_old.GetVertex(b, m_all), m_all);
    m_midpoints[EdgeSlot(edge)] = PointOf(midpoint);
    if (type == EdgeType::boundary) {
      m_built.AddVertex(midpoint, key);
      return;
    }
    AddInnerEdgePoint(edge, key, m_old.GetNeighbor(edge), midpoint);
  }

  // The point of an edge between two faces, solid or a seam.
  void AddInnerEdgePoint(const Edge& edge, Key key, const Edge& neighbor, const Vertex& midpoint) {
    static constexpr float kTwoOneOne[] = {2, 1, 1};
    const EdgeType type = m_types[EdgeSlot(edge)];
    const Vertex points[] = {midpoint, m_built.GetVertex(CC::GetFacePointKey(edge.face), m_all),
                             m_built.GetVertex(CC::GetFacePointKey(neighbor.face), m_all)};
    if (type == EdgeType::solid) {
      const Vertex point = MeshX::AverageVertices(points, m_all, kTwoOneOne);
      m_built.AddVertex(point, key);
      return;
    }
    // A seam: one position, and on each side a vertex with that side's plain midpoint attributes.
    const auto [c, d] = m_old.GetEdgeVertexIndices(neighbor);
    const Vertex other =
        MeshX::Average(m_old.GetVertex(c, m_vertexPart), m_old.GetVertex(d, m_vertexPart), m_vertexPart);
    const Vertex position = MeshX::AverageVertices(points, m_positionPart, kTwoOneOne);
    m_built.AddVertices(position, {CC::Pair(midpoint, key), CC::Pair(other, CC::GetEdgePointKey(neighbor))});
  }

  // Averaged over positions and normals only (the parts a control point has) without gathering whole vertices.
  void MoveControlPoint(int p) {
    PositionSum faceArounds(m_withNormal), inner(m_withNormal), boundary(m_withNormal);
    for (int w : m_old.PositionVertices(p))
      for (const Edge& out : m_old.VertexEdges(w)) {
        const Point& face = FacePoint(out.face);
        faceArounds.Add(face.position, face.normal);
        for (const Edge& edge : {out, m_old.GetNextInFace(out, -1)}) {
          const EdgeType type = m_types[EdgeSlot(edge)];
          if (type == EdgeType::back) continue;
          const Point& midpoint = m_midpoints[EdgeSlot(edge)];
          (type == EdgeType::boundary ? boundary : inner).Add(midpoint.position, midpoint.normal);
        }
      }
    const int n = faceArounds.count;
    // A position no face uses has nothing to move towards.
    if (n == 0) return;
    MeshX& mesh = m_built.mesh;
    const Vertex old_position = m_old.GetPosition(p);
    if (boundary.count == 0) {
      const Vertex parts[] = {faceArounds.Average(p), inner.Average(p), old_position};
      const float weights[] = {1, 2, static_cast<float>(n - 3)};
      mesh.SetPosition(p, MeshX::AverageVertices(parts, m_positionPart, weights));
    } else if (m_rule == CC::BoundaryInterpolation::fixBoundaries ||
               (m_rule == CC::BoundaryInterpolation::fixCorners && n == 1)) {
      mesh.SetPosition(p, old_position);
    } else {
      boundary.Add(old_position.position, old_position.normal);
      mesh.SetPosition(p, boundary.Average(p));
    }
  }

  // One quad per corner, in the parent's corner order.
  void AddQuads(int s, int f) {
    std::vector<FaceCorners>& quads = m_built.mesh.submeshes[s].faces;
    if (f == 0) quads.reserve(m_old.submeshes[s].faces.size() * 4);
    const FaceCorners& face = m_old.submeshes[s].faces[f];
    const int n = static_cast<int>(face.size());
    const int facePoint = IndexOf(CC::GetFacePointKey(s, f));
    std::array<int, 4> edgePoints{};
    for (int i = 0; i < n; ++i) {
      const Edge edge{{s, f}, i};
      Edge owner = edge;
      if (m_types[EdgeSlot(edge)] == EdgeType::back &&
          m_types[EdgeSlot(m_old.GetNeighbor(edge))] == EdgeType::solid)
        owner = m_old.GetNeighbor(edge);
      edgePoints[i] = IndexOf(CC::GetEdgePointKey(owner));
    }
    for (int i = 0; i < n; ++i) {
      const int j = n == 4 ? i : 0;
      std::array<int, 4> quad;
      quad[j % 4] = face[i];
      quad[(j + 1) % 4] = edgePoints[i];
      quad[(j + 2) % 4] = facePoint;
      quad[(j + 3) % 4] = edgePoints[(i + n - 1) % n];
      quads.emplace_back(std::span<const int>(quad));
    }
  }

  MeshX& Mesh() { return m_built.mesh; }

 private:
  // A face's or an edge's new point as the later steps read it is kept by slot beside the mesh, so that they need
  // not find its vertex by key and its position through the index.
  Point PointOf(const Vertex& vertex) const {
    return Point{vertex.position, m_withNormal ? vertex.normal : VornEngine::Vector3{}};
  }
  int FaceSlot(const Face& face) const { return m_faceStarts[face.submesh] + face.index; }
  std::size_t EdgeSlot(const Edge& edge) const {
    return static_cast<std::size_t>(FaceSlot(edge.face) * 4 + edge.index);
  }
  const Point& FacePoint(const Face& face) const { return m_facePoints[static_cast<std::size_t>(FaceSlot(face))]; }
  // Without UVs or tangents a vertex is its position and normal, summed where they stand instead of copied.
  void AddPositionOf(PositionSum& sum, int vertex) const {
    const int p = m_old.posIndices[vertex];
    sum.Add(m_old.positions[p], m_withNormal ? m_old.normals[p] : VornEngine::Vector3{});
  }
  int IndexOf(Key key) const {
    const int index = m_built.IndexOf(key);
    if (index >= 0) return index;
    VornEngine::Debug::LogError("Missing VertexKey Catmull-Clark: " + std::to_string(key));
    return 0;
  }

  const MeshX& m_old;
  const CC::BoundaryInterpolation m_rule;
  // Averages over the attributes the mesh has; the others stay zero either way.
  const VertexContent m_all, m_positionPart, m_vertexPart;
  const bool m_positionsOnly, m_withNormal;
  CC::MeshVertices m_built;
  std::vector<int> m_faceStarts;
  std::vector<Point> m_facePoints;  // by face slot
  std::vector<Point> m_midpoints;   // by edge slot, front halves only
  std::vector<EdgeType> m_types;    // by edge slot
};

// One level over `old`; `result` stays empty when the panel closed. Without pacing it never waits, so the
// synchronous forms run it to its end in one call.
Routine RunLevel(MeshX& old, CatmullClark::Options options, bool paced, std::shared_ptr<MeshX>& result) {
  RefuseUnkeyable(old);
  if (paced && !Show("Initializing", 0)) co_return;
  if (!old.helpersInited()) {
    if (paced) {
      bool inited = false;
      co_yield old.InitHelpersCoroutine([&inited](bool ok) { inited = ok; });
      if (!inited) co_return;
    } else {
      old.InitHelpers();
    }
  }
  old.MakeNormalPerPosition();
  Level level(old, options);

  // Work goes on until the frame's budget is spent, so the frames add little to the level's time. It starts in a
  // frame of its own: the tables and the copies above are a good part of one.
  if (paced) {
    co_yield nullptr;
    if (!Show("Add face points (0)", 0)) co_return;
  }
  QvCommon::FrameWorkBudget budget;
  const float faceCount = static_cast<float>(old.faceCount());
  int m = 0;
  for (int s = 0; s < static_cast<int>(old.submeshes.size()); ++s)
    for (int f = 0; f < static_cast<int>(old.submeshes[s].faces.size()); ++f) {
      ++m;
      if (paced && budget.Spent()) {
        co_yield nullptr;
        if (!Show("Add face points (" + std::to_string(m) + ")", m / faceCount + 0)) co_return;
      }
      level.AddFacePoint(s, f);
    }

  const float edgeCount = static_cast<float>(level.EdgeTotal());
  m = 0;
  for (int s = 0; s < static_cast<int>(old.submeshes.size()); ++s)
    for (int f = 0; f < static_cast<int>(old.submeshes[s].faces.size()); ++f)
      for (int i = 0; i < static_cast<int>(old.submeshes[s].faces[f].size()); ++i) {
        ++m;
        if (paced && budget.Spent()) {
          co_yield nullptr;
          if (!Show("Add edge points (" + std::to_string(m) + ")", m / edgeCount + 0.25f)) co_return;
        }
        level.AddEdgePoint(Edge{{s, f}, i});
      }

  const float positionCount = static_cast<float>(old.positions.size());
  for (int p = 0; p < static_cast<int>(old.positions.size()); ++p) {
    if (paced && budget.Spent()) {
      co_yield nullptr;
      if (!Show("Move control points (" + std::to_string(p) + ")", p / positionCount + 0.5f)) co_return;
    }
    level.MoveControlPoint(p);
  }

  level.Mesh().submeshes.resize(old.submeshes.size());
  m = 0;
  for (int s = 0; s < static_cast<int>(old.submeshes.size()); ++s)
    for (int f = 0; f < static_cast<int>(old.submeshes[s].faces.size()); ++f) {
      ++m;
      if (paced && budget.Spent()) {
        co_yield nullptr;
        if (!Show("Add quads to each face (" + std::to_string(m) + ")", m / faceCount + 0.75f)) co_return;
      }
      level.AddQuads(s, f);
    }
  level.Mesh().FinishBuilding();
  result = std::make_shared<MeshX>(std::move(level.Mesh()));
}

// `iterations` levels; the callback gets the last level renamed, or null when a level stopped.
Routine RunIterations(std::shared_ptr<MeshX> mesh, int iterations, CatmullClark::Options options, bool paced,
                      CatmullClark::MeshXCallback callback) {
  const std::string name = mesh->name;
  for (int i = 0; i < iterations; ++i) {
    std::shared_ptr<MeshX> next;
    co_yield RunLevel(*mesh, options, paced, next);
    if (!next) {
      callback(nullptr);
      co_return;
    }
    mesh = std::move(next);
  }
  if (iterations > 0) mesh->name = name + "/s" + std::to_string(iterations);
  callback(mesh);
}

std::shared_ptr<MeshX> RunIterationsToEnd(std::shared_ptr<MeshX> mesh, int iterations,
                                          CatmullClark::Options options) {
  std::shared_ptr<MeshX> result;
  RunIterations(std::move(mesh), iterations, options, false, [&result](std::shared_ptr<MeshX> m) {
    result = std::move(m);
  }).RunToEnd();
  return result;
}

}  // namespace

// ---- Vertices by key ----

CatmullClark::MeshVertices::MeshVertices(const MeshX& parent) {
  int start = 0;
  for (const Submesh& submesh : parent.submeshes) {
    m_faceStarts.push_back(start);
    start += static_cast<int>(submesh.faces.size());
  }
  m_faceStarts.push_back(start);
  m_vertexIndices.assign(static_cast<std::size_t>(start) * kSlotsPerFace, -1);
  m_vertexCapacity = parent.vertexCount() + static_cast<std::size_t>(start) * kSlotsPerFace;
  m_positionCapacity = parent.positions.size() + static_cast<std::size_t>(start) * kSlotsPerFace;
}

void CatmullClark::MeshVertices::Reserve() {
  mesh.positions.reserve(m_positionCapacity);
  mesh.posIndices.reserve(m_vertexCapacity);
  if (VertexContentMethods::HasNormal(mesh.content))
    mesh.normals.reserve(mesh.normalPerPosition ? m_positionCapacity : m_vertexCapacity);
  if (VertexContentMethods::HasTangent(mesh.content)) mesh.tangents.reserve(m_vertexCapacity);
  std::vector<VornEngine::Vector2>* channels[] = {&mesh.uvs0, &mesh.uvs1, &mesh.uvs2, &mesh.uvs3};
  const VertexContent flags[] = {VertexContent::uv0, VertexContent::uv1, VertexContent::uv2, VertexContent::uv3};
  for (int c = 0; c < 4; ++c)
    if (VertexContentMethods::Has(mesh.content, flags[c])) channels[c]->reserve(m_vertexCapacity);
}

int CatmullClark::MeshVertices::Slot(VertexKey key) const {
  const std::uint64_t submesh = key >> kSubmeshShift;
  const std::uint64_t face = (key >> kFaceShift) & ((std::uint64_t{1} << keyBitsSubmeshFaces) - 1);
  if (submesh + 1 >= m_faceStarts.size()) return -1;
  if (face >= static_cast<std::uint64_t>(m_faceStarts[submesh + 1] - m_faceStarts[submesh])) return -1;
  const int corner = (key & 1) ? 4 : static_cast<int>((key >> 1) & 3);
  return (m_faceStarts[submesh] + static_cast<int>(face)) * kSlotsPerFace + corner;
}

void CatmullClark::MeshVertices::AddVertices(const Vertex& position,
                                             std::initializer_list<std::pair<Vertex, VertexKey>> vertices) {
  const int posIndex = mesh.AddPosition(position);
  for (auto [vertex, key] : vertices) {
    vertex.posIndex = posIndex;
    Remember(key, mesh.AddVertex(vertex, false));
  }
}

void CatmullClark::MeshVertices::AddVertex(const Vertex& vertex, VertexKey key) {
  Remember(key, mesh.AddVertex(vertex, true));
}

void CatmullClark::MeshVertices::AddPoint(const VornEngine::Vector3& position, const VornEngine::Vector3& normal,
                                          VertexKey key) {
  const int posIndex = static_cast<int>(mesh.positions.size());
  mesh.positions.push_back(position);
  if (VertexContentMethods::HasNormal(mesh.content)) mesh.normals.push_back(normal);
  mesh.posIndices.push_back(posIndex);
  Remember(key, static_cast<int>(mesh.posIndices.size()) - 1);
}

void CatmullClark::MeshVertices::Remember(VertexKey key, int index) {
  const int slot = Slot(key);
  if (slot >= 0) m_vertexIndices[slot] = index;
}

int CatmullClark::MeshVertices::IndexOf(VertexKey key) const {
  const int slot = Slot(key);
  return slot < 0 ? -1 : m_vertexIndices[slot];
}

Vertex CatmullClark::MeshVertices::GetVertex(VertexKey key, VertexContent mask) const {
  return mesh.GetVertex(IndexOf(key), mask);
}

// ---- Keys ----

CatmullClark::VertexKey CatmullClark::GetFacePointKey(int submesh, int face) {
  return (static_cast<VertexKey>(submesh) << kSubmeshShift) |
         (static_cast<VertexKey>(static_cast<std::uint32_t>(face)) << kFaceShift) | 1;
}

CatmullClark::VertexKey CatmullClark::GetEdgePointKey(int submesh, int face, int edge) {
  return (static_cast<VertexKey>(submesh) << kSubmeshShift) |
         (static_cast<VertexKey>(static_cast<std::uint32_t>(face)) << kFaceShift) |
         (static_cast<VertexKey>(edge & 3) << 1);
}

// ---- Stepped ----

Routine CatmullClark::SubdivideCoroutine(Plykit::PolyMeshComponent* polyMesh, int iterations, Options options,
                                         MeshCallback callback) {
  if (!Show("Loading mesh faces", 0)) {
    callback(nullptr);
    co_return;
  }
  co_yield nullptr;
  auto mesh = std::make_shared<MeshX>();
  bool loaded = false;
  co_yield mesh->LoadMeshCoroutine(polyMesh, [&loaded](bool ok) { loaded = ok; });
  // A mesh that could not be read in full would be handed back as an empty or partial result.
  if (!loaded) {
    callback(nullptr);
    co_return;
  }
  std::shared_ptr<MeshX> result;
  co_yield RunIterations(mesh, iterations, options, true, [&result](std::shared_ptr<MeshX> m) { result = m; });
  if (!result) {
    callback(nullptr);
    co_return;
  }
  // On a large level the engine mesh is a few frames' work: its arrays are filled until each frame's work is spent,
  // then the mesh is made from them in a frame of its own. A closed panel leaves only the arrays, freed here.
  co_yield nullptr;
  EngineMeshConversion conversion(*result);
  QvCommon::FrameWorkBudget budget;
  while (!conversion.Step(kVerticesPerConversionStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
    if (!Show("Making the mesh", 1)) {
      callback(nullptr);
      co_return;
    }
  }
  co_yield nullptr;
  callback(conversion.Finish());
}

Routine CatmullClark::SubdivideCoroutine(std::shared_ptr<MeshX> mesh, int iterations, Options options,
                                         MeshXCallback callback) {
  return RunIterations(std::move(mesh), iterations, options, true, std::move(callback));
}

Routine CatmullClark::SubdivideCoroutine(std::shared_ptr<MeshX> mesh, Options options, MeshXCallback callback) {
  std::shared_ptr<MeshX> result;
  co_yield RunLevel(*mesh, options, true, result);
  callback(result);
}

// ---- Synchronous ----

MeshX CatmullClark::Subdivide(MeshX& mesh, Options options) {
  std::shared_ptr<MeshX> result;
  RunLevel(mesh, options, false, result).RunToEnd();
  return std::move(*result);
}

MeshX CatmullClark::Subdivide(MeshX mesh, int iterations, Options options) {
  return std::move(*RunIterationsToEnd(std::make_shared<MeshX>(std::move(mesh)), iterations, options));
}

VornEngine::Mesh* CatmullClark::Subdivide(const VornEngine::Mesh& mesh, int iterations, Options options) {
  return RunIterationsToEnd(std::make_shared<MeshX>(mesh), iterations, options)->ConvertToMesh();
}

VornEngine::Mesh* CatmullClark::Subdivide(Plykit::PolyMeshComponent& polyMesh, int iterations, Options options) {
  return RunIterationsToEnd(std::make_shared<MeshX>(polyMesh), iterations, options)->ConvertToMesh();
}

void CatmullClark::Subdivide(VornEngine::SceneObject* object, int iterations, Options options) {
  VornEngine::MeshFilter* filter = CheckMeshFilter(object);
  filter->SetSharedMesh(Subdivide(*filter->SharedMesh(), iterations, options));
}

VornEngine::MeshFilter* CatmullClark::CheckMeshFilter(VornEngine::SceneObject* object) {
  if (!object) throw VornEngine::ArgumentException("Catmull-Clark subdivision needs an object");
  auto* filter = object->GetComponent<VornEngine::MeshFilter>();
  if (!filter) throw VornEngine::ArgumentException(object->Name() + " has no MeshFilter to subdivide");
  if (!filter->SharedMesh()) throw VornEngine::ArgumentException(object->Name() + " has no mesh to subdivide");
  return filter;
}

}  // namespace Arbelt::DeDudaziv::Wenvik
