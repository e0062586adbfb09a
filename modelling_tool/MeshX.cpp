/*
 * Turns an engine mesh or polygon component into a half edge mesh with shared positions, links
 * half edges to their opposites, and offers the lookups, averages and building steps that
 * subdivision needs. Loading reads the content flags first, because they decide which attribute
 * lists are filled, then merges equal positions and groups triangles into faces. The adjacency
 * tables are sized by counting, filled through moving cursors and searched for neighbours last, so
 * those steps must run in that order on faces that no longer change. Vertices reach positions
 * through posIndices, and normals follow either list as normalPerPosition says.
 */
#include "modelling_tool/MeshX.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/FrameWorkBudget.h"
#include "core/Toast.h"
#include "modelling_tool/EngineMeshConversion.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::DeDudaziv::Wenvik {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;
using M = VertexContentMethods;

namespace {

constexpr const char* kMeshXTitle = "Subdivide - Catmull Clark";

// r is the corner of the first triangle off the shared edge and s the same for the second, whose
// corners sit at 3 to 5. v0 and v1 pair up the ends of the shared edge, which the two triangles
// run in opposite directions. For triangles 0 1 2 and 0 2 3, r is 1 and s is 2: places 2 and 4
// both hold 2, places 0 and 3 both hold 0, and vs picks places 0 1 2 5, the quad 0 1 2 3.
constexpr QuadVariant MakeVariant(int r, int s) {
  return QuadVariant{{(r + 1) % 3, (s + 2) % 3 + 3}, {(r + 2) % 3, (s + 1) % 3 + 3}, {(r + 2) % 3, r, (r + 1) % 3, s + 3}};
}

// Bits of a float with -0 taken as +0, so that the two zeros, which compare equal, also hash alike.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value + 0.0f); }

// Positions equal exactly: -0 equals +0 and NaN equals nothing.
bool SamePosition(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// LoadPositions keeps only the low bits as a slot, so the high bits are folded down at the end.
// Positions that SamePosition calls equal must hash alike, which is why the coordinates go through
// Bits.
std::uint64_t PositionHash(const Vector3& p) {
  std::uint64_t h = Bits(p.x) * 0x9E3779B97F4A7C15ull;
  h = (h ^ Bits(p.y)) * 0xC2B2AE3D27D4EB4Full;
  h = (h ^ Bits(p.z)) * 0x165667B19E3779F9ull;
  return h ^ (h >> 29);
}

struct SortedQuadHash {
  std::size_t operator()(const std::array<int, 4>& q) const {
    std::uint64_t h = 0;
    for (int i : q) h = (h ^ static_cast<std::uint32_t>(i)) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 31);
  }
};

// Sorting makes a key that ignores the starting corner and the winding, so a polygon face finds
// its candidate however its corners are listed.
std::array<int, 4> Sorted(std::array<int, 4> q) {
  std::sort(q.begin(), q.end());
  return q;
}

// Keeps the order of first appearance, which for four corners need not be the order around the
// face: 0 1 2 1 3 2 gives 0 1 2 3, while the quad runs 0 1 3 2. LoadFacesInSteps therefore takes a
// quad's corners from the matching candidate.
std::vector<int> Distinct(const std::vector<int>& indexes) {
  std::vector<int> distinct;
  for (int i : indexes)
    if (std::find(distinct.begin(), distinct.end(), i) == distinct.end()) distinct.push_back(i);
  return distinct;
}

}  // namespace

// Entry 3 * r + s is the variant for r and s, so the table covers each choice of shared edge in
// the two triangles.
const std::array<QuadVariant, 9> MeshX::quadVariants = {MakeVariant(0, 0), MakeVariant(0, 1), MakeVariant(0, 2),
                                                        MakeVariant(1, 0), MakeVariant(1, 1), MakeVariant(1, 2),
                                                        MakeVariant(2, 0), MakeVariant(2, 1), MakeVariant(2, 2)};

// ---- Loading ----

MeshX::MeshX(const VornEngine::Mesh& mesh) {
  LoadVertexContent(mesh);
  LoadPositions(mesh);
  LoadVertexAttributes(mesh);
  submeshes.resize(mesh.SubMeshCount());
  for (int s = 0; s < mesh.SubMeshCount(); ++s) submeshes[s].faces = TrianglesToFaces(mesh.IndexData(s));
  name = mesh.Name();
}

MeshX::MeshX(Plykit::PolyMeshComponent& polyMesh) {
  VornEngine::Mesh* mesh = polyMesh.EngineMesh();
  // Without an engine mesh the object is left empty rather than failing.
  if (!mesh) return;
  LoadVertexContent(*mesh);
  LoadPositions(*mesh);
  LoadVertexAttributes(*mesh);
  LoadFaces(*mesh, polyMesh);
}

