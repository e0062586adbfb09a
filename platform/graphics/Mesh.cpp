/*
 * Holds the vertex channels, submeshes, bounds and blend shapes of a mesh and keeps their sizes
 * consistent. Edits that do not fit are logged and leave the data as it was, while reads with a
 * bad index, or of a mesh marked unreadable, throw. Accepted edits of the data go through Changed
 * or Rewritten, which raise the version and stamp the drawn parts they touched, so that a back end
 * can tell what to upload again. Vertices have to be set before the other channels, whose lengths
 * are checked against them; indices may come first, and CheckIndicesFit marks the mesh until they
 * fit.
 */
#include "platform/graphics/Mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"

namespace VornEngine {
namespace {

constexpr int kUInt16MaxIndex = 65535;

// Indices 0-65535 reach at most 65536 vertices.
bool UInt16Addresses(std::size_t vertexCount) { return vertexCount <= kUInt16MaxIndex + 1u; }

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Non-finite positions (a failed sculpting step) are left out, so one bad vertex cannot poison culling.
Bounds BoundsOf(const std::vector<Vector3>& vertices) {
  // From the first finite vertex on, so that the loop over a large mesh carries no first-time test.
  auto v = std::find_if(vertices.begin(), vertices.end(), IsFinite);
  Bounds bounds;
  // Without a finite vertex, as in an empty mesh, the default bounds are returned.
  if (v == vertices.end()) return bounds;
  Vector3 min = *v, max = *v;
  for (++v; v != vertices.end(); ++v) {
    if (!IsFinite(*v)) continue;
    min = Vector3::Min(min, *v);
    max = Vector3::Max(max, *v);
  }
  bounds.SetMinMax(min, max);
  return bounds;
}

// 0 for a value that is no topology.
int IndicesPerPrimitive(MeshTopology topology) {
  switch (topology) {
    case MeshTopology::Triangles:
      return 3;
    case MeshTopology::Quads:
      return 4;
    case MeshTopology::Lines:
      return 2;
    // A strip takes any number of indices, so it counts as 1 here and always passes the
    // whole-primitive test in SetIndices.
    case MeshTopology::LineStrip:
    case MeshTopology::Points:
      return 1;
  }
  return 0;
}

// Resizes a set channel to a new vertex count; an unset one stays empty.
template <class T>
void ResizeIfSet(std::vector<T>& channel, std::size_t count) {
  if (!channel.empty()) channel.resize(count);
}

// Calls visit(a, b, c) for every triangle of a triangle or quad submesh whose corners are all vertices; quads
// split into (a, b, c) and (a, c, d), as they are drawn.
template <class Visit>
void ForEachTriangle(const std::vector<int>& indices, MeshTopology topology, int vertexCount, Visit visit) {
  // Only the upper end is tested, because SetIndices has already refused negative indices. Indices
  // past the vertices can be stored, so without this test the callers would read beyond their
  // arrays.
  auto emit = [&](int a, int b, int c) {
    if (a < vertexCount && b < vertexCount && c < vertexCount) visit(a, b, c);
  };
  if (topology == MeshTopology::Triangles) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) emit(indices[i], indices[i + 1], indices[i + 2]);
  } else if (topology == MeshTopology::Quads) {
    for (std::size_t i = 0; i + 3 < indices.size(); i += 4) {
      emit(indices[i], indices[i + 1], indices[i + 2]);
      emit(indices[i], indices[i + 2], indices[i + 3]);
    }
  }
}

}  // namespace

void RegisterMeshTypes() {
  EngineTypeOptions options;
  options.fullName = "VornEngine.Mesh";
  options.moduleName = "VornEngine.CoreModule";
  RegisterDataAssetType<Mesh, DataAsset>(std::move(options));
}

Mesh* Mesh::Create() { return DataAsset::Create<Mesh>(); }

// A new mesh has one empty submesh, so indices can be set on submesh 0 without setting a count
// first.
Mesh::Mesh() : m_subMeshes(1) {}

void Mesh::SetName(std::string name) {
  DataAsset::SetName(std::move(name));
  Changed(kNoDrawnData);
}

// ---- Positions ----

std::vector<Vector3> Mesh::Vertices() const {
  RequireReadable("vertices");
  return m_vertices;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  const std::size_t count = vertices.size();
  const std::size_t previousCount = m_vertices.size();
  // Taken, they could never be drawn: refused loudly instead, the previous vertices kept.
  if (m_indexFormat == VornEngine::IndexFormat::UInt16 && !UInt16Addresses(count)) {
    Debug::LogError(fmt::format("{}: {} vertices are refused: the UInt16 index format addresses at most 65536 (set the "
                                "UInt32 index format first).",
                                Described(), count));
    return;
  }
  // The other channels must stay as long as the vertices: set ones are cut or padded at the end,
  // unset ones stay unset. With an equal count their values are left alone, so positions can be
  // replaced without losing normals or uvs.
  if (count != m_vertices.size()) {
    ResizeIfSet(m_normals, count);
    ResizeIfSet(m_tangents, count);
    ResizeIfSet(m_colors, count);
    ResizeIfSet(m_boneWeights, count);
    for (UVChannel& uv : m_uvs) {
      ResizeIfSet(uv.values, count);
      // A channel cut to zero vertices has become unset, and an unset channel has dimension 0.
      if (uv.values.empty()) uv.dimension = 0;
    }
    for (BlendShape& shape : m_blendShapes) {
      for (BlendShapeFrame& frame : shape.frames) {
        // Position deltas are resized without the test for being set, since AddBlendShapeFrame
        // demands them for every frame, whereas normal and tangent deltas may be absent.
        frame.deltaVertices.resize(count);
        ResizeIfSet(frame.deltaNormals, count);
        ResizeIfSet(frame.deltaTangents, count);
      }
    }
  }
  m_vertices = std::move(vertices);
  // The attributes are stamped only when the resizing above touched them; an equal count leaves a
  // back end's copy of them valid.
  Changed(count != previousCount ? kPositions | kAttributes : kPositions);
  // Has to follow the move, as it compares the highest index with the new vertex count. This is
  // where indices that were set before their vertices come to fit.
  CheckIndicesFit();
}

