#pragma once
// A mesh: per-vertex channels, submeshes of indices with their topology, bounds and a version counter.
//
// Setters never throw. A channel other than positions is either empty or exactly VertexCount() long; a list of
// another length is refused with an error. A new vertex count resizes every set channel (kept entries stay, new ones
// are zero) and keeps the indices, so indices may point past the vertices for a while: the mesh then cannot draw
// (CanDraw() is false, with one warning each time it enters that state) until they fit again.
//
// Reads of channels and indices throw InvalidOperationException once UploadMeshData(true) made the mesh unreadable;
// the *Data views below never do (back ends and colliders still use them) and never copy.

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/BlendShapeFrame.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/graphics/CombineInstance.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/graphics/SubMeshDescriptor.h"
#include "platform/graphics/VertexUpdate.h"

namespace VornEngine {

// Registers Mesh with the engine so Object::Instantiate copies it.
void RegisterMeshTypes();

class Mesh : public DataAsset {
 public:
  static constexpr int kUVChannelCount = 8;

  // ---- Making and naming ----
  // An engine-owned empty mesh with one empty triangle submesh.
  static Mesh* Create();
  // Public only for the engine's type factory; code makes meshes with Create().
  Mesh();
  void SetName(std::string name) override;

  // ---- Positions ----
  std::vector<Vector3> Vertices() const;
  // More than 65536 vertices under the UInt16 index format are refused with an error naming the mesh and the count;
  // the mesh keeps its vertices. The setters take their lists by value: a list moved in is kept without a copy (a
  // large overlay's arrays are tens of megabytes).
  void SetVertices(std::vector<Vector3> vertices);
  int VertexCount() const { return static_cast<int>(m_vertices.size()); }

  // ---- Other vertex channels ----
  std::vector<Vector3> Normals() const;
  void SetNormals(std::vector<Vector3> normals);
  // w is +1 or -1: the bitangent is cross(normal, tangent.xyz) * w.
  std::vector<Vector4> Tangents() const;
  void SetTangents(std::vector<Vector4> tangents);
  // Colours and 8-bit colours are one channel seen two ways.
  std::vector<Color> Colors() const;
  void SetColors(std::vector<Color> colors);
  std::vector<Color32> Colors32() const;
  void SetColors32(const std::vector<Color32>& colors);

  // ---- Texture coordinates ----
  // Channels 0-7 of 2, 3 or 4 floats. Reading fills out with the first components (missing ones read zero), and
  // leaves it empty for an unset channel. A channel outside 0-7 is an error when setting, ArgumentOutOfRange when
  // reading.
  void SetUVs(int channel, const std::vector<Vector2>& uvs);
  void SetUVs(int channel, const std::vector<Vector3>& uvs);
  void SetUVs(int channel, const std::vector<Vector4>& uvs);
  // Four-float entries kept as they are (moved in, not copied) and read as `dimension` floats, 2, 3 or 4: the
  // components past it are cleared. Another dimension is refused with an error.
  void SetUVs(int channel, std::vector<Vector4> uvs, int dimension);
  void GetUVs(int channel, std::vector<Vector2>& out) const;
  void GetUVs(int channel, std::vector<Vector3>& out) const;
  void GetUVs(int channel, std::vector<Vector4>& out) const;
  // Two-float views of channels 0-7.
  std::vector<Vector2> Uv() const { return UvView(0); }
  void SetUv(const std::vector<Vector2>& uvs) { SetUVs(0, uvs); }
  std::vector<Vector2> Uv2() const { return UvView(1); }
  void SetUv2(const std::vector<Vector2>& uvs) { SetUVs(1, uvs); }
  std::vector<Vector2> Uv3() const { return UvView(2); }
  void SetUv3(const std::vector<Vector2>& uvs) { SetUVs(2, uvs); }
  std::vector<Vector2> Uv4() const { return UvView(3); }
  void SetUv4(const std::vector<Vector2>& uvs) { SetUVs(3, uvs); }
  std::vector<Vector2> Uv5() const { return UvView(4); }
  void SetUv5(const std::vector<Vector2>& uvs) { SetUVs(4, uvs); }
  std::vector<Vector2> Uv6() const { return UvView(5); }
  void SetUv6(const std::vector<Vector2>& uvs) { SetUVs(5, uvs); }
  std::vector<Vector2> Uv7() const { return UvView(6); }
  void SetUv7(const std::vector<Vector2>& uvs) { SetUVs(6, uvs); }
  std::vector<Vector2> Uv8() const { return UvView(7); }
  void SetUv8(const std::vector<Vector2>& uvs) { SetUVs(7, uvs); }

