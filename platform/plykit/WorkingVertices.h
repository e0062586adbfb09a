#pragma once
// A mesh's vertex records as an edit changes them before writing them back: a record reads as the mesh's own until
// it is written, and only the written records are kept, so an edit of a few vertices costs the same in a mesh of
// any size (a copy of every record made a bevel of a fixed block cost in proportion to the mesh).

#include <vector>

#include "platform/plykit/FlatTable.h"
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
  const PolyMesh& m_mesh;
  // Vertex -> its place in m_written.
  FlatTable<int, int> m_places;
  std::vector<int> m_indexes;
  std::vector<Vertex> m_written;
};

}  // namespace Plykit