// ---- Other vertex channels ----

std::vector<Vector3> Mesh::Normals() const {
  RequireReadable("normals");
  return m_normals;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  // An empty list passes the check and unsets the channel; any other length must equal the vertex
  // count. The other channel setters work the same way.
  if (!AcceptsLength(normals.size(), "normals")) return;
  m_normals = std::move(normals);
  Changed(kAttributes);
}

std::vector<Vector4> Mesh::Tangents() const {
  RequireReadable("tangents");
  return m_tangents;
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
  if (!AcceptsLength(tangents.size(), "tangents")) return;
  m_tangents = std::move(tangents);
  Changed(kAttributes);
}

std::vector<Color> Mesh::Colors() const {
  RequireReadable("colors");
  return m_colors;
}

void Mesh::SetColors(std::vector<Color> colors) {
  if (!AcceptsLength(colors.size(), "colors")) return;
  m_colors = std::move(colors);
  Changed(kAttributes);
}

std::vector<Color32> Mesh::Colors32() const {
  RequireReadable("colors32");
  // Colours are stored as Color alone, so this converts the whole channel on each call, and
  // SetColors32 converts on the way in.
  return {m_colors.begin(), m_colors.end()};
}

void Mesh::SetColors32(const std::vector<Color32>& colors) {
  if (!AcceptsLength(colors.size(), "colors32")) return;
  m_colors.assign(colors.begin(), colors.end());
  Changed(kAttributes);
}

// ---- Texture coordinates ----

bool Mesh::AcceptsUVs(int channel, std::size_t length) const {
  if (channel < 0 || channel >= kUVChannelCount) {
    Debug::LogError(
        fmt::format("{}: UV channel {} is outside 0-7; the coordinates are refused.", Described(), channel));
    return false;
  }
  return AcceptsLength(length, fmt::format("uv channel {}", channel).c_str());
}

template <class V>
void Mesh::StoreUVs(int channel, const std::vector<V>& uvs, int dimension) {
  if (!AcceptsUVs(channel, uvs.size())) return;
  UVChannel& target = m_uvs[channel];
  target.values.clear();
  target.values.reserve(uvs.size());
  // Every channel is stored as Vector4 whatever was passed in; the dimension remembers how many
  // components are meant.
  for (const V& uv : uvs) target.values.push_back(static_cast<Vector4>(uv));
  target.dimension = uvs.empty() ? 0 : dimension;
  Changed(kAttributes);
}

template <class V>
void Mesh::ReadUVs(int channel, std::vector<V>& out) const {
  RequireReadable("uvs");
  const std::vector<Vector4>& values = UVData(channel);
  out.clear();
  out.reserve(values.size());
  for (const Vector4& value : values) out.push_back(static_cast<V>(value));
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) { StoreUVs(channel, uvs, 2); }
void Mesh::SetUVs(int channel, const std::vector<Vector3>& uvs) { StoreUVs(channel, uvs, 3); }
void Mesh::SetUVs(int channel, const std::vector<Vector4>& uvs) { StoreUVs(channel, uvs, 4); }

void Mesh::SetUVs(int channel, std::vector<Vector4> uvs, int dimension) {
  if (dimension < 2 || dimension > 4) {
    Debug::LogError(fmt::format("{}: a UV dimension of {} is refused; it is 2, 3 or 4.", Described(), dimension));
    return;
  }
  if (!AcceptsUVs(channel, uvs.size())) return;
  // Components beyond the dimension are zeroed, so leftovers in the caller's vectors do not reach
  // the store: with dimension 2, (0.5, 0.25, 9, 9) is kept as (0.5, 0.25, 0, 0).
  if (dimension < 4)
    for (Vector4& uv : uvs) {
      uv.w = 0;
      if (dimension < 3) uv.z = 0;
    }
  // The dimension is worked out before the move on the next line takes the contents of uvs away.
  m_uvs[channel].dimension = uvs.empty() ? 0 : dimension;
  m_uvs[channel].values = std::move(uvs);
  Changed(kAttributes);
}
void Mesh::GetUVs(int channel, std::vector<Vector2>& out) const { ReadUVs(channel, out); }
void Mesh::GetUVs(int channel, std::vector<Vector3>& out) const { ReadUVs(channel, out); }
void Mesh::GetUVs(int channel, std::vector<Vector4>& out) const { ReadUVs(channel, out); }

std::vector<Vector2> Mesh::UvView(int channel) const {
  std::vector<Vector2> out;
  GetUVs(channel, out);
  return out;
}

// ---- Skinning and blend shapes ----

std::vector<BoneWeight> Mesh::BoneWeights() const {
  RequireReadable("bone weights");
  return m_boneWeights;
}

void Mesh::SetBoneWeights(const std::vector<BoneWeight>& weights) {
  if (!AcceptsLength(weights.size(), "boneWeights")) return;
  m_boneWeights = weights;
  // Raises the overall version alone, so a back end that compares the stamps of the drawn parts
  // uploads nothing again.
  Changed(kNoDrawnData);
}