// Runs the four loading stages with a wait before each one, so the panel can show the stage's name
// before its work blocks the frame. The callback is called once: with false when the panel is
// closed or the component or its engine mesh is gone, otherwise with true after the last stage.
VornEngine::Routine MeshX::LoadMeshCoroutine(Plykit::PolyMeshComponent* polyMeshComponent, BoolCallback callback) {
  const VornEngine::Ref<Plykit::PolyMeshComponent> polyMesh = polyMeshComponent;
  const char* stages[] = {"Initializing Vertex Content", "Initializing Positions", "Creating Vertex Content",
                          "Loading faces"};
  for (int stage = 0; stage < 4; ++stage) {
    if (!QvCommon::Toast::ShowLongRunningTask(kMeshXTitle, stages[stage], 0)) {
      callback(false);
      co_return;
    }
    co_yield nullptr;
    // The object may have gone while the routine waited.
    VornEngine::Mesh* mesh = polyMesh ? polyMesh->EngineMesh() : nullptr;
    if (!mesh) {
      callback(false);
      co_return;
    }
    switch (stage) {
      case 0: LoadVertexContent(*mesh); break;
      case 1: LoadPositions(*mesh); break;
      case 2: LoadVertexAttributes(*mesh); break;
      default: {
        bool loaded = false;
        // The nested routine holds pointers to polyMesh and loaded; both live in this routine's
        // frame, which stays suspended until the faces are done.
        co_yield LoadFacesInSteps(mesh, polyMesh.Get(), &polyMesh, loaded);
        if (!loaded) {
          callback(false);
          co_return;
        }
        break;
      }
    }
  }
  callback(true);
}

void MeshX::LoadVertexContent(const VornEngine::Mesh& mesh) { content = GetMeshVertexContent(mesh); }

void MeshX::LoadPositions(const VornEngine::Mesh& mesh) {
  const std::vector<Vector3>& vertices = mesh.VertexData();
  positions.clear();
  posIndices.assign(vertices.size(), 0);
  // Open addressing over position indexes, at most half full.
  std::size_t capacity = 16;
  while (capacity < vertices.size() * 2) capacity *= 2;
  std::vector<int> table(capacity, -1);
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    const Vector3& p = vertices[v];
    // Capacity is a power of two, so the mask replaces a modulo: 100 vertices give 256 slots.
    // Probing ends because at least half the slots stay empty. A NaN coordinate matches nothing,
    // so such a vertex gets a position of its own.
    std::size_t slot = PositionHash(p) & (capacity - 1);
    while (table[slot] != -1 && !SamePosition(positions[table[slot]], p)) slot = (slot + 1) & (capacity - 1);
    if (table[slot] == -1) {
      table[slot] = static_cast<int>(positions.size());
      positions.push_back(p);
    }
    posIndices[v] = table[slot];
  }
}

void MeshX::LoadVertexAttributes(const VornEngine::Mesh& mesh) {
  // The engine mesh holds a normal per vertex, so a flag left from earlier use would make the
  // getters index normals by position.
  normalPerPosition = false;
  normals.clear();
  tangents.clear();
  if (M::HasNormal(content)) normals = mesh.NormalData();
  if (M::HasTangent(content)) {
    tangents.reserve(mesh.TangentData().size());
    // Only the direction is kept; the fourth component is dropped, and the conversion back writes
    // 1 in its place.
    for (const Vector4& t : mesh.TangentData()) tangents.push_back({t.x, t.y, t.z});
  }
  std::vector<Vector2>* channels[] = {&uvs0, &uvs1, &uvs2, &uvs3};
  const VertexContent flags[] = {VertexContent::uv0, VertexContent::uv1, VertexContent::uv2, VertexContent::uv3};
  for (int c = 0; c < 4; ++c) {
    // Cleared before the flag is tested, so a channel the new mesh lacks doesn't keep values from
    // an earlier load.
    channels[c]->clear();
    if (!M::Has(content, flags[c])) continue;
    channels[c]->reserve(mesh.UVData(c).size());
    for (const Vector4& uv : mesh.UVData(c)) channels[c]->push_back({uv.x, uv.y});
  }
}

void MeshX::LoadFaces(const VornEngine::Mesh& mesh, const Plykit::PolyMeshComponent& polyMesh) {
  bool loaded = false;
  // A null `paced` makes the routine never wait, so it finishes here in one go and the component
  // can't vanish midway; the result flag needs no check.
  LoadFacesInSteps(&mesh, &polyMesh, nullptr, loaded).RunToEnd();
}

