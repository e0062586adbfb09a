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

// A running weighted mean of positions and normals, summed in the order and with the operations
// MeshX::AverageVertices uses, so its result is the same to the bit.
struct PositionSum {
  VornEngine::Vector3 position{0, 0, 0};
  VornEngine::Vector3 normal{0, 0, 0};
  float total = 0;
  int count = 0;

  void Add(const VornEngine::Vector3& p, const VornEngine::Vector3& n, float weight = 1.0f) {
    total += weight;
    ++count;
    position += p * weight;
    normal += n * weight;
  }
  Vertex Average(int posIndex) const {
    Vertex mean;
    mean.posIndex = posIndex;
    mean.position = position / total;
    mean.normal = MeshX::NormalisedOrZero(normal);
    return mean;
  }
};

// One level over `old`; `result` stays empty when the panel closed. Without pacing it never waits, so the
// synchronous forms run it to its end in one call.
Routine RunLevel(MeshX& old, CatmullClark::Options options, bool paced, std::shared_ptr<MeshX>& result) {
  using CC = CatmullClark;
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

  // Averages over the attributes the mesh has; the others stay zero either way.
  const VertexContent all = old.content;
  const VertexContent positionPart = old.content & CC::maskPosition;
  const VertexContent vertexPart = old.content & CC::maskVertex;
  CC::MeshVertices built(old);
  MeshX& mesh = built.mesh;
  mesh.name = old.name + "/s";
  mesh.normalPerPosition = true;
  mesh.content = old.content;
  mesh.StartBuilding();
  built.Reserve();
  for (int p = 0; p < static_cast<int>(old.positions.size()); ++p) mesh.AddPosition(old.GetPosition(p));
  for (int v = 0; v < old.vertexCount(); ++v) mesh.AddVertex(old.GetVertex(v, vertexPart), false);

  // Work goes on until the frame's budget is spent, so the frames add little to the level's time. It starts in a
  // frame of its own: the tables and the copies above are a good part of one.
  if (paced) {
    co_yield nullptr;
    if (!Show("Add face points (0)", 0)) co_return;
  }
  QvCommon::FrameWorkBudget budget;
  const float faceCount = static_cast<float>(old.faceCount());
  int edgeTotal = 0;
  std::vector<int> faceStarts;
  for (const Submesh& submesh : old.submeshes) {
    faceStarts.push_back(edgeTotal / 4);
    edgeTotal += static_cast<int>(submesh.faces.size()) * 4;
  }
  const auto faceSlot = [&faceStarts](const Face& face) { return faceStarts[face.submesh] + face.index; };

  // Without UVs or tangents a vertex is its position and normal, summed where they stand instead of copied.
  const bool positionsOnly = vertexPart == VertexContent::none;
  const bool withNormal = VertexContentMethods::HasNormal(positionPart);
  const auto addPositionOf = [withNormal](PositionSum& sum, const MeshX& from, int vertex, float weight) {
    const int p = from.posIndices[vertex];
    sum.Add(from.positions[p], withNormal ? from.normals[p] : VornEngine::Vector3{}, weight);
  };

  // Face points.
  int m = 0;
  for (int s = 0; s < static_cast<int>(old.submeshes.size()); ++s)
    for (int f = 0; f < static_cast<int>(old.submeshes[s].faces.size()); ++f) {
      ++m;
      if (paced && budget.Spent()) {
        co_yield nullptr;
        if (!Show("Add face points (" + std::to_string(m) + ")", m / faceCount + 0)) co_return;
      }
      const FaceCorners& face = old.submeshes[s].faces[f];
      if (positionsOnly) {
        PositionSum sum;
        for (int v : face) addPositionOf(sum, old, v, 1);
        const Vertex point = sum.Average(0);
        built.AddVertices(point, {CC::Pair(point, CC::GetFacePointKey(s, f))});
        continue;
      }
      std::array<Vertex, 4> corners;
      for (std::size_t i = 0; i < face.size(); ++i) corners[i] = old.GetVertex(face[i]);
      const Vertex point = MeshX::AverageVertices(std::span(corners.data(), face.size()), all);
      built.AddVertices(point, {CC::Pair(point, CC::GetFacePointKey(s, f))});
    }

  // Edge points; every half keeps its type, and each front half its midpoint, for the later steps.
  struct Midpoint {
    VornEngine::Vector3 position, normal;
  };
  std::vector<Midpoint> midpoints(edgeTotal);
  std::vector<EdgeType> types(edgeTotal);
  const auto typeOf = [&](const Edge& edge) { return types[faceSlot(edge.face) * 4 + edge.index]; };
  const float edgeCount = static_cast<float>(edgeTotal);
  const float twoOneOne[] = {2, 1, 1};
  m = 0;
  for (int s = 0; s < static_cast<int>(old.submeshes.size()); ++s)
    for (int f = 0; f < static_cast<int>(old.submeshes[s].faces.size()); ++f)
      for (int i = 0; i < static_cast<int>(old.submeshes[s].faces[f].size()); ++i) {
        ++m;
        if (paced && budget.Spent()) {
          co_yield nullptr;
          if (!Show("Add edge points (" + std::to_string(m) + ")", m / edgeCount + 0.25f)) co_return;
        }
        const Edge edge{{s, f}, i};
        const EdgeType type = old.GetEdgeType(edge);
        types[faceSlot(edge.face) * 4 + i] = type;
        if (type == EdgeType::back) continue;
        const auto [a, b] = old.GetEdgeVertexIndices(edge);
        Vertex midpoint;
        if (positionsOnly) {
          PositionSum sum;
          addPositionOf(sum, old, a, 1);
          addPositionOf(sum, old, b, 1);
          midpoint = sum.Average(0);
        } else {
          midpoint = MeshX::Average(old.GetVertex(a, all), old.GetVertex(b, all), all);
        }
        midpoints[faceSlot(edge.face) * 4 + i] = {midpoint.position, midpoint.normal};
        const Key key = CC::GetEdgePointKey(edge);
        if (type == EdgeType::boundary) {
          built.AddVertices(midpoint, {CC::Pair(midpoint, key)});
          continue;
        }
        const Edge neighbor = old.GetNeighbor(edge);
        if (type == EdgeType::solid && positionsOnly) {
          PositionSum sum;
          sum.Add(midpoint.position, midpoint.normal, 2);
          addPositionOf(sum, mesh, built.IndexOf(CC::GetFacePointKey(edge.face)), 1);
          addPositionOf(sum, mesh, built.IndexOf(CC::GetFacePointKey(neighbor.face)), 1);
          const Vertex point = sum.Average(0);
          built.AddVertices(point, {CC::Pair(point, key)});
          continue;
        }
        const Vertex points[] = {midpoint, built.GetVertex(CC::GetFacePointKey(edge.face), all),
                                 built.GetVertex(CC::GetFacePointKey(neighbor.face), all)};
        if (type == EdgeType::solid) {
          const Vertex point = MeshX::AverageVertices(points, all, twoOneOne);
          built.AddVertices(point, {CC::Pair(point, key)});
          continue;
        }
        // A seam: one position, and on each side a vertex with that side's plain midpoint attributes.
        const auto [c, d] = old.GetEdgeVertexIndices(neighbor);
        const Vertex other = MeshX::Average(old.GetVertex(c, vertexPart), old.GetVertex(d, vertexPart), vertexPart);
        const Vertex position = MeshX::AverageVertices(points, positionPart, twoOneOne);
        built.AddVertices(position, {CC::Pair(midpoint, key), CC::Pair(other, CC::GetEdgePointKey(neighbor))});
      }

  // Control points, averaged over positions and normals only (the parts a control point has) without gathering
  // whole vertices.
  const float positionCount = static_cast<float>(old.positions.size());
  const CC::BoundaryInterpolation rule = options.boundaryInterpolation;
  for (int p = 0; p < static_cast<int>(old.positions.size()); ++p) {
    if (paced && budget.Spent()) {
      co_yield nullptr;
      if (!Show("Move control points (" + std::to_string(p) + ")", p / positionCount + 0.5f)) co_return;
    }
    PositionSum faceArounds, inner, boundary;
    for (int w : old.PositionVertices(p))
      for (const Edge& out : old.VertexEdges(w)) {
        addPositionOf(faceArounds, mesh, built.IndexOf(CC::GetFacePointKey(out.face)), 1);
        for (const Edge& edge : {out, old.GetNextInFace(out, -1)}) {
          const EdgeType type = typeOf(edge);
          if (type == EdgeType::back) continue;
          const Midpoint& midpoint = midpoints[faceSlot(edge.face) * 4 + edge.index];
          (type == EdgeType::boundary ? boundary : inner)
              .Add(midpoint.position, withNormal ? midpoint.normal : VornEngine::Vector3{});
        }
      }
    const int n = faceArounds.count;
    // A position no face uses has nothing to move towards.
    if (n == 0) continue;
    const Vertex old_position = old.GetPosition(p);
    if (boundary.count == 0) {
      const Vertex parts[] = {faceArounds.Average(p), inner.Average(p), old_position};
      const float weights[] = {1, 2, static_cast<float>(n - 3)};
      mesh.SetPosition(p, MeshX::AverageVertices(parts, positionPart, weights));
    } else if (rule == CC::BoundaryInterpolation::fixBoundaries ||
               (rule == CC::BoundaryInterpolation::fixCorners && n == 1)) {
      mesh.SetPosition(p, old_position);
    } else {
      boundary.Add(old_position.position, old_position.normal);
      mesh.SetPosition(p, boundary.Average(p));
    }
  }

  // Quads, one per corner, in the parent's corner order.
  mesh.submeshes.resize(old.submeshes.size());
  m = 0;
  for (int s = 0; s < static_cast<int>(old.submeshes.size()); ++s) {
    std::vector<FaceCorners>& quads = mesh.submeshes[s].faces;
    quads.reserve(old.submeshes[s].faces.size() * 4);
    for (int f = 0; f < static_cast<int>(old.submeshes[s].faces.size()); ++f) {
      ++m;
      if (paced && budget.Spent()) {
        co_yield nullptr;
        if (!Show("Add quads to each face (" + std::to_string(m) + ")", m / faceCount + 0.75f)) co_return;
      }
      const FaceCorners& face = old.submeshes[s].faces[f];
      const int n = static_cast<int>(face.size());
      const auto indexOf = [&built](Key key) {
        const int index = built.IndexOf(key);
        if (index >= 0) return index;
        VornEngine::Debug::LogError("Missing VertexKey Catmull-Clark: " + std::to_string(key));
        return 0;
      };
      const int facePoint = indexOf(CC::GetFacePointKey(s, f));
      std::array<int, 4> edgePoints{};
      for (int i = 0; i < n; ++i) {
        const Edge edge{{s, f}, i};
        Edge owner = edge;
        if (typeOf(edge) == EdgeType::back && typeOf(old.GetNeighbor(edge)) == EdgeType::solid)
          owner = old.GetNeighbor(edge);
        edgePoints[i] = indexOf(CC::GetEdgePointKey(owner));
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
  }
  mesh.FinishBuilding();
  result = std::make_shared<MeshX>(std::move(mesh));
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
    const int index = mesh.AddVertex(vertex, false);
    const int slot = Slot(key);
    if (slot >= 0) m_vertexIndices[slot] = index;
  }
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