std::vector<Matrix4x4> Mesh::Bindposes() const {
  RequireReadable("bindposes");
  return m_bindposes;
}

void Mesh::SetBindposes(const std::vector<Matrix4x4>& bindposes) {
  m_bindposes = bindposes;
  Changed(kNoDrawnData);
}

const std::string& Mesh::GetBlendShapeName(int shapeIndex) const { return ShapeAt(shapeIndex).name; }

int Mesh::GetBlendShapeFrameCount(int shapeIndex) const { return static_cast<int>(ShapeAt(shapeIndex).frames.size()); }

float Mesh::GetBlendShapeFrameWeight(int shapeIndex, int frameIndex) const {
  return FrameAt(shapeIndex, frameIndex).weight;
}

void Mesh::GetBlendShapeFrameVertices(int shapeIndex, int frameIndex, std::vector<Vector3>& deltaVertices,
                                      std::vector<Vector3>& deltaNormals, std::vector<Vector3>& deltaTangents) const {
  RequireReadable("blend shapes");
  const BlendShapeFrame& frame = FrameAt(shapeIndex, frameIndex);
  const std::size_t count = m_vertices.size();
  // Deltas the frame was added without are returned as zeros, one per vertex, so the caller can
  // index all three lists alike.
  auto fill = [count](const std::vector<Vector3>& from, std::vector<Vector3>& to) {
    if (from.empty()) {
      to.assign(count, Vector3::zero);
    } else {
      to = from;
    }
  };
  fill(frame.deltaVertices, deltaVertices);
  fill(frame.deltaNormals, deltaNormals);
  fill(frame.deltaTangents, deltaTangents);
}

void Mesh::AddBlendShapeFrame(const std::string& shapeName, float frameWeight,
                              const std::vector<Vector3>& deltaVertices, const std::vector<Vector3>& deltaNormals,
                              const std::vector<Vector3>& deltaTangents) {
  const std::size_t count = m_vertices.size();
  // Position deltas are required at full length, while normal and tangent deltas may be left
  // empty. The vertices therefore have to be set before any frame is added.
  if (deltaVertices.size() != count || (!deltaNormals.empty() && deltaNormals.size() != count) ||
      (!deltaTangents.empty() && deltaTangents.size() != count)) {
    Debug::LogError(fmt::format("{}: a frame of blend shape '{}' needs deltas for its {} vertices; it is refused.",
                                Described(), shapeName, count));
    return;
  }
  auto shape = std::find_if(m_blendShapes.begin(), m_blendShapes.end(),
                            [&shapeName](const BlendShape& s) { return s.name == shapeName; });
  // Reading back() needs at least one frame, which holds because a shape is only created together
  // with its first frame below. Weights of 50 and then 100 pass, a second 100 is refused, and the
  // negated comparison refuses NaN here too.
  if (shape != m_blendShapes.end() && !(frameWeight > shape->frames.back().weight)) {
    Debug::LogError(fmt::format("{}: frame weights of blend shape '{}' must increase ({} after {}); it is refused.",
                                Described(), shapeName, frameWeight, shape->frames.back().weight));
    return;
  }
  // The iterator is taken from the insert's result, because growing the vector invalidates the old
  // one.
  if (shape == m_blendShapes.end()) shape = m_blendShapes.insert(m_blendShapes.end(), BlendShape{shapeName, {}});
  shape->frames.push_back(BlendShapeFrame{frameWeight, deltaVertices, deltaNormals, deltaTangents});
  Changed(kNoDrawnData);
}

void Mesh::ClearBlendShapes() {
  if (m_blendShapes.empty()) return;
  m_blendShapes.clear();
  Changed(kNoDrawnData);
}

// ---- Submeshes ----

void Mesh::SetSubMeshCount(int count) {
  if (count < 0) {
    Debug::LogError(fmt::format("{}: a submesh count of {} is refused.", Described(), count));
    return;
  }
  if (count == SubMeshCount()) return;
  // Lowering the count drops the last submeshes with their indices; raising it adds empty ones.
  m_subMeshes.resize(count);
  Changed(kIndices);
  // A dropped submesh may have held the only index past the vertices, so the mark is worked out
  // again.
  CheckIndicesFit();
}

MeshTopology Mesh::GetTopology(int submesh) const { return SubMeshAt(submesh).topology; }

SubMeshDescriptor Mesh::GetSubMesh(int submesh) const {
  const auto triangleCount = [](const SubMesh& part) {
    return part.topology == MeshTopology::Triangles ? static_cast<int>(part.indices.size()) : 0;
  };
  // Looked up first for its range check, which the loop below relies on when it indexes the
  // submeshes before this one.
  const SubMesh& target = SubMeshAt(submesh);
  int start = 0;
  // The start is a position in the joined list that Triangles returns, which skips other
  // topologies. With 6 triangle indices, then 4 line indices, then 3 triangle indices, submesh 2
  // starts at 6 with a count of 3, and submesh 1 has a count of 0.
  for (int i = 0; i < submesh; ++i) start += triangleCount(m_subMeshes[i]);
  return {start, triangleCount(target), target.topology};
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
  RequireReadable("triangles");
  const SubMesh& target = SubMeshAt(submesh);
  // Quads are not split into triangles here: any topology but Triangles gives an empty list, and
  // GetIndices returns the indices as stored.
  return target.topology == MeshTopology::Triangles ? target.indices : std::vector<int>{};
}

std::vector<int> Mesh::GetIndices(int submesh) const {
  RequireReadable("indices");
  return SubMeshAt(submesh).indices;
}