// The candidates, the table of first candidates and the polygon faces' match each go a batch at a time, while the
// frame's work lasts when paced (a mesh of a hundred thousand quads made loading its faces one long frame); the
// result is the same faces in the same order. Paced, `paced` is the component, read again after every wait: the
// object may go meanwhile, and then `loaded` stays false.
VornEngine::Routine MeshX::LoadFacesInSteps(const VornEngine::Mesh* mesh, const Plykit::PolyMeshComponent* polyMesh,
                                            const VornEngine::Ref<Plykit::PolyMeshComponent>* paced, bool& loaded) {
  // Pairs of triangles per batch: a batch is a few microseconds, so the budget's clock is read rarely.
  constexpr std::size_t kPairsPerStep = 64;
  QvCommon::FrameWorkBudget budget;
  // After a wait, the mesh and component pointers may be stale. Each co_yield below is therefore
  // followed by resume, which reads both again and ends the routine when either is gone.
  const auto wait = [&]() { return paced && budget.Spent(); };
  const auto resume = [&]() {
    polyMesh = paced->Get();
    mesh = polyMesh ? polyMesh->EngineMesh() : nullptr;
    return mesh != nullptr;
  };
  // Whole triangle pairs per batch, the batch reaching the end taking a last odd triangle with it, so the batches'
  // faces are the whole list's.
  const auto batch = [](std::span<const int> triangles, std::size_t pair) {
    // A pair is 6 indexes, so a batch is 384. With 129 triangles, 387 indexes, the first batch
    // takes 0 to 383 and the second the last 3, the odd triangle.
    const std::size_t from = pair * 6;
    const std::size_t to = from + kPairsPerStep * 6 >= triangles.size() ? triangles.size() : from + kPairsPerStep * 6;
    return triangles.subspan(from, to - from);
  };
  // Rounds up, so that an odd last triangle still counts as a pair and gets visited: 129 triangles
  // make 65.
  const auto pairsOf = [](std::span<const int> triangles) { return (triangles.size() / 3 + 1) / 2; };
  const int submeshCount = mesh->SubMeshCount();
  submeshes.assign(submeshCount, Submesh{});
  for (int s = 0; s < submeshCount; ++s) {
    Faces candidates;
    for (std::size_t pair = 0; pair < pairsOf(mesh->IndexData(s)); pair += kPairsPerStep) {
      // Without the early exit MakeQuadFaces always returns a list, so the dereference holds.
      // Pairs that form no quad stay in it as empty faces.
      Faces part = *MakeQuadFaces(batch(mesh->IndexData(s), pair), false);
      candidates.insert(candidates.end(), part.begin(), part.end());
      if (!wait()) continue;
      co_yield nullptr;
      if (!resume()) co_return;
    }
    // Open addressing over the candidates' places, at most half full: one block, where a node per quad made its
    // release a long pause of the frame.
    const auto sortedCorners = [&candidates](int c) {
      // Reads four corners unchecked, so it may only be given quads; the table below is filled
      // with nothing else.
      const FaceCorners& q = candidates[c];
      return Sorted({q[0], q[1], q[2], q[3]});
    };
    std::size_t capacity = 16;
    while (capacity < candidates.size() * 2) capacity *= 2;
    std::vector<int> firstCandidate(capacity, -1);
    // The slot of the candidate with these sorted corners, else the empty slot where it goes.
    const auto slotOf = [&](const std::array<int, 4>& key) {
      std::size_t slot = SortedQuadHash{}(key) & (capacity - 1);
      while (firstCandidate[slot] != -1 && sortedCorners(firstCandidate[slot]) != key) slot = (slot + 1) & (capacity - 1);
      return slot;
    };
    for (int c = 0; c < static_cast<int>(candidates.size()); ++c) {
      // Odd triangles and empty faces are left out of the table, and when two candidates have the
      // same corners the earlier one stays.
      if (candidates[c].size() == 4)
        if (int& first = firstCandidate[slotOf(sortedCorners(c))]; first == -1) first = c;
      if (!wait()) continue;
      co_yield nullptr;
      if (!resume()) co_return;
    }
    Faces& faces = submeshes[s].faces;
    // Set when a polygon of this submesh has more than four distinct corners or is a quad that no
    // triangle pair matches. The faces gathered so far are then thrown away and the submesh is
    // rebuilt from its triangles alone.
    bool asTriangles = false;
    for (std::size_t f = 0; f < polyMesh->Mesh().Faces().size(); ++f) {
      const Plykit::Face& polyFace = *polyMesh->Mesh().Faces()[f];
      if (polyFace.SubmeshIndex() == s) {
        std::vector<int> distinct = Distinct(polyFace.Indexes());
        if (distinct.size() > 4) {
          asTriangles = true;
          break;
        }
        if (distinct.size() < 4) {
          faces.push_back(std::move(distinct));
        } else {
          // The lookup yields -1 when slotOf ends on an empty slot, meaning no candidate has these
          // four corners.
          const int match = firstCandidate[slotOf(Sorted({distinct[0], distinct[1], distinct[2], distinct[3]}))];
          if (match == -1)
            asTriangles = true;
          else if (!asTriangles)
            faces.push_back(candidates[match]);
        }
      }
      if (!wait()) continue;
      co_yield nullptr;
      if (!resume()) co_return;
    }
    if (!asTriangles) continue;
    // As TrianglesToFaces: quads when every pair makes one, else triangles.
    faces.clear();
    bool quads = true;
    for (std::size_t pair = 0; quads && pair < pairsOf(mesh->IndexData(s)); pair += kPairsPerStep) {
      std::optional<Faces> part = MakeQuadFaces(batch(mesh->IndexData(s), pair), true);
      // One pair that forms no quad ends the loop and rejects the whole submesh's quads, including
      // those of earlier batches, which are cleared before the triangles are listed.
      quads = part.has_value();
      if (quads) faces.insert(faces.end(), part->begin(), part->end());
      if (!wait()) continue;
      co_yield nullptr;
      if (!resume()) co_return;
    }
    if (quads) continue;
    faces.clear();
    for (std::size_t pair = 0; pair < pairsOf(mesh->IndexData(s)); pair += kPairsPerStep) {
      Faces part = MakeTriangleFaces(batch(mesh->IndexData(s), pair));
      faces.insert(faces.end(), part.begin(), part.end());
      if (!wait()) continue;
      co_yield nullptr;
      if (!resume()) co_return;
    }
  }
  name = mesh->Name();
  // Set last, so each early return above leaves the caller's flag false.
  loaded = true;
}