  // ---- Rewriting some vertices ----
  // Writes the listed vertices of the given channels in place (the count, indices and bounds stay), so that back
  // ends and colliders take only what changed (RewrittenSince). Refused with an error, nothing changed: an array
  // not VertexCount() long, a channel this mesh has not set, a vertex outside the mesh.
  void UpdateVertices(const std::vector<int>& vertices, const VertexUpdate& source);
  // The drawn parts a rewrite can touch.
  enum class Part { Positions, Attributes };
  // The vertices rewritten after the part stood at version `since` (a value PositionsVersion() or
  // AttributesVersion() gave), as ascending half-open ranges [first, end) with short gaps closed; false when a
  // whole change of the part came after it or the rewrites since are no longer kept (the last eight are).
  bool RewrittenSince(Part part, std::uint64_t since, std::vector<std::pair<int, int>>& ranges) const;

  // ---- Skinning and blend shapes (stored only) ----
  std::vector<BoneWeight> BoneWeights() const;
  void SetBoneWeights(const std::vector<BoneWeight>& weights);
  std::vector<Matrix4x4> Bindposes() const;
  void SetBindposes(const std::vector<Matrix4x4>& bindposes);
  int BlendShapeCount() const { return static_cast<int>(m_blendShapes.size()); }
  // Indices out of range throw ArgumentOutOfRangeException.
  const std::string& GetBlendShapeName(int shapeIndex) const;
  int GetBlendShapeFrameCount(int shapeIndex) const;
  float GetBlendShapeFrameWeight(int shapeIndex, int frameIndex) const;
  // Fills the three lists, each VertexCount() long (zeros where the frame has no normals or tangents).
  void GetBlendShapeFrameVertices(int shapeIndex, int frameIndex, std::vector<Vector3>& deltaVertices,
                                  std::vector<Vector3>& deltaNormals, std::vector<Vector3>& deltaTangents) const;
  // Adds a frame to the shape of that name, made when missing. Refused with an error when deltaVertices is not
  // VertexCount() long, the other lists are neither empty nor that long, or the weight does not exceed the shape's
  // last frame.
  void AddBlendShapeFrame(const std::string& shapeName, float frameWeight, const std::vector<Vector3>& deltaVertices,
                          const std::vector<Vector3>& deltaNormals, const std::vector<Vector3>& deltaTangents);
  void ClearBlendShapes();

  // ---- Submeshes ----
  // Growing adds empty triangle submeshes, shrinking drops the last; a negative count is an error.
  int SubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
  void SetSubMeshCount(int count);
  // Submesh indices out of range throw ArgumentOutOfRangeException in the getters and are an error in the setters.
  MeshTopology GetTopology(int submesh) const;
  // The submesh's place in Triangles(): the start counts the triangle submeshes' indices before it, so drawing or
  // picking by it reads the submesh's own triangles. A submesh of another topology has none there: count 0 where it
  // would start (its indices are read with GetIndices).
  SubMeshDescriptor GetSubMesh(int submesh) const;
  // Empty when the submesh has another topology.
  std::vector<int> GetTriangles(int submesh) const;
  std::vector<int> GetIndices(int submesh) const;
  // Every triangle submesh's indices joined in submesh order.
  std::vector<int> Triangles() const;
  // Refused with an error naming the mesh: a negative index, a count that is not a whole number of primitives, an
  // index above 65535 while the format is UInt16. A refused call leaves the submesh unchanged.
  void SetTriangles(std::vector<int> triangles, int submesh = 0, bool calculateBounds = true);
  void SetIndices(std::vector<int> indices, MeshTopology topology, int submesh, bool calculateBounds = true);

  // ---- Index format ----
  VornEngine::IndexFormat IndexFormat() const { return m_indexFormat; }
  // UInt16 is refused with an error while an index exceeds 65535 or there are more than 65536 vertices.
  void SetIndexFormat(VornEngine::IndexFormat format);

  // ---- Bounds and whole-mesh edits ----
  VornEngine::Bounds Bounds() const { return m_bounds; }
  void SetBounds(const VornEngine::Bounds& bounds);
  // Covers every vertex; an empty box at the origin without vertices.
  void RecalculateBounds();
  // Empties vertex data and indices and leaves one empty triangle submesh; name, index format and bindposes stay.
  void Clear();
  // Per vertex index, the normalised sum of cross(b - a, c - a) over its triangles (quads count as two): area
  // weighted and not welded. A sum no longer than 1e-5 gives zero.
  void RecalculateNormals();
  // From uv0 and the normals; warns and changes nothing without them.
  void RecalculateTangents();
  // Replaces this mesh with the pieces. Positions go through the matrix, normals through its inverse transpose and
  // tangent xyz through the matrix (both normalised, w kept). Channels some pieces lack are filled: white colours,
  // zero for the rest. mergeSubMeshes gives one submesh, otherwise one per piece. A bad piece, mixed topologies in
  // one merged submesh or more vertices than UInt16 holds leave the mesh unchanged with an error.
  void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes = true,
                     bool useMatrices = true);