std::vector<int> Mesh::Triangles() const {
  RequireReadable("triangles");
  std::vector<int> joined;
  for (const SubMesh& subMesh : m_subMeshes) {
    if (subMesh.topology == MeshTopology::Triangles)
      joined.insert(joined.end(), subMesh.indices.begin(), subMesh.indices.end());
  }
  return joined;
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds) {
  SetIndices(std::move(triangles), MeshTopology::Triangles, submesh, calculateBounds);
}

void Mesh::SetIndices(std::vector<int> indices, MeshTopology topology, int submesh, bool calculateBounds) {
  auto refuse = [&](const std::string& why) {
    Debug::LogError(fmt::format("{}: the indices of submesh {} are refused: {}.", Described(), submesh, why));
  };
  if (submesh < 0 || submesh >= SubMeshCount()) {
    return refuse(fmt::format("the mesh has {} submeshes", SubMeshCount()));
  }
  const int perPrimitive = IndicesPerPrimitive(topology);
  // Must come before the remainder below, which would otherwise divide by zero for a value that is
  // no topology.
  if (perPrimitive == 0) return refuse(fmt::format("{} is no topology", static_cast<int>(topology)));
  // For triangles 6 indices pass and 7 are refused. An empty list passes and empties the submesh.
  if (indices.size() % perPrimitive != 0) {
    return refuse(fmt::format("{} indices are not a whole number of primitives of {}", indices.size(), perPrimitive));
  }
  const auto [minIt, maxIt] = std::minmax_element(indices.begin(), indices.end());
  // On an empty list both iterators are the end and must not be read; -1 stands for no index and
  // fits any vertex count, even 0.
  const int maxIndex = indices.empty() ? -1 : *maxIt;
  if (!indices.empty() && *minIt < 0) return refuse(fmt::format("index {} is negative", *minIt));
  if (m_indexFormat == VornEngine::IndexFormat::UInt16 && maxIndex > kUInt16MaxIndex) {
    return refuse(fmt::format("index {} exceeds 65535, the largest the UInt16 index format holds", maxIndex));
  }
  // The highest index is kept with the submesh, so CheckIndicesFit and SetIndexFormat need not
  // scan the indices again. It was read before the move, which empties the list it came from.
  m_subMeshes[submesh] = SubMesh{std::move(indices), topology, maxIndex};
  if (calculateBounds) m_bounds = BoundsOf(m_vertices);
  Changed(kIndices);
  // Indices past the vertices are accepted with a warning and not refused, which allows indices to
  // be set before their vertices.
  CheckIndicesFit();
}

// ---- Index format ----

void Mesh::SetIndexFormat(VornEngine::IndexFormat format) {
  if (format == m_indexFormat) return;
  if (format == VornEngine::IndexFormat::UInt16) {
    if (!UInt16Addresses(m_vertices.size())) {
      Debug::LogError(fmt::format("{}: the UInt16 index format is refused for its {} vertices; it addresses at most 65536.",
                                  Described(), m_vertices.size()));
      return;
    }
    // The vertex count alone is not enough, since stored indices may lie past the vertices: a mesh
    // of 100 vertices with an index of 70000 is refused here.
    for (const SubMesh& subMesh : m_subMeshes) {
      if (subMesh.maxIndex > kUInt16MaxIndex) {
        Debug::LogError(fmt::format("{}: the UInt16 index format is refused while index {} exceeds 65535.", Described(),
                                    subMesh.maxIndex));
        return;
      }
    }
  }
  m_indexFormat = format;
  Changed(kNoDrawnData);
}

// ---- Bounds and whole-mesh edits ----

void Mesh::SetBounds(const VornEngine::Bounds& bounds) {
  m_bounds = bounds;
  Changed(kNoDrawnData);
}

void Mesh::RecalculateBounds() {
  m_bounds = BoundsOf(m_vertices);
  Changed(kNoDrawnData);
}

void Mesh::Clear() {
  // Freed, not only emptied: a mesh cleared to be written anew should not hold its old arrays meanwhile.
  m_vertices = decltype(m_vertices)();
  m_normals = decltype(m_normals)();
  m_tangents = decltype(m_tangents)();
  m_colors = decltype(m_colors)();
  m_uvs = {};
  m_boneWeights = decltype(m_boneWeights)();
  m_blendShapes = decltype(m_blendShapes)();
  // Assigned anew, not `assign`ed: that copies an empty submesh over the first one, which keeps its indices' room.
  m_subMeshes = std::vector<SubMesh>(1);
  m_bounds = {};
  // Can be reset without CheckIndicesFit because no indices are left.
  m_outOfRange = false;
  Changed(kAllDrawnData);
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(m_vertices.size(), Vector3::zero);
  for (const SubMesh& subMesh : m_subMeshes) {
    ForEachTriangle(subMesh.indices, subMesh.topology, VertexCount(), [&](int a, int b, int c) {
      // The cross product is not normalised before it is summed. Its length is twice the
      // triangle's area, so large triangles pull a shared vertex's normal more than small ones.
      const Vector3 n = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
      sums[a] += n;
      sums[b] += n;
      sums[c] += n;
    });
  }
  // The sums point the right way but have arbitrary lengths, so they are brought to unit length at
  // the end. Submeshes of lines or points added nothing to them.
  for (Vector3& sum : sums) sum = sum.Normalized();
  m_normals = std::move(sums);
  Changed(kAttributes);
}

