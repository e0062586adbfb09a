/*
 * Cuts a mesh into slices and bends a copy of it along a curve by moving each slice as a rigid
 * piece. Wrap comes first: it stores the holders, the axis orientation and the slices that Deform
 * later reads. SlerpContacts runs after the bending, to even out the normals where two copies
 * meet. The render mesh and the collider mesh take the same path, each with its own slices and
 * contact pairs.
 */
#include "tools/deformer/Segment.h"

#include <algorithm>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/physics/MeshCollider.h"
#include "tools/deformer/Deformer.h"

namespace Arbelt::MeshDeformer3 {

using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {

// One slice more than intervals on each curve, since both ends count: 4 intervals on 2 curves make
// 5 * 2 = 10 slices.
std::vector<Slice> EmptySlices(int perCurve, std::size_t curves) {
  return std::vector<Slice>(static_cast<std::size_t>(perCurve + 1) * curves);
}

// Halfway between the two normals, written into both.
void Blend(std::vector<Vector3>& a, int i, std::vector<Vector3>& b, int j) {
  const auto ia = static_cast<std::size_t>(i);
  const auto jb = static_cast<std::size_t>(j);
  // Pairs that point past either array are skipped, which also covers a mesh without normals. A
  // negative index turns into a huge unsigned value and fails the same test.
  if (ia >= a.size() || jb >= b.size()) return;
  const Vector3 half = Vector3::Slerp(a[ia], b[jb], 0.5f);
  a[ia] = half;
  b[jb] = half;
}

// The previous copy's end-face normal j and this copy's start-face normal i of every pair, blended. With one mesh
// (a loop of one copy) both sides are the same array.
void BlendMeshes(const std::vector<Contact>& contacts, VornEngine::Mesh& previous, VornEngine::Mesh& current) {
  if (contacts.empty()) return;
  std::vector<Vector3> currentNormals = current.Normals();
  // Both sides must work on one array here: with two separate copies, the second SetNormals would
  // overwrite what the first had written.
  if (&previous == &current) {
    for (const Contact& c : contacts) Blend(currentNormals, c.Index2, currentNormals, c.Index1);
    current.SetNormals(std::move(currentNormals));
    return;
  }
  std::vector<Vector3> previousNormals = previous.Normals();
  for (const Contact& c : contacts) Blend(previousNormals, c.Index2, currentNormals, c.Index1);
  previous.SetNormals(std::move(previousNormals));
  current.SetNormals(std::move(currentNormals));
}

// Setting the mesh again rebuilds the physics shape from its new vertices.
void Reassign(VornEngine::MeshCollider& collider) {
  VornEngine::Mesh* mesh = collider.SharedMesh();
  // Cleared first so that the next assignment is a real change and not the same pointer again.
  collider.SetSharedMesh(nullptr);
  collider.SetSharedMesh(mesh);
}

}  // namespace

// One event shared by all segments, built on first use; listeners tell the senders apart by the
// arguments.
VornEngine::Event<Deformer*, Segment*>& Segment::Deformed() {
  static VornEngine::Event<Deformer*, Segment*> event;
  return event;
}

// Read through the holder each time, so bending and destruction act on the mesh the filter holds
// now.
VornEngine::Mesh* Segment::Mesh() const { return m_meshFilter ? m_meshFilter->SharedMesh() : nullptr; }

VornEngine::Mesh* Segment::ColliderMesh() const { return m_meshCollider ? m_meshCollider->SharedMesh() : nullptr; }

void Segment::OnDestroy() {
  // The copies are this segment's own: nothing else holds them.
  VornEngine::Mesh* mesh = Mesh();
  VornEngine::Mesh* colliderMesh = ColliderMesh();
  if (mesh) VornEngine::Object::Destroy(mesh);
  // The collider may share the render copy; the comparison keeps that mesh from being destroyed
  // twice.
  if (colliderMesh && colliderMesh != mesh) VornEngine::Object::Destroy(colliderMesh);
}

void Segment::Wrap(VornEngine::MeshFilter* holder, VornEngine::MeshCollider* collider, Axis axis,
                   std::vector<int> curveIndices, int sliceCount) {
  // Tested before any member changes, so a throw leaves the segment as it was, and the division by
  // the curve count below never meets zero.
  if (curveIndices.empty()) throw VornEngine::ArgumentException("at least one curveIndex required", "curveIndices");
  m_curveIndices = std::move(curveIndices);
  // m_axisRotation turns the mesh axis onto +Z, the direction LookRotation aims, and m_up is
  // chosen so that the two cancel on a curve running straight along that axis. For Y, +Y goes to
  // +Z and -Z to +Y; LookRotation(+Y, -Z) then turns both back.
  switch (axis) {
    case Axis::X:
      m_up = {0, 1, 0};
      m_axisRotation = Quaternion::AngleAxis(-90, {0, 1, 0});
      break;
    case Axis::Y:
      m_up = {0, 0, -1};
      m_axisRotation = Quaternion::AngleAxis(90, {1, 0, 0});
      break;
    case Axis::Z:
      m_up = {0, 1, 0};
      m_axisRotation = Quaternion::identity;
      break;
  }
  const std::size_t curves = m_curveIndices.size();
  const VornEngine::Mesh* mesh = holder ? holder->SharedMesh() : nullptr;
  if (!mesh) {
    m_meshFilter = nullptr;
    m_meshCollider = nullptr;
    m_slices = EmptySlices(sliceCount, curves);
    m_colliderSlices = EmptySlices(sliceCount, curves);
    return;
  }
  m_meshFilter = holder;
  m_meshCollider = collider;
  // Whole intervals only: 10 over 3 curves gives 3 each, 9 in all, and 2 over 3 would give 0,
  // which is raised to 1.
  const int perCurve = std::max(sliceCount / static_cast<int>(curves), 1);
  Vector3 from;
  Vector3 to;
  MeshExtensions::GetBounds(mesh, axis, from, to);
  m_slices = CreateSlices(*mesh, from, to, m_curveIndices, perCurve);
  // The collider is cut with the render mesh's bounds, not its own; with other bounds its slices
  // would land on other curve points than the visible ones.
  const VornEngine::Mesh* colliderMesh = collider ? collider->SharedMesh() : nullptr;
  m_colliderSlices = colliderMesh ? CreateSlices(*colliderMesh, from, to, m_curveIndices, perCurve)
                                  : EmptySlices(perCurve, curves);
}

std::vector<Slice> Segment::CreateSlices(const VornEngine::Mesh& mesh, const Vector3& from, const Vector3& to,
                                         const std::vector<int>& curveIndices, int perCurve) {
  const int curves = static_cast<int>(curveIndices.size());
  const Vector3 step = (to - from) / static_cast<float>(curves);
  const int perRow = perCurve + 1;
  std::vector<Slice> slices(static_cast<std::size_t>(perRow * curves));
  for (int k = 0; k < curves; ++k) {
    const Vector3 start = from + static_cast<float>(k) * step;
    const Vector3 end = start + step;
    for (int j = 0; j <= perCurve; ++j) {
      // perCurve has to be at least 1, or this divides zero by zero; Wrap sees to that.
      const float t = std::clamp(static_cast<float>(j) / static_cast<float>(perCurve), 0.0f, 1.0f);
      Slice& slice = slices[static_cast<std::size_t>(k * perRow + j)];
      // Neighbouring curves repeat the centre they share. From 0 to 6 with 2 curves of 3
      // intervals, slices 0 to 3 sit at 0, 1, 2, 3 and slices 4 to 7 at 3, 4, 5, 6: slice 3 is T 1
      // of the first curve, slice 4 is T 0 of the second.
      slice.Center = start + (end - start) * t;
      slice.SegmentIndex = curveIndices[static_cast<std::size_t>(k)];
      slice.T = t;
    }
  }
  const std::vector<Vector3>& vertices = mesh.VertexData();
  // The centres lie on one line, so a vertex's distance from that line adds the same to every
  // comparison and only its place along the axis decides. Each vertex ends up in exactly one
  // slice, so bending moves it once.
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    std::size_t nearest = 0;
    float best = (vertices[v] - slices[0].Center).SqrMagnitude();
    for (std::size_t s = 1; s < slices.size(); ++s) {
      const float distance = (vertices[v] - slices[s].Center).SqrMagnitude();
      if (distance < best) {
        best = distance;
        nearest = s;
      }
    }
    slices[nearest].Indices.push_back(static_cast<int>(v));
  }
  return slices;
}

