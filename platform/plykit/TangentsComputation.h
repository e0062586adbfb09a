#pragma once
// ComputeTangents a batch at a time, so that a refresh paced over frames can spread the tangents of a large mesh
// over them: whether any triangle's UVs give a direction, the sums and the vertices' tangents, each a batch of
// faces (or vertices) at a time, in the order ComputeTangents takes them. The tangents are ComputeTangents' bit
// for bit.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace Plykit {

class PolyMesh;

class TangentsComputation {
 public:
  // Keeps references to the mesh and its normals, which must outlive the computation and not change meanwhile.
  TangentsComputation(const PolyMesh& mesh, const std::vector<VornEngine::Vector3>& normals);
  ~TangentsComputation();
  TangentsComputation(const TangentsComputation&) = delete;
  TangentsComputation& operator=(const TangentsComputation&) = delete;

  // Does up to `count` more faces or vertices; true once the tangents are done.
  bool Step(std::size_t count);
  // Once done: the tangents.
  std::vector<VornEngine::Vector4> Take() { return std::move(m_tangents); }

 private:
  enum class Phase { Scan, Sum, Tangents, Done };
  class Perpendiculars;

  const PolyMesh& m_mesh;
  const std::vector<VornEngine::Vector3>& m_normals;
  Phase m_phase = Phase::Scan;
  std::size_t m_next = 0;
  bool m_directed = false;
  std::vector<VornEngine::Vector3> m_tan;
  std::vector<VornEngine::Vector3> m_bitan;
  std::unique_ptr<Perpendiculars> m_perpendiculars;
  std::vector<VornEngine::Vector4> m_tangents;
};

}  // namespace Plykit
