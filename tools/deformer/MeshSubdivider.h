#pragma once
// Refines a triangle mesh: every triangle split into 4 (edges halved) or 9 (edges in thirds), repeated to reach the
// parts per edge asked for. Edge vertices are shared by the triangles of the edge and every attribute the mesh has is
// interpolated. The whole-mesh forms answer a new mesh and leave the input unchanged; each submesh is refined on its
// own. Calls run on the main thread; each keeps its working lists to itself.

#include <functional>

namespace VornEngine {
class Mesh;
}  // namespace VornEngine

namespace Arbelt::MeshDeformer3 {

class MeshSubdivider {
 public:
  // level parts per edge: level² triangles per triangle. Below 2 the copy is unchanged; primes above 3 round up
  // to the next even number.
  static VornEngine::Mesh* Subdivide(const VornEngine::Mesh& mesh, int level);
  static VornEngine::Mesh* Subdivide4(const VornEngine::Mesh& mesh);
  static VornEngine::Mesh* Subdivide9(const VornEngine::Mesh& mesh);
  // Applies the refinement to a copy, per submesh: submesh i of the result is the refined submesh i. A submesh that
  // is not made of triangles is put into the result unrefined, with a warning.
  static VornEngine::Mesh* Subdivide(const VornEngine::Mesh& mesh, const std::function<void(VornEngine::Mesh&)>& refine);

  static VornEngine::Mesh* DuplicateMesh(const VornEngine::Mesh& mesh);
  // The triangles of one submesh and the vertices they use, renumbered in order of first use. Attributes whose
  // length is not the vertex count are dropped with a warning. Null, with a warning, for a submesh that is not
  // made of triangles.
  static VornEngine::Mesh* ExtractSubmesh(const VornEngine::Mesh& mesh, int submeshIndex);

  // In place, on a mesh of one triangle submesh.
  static void SubdivideSubmesh(VornEngine::Mesh& mesh, int level);
  static void Subdivide4Submesh(VornEngine::Mesh& mesh);
  static void Subdivide9Submesh(VornEngine::Mesh& mesh);
};

}  // namespace Arbelt::MeshDeformer3
