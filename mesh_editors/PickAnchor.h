#pragma once
// Where an element overlay puts the handle: the last picked element's position and normal, kept in the local space
// of the mesh they came from (so an element picked on an earlier mesh anchors there, whichever mesh entered the
// selection last), and the running count and world centre of mass of every selected element.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class PickAnchor {
 public:
  // ---- Reading (`last`: the overlay's last mesh; nothing is anchored without one) ----
  // World space through the anchor's mesh (or `last` once that is gone); zero without `last`.
  VornEngine::Vector3 Position(const Plykit::PolyMeshComponent* last) const;
  // The stored local point, or zero without `last`.
  VornEngine::Vector3 LocalPosition(const Plykit::PolyMeshComponent* last) const;
  // A world direction, unit length or zero (a stored normal of length 0.00001 or less).
  VornEngine::Vector3 Normal(const Plykit::PolyMeshComponent* last) const;
  VornEngine::Vector3 CenterOfMass() const { return m_centerOfMass; }
  int Count() const { return m_count; }

  // ---- Changing ----
  // The anchor becomes a picked element of the mesh, in its local space.
  void Take(const Plykit::PolyMeshComponent& mesh, VornEngine::Vector3 localPosition,
            VornEngine::Vector3 localNormal);
  // No element: position zero, normal forward.
  void Reset();
  // One more element at the world point: c·n/(n + 1) + p/(n + 1), the point itself for the first.
  void Count(VornEngine::Vector3 world);
  // One element fewer: (n·c − p)/(n − 1); the last one leaves the centre at its object's origin.
  void Uncount(VornEngine::Vector3 world, VornEngine::Vector3 objectOrigin);
  // Nothing counted, the anchor reset.
  void Clear();
  // World values after a drag step: the centre as given, the point and the normalised direction into `last`'s
  // space (nothing else without `last`).
  void Synchronize(const Plykit::PolyMeshComponent* last, VornEngine::Vector3 centerOfMass,
                   VornEngine::Vector3 position, VornEngine::Vector3 normal);

 private:
  const Plykit::PolyMeshComponent* Frame(const Plykit::PolyMeshComponent* last) const;

  VornEngine::Ref<Plykit::PolyMeshComponent> m_mesh;
  // In the local space of m_mesh.
  VornEngine::Vector3 m_lastPosition = VornEngine::Vector3::zero;
  VornEngine::Vector3 m_lastNormal = VornEngine::Vector3::forward;
  VornEngine::Vector3 m_centerOfMass = VornEngine::Vector3::zero;
  int m_count = 0;
};

}  // namespace Arbelt::PlykitIntegration