void Mesh::RecalculateTangents() {
  const std::vector<Vector4>& uvs = m_uvs[0].values;
  if (uvs.empty() || m_normals.empty()) {
    Debug::LogWarning(fmt::format("{}: tangents need uv0 and normals; they were not recalculated.", Described()));
    return;
  }
  // Per vertex, the summed directions in which u and v grow across its triangles.
  std::vector<Vector3> uDirections(m_vertices.size(), Vector3::zero);
  std::vector<Vector3> vDirections(m_vertices.size(), Vector3::zero);
  for (const SubMesh& subMesh : m_subMeshes) {
    ForEachTriangle(subMesh.indices, subMesh.topology, VertexCount(), [&](int a, int b, int c) {
      const Vector3 e1 = m_vertices[b] - m_vertices[a];
      const Vector3 e2 = m_vertices[c] - m_vertices[a];
      const float s1 = uvs[b].x - uvs[a].x, t1 = uvs[b].y - uvs[a].y;
      const float s2 = uvs[c].x - uvs[a].x, t2 = uvs[c].y - uvs[a].y;
      // The edges are written as e1 = s1·u + t1·v and e2 = s2·u + t2·v and solved for u and v.
      // With e1 = (1, 0, 0), e2 = (0, 1, 0) and uv steps (1, 0) and (0, 1), det is 1, u is (1, 0,
      // 0) and v is (0, 1, 0).
      const float det = s1 * t2 - s2 * t1;
      if (det == 0.0f || !std::isfinite(det)) return;  // degenerate in uv: no direction to add
      const float r = 1.0f / det;
      const Vector3 u = (e1 * t2 - e2 * t1) * r;
      const Vector3 v = (e2 * s1 - e1 * s2) * r;
      for (int corner : {a, b, c}) {
        uDirections[corner] += u;
        vDirections[corner] += v;
      }
    });
  }
  std::vector<Vector4> tangents(m_vertices.size());
  for (std::size_t i = 0; i < tangents.size(); ++i) {
    const Vector3& n = m_normals[i];
    // Takes out the part along the normal, so the tangent lies in the surface at this vertex. This
    // assumes normals of unit length.
    Vector3 t = (uDirections[i] - n * Vector3::Dot(n, uDirections[i])).Normalized();
    // Vertices that no usable triangle touched, or whose directions cancelled out, still get some
    // tangent perpendicular to the normal.
    if (t == Vector3::zero) t = Vector3::Orthogonal(n);
    // The sign tells whether the uvs are mirrored. For n = (0, 0, 1), t = (1, 0, 0) and v = (0, 1,
    // 0) the cross product is (0, 1, 0) and w is 1; with u running the other way t is (-1, 0, 0),
    // the product flips and w is -1.
    const float w = Vector3::Dot(Vector3::Cross(n, t), vDirections[i]) < 0.0f ? -1.0f : 1.0f;
    tangents[i] = {t.x, t.y, t.z, w};
  }
  m_tangents = std::move(tangents);
  Changed(kAttributes);
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes, bool useMatrices) {
  auto refuse = [this](const std::string& why) {
    Debug::LogError(fmt::format("{}: CombineMeshes is refused and the mesh is unchanged: {}.", Described(), why));
  };
  std::size_t totalVertices = 0;
  bool anyNormals = false, anyTangents = false, anyColors = false;
  std::array<int, kUVChannelCount> uvDimensions{};
  // This first pass only checks and measures. Every refusal happens here or right after it, before
  // the mesh is touched.
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const Mesh* source = instances[i].mesh;
    if (!source) return refuse(fmt::format("piece {} has no mesh", i));
    if (instances[i].subMeshIndex < 0 || instances[i].subMeshIndex >= source->SubMeshCount())
      return refuse(fmt::format("piece {} names submesh {} of {}", i, instances[i].subMeshIndex, source->Described()));
    // Its indices would point into the next piece's vertices.
    if (!source->CanDraw())
      return refuse(fmt::format("piece {}'s {} has indices past its vertices", i, source->Described()));
    // Piece 0 went through the null and range checks in the first round, so it can be read here
    // for every later piece.
    if (mergeSubMeshes &&
        source->GetTopology(instances[i].subMeshIndex) != instances[0].mesh->GetTopology(instances[0].subMeshIndex))
      return refuse("merged pieces must share one topology");
    totalVertices += source->m_vertices.size();
    // A channel present in one piece must exist for the whole result, as a set channel has one
    // entry per vertex; the second pass fills the pieces that lack it.
    anyNormals |= !source->m_normals.empty();
    anyTangents |= !source->m_tangents.empty();
    anyColors |= !source->m_colors.empty();
    for (int c = 0; c < kUVChannelCount; ++c) uvDimensions[c] = std::max(uvDimensions[c], source->m_uvs[c].dimension);
  }
  // Testing vertices covers the indices as well: each piece's indices lie within its own vertices,
  // so once shifted they stay below the total.
  if (m_indexFormat == VornEngine::IndexFormat::UInt16 && !UInt16Addresses(totalVertices))
    return refuse(fmt::format("{} vertices exceed what the UInt16 index format holds", totalVertices));

  std::vector<Vector3> vertices, normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  std::array<UVChannel, kUVChannelCount> uvs;
  std::vector<SubMesh> subMeshes;
  for (const CombineInstance& instance : instances) {
    const Mesh& source = *instance.mesh;
    const Matrix4x4 matrix = useMatrices ? instance.transform : Matrix4x4::identity;
    // Normals need the inverse transpose to stay perpendicular under uneven scale. Scaling x by 2
    // turns the surface direction (1, -1, 0) into (2, -1, 0); the normal (1, 1, 0) becomes (0.5,
    // 1, 0), still at a right angle, where the plain matrix would give (2, 1, 0).
    const Matrix4x4 normalMatrix = matrix.Inverse().Transpose();
    const std::size_t count = source.m_vertices.size();
    // Taken before this piece's vertices are appended. After a first piece of 4 vertices, index 2
    // of the second becomes 6.
    const int base = static_cast<int>(vertices.size());
    // All vertices of the source are copied, not just those its submesh uses, so two pieces from
    // one mesh bring its vertices in twice.
    for (const Vector3& v : source.m_vertices) vertices.push_back(matrix.MultiplyPoint3x4(v));
    if (anyNormals) {
      for (std::size_t i = 0; i < count; ++i)
        normals.push_back(source.m_normals.empty() ? Vector3::zero
                                                   : normalMatrix.MultiplyVector(source.m_normals[i]).Normalized());
    }
    if (anyTangents) {
      for (std::size_t i = 0; i < count; ++i) {
        if (source.m_tangents.empty()) {
          tangents.push_back(Vector4::zero);
          continue;
        }
        const Vector4& t = source.m_tangents[i];
        // Tangents lie along the surface and so follow the matrix itself, unlike normals; w is
        // carried over as it is.
        const Vector3 xyz = matrix.MultiplyVector(Vector3{t.x, t.y, t.z}).Normalized();
        tangents.push_back({xyz.x, xyz.y, xyz.z, t.w});
      }
    }
    if (anyColors) {
      if (source.m_colors.empty()) {
        // Missing colours are filled with white, where missing normals, tangents and uvs are
        // filled with zeros.
        colors.insert(colors.end(), count, Color::white);
      } else {
        colors.insert(colors.end(), source.m_colors.begin(), source.m_colors.end());
      }
    }
    for (int c = 0; c < kUVChannelCount; ++c) {
      // A channel that no piece has stays unset. Otherwise the result takes the largest dimension
      // found among the pieces.
      if (uvDimensions[c] == 0) continue;
      std::vector<Vector4>& values = uvs[c].values;
      uvs[c].dimension = uvDimensions[c];
      if (source.m_uvs[c].values.empty()) {
        values.insert(values.end(), count, Vector4::zero);
      } else {
        values.insert(values.end(), source.m_uvs[c].values.begin(), source.m_uvs[c].values.end());
      }
    }
    const SubMesh& piece = source.m_subMeshes[instance.subMeshIndex];
    // When merging, only the first piece opens a submesh and the later ones append to it;
    // otherwise each piece gets its own, in the order of the list.
    if (!mergeSubMeshes || subMeshes.empty()) subMeshes.push_back(SubMesh{{}, piece.topology, -1});
    SubMesh& target = subMeshes.back();
    for (int index : piece.indices) target.indices.push_back(index + base);
    // A piece without indices has -1 here, and adding the base to that would claim an index that
    // does not exist.
    if (piece.maxIndex >= 0) target.maxIndex = std::max(target.maxIndex, piece.maxIndex + base);
  }
  // Merging an empty list still leaves one empty submesh, while without merging the result has
  // none.
  if (subMeshes.empty() && mergeSubMeshes) subMeshes.emplace_back();

  // Nothing was written until here, so the mesh may itself be one of the pieces: its old data has
  // been read in full by now.
  m_vertices = std::move(vertices);
  m_normals = std::move(normals);
  m_tangents = std::move(tangents);
  m_colors = std::move(colors);
  m_uvs = std::move(uvs);
  m_boneWeights.clear();
  m_blendShapes.clear();
  m_subMeshes = std::move(subMeshes);
  m_bounds = BoundsOf(m_vertices);
  m_outOfRange = false;
  Changed(kAllDrawnData);
}