void Segment::BendInto(const Deformer& deformer, const VornEngine::Mesh& source, VornEngine::Mesh& copy,
                       const std::vector<Slice>& slices) const {
  std::vector<Vector3> vertices = source.VertexData();
  const VornEngine::Transform* space = deformer.Transform();
  for (const Slice& slice : slices) {
    // Besides saving the curve lookup, this keeps the segment index -1 of placeholder slices from
    // reaching the curve.
    if (slice.Indices.empty()) continue;
    const Vector3 position = space->InverseTransformPoint(deformer.GetPosition(slice.SegmentIndex, slice.T));
    const Vector3 direction = space->InverseTransformVector(deformer.GetDirection(slice.SegmentIndex, slice.T));
    const Quaternion rotation = Quaternion::LookRotation(direction, m_up) * m_axisRotation;
    for (const int index : slice.Indices) {
      // Slices were cut from a mesh of this size; a source changed since is bent on the next rebuild.
      if (static_cast<std::size_t>(index) >= vertices.size()) continue;
      Vector3& vertex = vertices[static_cast<std::size_t>(index)];
      // The offset from the centre is turned and then added to the curve point, so the
      // cross-section keeps its shape: with centre (0,0,2), vertex (0,1,2) is placed at position +
      // rotation * (0,1,0).
      vertex = position + rotation * (vertex - slice.Center);
    }
  }
  copy.SetVertices(std::move(vertices));
  copy.RecalculateBounds();
  // Computed from this copy's faces alone, so the normals at its ends do not match the neighbour's
  // until SlerpContacts blends them.
  copy.RecalculateNormals();
}

