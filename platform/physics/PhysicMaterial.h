#pragma once
// Surface settings a collider shares with others. Data only: nothing is simulated.

#include "platform/engine/DataAsset.h"
#include "platform/physics/PhysicMaterialCombine.h"

namespace VornEngine {

class PhysicMaterial : public DataAsset {
 public:
  // Public only for the engine's type factory; code makes materials with DataAsset::Create<PhysicMaterial>().
  PhysicMaterial() = default;

  float DynamicFriction() const { return m_dynamicFriction; }
  void SetDynamicFriction(float friction) { m_dynamicFriction = friction; }
  float StaticFriction() const { return m_staticFriction; }
  void SetStaticFriction(float friction) { m_staticFriction = friction; }
  float Bounciness() const { return m_bounciness; }
  void SetBounciness(float bounciness) { m_bounciness = bounciness; }
  PhysicMaterialCombine FrictionCombine() const { return m_frictionCombine; }
  void SetFrictionCombine(PhysicMaterialCombine combine) { m_frictionCombine = combine; }
  PhysicMaterialCombine BounceCombine() const { return m_bounceCombine; }
  void SetBounceCombine(PhysicMaterialCombine combine) { m_bounceCombine = combine; }

 private:
  float m_dynamicFriction = 0.6f;
  float m_staticFriction = 0.6f;
  float m_bounciness = 0.0f;
  PhysicMaterialCombine m_frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine m_bounceCombine = PhysicMaterialCombine::Average;
};

}  // namespace VornEngine