  // ---- Hints and readability ----
  void MarkDynamic() { m_dynamic = true; }
  bool IsDynamic() const { return m_dynamic; }
  bool IsReadable() const { return m_readable; }
  // The data is uploaded on the next draw either way; markNoLongerReadable makes later reads throw.
  void UploadMeshData(bool markNoLongerReadable);

  // ---- State for back ends and colliders ----
  // Bumped by every change, so an unchanged mesh is never uploaded or rebuilt again.
  std::uint64_t Version() const { return m_version; }
  // The versions at which what is drawn last changed: the positions, the other drawn channels (normals, tangents,
  // colours, uv0-uv7; a new vertex count changes both) and the submeshes' indices. A back end re-uploads only the
  // parts whose version moved; names, bounds, the index format, skinning and blend shapes change none of them.
  std::uint64_t PositionsVersion() const { return m_positionsVersion; }
  std::uint64_t AttributesVersion() const { return m_attributesVersion; }
  std::uint64_t IndicesVersion() const { return m_indicesVersion; }
  // False while an index is at or past VertexCount(): drawing and collision skip the mesh.
  bool CanDraw() const { return !m_outOfRange; }
  const std::vector<Vector3>& VertexData() const { return m_vertices; }
  const std::vector<Vector3>& NormalData() const { return m_normals; }
  const std::vector<Vector4>& TangentData() const { return m_tangents; }
  const std::vector<Color>& ColorData() const { return m_colors; }
  // Four floats per entry whatever the dimension; empty when unset. Channels outside 0-7 throw
  // ArgumentOutOfRangeException.
  const std::vector<Vector4>& UVData(int channel) const;
  int UVDimension(int channel) const;  // 0 when unset, else 2, 3 or 4
  const std::vector<int>& IndexData(int submesh) const;

 private:
  struct UVChannel {
    std::vector<Vector4> values;
    int dimension = 0;
  };
  struct SubMesh {
    std::vector<int> indices;
    MeshTopology topology = MeshTopology::Triangles;
    int maxIndex = -1;  // -1 when empty
  };
  struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;
  };

  // ---- Helpers ----
  void RequireReadable(const char* what) const;
  const SubMesh& SubMeshAt(int submesh) const;
  const BlendShape& ShapeAt(int shapeIndex) const;
  const BlendShapeFrame& FrameAt(int shapeIndex, int frameIndex) const;
  std::vector<Vector2> UvView(int channel) const;
  bool AcceptsLength(std::size_t length, const char* channel) const;
  bool AcceptsUVs(int channel, std::size_t length) const;
  template <class V>
  void StoreUVs(int channel, const std::vector<V>& uvs, int dimension);
  template <class V>
  void ReadUVs(int channel, std::vector<V>& out) const;
  // What a change touched of the drawn data, as bits.
  static constexpr unsigned kNoDrawnData = 0, kPositions = 1, kAttributes = 2, kIndices = 4, kAllDrawnData = 7;
  // A whole change of the parts: their rewrite logs start over.
  void Changed(unsigned drawnData);
  // A rewrite of some vertices of the parts, logged.
  void Rewritten(unsigned drawnData, const std::vector<std::pair<int, int>>& ranges);
  struct Rewrite {
    std::uint64_t from = 0;  // the part's version before
    std::uint64_t to = 0;    // and after
    std::vector<std::pair<int, int>> ranges;
  };
  void CheckIndicesFit();
  std::string Described() const;

  std::vector<Vector3> m_vertices;
  std::vector<Vector3> m_normals;
  std::vector<Vector4> m_tangents;
  std::vector<Color> m_colors;
  std::array<UVChannel, kUVChannelCount> m_uvs;
  std::vector<BoneWeight> m_boneWeights;
  std::vector<Matrix4x4> m_bindposes;
  std::vector<BlendShape> m_blendShapes;
  std::vector<SubMesh> m_subMeshes;
  VornEngine::IndexFormat m_indexFormat = VornEngine::IndexFormat::UInt16;
  VornEngine::Bounds m_bounds;
  std::uint64_t m_version = 1;
  std::uint64_t m_positionsVersion = 1;
  std::uint64_t m_attributesVersion = 1;
  std::uint64_t m_indicesVersion = 1;
  std::deque<Rewrite> m_positionRewrites;
  std::deque<Rewrite> m_attributeRewrites;
  bool m_outOfRange = false;
  bool m_readable = true;
  bool m_dynamic = false;
};

}  // namespace VornEngine
