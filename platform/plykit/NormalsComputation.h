#pragma once
// ComputeNormals a batch at a time, so that a refresh paced over frames can spread the normals of a large mesh over
// them: which smoothing groups are used, the smooth sums, their normalising and the vertices written, each a batch
// of faces (or sums) at a time, in the order ComputeNormals takes them. The normals are ComputeNormals' bit for bit.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Vector3.h"

namespace Plykit {

class PolyMesh;

class NormalsComputation {
 public:
  // Keeps references to the mesh and its face normals, which must outlive the computation and not change meanwhile.
  NormalsComputation(const PolyMesh& mesh, const std::vector<VornEngine::Vector3>& faceNormals)
      : m_mesh(mesh), m_faceNormals(faceNormals) {}

  // Does up to `count` more faces or sums; true once the normals are done.
  bool Step(std::size_t count);
  // Once done: the normals.
  std::vector<VornEngine::Vector3> Take() { return std::move(m_normals); }

 private:
  enum class Phase { Scan, Sum, Normalise, Write, Done };
  void StartSums();

  const PolyMesh& m_mesh;
  const std::vector<VornEngine::Vector3>& m_faceNormals;
  Phase m_phase = Phase::Scan;
  std::size_t m_next = 0;
  int m_onlySmoothing = 0;  // 0 when no face is smooth, -1 when several groups are used
  std::vector<VornEngine::Vector3> m_tableSums;
  std::unordered_map<long long, VornEngine::Vector3> m_smoothSums;
  std::unordered_map<long long, VornEngine::Vector3>::iterator m_nextSum;
  std::vector<int> m_groupsOfFace;
  std::vector<VornEngine::Vector3> m_normals;
};

}  // namespace Plykit