// ---- Hints and readability ----

void Mesh::UploadMeshData(bool markNoLongerReadable) {
  // Works one way: passing false does not make an unreadable mesh readable again. The data stays
  // in memory, and UVData and IndexData still give it out, as they do not call RequireReadable.
  if (markNoLongerReadable) m_readable = false;
}

// ---- State for back ends and colliders ----

const std::vector<Vector4>& Mesh::UVData(int channel) const {
  if (channel < 0 || channel >= kUVChannelCount)
    throw ArgumentOutOfRangeException(fmt::format("UV channel {} is outside 0-7.", channel), "channel");
  return m_uvs[channel].values;
}

int Mesh::UVDimension(int channel) const {
  // Called for its range check alone, which throws on a bad channel before the array is indexed.
  UVData(channel);
  return m_uvs[channel].dimension;
}

const std::vector<int>& Mesh::IndexData(int submesh) const { return SubMeshAt(submesh).indices; }

// ---- Helpers ----

void Mesh::RequireReadable(const char* what) const {
  if (!m_readable)
    throw InvalidOperationException(
        fmt::format("Not allowed to read the {} of {}: it is not readable.", what, Described()));
}

const Mesh::SubMesh& Mesh::SubMeshAt(int submesh) const {
  if (submesh < 0 || submesh >= SubMeshCount()) {
    throw ArgumentOutOfRangeException(
        fmt::format("Submesh {} is out of range of {} with {} submeshes.", submesh, Described(), SubMeshCount()),
        "submesh");
  }
  return m_subMeshes[submesh];
}

const Mesh::BlendShape& Mesh::ShapeAt(int shapeIndex) const {
  if (shapeIndex < 0 || shapeIndex >= BlendShapeCount()) {
    throw ArgumentOutOfRangeException(
        fmt::format("Blend shape {} is out of range of {} with {}.", shapeIndex, Described(), BlendShapeCount()),
        "shapeIndex");
  }
  return m_blendShapes[shapeIndex];
}