// ---- Adjacency ----

namespace {

// Exclusive prefix sums of the counts, one more entry than counts: where each list starts and the end.
std::vector<int> Starts(const std::vector<int>& counts) {
  // Counts 2, 0, 3 give 0, 2, 2, 5: list i runs from entry i up to entry i + 1, and an empty list
  // has both equal.
  std::vector<int> starts(counts.size() + 1, 0);
  for (std::size_t i = 0; i < counts.size(); ++i) starts[i + 1] = starts[i] + counts[i];
  return starts;
}

}  // namespace

// Lays out two packed tables, the vertices at each position and the half edges leaving each
// vertex, by counting first and then turning counts into starts. The fill arrays are cursors that
// begin at each list's start and move as entries are added, so this must run before
// LoadPositionVertices and AddVertexEdge.
void MeshX::ClearHelpers() {
  std::vector<int> counts(positions.size(), 0);
  for (int p : posIndices) ++counts[p];
  m_positionVertexStarts = Starts(counts);
  m_positionVertices.assign(posIndices.size(), 0);
  m_positionVertexFill.assign(m_positionVertexStarts.begin(), m_positionVertexStarts.end() - 1);
  counts.assign(posIndices.size(), 0);
  for (const Submesh& submesh : submeshes)
    for (const FaceCorners& face : submesh.faces)
      for (int v : face) ++counts[v];
  m_vertexEdgeStarts = Starts(counts);
  m_vertexEdges.assign(m_vertexEdgeStarts.back(), Edge::Invalid());
  m_vertexEdgeEnds.assign(m_vertexEdgeStarts.back(), -1);
  m_vertexEdgeFill.assign(m_vertexEdgeStarts.begin(), m_vertexEdgeStarts.end() - 1);
  neighbors.resize(submeshes.size());
  for (std::size_t s = 0; s < submeshes.size(); ++s)
    neighbors[s].assign(submeshes[s].faces.size(), {Edge::Invalid(), Edge::Invalid(), Edge::Invalid(), Edge::Invalid()});
  m_helpersInited = false;
}

void MeshX::LoadPositionVertices(int begin, int end) {
  // Each vertex must pass through here exactly once, or a cursor would run into the next
  // position's list.
  for (int v = begin; v < end; ++v) m_positionVertices[m_positionVertexFill[posIndices[v]]++] = v;
}

// Keeps the position the edge ends at rather than the vertex, so that FindNeighbor can match
// across seams, where one position has several vertices.
void MeshX::AddVertexEdge(const Edge& edge) {
  const auto [from, to] = GetEdgeVertexIndices(edge);
  const int at = m_vertexEdgeFill[from]++;
  m_vertexEdges[at] = edge;
  m_vertexEdgeEnds[at] = posIndices[to];
}

