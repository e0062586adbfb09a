#pragma once
// A particle system, kept as data: nothing is emitted or simulated, so it is never alive. Of its modules it keeps
// the two whose references the editor counts: the colliders of the trigger module and the planes of the collision
// module, each a list of slots that may be empty.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace VornEngine {

class ParticleSystem : public Component {
 public:
  // Slots of references: setting one past the end adds empty slots up to it; reading past the end or an empty or
  // destroyed slot gives null. A negative index throws ArgumentOutOfRangeException.
  template <class T>
  class ReferenceSlots {
   public:
    int Count() const { return static_cast<int>(m_slots.size()); }
    T* Get(int index) const;
    void Set(int index, T* value);

   private:
    std::vector<Ref<T>> m_slots;
  };
  // The colliders whose volumes the particles report entering and leaving.
  class TriggerModule {
   public:
    int MaxColliderCount() const { return m_colliders.Count(); }
    Component* GetCollider(int index) const { return m_colliders.Get(index); }
    void SetCollider(int index, Component* collider) { m_colliders.Set(index, collider); }

   private:
    ReferenceSlots<Component> m_colliders;
  };
  // The planes (transforms) the particles bounce off.
  class CollisionModule {
   public:
    int MaxPlaneCount() const { return m_planes.Count(); }
    VornEngine::Transform* GetPlane(int index) const { return m_planes.Get(index); }
    void SetPlane(int index, VornEngine::Transform* plane) { m_planes.Set(index, plane); }

   private:
    ReferenceSlots<VornEngine::Transform> m_planes;
  };

  ParticleSystem() = default;

  // Whether it still has particles or is still emitting; withChildren also asks the systems below it.
  bool IsAlive(bool withChildren = true) const;
  TriggerModule& Trigger() { return m_trigger; }
  const TriggerModule& Trigger() const { return m_trigger; }
  CollisionModule& Collision() { return m_collision; }
  const CollisionModule& Collision() const { return m_collision; }

 private:
  TriggerModule m_trigger;
  CollisionModule m_collision;
};

}  // namespace VornEngine
