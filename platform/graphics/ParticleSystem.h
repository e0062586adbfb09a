/*
 * Bundles the particle modules, the playback time and the seed settings into one component.
 * Callers reach a module through its accessor and change it in place; the accessors and setters
 * only touch the stored members, so no call has to come before another and no change sets off
 * work. The nested type names let callers spell everything through ParticleSystem.
 */
#pragma once
// A particle system, kept as data: nothing is emitted or simulated, so it is never alive. It keeps one of each
// module it stores, handed out by reference; assigning a module value to one sets the whole module. Its time and
// random seed are kept as they are set.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/graphics/ParticleSystemModules.h"

namespace VornEngine {

class ParticleSystem : public Component {
 public:
  // The right-hand sides are qualified because these aliases reuse the names of types in the
  // namespace; unqualified, a name would change its meaning inside the class.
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
  using MainModule = ParticleMainModule;
  using NoiseModule = ParticleNoiseModule;
  using RotationBySpeedModule = ParticleRotationBySpeedModule;
  using RotationOverLifetimeModule = ParticleRotationOverLifetimeModule;
  using ShapeModule = ParticleShapeModule;
  using SizeBySpeedModule = ParticleSizeBySpeedModule;
  using SizeOverLifetimeModule = ParticleSizeOverLifetimeModule;
  using SubEmittersModule = ParticleSubEmittersModule;
  using TrailModule = ParticleTrailModule;
  using VelocityOverLifetimeModule = ParticleVelocityOverLifetimeModule;
  using TextureSheetAnimationModule = ParticleTextureSheetAnimationModule;

  // A new system has each module in that module's own default state, time and seed 0 and automatic
  // seeding off. No assignment operator is declared, so the implicit one copies the base and then
  // member by member, and a field added below is covered without further code. MeshFilter, by
  // contrast, writes its own in order to leave a field out.
  ParticleSystem() = default;

  // Whether it still has particles or is still emitting; withChildren also asks the systems below it.
  bool IsAlive(bool withChildren = true) const;
  // Each module has two accessors: a const system gives a read-only view, any other the stored
  // module itself. The reference is valid only as long as the component lives.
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
  // Bursts are replaced as a whole list through SetBursts, not added to.
  EmissionModule& Emission() { return m_emission; }
  const EmissionModule& Emission() const { return m_emission; }
  // Influences are held as references to force fields, so GetInfluence can give null for an index
  // within the count.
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
  // Bind the result to a reference to edit it: "auto& main = system.Main()" reaches the system,
  // while "auto main = system.Main()" makes a copy whose changes are lost.
  MainModule& Main() { return m_main; }
  const MainModule& Main() const { return m_main; }
  NoiseModule& Noise() { return m_noise; }
  const NoiseModule& Noise() const { return m_noise; }
  RotationBySpeedModule& RotationBySpeed() { return m_rotationBySpeed; }
  const RotationBySpeedModule& RotationBySpeed() const { return m_rotationBySpeed; }
  RotationOverLifetimeModule& RotationOverLifetime() { return m_rotationOverLifetime; }
  const RotationOverLifetimeModule& RotationOverLifetime() const { return m_rotationOverLifetime; }
  ShapeModule& Shape() { return m_shape; }
  const ShapeModule& Shape() const { return m_shape; }
  SizeBySpeedModule& SizeBySpeed() { return m_sizeBySpeed; }
  const SizeBySpeedModule& SizeBySpeed() const { return m_sizeBySpeed; }
  SizeOverLifetimeModule& SizeOverLifetime() { return m_sizeOverLifetime; }
  const SizeOverLifetimeModule& SizeOverLifetime() const { return m_sizeOverLifetime; }
  // Entries refer to other particle systems. When an entry's system reads as null, its type,
  // properties and emit probability can still be read.
  SubEmittersModule& SubEmitters() { return m_subEmitters; }
  const SubEmittersModule& SubEmitters() const { return m_subEmitters; }
  TrailModule& Trails() { return m_trails; }
  const TrailModule& Trails() const { return m_trails; }
  VelocityOverLifetimeModule& VelocityOverLifetime() { return m_velocityOverLifetime; }
  const VelocityOverLifetimeModule& VelocityOverLifetime() const { return m_velocityOverLifetime; }
  // Sprites are appended in call order, and a null one takes up no index, so later sprites move up
  // by one.
  TextureSheetAnimationModule& TextureSheetAnimation() { return m_textureSheetAnimation; }
  const TextureSheetAnimationModule& TextureSheetAnimation() const { return m_textureSheetAnimation; }
  // The playback time in seconds.
  float Time() const { return m_time; }
  // Stored without a range check, so a negative time is kept too.
  void SetTime(float time) { m_time = time; }
  std::uint32_t RandomSeed() const { return m_randomSeed; }
  // Leaves the automatic seeding flag as it is; a caller that wants a fixed seed sets both.
  void SetRandomSeed(std::uint32_t seed) { m_randomSeed = seed; }
  // Whether each play picks a new seed instead of RandomSeed.
  bool UseAutoRandomSeed() const { return m_useAutoRandomSeed; }
  // Does not touch the stored seed, so RandomSeed still returns the last value set after this is
  // switched on and off again.
  void SetUseAutoRandomSeed(bool use) { m_useAutoRandomSeed = use; }

 private:
  // The modules are held by value, so there is always one of each and the accessors never need a
  // null check. Their types must be complete here, which is why the modules header is included and
  // not just forward declared.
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
  MainModule m_main;
  NoiseModule m_noise;
  RotationBySpeedModule m_rotationBySpeed;
  RotationOverLifetimeModule m_rotationOverLifetime;
  ShapeModule m_shape;
  SizeBySpeedModule m_sizeBySpeed;
  SizeOverLifetimeModule m_sizeOverLifetime;
  SubEmittersModule m_subEmitters;
  TrailModule m_trails;
  VelocityOverLifetimeModule m_velocityOverLifetime;
  TextureSheetAnimationModule m_textureSheetAnimation;
  float m_time = 0;
  // Unsigned with the full 32-bit range; 0 is an ordinary value here, not a mark for "unset".
  std::uint32_t m_randomSeed = 0;
  bool m_useAutoRandomSeed = false;
};

}  // namespace VornEngine