// Needs each half edge already added, since an opposite half may belong to a later face. A link is
// written on both sides at once, so the second half is usually skipped when its turn comes; an
// edge without an opposite stays Invalid and counts as boundary.
void MeshX::FindAllNeighbors() {
  for (int s = 0; s < static_cast<int>(submeshes.size()); ++s)
    for (int f = 0; f < static_cast<int>(submeshes[s].faces.size()); ++f)
      for (int i = 0; i < static_cast<int>(submeshes[s].faces[f].size()); ++i) {
        const Edge edge{{s, f}, i};
        if (GetNeighbor(edge).IsValid()) continue;
        const Edge neighbor = FindNeighbor(edge);
        if (!neighbor.IsValid()) continue;
        SetNeighbor(edge, neighbor);
        SetNeighbor(neighbor, edge);
      }
  // The cursors are of no use once the tables are full, so their memory is released; adding more
  // entries needs ClearHelpers first.
  m_positionVertexFill = {};
  m_vertexEdgeFill = {};
  m_helpersInited = true;
}

void MeshX::InitHelpers() {
  ClearHelpers();
  LoadPositionVertices(0, vertexCount());
  for (int s = 0; s < static_cast<int>(submeshes.size()); ++s)
    for (int f = 0; f < static_cast<int>(submeshes[s].faces.size()); ++f)
      for (int i = 0; i < static_cast<int>(submeshes[s].faces[f].size()); ++i)
        AddVertexEdge(Edge{{s, f}, i});
  FindAllNeighbors();
}

// Takes the same steps in the same order as InitHelpers, waiting whenever the frame's budget is
// spent. If the panel is closed the tables stay partly filled and m_helpersInited stays false.
VornEngine::Routine MeshX::InitHelpersCoroutine(BoolCallback callback) {
  ClearHelpers();
  QvCommon::FrameWorkBudget budget;
  const float positionCount = static_cast<float>(positions.size());
  for (int v = 0; v < vertexCount(); ++v) {
    LoadPositionVertices(v, v + 1);
    if (!budget.Spent()) continue;
    co_yield nullptr;
    if (!QvCommon::Toast::ShowLongRunningTask(kMeshXTitle, "Initializing Vertices (" + std::to_string(v + 1) + ")",
                                              (v + 1) / positionCount)) {
      callback(false);
      co_return;
    }
  }
  int count = 0;
  for (int s = 0; s < static_cast<int>(submeshes.size()); ++s)
    for (int f = 0; f < static_cast<int>(submeshes[s].faces.size()); ++f)
      for (int i = 0; i < static_cast<int>(submeshes[s].faces[f].size()); ++i) {
        AddVertexEdge(Edge{{s, f}, i});
        ++count;
        if (!budget.Spent()) continue;
        co_yield nullptr;
        if (!QvCommon::Toast::ShowLongRunningTask(kMeshXTitle, "Initializing Vertex Edges (" + std::to_string(count) + ")",
                                                  0)) {
          callback(false);
          co_return;
        }
      }
  if (!QvCommon::Toast::ShowLongRunningTask(kMeshXTitle, "Getting Neighbors", 0)) {
    callback(false);
    co_return;
  }
  // FindAllNeighbors runs without pausing, so this wait lets the panel show its message first.
  co_yield nullptr;
  FindAllNeighbors();
  callback(true);
}

// ---- Building ----

int MeshX::faceCount() const {
  int count = 0;
  for (const Submesh& submesh : submeshes) count += static_cast<int>(submesh.faces.size());
  return count;
}

void MeshX::StartBuilding() { buildMode = true; }

void MeshX::FinishBuilding() { buildMode = false; }

int MeshX::AddPosition(const Vertex& vertex) {
  positions.push_back(vertex.position);
  // The normal goes with the position or with the vertex, never both: AddVertex makes the opposite
  // test, which keeps normals as long as the list it is indexed by.
  if (normalPerPosition && M::HasNormal(content)) normals.push_back(vertex.normal);
  return static_cast<int>(positions.size()) - 1;
}

// With addPosition false the vertex joins the existing position named by its posIndex, which must
// be valid. Each channel in content gets one entry, so content must be set before the first vertex
// is added, or the lists fall out of step with posIndices.
int MeshX::AddVertex(const Vertex& vertex, bool addPosition) {
  posIndices.push_back(addPosition ? AddPosition(vertex) : vertex.posIndex);
  if (!normalPerPosition && M::HasNormal(content)) normals.push_back(vertex.normal);
  if (M::HasTangent(content)) tangents.push_back(vertex.tangent);
  if (M::HasUV0(content)) uvs0.push_back(vertex.uv0);
  if (M::HasUV1(content)) uvs1.push_back(vertex.uv1);
  if (M::HasUV2(content)) uvs2.push_back(vertex.uv2);
  if (M::HasUV3(content)) uvs3.push_back(vertex.uv3);
  return static_cast<int>(posIndices.size()) - 1;
}

