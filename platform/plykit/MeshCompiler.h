#pragma once
// PolyMesh::Compile in stages, so that a command paced over frames can spread the compile of a large mesh over
// them: the faces read a batch at a time for the highest submesh, the channels copied a batch of vertices at a time,
// then the index lists made as SubmeshLister makes them, and the bounds (PositionBounds) once. The mesh must not change
// meanwhile. The result is Compile's.

#include <cstddef>
#include <optional>

#include "platform/plykit/CompiledMesh.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/SubmeshLister.h"

namespace Plykit {

class MeshCompiler {
 public:
  // Whether Take's uv0 holds the mesh's texture coordinates, or is left empty for a writer that reads them from the
  // mesh itself: the engine mesh holds them as four floats, and a two-float copy made beside them was the peak of a
  // large import.
  enum class Textures { Compiled, LeftOut };
  // Checks the indexes as Compile does (InvalidOperationException naming the face). Keeps a reference to the mesh,
  // which must outlive the compile.
  MeshCompiler(const PolyMesh& mesh, Topology topology, int minSubmeshCount, Textures textures = Textures::Compiled);

  // Does up to `count` more faces (or vertices) of the current pass; true once every pass is done.
  bool Step(std::size_t count);
  // Once every pass is done: the compiled arrays.
  CompiledMesh Take();
  Topology CompiledTopology() const { return m_topology; }
  int MinSubmeshCount() const { return m_minSubmeshes; }
  Textures CompiledTextures() const { return m_textures; }

 private:
  void Channels(std::size_t begin, std::size_t end);

  const PolyMesh& m_mesh;
  Topology m_topology;
  int m_minSubmeshes;
  Textures m_textures;
  int m_pass = 0;
  std::size_t m_next = 0;
  int m_highest = -1;
  CompiledMesh m_compiled;
  std::optional<SubmeshLister> m_lister;
};

}  // namespace Plykit
