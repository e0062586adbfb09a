#pragma once
// A mesh's vertex records as an edit changes them before writing them back: a record reads as the mesh's own until
// it is written, and only the written records are kept, so an edit of a few vertices costs the same in a mesh of
// any size (a copy of every record made a bevel of a fixed block cost in proportion to the mesh).

#include <memory>
#include <vector>

#include "platform/plykit/Vertex.h"

namespace Plykit {

class PolyMesh;

class WorkingVertices {
 public:
  // Keeps a reference to the mesh, which must outlive this and keep its vertices meanwhile.
  explicit WorkingVertices(const PolyMesh& mesh) : m_mesh(mesh) {}

  // The mesh the records come from, as it was: the written records stay here until WriteTo.
  const PolyMesh& Mesh() const { return m_mesh; }
  int Count() const;
  // The written record, else the mesh's.
  Vertex Get(int index) const;
  const VornEngine::Vector3& Position(int index) const;
  void Set(int index, const Vertex& vertex);
  // Writes each written record into `mesh` (SetVertex), in the order they were first written.
  void WriteTo(PolyMesh& mesh) const;

 private:
  // The vertex's place in m_written, -1 when it was not written.
  int PlaceOf(int index) const;

  // Vertex -> 1 + its place in m_written (0 when not written), in pages of vertices made by the first write into
  // them: a look-up is two reads (a hash probe per look-up cost a bevel of a small mesh more than copying every
  // record did), and an edit of a block makes a few pages whatever the mesh.
  static constexpr int kPageBits = 10;
  const PolyMesh& m_mesh;
  std::vector<std::unique_ptr<int[]>> m_pages;
  std::vector<int> m_indexes;
  std::vector<Vertex> m_written;
};

}  // namespace Plykit