void MeshX::SetPosition(int index, const Vertex& vertex) {
  positions[index] = vertex.position;
  if (normalPerPosition && M::HasNormal(content)) normals[index] = vertex.normal;
}

// Leaves the position and the vertex's link to it alone; those belong to SetPosition, as does the
// normal when there is one per position.
void MeshX::SetVertex(int index, const Vertex& vertex) {
  if (!normalPerPosition && M::HasNormal(content)) normals[index] = vertex.normal;
  if (M::HasTangent(content)) tangents[index] = vertex.tangent;
  if (M::HasUV0(content)) uvs0[index] = vertex.uv0;
  if (M::HasUV1(content)) uvs1[index] = vertex.uv1;
  if (M::HasUV2(content)) uvs2[index] = vertex.uv2;
  if (M::HasUV3(content)) uvs3[index] = vertex.uv3;
}

Vertex MeshX::GetPosition(int index) const {
  Vertex vertex;
  vertex.posIndex = index;
  vertex.position = positions[index];
  if (normalPerPosition && M::HasNormal(content)) vertex.normal = normals[index];
  return vertex;
}

// Channels outside the mask, or that the mesh lacks, keep their defaults. posIndex is filled in
// whatever the mask, so the result can be passed back to AddVertex to share its position.
Vertex MeshX::GetVertex(int index, VertexContent mask) const {
  const VertexContent held = content & mask;
  Vertex vertex;
  vertex.posIndex = posIndices[index];
  if (M::HasPosition(held)) vertex.position = positions[vertex.posIndex];
  if (M::HasNormal(held)) vertex.normal = normals[normalPerPosition ? vertex.posIndex : index];
  if (M::HasTangent(held)) vertex.tangent = tangents[index];
  if (M::HasUV0(held)) vertex.uv0 = uvs0[index];
  if (M::HasUV1(held)) vertex.uv1 = uvs1[index];
  if (M::HasUV2(held)) vertex.uv2 = uvs2[index];
  if (M::HasUV3(held)) vertex.uv3 = uvs3[index];
  return vertex;
}

std::vector<Vertex> MeshX::GetVertices(std::span<const int> indexes) const {
  std::vector<Vertex> vertices;
  vertices.reserve(indexes.size());
  for (int i : indexes) vertices.push_back(GetVertex(i));
  return vertices;
}

// Averages the normals of the vertices sharing a position, which smooths hard edges and can't be
// undone here. A position without vertices gets zero, as do normals that cancel out, such as up
// and down. Later calls return at once.
void MeshX::MakeNormalPerPosition() {
  if (normalPerPosition) return;
  if (M::HasNormal(content)) {
    std::vector<Vector3> sums(positions.size(), Vector3{0, 0, 0});
    std::vector<int> counts(positions.size(), 0);
    for (int v = 0; v < vertexCount(); ++v) {
      sums[posIndices[v]] += normals[v];
      ++counts[posIndices[v]];
    }
    for (std::size_t p = 0; p < positions.size(); ++p)
      sums[p] = counts[p] == 0 ? Vector3{0, 0, 0} : NormalisedOrZero(sums[p] / static_cast<float>(counts[p]));
    normals = std::move(sums);
  }
  normalPerPosition = true;
}

VornEngine::Mesh* MeshX::ConvertToMesh() const { return EngineMeshConversion(*this).Finish(); }

// ---- Faces and edges ----

std::vector<Face> MeshX::IterAllFaces() const {
  std::vector<Face> faces;
  for (int s = 0; s < static_cast<int>(submeshes.size()); ++s)
    for (int f = 0; f < static_cast<int>(submeshes[s].faces.size()); ++f) faces.push_back({s, f});
  return faces;
}

std::vector<Edge> MeshX::IterAllEdges() const {
  std::vector<Edge> edges;
  for (const Face& face : IterAllFaces())
    for (int i = 0; i < static_cast<int>(GetFaceVertexIndices(face).size()); ++i) edges.push_back({face, i});
  return edges;
}

const FaceCorners& MeshX::GetFaceVertexIndices(const Face& face) const {
  return submeshes[face.submesh].faces[face.index];
}

std::pair<int, int> MeshX::GetEdgeVertexIndices(const Edge& edge) const {
  const FaceCorners& face = GetFaceVertexIndices(edge.face);
  const int next = edge.index + 1;
  // The last corner wraps to the first: edge 3 of a quad runs from corner 3 to corner 0.
  return {face[edge.index], face[next == static_cast<int>(face.size()) ? 0 : next]};
}