const BlendShapeFrame& Mesh::FrameAt(int shapeIndex, int frameIndex) const {
  // ShapeAt throws on a bad shape index first, so the frame check below always has a real list to
  // measure.
  const std::vector<BlendShapeFrame>& frames = ShapeAt(shapeIndex).frames;
  if (frameIndex < 0 || frameIndex >= static_cast<int>(frames.size())) {
    throw ArgumentOutOfRangeException(
        fmt::format("Frame {} of blend shape {} of {} is out of range.", frameIndex, shapeIndex, Described()),
        "frameIndex");
  }
  return frames[frameIndex];
}

bool Mesh::AcceptsLength(std::size_t length, const char* channel) const {
  // Compares with the current vertices, so a channel set before its vertices is refused. Length 0
  // is the way to unset a channel.
  if (length == 0 || length == m_vertices.size()) return true;
  Debug::LogError(fmt::format("{}: {} has {} entries for {} vertices; it is refused.", Described(), channel, length,
                              m_vertices.size()));
  return false;
}

void Mesh::Changed(unsigned drawnData) {
  // One counter serves the whole mesh, and each drawn part is stamped with the count of its last
  // change. At version 7, Changed(kPositions) makes both the version and the positions' stamp 8
  // and leaves the other stamps alone; kNoDrawnData moves the version only.
  ++m_version;
  if (drawnData & kPositions) {
    m_positionsVersion = m_version;
    // The logged ranges no longer describe all that differs once the part was replaced. With the
    // log empty, RewrittenSince answers false to any older version, and the reader has to take the
    // whole part.
    m_positionRewrites.clear();
  }
  if (drawnData & kAttributes) {
    m_attributesVersion = m_version;
    m_attributeRewrites.clear();
  }
  if (drawnData & kIndices) m_indicesVersion = m_version;
}

void Mesh::Rewritten(unsigned drawnData, const std::vector<std::pair<int, int>>& ranges) {
  constexpr std::size_t kKept = 8;
  ++m_version;
  auto log = [&](std::deque<Rewrite>& rewrites, std::uint64_t& version) {
    // Each entry records the stamp it leads from and the one it leads to, so the entries of a part
    // form an unbroken chain. The old stamp has to be logged before it is overwritten.
    rewrites.push_back({version, m_version, ranges});
    // Past eight entries the oldest goes, and a reader that lags further behind than the log
    // reaches gets false from RewrittenSince.
    if (rewrites.size() > kKept) rewrites.pop_front();
    version = m_version;
  };
  if (drawnData & kPositions) log(m_positionRewrites, m_positionsVersion);
  if (drawnData & kAttributes) log(m_attributeRewrites, m_attributesVersion);
}

