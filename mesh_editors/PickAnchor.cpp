/*
 * Keeps the picked point and normal in a mesh's local space and converts them on each read, so
 * they follow that mesh's transform, while the centre of mass is held directly in world space.
 * Take and Reset change the anchor but leave the count and the centre alone; Clear resets both.
 */
#include "mesh_editors/PickAnchor.h"

#include "platform/engine/Transform.h"

namespace Arbelt::PlykitIntegration {

using Plykit::PolyMeshComponent;
using VornEngine::Vector3;

namespace {

Vector3 UnitOrZero(Vector3 v) { return v.Magnitude() > 1e-5f ? v.Normalized() : Vector3::zero; }

}  // namespace

const PolyMeshComponent* PickAnchor::Frame(const PolyMeshComponent* last) const {
  if (!last) return nullptr;
  return m_mesh ? m_mesh.Get() : last;
}

Vector3 PickAnchor::Position(const PolyMeshComponent* last) const {
  const PolyMeshComponent* frame = Frame(last);
  return frame ? frame->Transform()->TransformPoint(m_lastPosition) : Vector3::zero;
}

Vector3 PickAnchor::LocalPosition(const PolyMeshComponent* last) const { return last ? m_lastPosition : Vector3::zero; }

Vector3 PickAnchor::Normal(const PolyMeshComponent* last) const {
  const PolyMeshComponent* frame = Frame(last);
  return frame ? frame->Transform()->TransformDirection(UnitOrZero(m_lastNormal)) : Vector3::zero;
}

void PickAnchor::Take(const PolyMeshComponent& mesh, Vector3 localPosition, Vector3 localNormal) {
  // Only read through: the handle compares by identity.
  m_mesh = const_cast<PolyMeshComponent*>(&mesh);
  m_lastPosition = localPosition;
  m_lastNormal = localNormal;
}

void PickAnchor::Reset() {
  m_mesh = nullptr;
  m_lastPosition = Vector3::zero;
  m_lastNormal = Vector3::forward;
}

// With n the count before this element, a centre at x = 2 from one element and a new point at x =
// 4 give 2·1/2 + 4/2 = 3.
void PickAnchor::Count(Vector3 world) {
  const float n = static_cast<float>(m_count++);
  m_centerOfMass = n == 0 ? world : m_centerOfMass * n / (n + 1) + world / (n + 1);
}

// Reverses Count for the same world point: a centre at x = 3 over two elements, less x = 4, gives
// (3·2 − 4)/1 = 2. The last element is a case of its own because n − 1 would be zero.
void PickAnchor::Uncount(Vector3 world, Vector3 objectOrigin) {
  const float n = static_cast<float>(m_count--);
  m_centerOfMass = n == 1 ? objectOrigin : (m_centerOfMass * n - world) / (n - 1);
}

void PickAnchor::Clear() {
  m_count = 0;
  m_centerOfMass = Vector3::zero;
  Reset();
}

void PickAnchor::Synchronize(const PolyMeshComponent* last, Vector3 centerOfMass, Vector3 position, Vector3 normal) {
  m_centerOfMass = centerOfMass;
  if (!last) return;
  m_mesh = const_cast<PolyMeshComponent*>(last);
  m_lastNormal = last->Transform()->InverseTransformDirection(UnitOrZero(normal));
  m_lastPosition = last->Transform()->InverseTransformPoint(position);
}

}  // namespace Arbelt::PlykitIntegration