Edge MeshX::GetNextInFace(const Edge& edge, int shift) const {
  const int n = static_cast<int>(GetFaceVertexIndices(edge.face).size());
  int index = edge.index + shift;
  // The remainder of a negative number is negative in C++, hence the second step: in a quad, index
  // 0 with shift -1 gives -1, then 3.
  if (index < 0 || index >= n) index = (index % n + n) % n;
  return Edge{edge.face, index};
}

// Compares vertex indexes, not positions, so another vertex at the same place across a seam isn't
// found and gives -1.
int MeshX::GetIndexInFace(const Face& face, int vertex) const {
  const FaceCorners& indexes = GetFaceVertexIndices(face);
  const auto found = std::find(indexes.begin(), indexes.end(), vertex);
  return found == indexes.end() ? -1 : static_cast<int>(found - indexes.begin());
}

Edge MeshX::GetNeighbor(const Edge& edge) const { return neighbors[edge.face.submesh][edge.face.index][edge.index]; }

void MeshX::SetNeighbor(const Edge& edge, const Edge& neighbor) {
  neighbors[edge.face.submesh][edge.face.index][edge.index] = neighbor;
}

// The opposite half runs from b's position to a's. It looks through the edges leaving each vertex
// at b's position and returns the first that ends at a's, so halves on two sides of a seam still
// meet.
Edge MeshX::FindNeighbor(const Edge& edge) const {
  const auto [a, b] = GetEdgeVertexIndices(edge);
  const int positionA = posIndices[a];
  for (int w : PositionVertices(posIndices[b]))
    for (int k = m_vertexEdgeStarts[w]; k < m_vertexEdgeStarts[w + 1]; ++k)
      if (m_vertexEdgeEnds[k] == positionA) return m_vertexEdges[k];
  return Edge::Invalid();
}

EdgeType MeshX::GetEdgeType(const Edge& edge) const {
  const Edge neighbor = GetNeighbor(edge);
  if (!neighbor.IsValid()) return EdgeType::boundary;
  const auto [a0, a1] = GetEdgeVertexIndices(edge);
  const auto [b0, b1] = GetEdgeVertexIndices(neighbor);
  // Of two linked halves, the one with the larger start vertex is the back, so an edge is handled
  // from one side only. Edge 5-8 against 8-5 is solid from the first half and back from the
  // second; 5-8 against 9-5 differs only at its end and gives 2, seam1.
  if (a0 > b0) return EdgeType::back;
  return static_cast<EdgeType>((a0 != b1 ? 1 : 0) + (a1 != b0 ? 2 : 0));
}

// ---- Averages ----

Vertex MeshX::AverageVertices(std::span<const Vertex> vertices, VertexContent mask, std::span<const float> weights) {
  Vertex sum;
  // An average has no position of its own yet, so it carries the first vertex's posIndex.
  sum.posIndex = vertices.empty() ? 0 : vertices[0].posIndex;
  float total = 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const float w = weights.empty() ? 1.0f : weights[i];
    const Vertex& v = vertices[i];
    total += w;
    if (M::HasPosition(mask)) sum.position += v.position * w;
    if (M::HasNormal(mask)) sum.normal += v.normal * w;
    if (M::HasTangent(mask)) sum.tangent += v.tangent * w;
    if (M::HasUV0(mask)) sum.uv0 += v.uv0 * w;
    if (M::HasUV1(mask)) sum.uv1 += v.uv1 * w;
    if (M::HasUV2(mask)) sum.uv2 += v.uv2 * w;
    if (M::HasUV3(mask)) sum.uv3 += v.uv3 * w;
  }
  // Positions and UVs are divided by the total, so weights needn't add up to 1: UVs 0 and 1
  // weighted 1 and 3 give 0.75. Normals and tangents are only rescaled to unit length, where the
  // total makes no difference.
  if (M::HasPosition(mask)) sum.position /= total;
  if (M::HasNormal(mask)) sum.normal = NormalisedOrZero(sum.normal);
  if (M::HasTangent(mask)) sum.tangent = NormalisedOrZero(sum.tangent);
  if (M::HasUV0(mask)) sum.uv0 /= total;
  if (M::HasUV1(mask)) sum.uv1 /= total;
  if (M::HasUV2(mask)) sum.uv2 /= total;
  if (M::HasUV3(mask)) sum.uv3 /= total;
  return sum;
}

Vertex MeshX::Average(const Vertex& a, const Vertex& b, VertexContent mask) {
  const Vertex pair[] = {a, b};
  return AverageVertices(pair, mask);
}

Vector3 MeshX::NormalisedOrZero(const Vector3& v) {
  const float length = v.Magnitude();
  // Vectors too short to have a dependable direction become zero instead of being divided by
  // almost nothing.
  return length < 0.00001f ? Vector3{0, 0, 0} : v / length;
}

