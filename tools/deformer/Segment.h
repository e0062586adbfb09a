#pragma once
// One bent copy of a deformer's mesh, on a generated child object. The copy is cut into slices across the mesh axis
// (every vertex belongs to its nearest slice centre); bending places each slice at its curve point, turned along the
// curve there, always from the source vertices so nothing accumulates.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "tools/deformer/MeshExtensions.h"

namespace VornEngine {
class Mesh;
class MeshCollider;
class MeshFilter;
}  // namespace VornEngine

namespace Arbelt::MeshDeformer3 {

class Deformer;

// A cross-section: a centre on the mesh axis (mesh space), the curve segment and local t it is placed at, and its
// vertices in vertex order. An empty slice is at the origin on segment -1.
struct Slice {
  VornEngine::Vector3 Center;
  int SegmentIndex = -1;
  float T = 0;
  std::vector<int> Indices;
};

class Segment : public VornEngine::ScriptBehaviour {
 public:
  Segment() = default;
  // A clone (a duplicated deformer object) owns no copies and destroys nothing: the meshes stay the original's.
  Segment& operator=(const Segment& other) {
    ScriptBehaviour::operator=(other);
    return *this;
  }

  // After each bend of a copy.
  static VornEngine::Event<Deformer*, Segment*>& Deformed();

  const std::vector<int>& CurveIndices() const { return m_curveIndices; }
  const std::vector<Slice>& Slices() const { return m_slices; }
  const std::vector<Slice>& ColliderSlices() const { return m_colliderSlices; }
  VornEngine::Mesh* Mesh() const;
  VornEngine::Mesh* ColliderMesh() const;

  // Cuts the copy into sliceCount intervals shared among the curve segments it spans. Throws ArgumentException for
  // an empty curveIndices. A holder without a mesh keeps nothing and gets empty slices only, so it is never bent.
  void Wrap(VornEngine::MeshFilter* holder, VornEngine::MeshCollider* collider, Axis axis,
            std::vector<int> curveIndices, int sliceCount);
  // (perCurve + 1) slices per curve segment, in order k * (perCurve + 1) + j; each vertex in the nearest one, the
  // lower k and j winning ties.
  static std::vector<Slice> CreateSlices(const VornEngine::Mesh& mesh, const VornEngine::Vector3& from,
                                         const VornEngine::Vector3& to, const std::vector<int>& curveIndices,
                                         int perCurve);
  // Bends the copy and its collider copy from the source vertices along the deformer's curve, then raises Deformed.
  void Deform(Deformer& deformer, const VornEngine::Mesh* source, const VornEngine::Mesh* colliderSource);
  // Blends the normals of the seam pairs across the join with the copy before this one, halfway each.
  void SlerpContacts(const Deformer& deformer, Segment& previous);

 protected:
  void OnDestroy() override;

 private:
  void BendInto(const Deformer& deformer, const VornEngine::Mesh& source, VornEngine::Mesh& copy,
                const std::vector<Slice>& slices) const;

  VornEngine::Vector3 m_up{0, 1, 0};
  VornEngine::Quaternion m_axisRotation = VornEngine::Quaternion::identity;
  VornEngine::Ref<VornEngine::MeshFilter> m_meshFilter;
  VornEngine::Ref<VornEngine::MeshCollider> m_meshCollider;
  std::vector<Slice> m_slices;
  std::vector<Slice> m_colliderSlices;
  std::vector<int> m_curveIndices;
};

}  // namespace Arbelt::MeshDeformer3
