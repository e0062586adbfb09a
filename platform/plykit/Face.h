#pragma once
// A polygon of a PolyMesh: a list of triangles over the mesh's vertices with its material slot, groups and UV
// settings. Faces are reference objects (held by std::shared_ptr) so callers can key maps on them.

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/plykit/AutoUnwrapRecord.h"
#include "platform/plykit/Edge.h"

namespace Plykit {

class Face {
 public:
  // ---- Construction ----
  // A bare face: submesh 0, element group 0, texture group 0, smoothing 0, manual off, the Zero() record.
  Face() = default;
  explicit Face(std::vector<int> indexes);
  Face(const Face&) = default;
  // Assigning over a face edits it, so it counts as an edit (see EditCount).
  Face& operator=(const Face& other);
  // A face as the operations make it: the bare fields but the Tile() record and texture group -1.
  static std::shared_ptr<Face> CreateDefault(std::vector<int> indexes);
  // Every field of the other face, as a new object.
  static std::shared_ptr<Face> Clone(const Face& other);
  // Every field but the indexes taken from `fields`.
  void CopyFields(const Face& fields);

  // ---- Triangles ----
  // Three entries per triangle.
  const std::vector<int>& Indexes() const { return m_indexes; }
  void SetIndexes(std::vector<int> indexes);
  // Each index once, in order of first appearance.
  const std::vector<int>& DistinctIndexes() const { return m_distinct.empty() ? m_indexes : m_distinct; }
  // The outline: triangle edges whose reverse is not in this face, in closed chains directed as wound.
  const std::vector<Edge>& Edges() const { return m_edges; }
  // Turns every triangle (a, b, c) into (c, b, a).
  void Reverse();
  // The corners of a single closed outline in winding order; empty for faces with holes or broken outlines.
  std::vector<int> OutlineCorners() const;
  // Two triangles over four distinct vertices sharing one diagonal.
  bool IsQuad() const;
  // Renumbers every index through the map (old index -> new index).
  void Remap(const std::vector<int>& oldToNew);
  // Remap on each face, counted as one edit: a count shared by every mesh, bumped once per face, was a good part of
  // renumbering the faces of a large mesh.
  static void RemapAll(std::span<const std::shared_ptr<Face>> faces, const std::vector<int>& oldToNew);
  // Renumbers the indexes from `first` on to `moved[index - first]`, the others kept: a map that keeps this face's
  // indexes apart, as filling the holes of a removal with the last vertices does.
  void RemapFrom(int first, std::span<const int> moved);

  // ---- Fields ----
  int SubmeshIndex() const { return m_submeshIndex; }
  void SetSubmeshIndex(int value) {
    m_submeshIndex = value;
    Edited();
  }
  int ElementGroup() const { return m_elementGroup; }
  void SetElementGroup(int value) {
    m_elementGroup = value;
    Edited();
  }
  int TextureGroup() const { return m_textureGroup; }
  void SetTextureGroup(int value) {
    m_textureGroup = value;
    Edited();
  }
  int SmoothingGroup() const { return m_smoothingGroup; }
  void SetSmoothingGroup(int value) {
    m_smoothingGroup = value;
    Edited();
  }
  bool ManualUV() const { return m_manualUV; }
  void SetManualUV(bool value) {
    m_manualUV = value;
    Edited();
  }
  const AutoUnwrapRecord& Uv() const { return m_uv; }
  void SetUv(const AutoUnwrapRecord& value) {
    m_uv = value;
    Edited();
  }

  // ---- Edits ----
  // Counts edits of existing faces in every mesh (made faces count nothing until a mesh takes them, which the mesh
  // sees). A mesh whose refresh keeps what it computed before compares this count with the one it saw then: faces
  // are edited in place without their mesh knowing, so any edit anywhere makes the next refresh whole.
  static std::uint64_t EditCount() { return s_edits.load(std::memory_order_relaxed); }
  // Counts changes of the indexes of faces some mesh has taken (a copy of a face is not taken): a mesh keeping how
  // many faces use each vertex compares it, since the faces change without it knowing. Made faces being numbered
  // before a mesh takes them count nothing, so an operation appending its faces keeps the count in step.
  static std::uint64_t IndexEditCount() { return s_indexEdits.load(std::memory_order_relaxed); }

 private:
  friend class PolyMesh;  // marks the faces it takes

  // A flag that a copy does not carry: a clone is a face no mesh has taken yet.
  struct TakenMark {
    bool value = false;
    TakenMark() = default;
    TakenMark(const TakenMark&) {}
    TakenMark& operator=(const TakenMark&) { return *this; }
  };

  static void Edited() { s_edits.fetch_add(1, std::memory_order_relaxed); }
  void IndexesEdited() const {
    if (m_taken.value) s_indexEdits.fetch_add(1, std::memory_order_relaxed);
  }
  void Take() { m_taken.value = true; }
  // Remap without counting the edit.
  void Renumber(const std::vector<int>& oldToNew);
  // The distinct indexes and the outline from the indexes; UpdateDerived also counts the edit.
  void UpdateDerived();
  void Derive();

  static inline std::atomic<std::uint64_t> s_edits{0};
  static inline std::atomic<std::uint64_t> s_indexEdits{0};

  std::vector<int> m_indexes;
  // Empty when the indexes name each vertex once (every triangle face): the indexes are then their own distinct
  // list, and a face of a large triangle mesh holds one list on the heap fewer.
  std::vector<int> m_distinct;
  std::vector<Edge> m_edges;
  int m_submeshIndex = 0;
  int m_elementGroup = 0;
  int m_textureGroup = 0;
  int m_smoothingGroup = 0;
  bool m_manualUV = false;
  TakenMark m_taken;
  AutoUnwrapRecord m_uv;
};

// The outline of a list of triangles (three indexes each), as Face::Edges() gives it.
std::vector<Edge> PerimeterOf(const std::vector<int>& indexes);
// Two triangles over the outline q0 q1 q2 q3 whose Edges() list q0 q1 q2 q3 in that order.
std::vector<int> QuadIndexes(int q0, int q1, int q2, int q3);

}  // namespace Plykit