Vector3 MeshX::AverageVectors(std::span<const Vector3> vectors) {
  Vector3 sum{0, 0, 0};
  for (const Vector3& v : vectors) sum += v;
  return vectors.empty() ? sum : sum / static_cast<float>(vectors.size());
}

// ---- Triangles and faces ----

std::optional<MeshX::Faces> MeshX::MakeQuadFaces(std::span<const int> triangles, bool exitEarly) {
  const std::size_t triangleCount = triangles.size() / 3;
  // Starts with empty faces, so a pair that matches no variant can be told by its face still being
  // empty.
  Faces faces(triangleCount / 2);
  for (std::size_t pair = 0; pair < faces.size(); ++pair) {
    const int* t = triangles.data() + pair * 6;
    for (const QuadVariant& variant : quadVariants) {
      // Both ends of the shared edge must match in opposite order, so two triangles wound against
      // each other don't form a quad.
      if (t[variant.v0[0]] != t[variant.v0[1]] || t[variant.v1[0]] != t[variant.v1[1]]) continue;
      faces[pair] = {t[variant.vs[0]], t[variant.vs[1]], t[variant.vs[2]], t[variant.vs[3]]};
      // Without the early exit the remaining variants are still tried, and a later match replaces
      // this one.
      if (exitEarly) break;
    }
    if (exitEarly && faces[pair].empty()) return std::nullopt;
  }
  // A last odd triangle stays a face of its own: dropping it would leave a hole.
  if (triangleCount % 2 == 1) {
    const int* t = triangles.data() + (triangleCount - 1) * 3;
    faces.push_back({t[0], t[1], t[2]});
  }
  return faces;
}

MeshX::Faces MeshX::MakeTriangleFaces(std::span<const int> triangles) {
  Faces faces;
  faces.reserve(triangles.size() / 3);
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
    faces.push_back({triangles[t], triangles[t + 1], triangles[t + 2]});
  return faces;
}

// All or nothing: a single pair that forms no quad turns the whole list into triangles, so quads
// and separately split pairs never mix.
MeshX::Faces MeshX::TrianglesToFaces(std::span<const int> triangles) {
  std::optional<Faces> quads = MakeQuadFaces(triangles, true);
  return quads ? std::move(*quads) : MakeTriangleFaces(triangles);
}

void MeshX::AppendTriangles(const FaceCorners& face, std::vector<int>& triangles) {
  // A fan around corner 0: the quad 7 8 9 6 becomes 7 8 9 and 7 9 6. Adding to k instead of
  // subtracting from the unsigned size means faces under 3 corners simply add nothing.
  for (std::size_t k = 0; k + 2 < face.size(); ++k) {
    triangles.push_back(face[0]);
    triangles.push_back(face[k + 1]);
    triangles.push_back(face[k + 2]);
  }
}

std::vector<int> MeshX::FacesToTriangles(const Faces& faces) {
  std::vector<int> triangles;
  for (const FaceCorners& face : faces) AppendTriangles(face, triangles);
  return triangles;
}

// A channel counts only with one entry per vertex, which lets the loaded lists be indexed by
// vertex without further checks. With no vertices, empty channels match too and their flags are
// set.
VertexContent MeshX::GetMeshVertexContent(const VornEngine::Mesh& mesh) {
  const std::size_t count = mesh.VertexData().size();
  VertexContent content = VertexContent::pos;
  if (mesh.NormalData().size() == count) content |= VertexContent::normal;
  if (mesh.TangentData().size() == count) content |= VertexContent::tangent;
  const VertexContent flags[] = {VertexContent::uv0, VertexContent::uv1, VertexContent::uv2, VertexContent::uv3};
  for (int c = 0; c < 4; ++c)
    if (mesh.UVData(c).size() == count) content |= flags[c];
  return content;
}

void MeshX::Trace() const {
  // The whole dump is gathered in one string so that it reaches the log as a single entry.
  std::string text = "Positions:";
  for (std::size_t p = 0; p < positions.size(); ++p)
    text += "\n " + std::to_string(p) + ": " + std::to_string(positions[p].x) + ", " +
            std::to_string(positions[p].y) + ", " + std::to_string(positions[p].z);
  text += "\nVertices:";
  for (int v = 0; v < vertexCount(); ++v) text += "\n " + std::to_string(v) + ": " + std::to_string(posIndices[v]);
  text += "\nFaces:";
  for (std::size_t s = 0; s < submeshes.size(); ++s) {
    text += "\n Submesh: " + std::to_string(s);
    for (const FaceCorners& face : submeshes[s].faces) {
      text += "\n ";
      for (int i : face) text += " " + std::to_string(i);
    }
  }
  VornEngine::Debug::Log(text);
}

}  // namespace Arbelt::DeDudaziv::Wenvik
