#pragma once
// A particle system, kept as data: nothing is emitted or simulated, so it is never alive. It keeps one of each
// module it stores, handed out by reference; assigning a module value to one sets the whole module.

#include "platform/engine/Component.h"
#include "platform/graphics/ParticleSystemModules.h"

namespace VornEngine {

class ParticleSystem : public Component {
 public:
  template <class T>
  using ReferenceSlots = VornEngine::ReferenceSlots<T>;
  using MinMaxCurve = VornEngine::MinMaxCurve;
  using MinMaxGradient = VornEngine::MinMaxGradient;
  using Burst = ParticleBurst;
  using TriggerModule = ParticleTriggerModule;
  using CollisionModule = ParticleCollisionModule;
  using ColorBySpeedModule = ParticleColorBySpeedModule;
  using ColorOverLifetimeModule = ParticleColorOverLifetimeModule;
  using CustomDataModule = ParticleCustomDataModule;
  using EmissionModule = ParticleEmissionModule;
  using ExternalForcesModule = ParticleExternalForcesModule;
  using ForceOverLifetimeModule = ParticleForceOverLifetimeModule;
  using InheritVelocityModule = ParticleInheritVelocityModule;
  using LightsModule = ParticleLightsModule;
  using LimitVelocityOverLifetimeModule = ParticleLimitVelocityOverLifetimeModule;

  ParticleSystem() = default;

  // Whether it still has particles or is still emitting; withChildren also asks the systems below it.
  bool IsAlive(bool withChildren = true) const;
  TriggerModule& Trigger() { return m_trigger; }
  const TriggerModule& Trigger() const { return m_trigger; }
  CollisionModule& Collision() { return m_collision; }
  const CollisionModule& Collision() const { return m_collision; }
  ColorBySpeedModule& ColorBySpeed() { return m_colorBySpeed; }
  const ColorBySpeedModule& ColorBySpeed() const { return m_colorBySpeed; }
  ColorOverLifetimeModule& ColorOverLifetime() { return m_colorOverLifetime; }
  const ColorOverLifetimeModule& ColorOverLifetime() const { return m_colorOverLifetime; }
  CustomDataModule& CustomData() { return m_customData; }
  const CustomDataModule& CustomData() const { return m_customData; }
  EmissionModule& Emission() { return m_emission; }
  const EmissionModule& Emission() const { return m_emission; }
  ExternalForcesModule& ExternalForces() { return m_externalForces; }
  const ExternalForcesModule& ExternalForces() const { return m_externalForces; }
  ForceOverLifetimeModule& ForceOverLifetime() { return m_forceOverLifetime; }
  const ForceOverLifetimeModule& ForceOverLifetime() const { return m_forceOverLifetime; }
  InheritVelocityModule& InheritVelocity() { return m_inheritVelocity; }
  const InheritVelocityModule& InheritVelocity() const { return m_inheritVelocity; }
  LightsModule& Lights() { return m_lights; }
  const LightsModule& Lights() const { return m_lights; }
  LimitVelocityOverLifetimeModule& LimitVelocityOverLifetime() { return m_limitVelocityOverLifetime; }
  const LimitVelocityOverLifetimeModule& LimitVelocityOverLifetime() const { return m_limitVelocityOverLifetime; }

 private:
  TriggerModule m_trigger;
  CollisionModule m_collision;
  ColorBySpeedModule m_colorBySpeed;
  ColorOverLifetimeModule m_colorOverLifetime;
  CustomDataModule m_customData;
  EmissionModule m_emission;
  ExternalForcesModule m_externalForces;
  ForceOverLifetimeModule m_forceOverLifetime;
  InheritVelocityModule m_inheritVelocity;
  LightsModule m_lights;
  LimitVelocityOverLifetimeModule m_limitVelocityOverLifetime;
};

}  // namespace VornEngine