namespace {

// The vertices (each in [0, count)) ascending, each once. A drag's rewrite lists many thousand vertices in no order:
// they are marked in a bit per vertex of the mesh and read back in order, a pass over a thirty-second of the mesh's
// words instead of a sort; a short list is sorted, one already ascending is kept as it is.
std::vector<int> AscendingVertices(const std::vector<int>& vertices, std::size_t count) {
  if (std::is_sorted(vertices.begin(), vertices.end())) return vertices;
  const std::size_t words = (count + 63) / 64;
  std::vector<int> ascending;
  // Marking costs a pass over all words, so it has to be worth it. A mesh of 1,000,000 vertices
  // has 15625 words: up to 1953 listed vertices are sorted, from 1954 on they are marked.
  if (vertices.size() * 8 < words) {
    ascending = vertices;
    std::sort(ascending.begin(), ascending.end());
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    return ascending;
  }
  std::vector<std::uint64_t> marks(words, 0);
  // Vertex 130 sets bit 2 of word 2. One listed twice sets the same bit again and so comes out
  // once.
  for (int v : vertices) marks[static_cast<std::size_t>(v) / 64] |= std::uint64_t{1} << (static_cast<unsigned>(v) % 64);
  ascending.reserve(vertices.size());
  // Each round takes the lowest set bit and then clears it, which yields the vertices of a word in
  // ascending order.
  for (std::size_t w = 0; w < words; ++w)
    for (std::uint64_t bits = marks[w]; bits != 0; bits &= bits - 1)
      ascending.push_back(static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
  return ascending;
}

// Ascending vertices as ranges, gaps of up to kGap vertices closed: a back end writes one range in one call, and a
// few vertices more cost less than another call.
std::vector<std::pair<int, int>> MergedRanges(const std::vector<int>& ascending) {
  constexpr int kGap = 16;
  std::vector<std::pair<int, int>> ranges;
  for (int v : ascending) {
    // Ranges exclude their end. Vertices 3, 10 and 40 give [3, 4), which grows to [3, 11) as 10 is
    // at most 4 + 16, and then a new [40, 41), as 40 is past 11 + 16. This relies on ascending
    // input.
    if (!ranges.empty() && v <= ranges.back().second + kGap) {
      ranges.back().second = std::max(ranges.back().second, v + 1);
    } else {
      ranges.emplace_back(v, v + 1);
    }
  }
  return ranges;
}

}  // namespace

void Mesh::UpdateVertices(const std::vector<int>& vertices, const VertexUpdate& source) {
  const std::size_t count = m_vertices.size();
  bool fits = true;
  // A packed source has one entry per listed vertex, in the order of the list; otherwise its
  // channels are as long as the mesh and are read at the vertex's own index.
  const std::size_t needed = source.packed ? vertices.size() : count;
  auto check = [&](const auto* from, std::size_t targetSize, const char* channel) {
    // The target must be set already, because a rewrite changes entries and cannot create a
    // channel. A null source means the channel is left alone.
    if (!from || (from->size() == needed && targetSize == count)) return;
    Debug::LogError(fmt::format("{}: a rewrite of {} needs {} entries in a set channel, got {} for a channel of {}; "
                                "nothing was written.",
                                Described(), channel, needed, from->size(), targetSize));
    fits = false;
  };
  check(source.positions, count, "positions");
  check(source.normals, m_normals.size(), "normals");
  check(source.tangents, m_tangents.size(), "tangents");
  check(source.colors, m_colors.size(), "colors");
  check(source.uv0, m_uvs[0].values.size(), "uv channel 0");
  for (std::size_t k = 0; k < source.uv123.size(); ++k) check(source.uv123[k], m_uvs[k + 1].values.size(), "a uv channel");
  // These indices go straight into the channels and the bit marks, so a single bad one stops the
  // whole rewrite.
  for (int v : vertices)
    if (v < 0 || static_cast<std::size_t>(v) >= count) {
      Debug::LogError(fmt::format("{}: vertex {} of a rewrite is outside its {} vertices; nothing was written.",
                                  Described(), v, count));
      fits = false;
      break;
    }
  // Every check has run by now and nothing is written yet, so a rewrite takes effect as a whole or
  // not at all. An empty list leaves the version as it was.
  if (!fits || vertices.empty()) return;
  const std::vector<int> ascending = AscendingVertices(vertices, count);
  // Channels as long as the mesh are copied in ascending order: a drag's vertices, read in the order they were
  // reached, missed the cache at every channel of every vertex of a large mesh. A packed list is read in its own
  // order, its entries matching its places (a vertex listed twice keeps its last entry).
  auto copy = [&](const auto* from, auto& into) {
    if (!from) return;
    using Value = std::decay_t<decltype(into[0])>;
    if (source.packed) {
      // With vertices {7, 2}, entry 0 goes to vertex 7 and entry 1 to vertex 2. Walking the
      // ascending list here would pair entries with the wrong vertices.
      for (std::size_t i = 0; i < vertices.size(); ++i)
        into[static_cast<std::size_t>(vertices[i])] = static_cast<Value>((*from)[i]);
      return;
    }
    for (int v : ascending) {
      const auto at = static_cast<std::size_t>(v);
      into[at] = static_cast<Value>((*from)[at]);
    }
  };
  copy(source.positions, m_vertices);
  copy(source.normals, m_normals);
  copy(source.tangents, m_tangents);
  copy(source.colors, m_colors);
  copy(source.uv0, m_uvs[0].values);
  for (std::size_t k = 0; k < source.uv123.size(); ++k) copy(source.uv123[k], m_uvs[k + 1].values);
  const bool attributes = source.normals || source.tangents || source.colors || source.uv0 ||
                          std::any_of(source.uv123.begin(), source.uv123.end(), [](const auto* uv) { return uv; });
  // Only the parts that were given are stamped, with one list of ranges for both. The bounds are
  // not worked out again here.
  Rewritten((source.positions ? kPositions : 0) | (attributes ? kAttributes : 0), MergedRanges(ascending));
}

bool Mesh::RewrittenSince(Part part, std::uint64_t since, std::vector<std::pair<int, int>>& ranges) const {
  const std::deque<Rewrite>& rewrites = part == Part::Positions ? m_positionRewrites : m_attributeRewrites;
  const std::uint64_t now = part == Part::Positions ? m_positionsVersion : m_attributesVersion;
  ranges.clear();
  // Up to date: true with no ranges means nothing to upload, in contrast to false, which means the
  // ranges are not known.
  if (since == now) return true;
  // The reader's version must be the start of a logged step. If positions went from 5 to 6 to 7 by
  // rewrites, a reader at 5 gets both steps and one at 6 only the last, while one at 3 gets false.
  auto first = std::find_if(rewrites.begin(), rewrites.end(), [&](const Rewrite& r) { return r.from == since; });
  if (first == rewrites.end()) return false;
  std::vector<std::pair<int, int>> all;
  for (auto it = first; it != rewrites.end(); ++it) all.insert(all.end(), it->ranges.begin(), it->ranges.end());
  // Ranges of different steps come in no common order, and the merge below compares each with the
  // last one only. Those that overlap or touch are joined: [0, 4) and [4, 9) become [0, 9).
  std::sort(all.begin(), all.end());
  for (const auto& range : all) {
    if (!ranges.empty() && range.first <= ranges.back().second) {
      ranges.back().second = std::max(ranges.back().second, range.second);
    } else {
      ranges.push_back(range);
    }
  }
  return true;
}

void Mesh::CheckIndicesFit() {
  int maxIndex = -1;
  for (const SubMesh& subMesh : m_subMeshes) maxIndex = std::max(maxIndex, subMesh.maxIndex);
  // Index 5 needs 6 vertices, so with 5 vertices it is out of range. A mesh without indices has -1
  // here and fits even with no vertices.
  const bool outOfRange = maxIndex >= VertexCount();
  // Warns only when the mesh goes from fitting to not fitting, so a series of edits on a mesh
  // still being built logs once.
  if (outOfRange && !m_outOfRange) {
    Debug::LogWarning(fmt::format("{}: index {} is past its {} vertices; it is not drawn or hit until they fit.",
                                  Described(), maxIndex, VertexCount()));
  }
  m_outOfRange = outOfRange;
}

std::string Mesh::Described() const { return fmt::format("Mesh '{}'", Name()); }

}  // namespace VornEngine