void Segment::Deform(Deformer& deformer, const VornEngine::Mesh* source, const VornEngine::Mesh* colliderSource) {
  if (VornEngine::Mesh* copy = Mesh(); source && copy) BendInto(deformer, *source, *copy, m_slices);
  VornEngine::MeshCollider* collider = m_meshCollider.Get();
  if (VornEngine::Mesh* copy = ColliderMesh(); colliderSource && collider && copy) {
    BendInto(deformer, *colliderSource, *copy, m_colliderSlices);
    Reassign(*collider);
  }
  // Raised after both copies are handled, so a listener sees the render and collider meshes in
  // step.
  Deformed().Raise(&deformer, this);
}

// Writes the normals of both copies, so both must be bent already: a later Deform of either
// recalculates its normals and loses the blend. previous may be this segment, in a loop of one
// copy.
void Segment::SlerpContacts(const Deformer& deformer, Segment& previous) {
  VornEngine::Mesh* mesh = Mesh();
  VornEngine::Mesh* previousMesh = previous.Mesh();
  if (mesh && previousMesh) BlendMeshes(deformer.Contacts(), *previousMesh, *mesh);
  VornEngine::Mesh* colliderMesh = ColliderMesh();
  VornEngine::Mesh* previousColliderMesh = previous.ColliderMesh();
  if (colliderMesh && previousColliderMesh) {
    BlendMeshes(deformer.ColliderContacts(), *previousColliderMesh, *colliderMesh);
    Reassign(*m_meshCollider);
  }
}

}  // namespace Arbelt::MeshDeformer3
